#pragma once

#include <QString>

// The store archive an installation test uploads: a "prestashop" folder with the store's settings
// file naming the test's database, and the wizard stand-in (tests/fixtures/shop-installer/wizard)
// with jQuery beside it.
struct FakeStore
{
    QString dbServer;
    QString dbName;
    QString dbUser;
    QString dbPassword;
    QString dbPrefix;
    // Which page the wizard shows: "success", "errorTxt", "fail" or "set_license".
    QString wizardVariant = QStringLiteral("success");

    // Writes prestashop_<version>.zip into the folder; false when it could not.
    bool pack(const QString &folder, const QString &version) const;
    static QString archiveName(const QString &version);
    // Changes which page the wizard of an unpacked store shows.
    static bool setWizardVariant(const QString &shopFolder, const QString &variant);
};
