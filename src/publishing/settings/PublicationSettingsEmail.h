#pragma once

#include "publishing/settings/PublicationSettingsPage.h"

class EmailVariablesModel;

namespace Ui {
class PublicationSettingsEmail;
}

// The mail function of the generated site: the header lines its mails carry, the default
// address (one or several), the extra parameters of the mail call and the PHP mail warning.
class PublicationSettingsEmail : public PublicationSettingsPage
{
    Q_OBJECT

public:
    explicit PublicationSettingsEmail(QWidget *parent = nullptr);
    ~PublicationSettingsEmail() override;

    bool load(const CustomConnexionSettings *settings) override;
    // Refuses an invalid address and any line break or NUL: each header variable becomes a
    // header line of the mails the site sends, so a line break would add headers of its own.
    bool save(CustomConnexionSettings *settings, bool silent) override;
    // "email", "variables" (name -> value, a later row wins), "additionalHeader",
    // "disableWarning".
    QMap<QString, QVariant> values(bool silent) override;
    bool isAvailable() override;

public slots:
    virtual void retranslateUi();

protected slots:
    void on_sbAddEmailVariable_clicked();
    void on_sbRemoveEmailVariable_clicked();
    void on_bt_default_mail_header_clicked();
    void tvEmailVariables_selectionModel_selectionChanged();

protected:
    void changeEvent(QEvent *event) override;

private:
    // Whether the variables and fields are free of line breaks; unless silent, says so and
    // brings the offending field forward.
    bool checkLineBreaks(const QString &additionalHeader, bool silent);
    void refuse(QWidget *field, const QString &text, bool silent);
    void commitOpenEditor();

    Ui::PublicationSettingsEmail *m_form;
    EmailVariablesModel *m_model;
};
