#pragma once

#include <QLineEdit>

class QMenu;
class QToolButton;

// The line field inside a SearchEdit: a search button on the left that can open a menu, a clear
// button on the right shown while there is text, and a grey prompt in the empty field while it
// does not have the focus.
class SearchEdit_win : public QLineEdit
{
    Q_OBJECT

public:
    SearchEdit_win(QWidget *parent, const QString &promptText);

    void setMenu(QMenu *menu);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    void setPromptText(const QString &text);
    void showPrompt(bool show);

protected slots:
    void clearRequested();
    void updateCloseButton(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QToolButton *createButton(const QString &icon, const QString &styleSheet);

    bool m_promptShown = false;
    QString m_promptText;
    QSize m_iconSize{22, 23};
    QToolButton *m_searchButton = nullptr;
    QToolButton *m_clearButton = nullptr;
};
