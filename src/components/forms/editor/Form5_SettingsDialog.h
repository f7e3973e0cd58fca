#pragma once

#include <QDialog>
#include <QTimer>

class TlvxDataContactForm5;

namespace Ui {
class Form5_SettingsDialog;
}

// The form designer: the field types on the left, the designer page in the middle, the
// properties of the selected field on the right. Ok replaces the form's fields by the page's
// form, only once the page's answer has been read; Cancel leaves the form untouched.
class Form5_SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    // How long Ok waits for the page's answer.
    static constexpr int replyTimeout = 5000;

    Form5_SettingsDialog(QWidget *parent, TlvxDataContactForm5 *data);
    ~Form5_SettingsDialog() override;

    // Runs the designer modally on data; true when it was accepted.
    static bool design(QWidget *parent, TlvxDataContactForm5 *data);

protected slots:
    void webFrameLoaded(bool ok);
    void accept() override;

private:
    void onFormJson(const QString &reply);
    void onReplyTimeout();
    void setWaiting(bool waiting);

    Ui::Form5_SettingsDialog *ui;
    TlvxDataContactForm5 *m_data;
    QTimer m_replyTimer;
    // Tells the answer of the current Ok from late answers of earlier ones.
    int m_request = 0;
};
