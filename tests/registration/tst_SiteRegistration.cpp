#include "TestMain.h"
#include "core/xml/XmlMappingRegistration.h"
#include "project/ImageImportService.h"
#include "project/PrestaShopHooks.h"
#include "project/SiteFileRegistry.h"
#include "project/WebFontCatalogSource.h"
#include "registration/ClassRegistration.h"

#include <QMap>
#include <QTest>

#include <functional>

namespace {

// The registries a site is read, generated and written through, each by the names it holds.
const QMap<QString, std::function<QStringList()>> &siteRegistries()
{
    static const QMap<QString, std::function<QStringList()>> registries = {
        {QStringLiteral("stored classes"), &XmlMappingRegistration::registeredNames},
        {QStringLiteral("site-wide files"), &SiteFileRegistry::names},
        {QStringLiteral("web font catalogues"), &WebFontCatalogRegistry::names},
        {QStringLiteral("picture import"), &ImageImportRegistry::names},
    };
    return registries;
}

} // namespace

// The site generator registers only what a site needs, the program that and the window's
// classes: whatever the window part registered into a registry that reading or generating a
// site uses would be missing from the generator, which would then fail on those pages or write
// another site than the program.
class tst_SiteRegistration : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        registerSiteClassesAndServices();
        for (auto it = siteRegistries().cbegin(); it != siteRegistries().cend(); ++it)
            m_siteNames.insert(it.key(), it.value()());
        m_shopHooked = shopHooked();
        registerClassesAndServices();
    }

    void windowAddsNothingASiteUses_data()
    {
        QTest::addColumn<QString>("registry");
        for (const QString &registry : siteRegistries().keys())
            QTest::newRow(qPrintable(registry)) << registry;
    }

    void windowAddsNothingASiteUses()
    {
        QFETCH(QString, registry);
        const QStringList site = m_siteNames.value(registry);
        QVERIFY2(!site.isEmpty(), "the site part registers nothing here");
        QCOMPARE(siteRegistries().value(registry)(), site);
    }

    void shopSynchronisationIsPartOfTheSite()
    {
        // A site holding shop blocks opens, generates and closes with its synchroniser.
        QVERIFY(m_shopHooked);
    }

private:
    static bool shopHooked()
    {
        const PrestaShopHooks &hooks = PrestaShopHooks::instance();
        return hooks.create && hooks.opened && hooks.closing && hooks.pageHead;
    }

    QMap<QString, QStringList> m_siteNames;
    bool m_shopHooked = false;
};

VELLORIA_TEST_GUILESS_MAIN(tst_SiteRegistration)
#include "tst_SiteRegistration.moc"
