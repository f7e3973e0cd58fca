#pragma once

// Opening the publication settings dialog in tests, as its opener does.

#include "project/CustomConnexionSettings.h"
#include "publishing/settings/UIWebSiteProperties.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QScopedPointer>

namespace SettingsDialogTest {

// A web space configured by hand: server, login and public address given.
inline CustomConnexionSettings manualSettings()
{
    CustomConnexionSettings settings;
    settings.setHostCode(QStringLiteral("custom"));
    settings.ftpSettings().host = QStringLiteral("ftp.example.net");
    settings.ftpSettings().login = QStringLiteral("user");
    settings.setInternetAdress(QStringLiteral("http://x.org"));
    return settings;
}

// The dialog on settings, initialised as the event loop would, showing initialPage first.
inline void open(QScopedPointer<UIWebSiteProperties> &dialog,
                 const CustomConnexionSettings &settings, const QString &initialPage = QString())
{
    dialog.reset(new UIWebSiteProperties(nullptr, QStringLiteral("space"), settings));
    if (!initialPage.isNull())
        dialog->setInitialPage(initialPage);
    QCoreApplication::processEvents();
}

// The dialog opened on one of its pages.
template<typename Page> struct OpenedPage
{
    QScopedPointer<UIWebSiteProperties> dialog;
    Page *page = nullptr;

    void open(const CustomConnexionSettings &settings, const QString &pageName)
    {
        SettingsDialogTest::open(dialog, settings, pageName);
        page = dialog->findChild<Page *>(pageName);
    }
    template<typename T> T *child(const char *name) const { return dialog->findChild<T *>(name); }
    void clickOk() const
    {
        child<QDialogButtonBox>("dbbButtons")->button(QDialogButtonBox::Ok)->click();
    }
};

} // namespace SettingsDialogTest
