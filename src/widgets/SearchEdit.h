#pragma once

#include <QMenu>
#include <QPointer>
#include <QWidget>

class QAction;
class SearchEdit_win;

// The search field placed in forms: forwards to its line field and re-emits its signals.
class SearchEdit : public QWidget
{
    Q_OBJECT

public:
    SearchEdit(QWidget *parent, const QString &promptText);
    explicit SearchEdit(QWidget *parent = nullptr);

    QString text() const;
    void clear();
    QMenu *menu() const { return m_menu; }
    // The field does not take ownership of the menu.
    void setMenu(QMenu *menu);
    void setBackgroundColor(const QColor &color);

signals:
    void triggered(QAction *action);
    void textChanged(const QString &text);
    void textEdited(const QString &text);
    void returnPressed();

public slots:
    void setText(const QString &text);
    void setPromptText(const QString &text);

private:
    SearchEdit_win *m_lineEdit = nullptr;
    QPointer<QMenu> m_menu;
};
