#pragma once

#include <QDialog>

class AsyncConnectionTest;
class CustomConnexionSettings;
class QAbstractButton;
class QMovie;
struct AsyncConnectionTestInfo;

namespace Ui {
class ConnectionTestDialog;
}

// The console of the server check-up: runs it as soon as it is built, shows its fragments with
// small status icons, its error texts, a busy animation and the verdict, and lets the user
// abort, retry or close; on request it also offers Continue (after success) or Ignore (after a
// failure) for the caller's own task. exec() gives 2 when left with Continue or Ignore, else 1
// when the last run succeeded and 0 when it did not.
class ConnectionTestDialog : public QDialog
{
    Q_OBJECT

public:
    // settings are not owned and must outlive the dialog.
    ConnectionTestDialog(QWidget *parent, CustomConnexionSettings *settings, bool checkSql,
                         bool showContinue);
    ~ConnectionTestDialog() override;

    AsyncConnectionTest *test() const { return m_test; }
    // The identity an unverified server presented in the last run, as a pin; empty otherwise.
    QString presentedIdentity() const { return m_presentedIdentity; }
    // A console fragment with its markers as HTML images.
    static QString withIcons(const QString &text);

public slots:
    void launchTest();
    void abortTest();
    void appendMessage(const QString &text, bool b_saut_de_ligne = true);
    void appendError(const QString &text);
    void onConnexionTestFinished(AsyncConnectionTestInfo *info);
    void buttonClicked(QAbstractButton *button);
    void done(int r) override;

private slots:
    void on_pbContinue_clicked();

private:
    void setTestRunning(bool running);
    void insertHtml(const QString &html);

    Ui::ConnectionTestDialog *m_form;
    AsyncConnectionTest *m_test;
    CustomConnexionSettings *m_settings;
    QMovie *m_movie;
    bool m_checkSql;
    bool m_showContinue;
    bool m_success = false;
    QString m_presentedIdentity;
};
