/*
 * Tests the import page of the shop manager, from its starting form to a complete run. Several
 * tests call the importer_ slots by name, as a run would, and check which parts are shown and
 * which signals come out. The last test works on a local FTP site and a MariaDB server: it sets up
 * stores, settings, identity and site, then clicks Discover, picks a shop and clicks Install. That
 * order matters, since the import reuses what the discovery found.
 */
#include "ImportableStore.h"
#include "InstallerJobSite.h"
#include "OpenSite.h"
#include "ShopDatabase.h"
#include "TestMain.h"

#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/WebSpace.h"
#include "shop/prestashop/PSImporter.h"
#include "shop/prestashop/PSImporterWidget.h"
#include "shop/prestashop/PSInstallerWidget.h"

#include <QApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Name and type both have to match the form, since findChild gives null otherwise and the callers
// use the result at once.
template<class T> T *child(const QWidget &widget, const char *name)
{
    return widget.findChild<T *>(QLatin1String(name));
}

// isHidden reads the widget's own state, so it also works on a page that was never shown, where
// isVisible would be false for every part.
bool hidden(const QWidget &widget, const char *name)
{
    return child<QWidget>(widget, name)->isHidden();
}

QVariantMap shop(const QString &version)
{
    return {{QStringLiteral("_PS_VERSION_"), version}, {QStringLiteral("_FILE_PATH_"), version}};
}

// Direct connection runs the slot before invokeMethod returns, so checks can follow at once. A
// slot name or argument type that does not match fails the check, and an empty QGenericArgument
// serves for slots without parameters.
void invoke(PSImporterWidget &widget, const char *slot, QGenericArgument argument)
{
    QVERIFY(QMetaObject::invokeMethod(&widget, slot, Qt::DirectConnection, argument));
}

// The shop manager's pages: the installer form with the web space's settings and the import
// page, in one window.
struct ManagerPages
{
    // Both pages are children of window, which deletes them. They also have to share it: an import
    // page on its own reports that the installer form is missing.
    ManagerPages()
    {
        auto *layout = new QVBoxLayout(&window);
        installer = new PSInstallerWidget(&window);
        importer = new PSImporterWidget(&window);
        layout->addWidget(installer);
        layout->addWidget(importer);
    }

    QWidget window;
    PSInstallerWidget *installer;
    PSImporterWidget *importer;
};

} // namespace

class tst_ImporterWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formStartsWithTheFirstStep();
    void discoveredShopsAreListedInKeyOrder();
    void messagesAndErrorsShowTheirIcon();
    void withoutInstallerFormNothingStarts();
    void discoverAndImportRecordTheShop();
};

void tst_ImporterWidget::initTestCase()
{
    // curl takes proxies from such variables, and one left set could divert the transfers meant
    // for the local server.
    for (const char *name : {"http_proxy", "https_proxy", "ftp_proxy", "all_proxy", "HTTP_PROXY",
                             "FTP_PROXY", "ALL_PROXY"})
        qunsetenv(name);
    // These static limits are set once, before the first importer exists, and hold for all tests
    // that follow.
    VFSCurl::setTimeLimits(5, 5, 3);
    PSBaseBlockingThread::setTimeLimits(20000, 10000);
}

void tst_ImporterWidget::formStartsWithTheFirstStep()
{
    PSImporterWidget widget;
    QCOMPARE(widget.size(), QSize(430, 221));
    QCOMPARE(child<QLabel>(widget, "lTop")->text(),
             QStringLiteral(
                 "Click the discover button to detect the installed shops on your web hosting."));
    QCOMPARE(child<QPushButton>(widget, "pbDiscover")->text(), QStringLiteral("Discover"));
    QCOMPARE(child<QPushButton>(widget, "pbInstall")->text(), QStringLiteral("Install"));
    // The form starts with this value and the message text below, but both sit in parts that are
    // hidden until a run needs them.
    QCOMPARE(child<QProgressBar>(widget, "pbUpload")->value(), 24);
    QCOMPARE(child<QLabel>(widget, "lMessage")->text(), QStringLiteral("Some message/error text"));
    QVERIFY(hidden(widget, "pbUpload") && hidden(widget, "wMiddle") && hidden(widget, "wMessage"));
    QVERIFY(!hidden(widget, "lTop") && !hidden(widget, "wTop") && !hidden(widget, "pbDiscover"));

    // The Discover button stays at the right end of its row.
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const QWidget *row = child<QWidget>(widget, "wTop");
    const QWidget *button = child<QWidget>(widget, "pbDiscover");
    // right() is x + width - 1, so in a row 400 wide a flush button gives 399; the limit of 398
    // allows a gap of one pixel.
    QVERIFY(button->geometry().right() >= row->width() - 2);
    QVERIFY(button->width() >= 120);
}

void tst_ImporterWidget::discoveredShopsAreListedInKeyOrder()
{
    PSImporterWidget widget;
    QSignalSpy finished(&widget, &PSImporterWidget::finished);
    // Shown by hand, so that the later check proves the discovery hides it.
    child<QWidget>(widget, "pbUpload")->show();
    // The keys are given in reverse; QVariantMap sorts them, so a_1 has to come first in the list.
    const QVariantMap shops{{QStringLiteral("b_2"), shop(QStringLiteral("1.5.6.2"))},
                            {QStringLiteral("a_1"), shop(QStringLiteral("1.5.4.1"))}};
    invoke(widget, "importer_started", QGenericArgument());
    QVERIFY(!widget.isEnabled());
    invoke(widget, "importer_shopsDiscovered", Q_ARG(QVariantMap, shops));
    const auto *box = child<QComboBox>(widget, "cbInstalls");
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(0), QStringLiteral("a_1 / 1.5.4.1"));
    QCOMPARE(box->itemText(1), QStringLiteral("b_2 / 1.5.6.2"));
    QCOMPARE(box->itemData(0).toString(), QStringLiteral("a_1"));
    QCOMPARE(box->itemData(1).toString(), QStringLiteral("b_2"));
    QVERIFY(hidden(widget, "pbUpload") && !hidden(widget, "wMiddle"));

    // A discover run that found shops ends quietly, not as an import.
    invoke(widget, "importer_message", Q_ARG(QString, QStringLiteral("Discovering...")));
    invoke(widget, "importer_finished", Q_ARG(bool, true));
    QVERIFY(widget.isEnabled());
    QVERIFY(hidden(widget, "wMessage"));
    QCOMPARE(finished.size(), 1);
    // The two flags differ in meaning: the slot is told that the run succeeded, while the signal
    // says whether a shop was imported, which a discovery never does.
    QCOMPARE(finished.first().first().toBool(), false);

    // None found: the list goes, the message stays.
    invoke(widget, "importer_shopsDiscovered", Q_ARG(QVariantMap, QVariantMap()));
    QCOMPARE(box->count(), 0);
    QVERIFY(hidden(widget, "wMiddle"));
    invoke(widget, "importer_finished", Q_ARG(bool, true));
    // The run before hid wMessage and no message slot was called since, so the empty discovery has
    // to bring it back.
    QVERIFY(!hidden(widget, "wMessage"));

    widget.reset();
    QVERIFY(hidden(widget, "pbUpload") && hidden(widget, "wMiddle") && hidden(widget, "wMessage"));
}

void tst_ImporterWidget::messagesAndErrorsShowTheirIcon()
{
    PSImporterWidget widget;
    const auto *icon = child<QLabel>(widget, "lIcon");
    const auto *text = child<QLabel>(widget, "lMessage");
    invoke(widget, "importer_message", Q_ARG(QString, QStringLiteral("Uploading importer...")));
    QVERIFY(!hidden(widget, "wMessage"));
    QCOMPARE(text->text(), QStringLiteral("Uploading importer..."));
    // Keeps a copy of the picture, as the error replaces the label's pixmap.
    const QImage information = icon->pixmap().toImage();
    invoke(widget, "importer_error", Q_ARG(QString, QStringLiteral("Failed &lt;here&gt;")));
    QCOMPARE(text->text(), QStringLiteral("Failed &lt;here&gt;"));
    // The text arrives with its special characters already escaped, so the label must treat it as
    // rich text; as plain text the user would see the entities themselves.
    QCOMPARE(text->textFormat(), Qt::RichText);
    QVERIFY(icon->pixmap().toImage() != information);

    // A failed run shows its error and hands the page back.
    invoke(widget, "importer_started", QGenericArgument());
    QSignalSpy finished(&widget, &PSImporterWidget::finished);
    invoke(widget, "importer_finished", Q_ARG(bool, false));
    QVERIFY(widget.isEnabled() && !hidden(widget, "wMessage"));
    QCOMPARE(finished.first().first().toBool(), false);
}

void tst_ImporterWidget::withoutInstallerFormNothingStarts()
{
    PSImporterWidget widget;
    QSignalSpy started(&widget, &PSImporterWidget::started);
    QTest::mouseClick(child<QPushButton>(widget, "pbDiscover"), Qt::LeftButton);
    QCOMPARE(child<QLabel>(widget, "lMessage")->text(),
             QStringLiteral("The installer form is missing."));
    QVERIFY(!widget.importer()->isRunning());

    // Nor is anything recorded after an import.
    OpenSite open;
    QVERIFY(open.opened);
    // A known value, so that an unwanted record would show up as a change from shop1.
    open.project.setPrestaShopCurrentInstall(QStringLiteral("shop1"));
    QSignalSpy upgrade(&widget, &PSImporterWidget::apiUpgradeRequested);
    invoke(widget, "importer_shopImported", Q_ARG(QVariantMap, shop(QStringLiteral("b_1"))));
    QCOMPARE(open.project.prestaShopCurrentInstall(), QStringLiteral("shop1"));
    QVERIFY(upgrade.isEmpty());
    // The spy has been watching since before the click, so this covers both halves of the test.
    QVERIFY(started.isEmpty());
}

void tst_ImporterWidget::discoverAndImportRecordTheShop()
{
    if (!ShopDatabase::isAvailable())
        QSKIP("MariaDB is not installed");
    ShopDatabase database;
    QVERIFY2(database.start(QStringLiteral(VELLORIA_FIXTURES_DIR "/shop-import/schema.sql")),
             qPrintable(database.log()));
    InstallerJobSite site;
    QVERIFY(site.start());
    // The versions the program carries.
    const QString version = QStringLiteral("1.5.2.0");
    // b_2 is written before a_1 yet has to be listed after it, so the list cannot simply follow
    // the order of creation.
    QVERIFY(ImportableStore::write(site.root(), QStringLiteral("b_2"), QStringLiteral("b_"),
                                   version, database.port()));
    QVERIFY(ImportableStore::write(site.root(), QStringLiteral("a_1"), QStringLiteral("a_"),
                                   version, database.port()));

    CustomConnexionSettings settings;
    settings.setHostCode(CustomConnexionSettings::customHostCode());
    settings.setInternetAdress(site.rootUrl());
    // A reference, so the assignments below change settings itself, which then feeds both the web
    // space and the installer form.
    FtpSettings &ftp = settings.ftpSettings();
    ftp.host = QStringLiteral("127.0.0.1");
    ftp.port = site.ftp().port();
    ftp.login = FtpPeer::defaultUser();
    ftp.password.setValue(FtpPeer::defaultPassword());
    WebSpace webSpace;
    QVERIFY(webSpace.buildFromConnexionSettings(settings));
    Identity::instance().assign(QStringLiteral("tester"), webSpace);
    OpenSite open;
    QVERIFY(open.opened);

    ManagerPages pages;
    pages.installer->setConnexionSettings(settings);
    PSImporterWidget &widget = *pages.importer;
    QSignalSpy finished(&widget, &PSImporterWidget::finished);
    QSignalSpy started(&widget, &PSImporterWidget::started);
    QList<QString> order;
    // Both signals append to one list because their relative order matters, which two separate
    // spies would not show.
    connect(&widget, &PSImporterWidget::apiUpgradeRequested, this,
            [&] { order.append(QStringLiteral("upgrade")); });
    connect(&widget, &PSImporterWidget::finished, this, [&](bool imported) {
        order.append(imported ? QStringLiteral("imported") : QStringLiteral("done"));
    });

    QTest::mouseClick(child<QPushButton>(widget, "pbDiscover"), Qt::LeftButton);
    QVERIFY(!hidden(widget, "pbUpload"));
    QVERIFY(started.wait(10000));
    // Discover during the run starts nothing.
    const MapStringString discover = widget.importer()->settings();
    QVERIFY(widget.importer()->isRunning());
    // The slot is called by name because the page is disabled during a run and a click would not
    // get through; the single started signal checked below proves the call had no effect.
    QMetaObject::invokeMethod(&widget, "on_pbDiscover_clicked", Qt::DirectConnection);
    QVERIFY(finished.wait(60000));
    // The finished signal can arrive before the thread has ended. Waiting for the thread keeps the
    // Install click from meeting an importer that still runs.
    QVERIFY(widget.importer()->wait(10000));
    QCOMPARE(started.size(), 1);
    QCOMPARE(finished.first().first().toBool(), false);
    const auto *box = child<QComboBox>(widget, "cbInstalls");
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->itemText(1), QStringLiteral("b_2 / 1.5.2.0"));
    QVERIFY(widget.isEnabled() && !hidden(widget, "wMiddle"));

    child<QComboBox>(widget, "cbInstalls")->setCurrentIndex(1);
    // The discovery left "done" in the list; kept, it would make the count reach 2 with the
    // upgrade signal alone, before the import has ended.
    order.clear();
    QTest::mouseClick(child<QPushButton>(widget, "pbInstall"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 60000);
    QCOMPARE(order, (QList<QString>{QStringLiteral("upgrade"), QStringLiteral("imported")}));
    const MapStringString import = widget.importer()->settings();
    // The import has to go on with the token of the discovery, which was copied while that run was
    // active.
    QCOMPARE(import.value(QStringLiteral("token")), discover.value(QStringLiteral("token")));
    QCOMPARE(import.value(QStringLiteral("shop_name")), QStringLiteral("b_2"));
    // Both flags have to be set and no other, as the whole value is compared.
    QCOMPARE(import.value(QStringLiteral("_Mode")).toInt(),
             PSBaseBlockingThread::ModeImport | PSBaseBlockingThread::ModeImporter);
    QCOMPARE(open.project.prestaShopCurrentInstall(), QStringLiteral("b_1_5_2_0"));
    QVERIFY(QFileInfo::exists(site.root() + QStringLiteral("/b_1_5_2_0/index.php")));
    // After the import the token file must be gone from the web space.
    QVERIFY(!QFileInfo::exists(site.root() + QStringLiteral("/autotestsImport/vq-token.php")));
    // The list shrinks from the two discovered shops to a single entry.
    QCOMPARE(box->count(), 1);
    QVERIFY(!hidden(widget, "wMiddle"));
    QVERIFY(hidden(widget, "wMessage"));
    // The identity is shared by the whole process, so it must not keep pointing at this test's
    // local site.
    Identity::instance().reset();
}

VELLORIA_TEST_MAIN(tst_ImporterWidget)
#include "tst_ImporterWidget.moc"
