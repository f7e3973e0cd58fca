#pragma once

#include "publishing/settings/PublicationSettingsPage.h"

namespace Ui {
class PublicationSettingsDatabase;
}

// The database the generated server scripts use: driver, host, port, database, login and
// password. A catalogue host names which of them its users type; the others are disabled or
// hidden, and a host that names none has no database tab.
class PublicationSettingsDatabase : public PublicationSettingsPage
{
    Q_OBJECT

public:
    explicit PublicationSettingsDatabase(QWidget *parent = nullptr);
    ~PublicationSettingsDatabase() override;

    bool load(const CustomConnexionSettings *settings) override;
    bool save(CustomConnexionSettings *settings, bool silent) override;
    // "enabled", "driver", "host", "port", "database", "login", "password" (in clear).
    QMap<QString, QVariant> values(bool silent) override;
    bool isAvailable() override;

public slots:
    virtual void retranslateUi();
    // Shows or masks the password as typed.
    void showPass();

protected slots:
    void testConnection();
    void on_cbDBDriver_currentIndexChanged(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::PublicationSettingsDatabase *m_form;
};
