#pragma once

#include <QDialog>
#include <QPointer>

class QPushButton;
class QvAdvancedTextBrowser;

// A message box with a centred rich-text message and up to two buttons of the caller's wording.
// It can be shown without blocking while an operation runs (buttons disabled, not closable) and
// then finished with a final text, which makes the buttons usable. It deletes itself on close.
class QvAdvancedMessageBox : public QDialog
{
    Q_OBJECT

public:
    QvAdvancedMessageBox(QWidget *parent, const QString &title, const QString &text,
                         const QString &firstButton, const QString &secondButton);

    void setText(const QString &text);
    void setTextInteractionFlags(Qt::TextInteractionFlags flags);
    void setOpenLinksInBrowser(bool open);
    void registerLocalLink(const QString &key, const QString &address);
    void setButtonVisible(int index, bool visible);
    void updateButtons();
    void finish(const QString &text);
    void showModal();
    int clickedIndex() const { return m_clickedIndex; }

    // Only a button, or the window's close button once finished, ends the box.
    void done(int) override {}

signals:
    void clicked(int index);
    void linkClicked(const QString &url);

public slots:
    // Finishes the box, runs it and returns the clicked index, -1 when closed without a button.
    int exec() override;

protected slots:
    void onCloseDialog();
    void onClick0();
    void onClick1();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QPushButton *createButton(const QString &label);
    void adjustLayout();

    QPointer<QvAdvancedTextBrowser> m_textBrowser;
    QPointer<QPushButton> m_firstButton;
    QPointer<QPushButton> m_secondButton;
    bool m_closable = false;
    QString m_firstLabel;
    QString m_secondLabel;
    bool m_firstVisible = true;
    bool m_secondVisible = true;
    int m_clickedIndex = -1;
};
