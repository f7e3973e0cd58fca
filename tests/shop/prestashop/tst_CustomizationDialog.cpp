/*
 * Drives the dialog against a local shop interface and looks for the outcome in the project file
 * on disk, the style script made from the open project and the requests logged by the stub. The
 * stub and the signed-in user last for the whole run, while init() opens and saves a new site for
 * each data row and cleanup() closes it and drops the replies set for that row. Tests that depend
 * on layouts have the synchronizer fetch them before they build the dialog. Checks on the preview
 * are polled, since the page loads and repaints in its own time.
 */
#include "../../generation/GenerationTestSite.h"
#include "ModalAnswerer.h"
#include "ShopStub.h"
#include "SiteProgramFolder.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/Identity.h"
#include "project/ProjectFileResources.h"
#include "project/UserSettings.h"
#include "project/WebSpace.h"
#include "project/shop/PSExposablePropertyGroupList.h"
#include "project/shop/PSStyleSynchronizedContainer.h"
#include "shop/prestashop/PrestaShopRegistration.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"
#include "shop/prestashop/blocks/editor/CustomWebPage.h"
#include "shop/prestashop/blocks/editor/ShopWebProfile.h"
#include "shop/prestashop/style/editor/PSCustomizationDialog.h"
#include "shop/prestashop/style/editor/PSCustomizationPage.h"
#include "shop/prestashop/style/editor/PSCustomizationPageProduct.h"
#include "shop/prestashop/style/editor/PSCustomizationPreview.h"
#include "shop/prestashop/style/editor/PSExposablePropertyGroupListModel.h"
#include "widgets/StylizedMessageBox.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QJsonObject>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QTreeView>
#include <QWebEngineScript>
#include <QWheelEvent>
#include <QWindow>

#include <memory>
#include <optional>

// The style customisation dialog over a copy of the fixture site whose shop is the stand-in
// shop interface on loopback: tabs and kinds, what OK, Cancel and Restore Defaults leave in the
// project, and the cart's live preview.
class tst_CustomizationDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void tabsAndKinds_data();
    void tabsAndKinds();
    void cancelAndRestoreLeaveTheProjectFile();
    void okStoresTheValueStillBeingEdited();
    void okWithoutEditWritesAndMarks();
    void failedSaveKeepsTheDialogOpen();
    void colourEditRestylesThePreviewWithoutReload();
    void productPageLayouts_data();
    void productPageLayouts();
    void productPreviewCorrections_data();
    void productPreviewCorrections();
    void previewIgnoresTheMouse_data();
    void previewIgnoresTheMouse();

private:
    static PSCustomizationPage *page(PSCustomizationDialog &dialog, const char *name);
    // The value cell of a property of a group.
    static QModelIndex valueIndex(PSExposablePropertyGroupListModel *model, const QString &group,
                                  const QString &property);
    // The value cell of the first colour property.
    static QModelIndex firstColour(PSExposablePropertyGroupListModel *model);
    // The value of the script run in the preview's page; invalid when no answer came in time.
    static QVariant evaluated(PSCustomizationPreview *preview, const QString &script);
    QByteArray projectFile() const;
    // Counts the requests logged for one renderer service since init() cleared the log; 0 when
    // there is no log yet.
    int rendererRequests(const QString &service) const;

    SiteProgramFolder m_program;
    std::unique_ptr<ShopStub> m_stub;
    std::unique_ptr<GenerationTestSite> m_site;
};

void tst_CustomizationDialog::initTestCase()
{
    QVERIFY(m_program.makeCurrent());
    registerPrestaShopHooks();
    m_stub = std::make_unique<ShopStub>();
    // A skip here leaves out all the test functions, so none of them runs with a stub that did not
    // start.
    if (!m_stub->start())
        QSKIP("php is not available");
    ApplicationSettings *settings = ApplicationSettings::instance();
    UserSettings *user = settings->userSettings(QStringLiteral("tester"), true);
    QVERIFY(user);
    user->customConnexionSettings().setHostCode(CustomConnexionSettings::customHostCode());
    settings->setRecentUser(QStringLiteral("tester"));
    CustomConnexionSettings connexion;
    connexion.setHostCode(CustomConnexionSettings::customHostCode());
    connexion.setInternetAdress(m_stub->baseUrl());
    WebSpace webSpace;
    QVERIFY(webSpace.buildFromConnexionSettings(connexion));
    // The identity's web space and, in init(), the synchronizer's base URL both take the stub's
    // address, so the two agree on where the shop lies.
    Identity::instance().assign(QStringLiteral("tester"), webSpace);
}

void tst_CustomizationDialog::init()
{
    // Requests left from an earlier row would end the waits on rendererRequests() before the new
    // dialog has asked for anything.
    m_stub->clearRequests();
    m_site = std::make_unique<GenerationTestSite>();
    QVERIFY(m_site->opened);
    m_site->project.staticFiles()->reload();
    QVERIFY(PrestaShopSynchronizer::current());
    PrestaShopSynchronizer::current()->setBaseUrl(m_stub->baseUrl());
    // Saved after the last change made here, so the file on disk is the state that a cancelled
    // dialog must leave byte for byte.
    QVERIFY(m_site->project.save());
}

void tst_CustomizationDialog::cleanup()
{
    // The dialogs are local to the test functions, so they are already gone when the project they
    // work on is closed here.
    m_site.reset();
    m_stub->clearReplies();
}

void tst_CustomizationDialog::cleanupTestCase()
{
    // Runs while the application object still exists, which the Web Engine profile must not
    // outlive.
    ShopWebProfile::shutdown();
    Identity::instance().reset();
}

PSCustomizationPage *tst_CustomizationDialog::page(PSCustomizationDialog &dialog, const char *name)
{
    return dialog.findChild<PSCustomizationPage *>(QString::fromLatin1(name));
}

// Groups are the top rows of the model and their properties the child rows, with the value in
// column 1. The result is invalid when no name matches, so callers check it before use.
QModelIndex tst_CustomizationDialog::valueIndex(PSExposablePropertyGroupListModel *model,
                                                const QString &group, const QString &property)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex groupIndex = model->index(row, 0);
        if (model->indexGroup(groupIndex)->name() != group)
            continue;
        for (int child = 0; child < model->rowCount(groupIndex); ++child) {
            const QModelIndex index = model->index(child, 1, groupIndex);
            if (model->indexProperty(index)->name() == property)
                return index;
        }
    }
    return QModelIndex();
}

// Goes through the groups in order and takes the first value that colorValue() turns into a valid
// colour, so the test need not know a property name of that tab.
QModelIndex tst_CustomizationDialog::firstColour(PSExposablePropertyGroupListModel *model)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex groupIndex = model->index(row, 0);
        for (int child = 0; child < model->rowCount(groupIndex); ++child) {
            const QModelIndex index = model->index(child, 1, groupIndex);
            if (PSExposablePropertyGroupListModel::colorValue(index.data(Qt::EditRole)).isValid())
                return index;
        }
    }
    return QModelIndex();
}

QVariant tst_CustomizationDialog::evaluated(PSCustomizationPreview *preview, const QString &script)
{
    // Shared with the callback, which may still come after the wait gave up.
    auto answer = std::make_shared<std::optional<QVariant>>();
    // The result comes later through the event loop. The optional tells "no answer yet" from an
    // answer that is itself an invalid QVariant, which is what a script returning undefined gives.
    preview->shopPage()->runJavaScript(script, QWebEngineScript::MainWorld,
                                       [answer](const QVariant &result) { *answer = result; });
    if (!TestWaits::until([&answer] { return answer->has_value(); }, 10000))
        return QVariant();
    return **answer;
}

QByteArray tst_CustomizationDialog::projectFile() const
{
    // A missing or unreadable file gives an empty array, which would equal another empty one; a
    // test comparing two readings has to check first that there is content.
    QFile file(m_site->sitePath() + WebProject::defaultProjectFileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int tst_CustomizationDialog::rendererRequests(const QString &service) const
{
    QFile log(m_stub->stateFolder() + QStringLiteral("/requests.log"));
    if (!log.open(QIODevice::ReadOnly))
        return 0;
    // The log is searched as plain text for, say, "service=CaRenderer&"; the "&" keeps a longer
    // name with the same beginning from matching. The browser may repeat a request, so callers
    // compare the count only with zero or with an earlier count.
    return int(log.readAll().count(QStringLiteral("service=%1&").arg(service).toUtf8()));
}

// Kinds and tabs are numbered differently: kind 3, the product, is tab 0, and kind 0, the cart, is
// tab 1. The last row passes a kind that does not exist.
void tst_CustomizationDialog::tabsAndKinds_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("tab");
    QTest::newRow("product") << 3 << 0;
    QTest::newRow("cart") << 0 << 1;
    QTest::newRow("account") << 1 << 2;
    QTest::newRow("currency") << 2 << 3;
    QTest::newRow("unknown kind opens Product") << -1 << 0;
}

void tst_CustomizationDialog::tabsAndKinds()
{
    QFETCH(int, kind);
    QFETCH(int, tab);
    PSCustomizationDialog dialog(kind, QString());
    QCOMPARE(dialog.currentIndex(), tab);
    QVERIFY(dialog.currentPage());
    // The way back from tab to kind is checked for real kinds only: the row with -1 opens tab 0,
    // whose kind is 3.
    if (kind >= 0)
        QCOMPARE(PSCustomizationDialog::tabStyleKind(tab), kind);
    // There are tabs 0 to 3; an index beyond them is answered with kind 0, the cart.
    QCOMPARE(PSCustomizationDialog::tabStyleKind(7), 0);
    QCOMPARE(dialog.findChild<QTabWidget *>(QStringLiteral("twPages"))->tabText(1),
             QStringLiteral("Cart"));
}

void tst_CustomizationDialog::cancelAndRestoreLeaveTheProjectFile()
{
    // Read before the dialog exists, so a write made by building, editing, restoring or cancelling
    // it would show as a difference.
    const QByteArray before = projectFile();
    QVERIFY(!before.isEmpty());
    PSCustomizationDialog dialog(PSExposablePropertyGroupList::Cart, QString());
    PSCustomizationPage *cart = page(dialog, "wCart");
    PSCustomizationPage *account = page(dialog, "wAccount");
    QVERIFY(cart && account);
    const QModelIndex colour
        = valueIndex(cart->model(), QStringLiteral("general"), QStringLiteral("backgroundColor"));
    QVERIFY(colour.isValid());
    QVERIFY(cart->model()->setData(colour, QColor(Qt::red)));
    // The edit on a second tab is the control: the restore clicked on the cart tab has to leave
    // this blue in place.
    const QModelIndex accountColour = firstColour(account->model());
    QVERIFY(accountColour.isValid());
    QVERIFY(account->model()->setData(accountColour, QColor(Qt::blue)));

    // Restore Defaults resets the current tab only, in its model only.
    cart->findChild<QPushButton *>(QStringLiteral("pbRestore"))->click();
    // Looked up again, since an index taken before the restore may no longer be valid if the model
    // rebuilt its rows.
    const QModelIndex restored
        = valueIndex(cart->model(), QStringLiteral("general"), QStringLiteral("backgroundColor"));
    QVERIFY(restored.isValid());
    // The default colour itself is not fixed here; the test asks only that the red is gone.
    QVERIFY(PSExposablePropertyGroupListModel::colorValue(restored.data(Qt::EditRole))
            != QColor(Qt::red));
    QCOMPARE(PSExposablePropertyGroupListModel::colorValue(
                 firstColour(account->model()).data(Qt::EditRole)),
             QColor(Qt::blue));
    QCOMPARE(cart->findChild<QPushButton *>(QStringLiteral("pbRestore"))->text(),
             QStringLiteral("Restore Defaults"));

    dialog.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
        ->button(QDialogButtonBox::Cancel)
        ->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(projectFile(), before);
}

void tst_CustomizationDialog::okStoresTheValueStillBeingEdited()
{
    PSCustomizationDialog dialog(PSExposablePropertyGroupList::Cart, QString());
    dialog.show();
    PSCustomizationPage *cart = page(dialog, "wCart");
    QVERIFY(cart);
    QTreeView *view = cart->propertiesView();
    const QModelIndex colour
        = valueIndex(cart->model(), QStringLiteral("general"), QStringLiteral("backgroundColor"));
    // Every trigger edits: making the cell current opens its editor.
    view->setCurrentIndex(colour);
    // indexWidget() also returns an open editor, so null here means that the cell did not start
    // editing.
    QWidget *editor = view->indexWidget(colour);
    QVERIFY(editor);
    // The editor may hold a line edit among its children or be the line edit itself.
    auto *field = editor->findChild<QLineEdit *>();
    if (!field)
        field = qobject_cast<QLineEdit *>(editor);
    QVERIFY(field);
    // Setting the text commits nothing, and the click() below does not move the focus. The value
    // is thus still only in the editor when OK is handled.
    field->setText(QStringLiteral("#ff0000"));

    dialog.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
        ->button(QDialogButtonBox::Ok)
        ->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QByteArray saved = projectFile();
    const qsizetype section = saved.indexOf("cart_style_properties");
    QVERIFY(section >= 0);
    // The search starts at the cart's section, so the same colour stored further up does not
    // count. A missing value gives -1, which fails the comparison too.
    QVERIFY(saved.indexOf("val=\"#ff0000\"", section) > section);
    // The script is made from the open project, not from the file, so this checks that the value
    // arrived there as well.
    const QString script = PSStyleSynchronizedContainer::styleScript(&m_site->project, false);
    QVERIFY2(script.contains(QStringLiteral("customCart[ 'general_backgroundColor' ]")),
             qPrintable(script));
}

void tst_CustomizationDialog::okWithoutEditWritesAndMarks()
{
    // With the file saved by init() removed, whatever projectFile() reads later was written
    // through the dialog.
    QFile::remove(m_site->sitePath() + WebProject::defaultProjectFileName);
    SynchronizedContainer *styleFile
        = m_site->project.siteFile(PSStyleSynchronizedContainer::styleFileName);
    QVERIFY(styleFile);
    // A known stamp is planted, so a different one after accept() shows that a new one was given.
    styleFile->synchroModification().setId(QStringLiteral("before"));
    // Neither the kind nor the layout exists, so this also covers OK in a dialog that had to fall
    // back to its first tab.
    PSCustomizationDialog dialog(-1, QStringLiteral("no such layout"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // OK without an edit still writes and saves the project, and the style file is published
    // again under its new stamp.
    const QByteArray saved = projectFile();
    QVERIFY(saved.contains("cart_style_properties"));
    QVERIFY(styleFile->modificationId() != QStringLiteral("before"));
    QVERIFY(saved.contains(styleFile->modificationId().toUtf8()));
}

void tst_CustomizationDialog::failedSaveKeepsTheDialogOpen()
{
    // A folder in place of the project file cannot be replaced by a file, even by root.
    const QString file = m_site->sitePath() + WebProject::defaultProjectFileName;
    QVERIFY(QFile::remove(file));
    QVERIFY(QDir().mkpath(file));
    PSCustomizationDialog dialog(PSExposablePropertyGroupList::Cart, QString());
    dialog.show();
    PSCustomizationPage *cart = page(dialog, "wCart");
    QVERIFY(cart);
    const QModelIndex colour
        = valueIndex(cart->model(), QStringLiteral("general"), QStringLiteral("backgroundColor"));
    QVERIFY(cart->model()->setData(colour, QColor(Qt::red)));

    QString shownText;
    {
        // The message box runs its own event loop inside click(), so the answerer has to be in
        // place before OK is pressed; otherwise the test would hang there. The inner block limits
        // it to this one click.
        ModalAnswerer answerer([&shownText](QWidget *modal) {
            if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
                shownText = box->text();
                box->accept();
            }
        });
        dialog.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
            ->button(QDialogButtonBox::Ok)
            ->click();
    }
    QVERIFY(!shownText.isEmpty());
    // The user is shown the project's own error text, not a general message.
    QCOMPARE(shownText, m_site->project.lastError());
    QVERIFY(dialog.isVisible());
    // Rejected is 0, which is also the result of a dialog not yet closed; together with
    // isVisible() above it shows that OK did not accept it.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The open site keeps the value, to be saved with it later.
    const PSExposablePropertyGroupList *cartStyle
        = m_site->project.shopBlockStyleProperties(PSExposablePropertyGroupList::Cart);
    // The red went from the dialog's model into the open project although the save failed.
    QVERIFY(cartStyle);
    QCOMPARE(cartStyle->group(QStringLiteral("general"))
                 .property(QStringLiteral("backgroundColor"))
                 .value()
                 .value<QColor>(),
             QColor(Qt::red));
}

void tst_CustomizationDialog::colourEditRestylesThePreviewWithoutReload()
{
    PSCustomizationDialog dialog(PSExposablePropertyGroupList::Cart, QString());
    dialog.show();
    PSCustomizationPage *cart = page(dialog, "wCart");
    QVERIFY(cart);
    auto *preview = cart->findChild<PSCustomizationPreview *>(QStringLiteral("wvPreview"));
    QVERIFY(preview);
    // The request shows that the page was asked for, and the end of the frozen state that the live
    // page is on view. Waiting for the second alone could succeed before the load has begun.
    VELLORIA_TRY_VERIFY(rendererRequests(QStringLiteral("CaRenderer")) > 0, 20000);
    VELLORIA_TRY_VERIFY(!preview->isFrozen(), 20000);
    // The count after the first load is the base for the last check, where a restore has to raise
    // it.
    const int loads = rendererRequests(QStringLiteral("CaRenderer"));
    // A reload starts a new page load; the stub's log may also hold a request the browser sent
    // again on a new connection, which is no reload.
    QSignalSpy reloads(preview, &QWebEngineView::loadStarted);
    const QModelIndex colour
        = valueIndex(cart->model(), QStringLiteral("general"), QStringLiteral("backgroundColor"));
    QVERIFY(cart->model()->setData(colour, QColor(Qt::red)));
    // Samples each second pixel in both directions, about a quarter of the picture, so more than
    // 20 hits mean roughly 80 red pixels in an even area. Only exact red counts, which leaves out
    // blended edges.
    const auto redPixels = [preview] {
        const QImage picture = preview->grab().toImage();
        int count = 0;
        for (int y = 0; y < picture.height(); y += 2)
            for (int x = 0; x < picture.width(); x += 2)
                count += picture.pixelColor(x, y) == QColor(Qt::red) ? 1 : 0;
        return count;
    };
    VELLORIA_TRY_VERIFY(redPixels() > 20, 10000);
    // The red is on screen by now, so an empty spy means that the loaded page was restyled in
    // place.
    QVERIFY(reloads.isEmpty());

    // Restore Defaults reloads the preview.
    cart->findChild<QPushButton *>(QStringLiteral("pbRestore"))->click();
    // The signal shows that the browser began a new load, the higher count that the store was
    // really asked again.
    VELLORIA_TRY_VERIFY(!reloads.isEmpty(), 20000);
    VELLORIA_TRY_VERIFY(rendererRequests(QStringLiteral("CaRenderer")) > loads, 20000);
}

void tst_CustomizationDialog::productPageLayouts_data()
{
    QTest::addColumn<QByteArray>("storeLayouts");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("shown");
    // The reply names layout3 first, yet the rows below expect layout1 as the fallback, so "the
    // first" does not follow the order of the reply.
    const QByteArray two = R"({"success": true, "data": ["layout3", "layout1"]})";
    QTest::newRow("stored layout") << two << "layout3"
                                   << "layout3";
    QTest::newRow("layout the store lacks: the first") << two << "layout9"
                                                       << "layout1";
    QTest::newRow("no layout given: the first") << two << QString() << "layout1";
    // An empty "shown" marks the store without layouts; the test derives the expected number of
    // entries from it, 0 here and 2 in the other rows.
    QTest::newRow("store without layouts")
        << QByteArray(R"({"success": true, "data": []})") << "layout3" << QString();
}

// The product tab previews the layout of the selected block, asked of the store by its own name;
// without cached layouts it shows nothing, and OK still stores the list.
void tst_CustomizationDialog::productPageLayouts()
{
    QFETCH(QByteArray, storeLayouts);
    QFETCH(QString, asked);
    QFETCH(QString, shown);
    // The reply has to be in place before the request, and the spy as well, or a quick answer
    // could be missed. The dialog is built only after the answer, as it works from the layouts
    // already received.
    m_stub->setReply(QStringLiteral("layouts"), storeLayouts);
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    QSignalSpy received(synchronizer, &PrestaShopSynchronizer::layoutsReceived);
    synchronizer->requestLayouts();
    QVERIFY(received.wait(20000));
    QCOMPARE(synchronizer->layouts().size(), shown.isEmpty() ? 0 : 2);

    PSCustomizationDialog dialog(PSExposablePropertyGroupList::Product, asked);
    auto *product = dialog.findChild<PSCustomizationPageProduct *>(QStringLiteral("wProduct"));
    QVERIFY(product);
    QCOMPARE(dialog.currentPage(), product);
    auto *layouts = product->findChild<QComboBox *>(QStringLiteral("cbLayouts"));
    QVERIFY(layouts);
    QCOMPARE(layouts->count(), shown.isEmpty() ? 0 : 2);
    QCOMPARE(product->currentLayout(), shown);
    // Uses the parsed requests instead of the text count, because service and layout have to
    // belong to the same request.
    const auto previewed = [this](const QString &layout) {
        for (const QJsonObject &request : m_stub->requests()) {
            const QJsonObject get = request.value(QStringLiteral("get")).toObject();
            if (get.value(QStringLiteral("service")).toString() == QLatin1String("PrRenderer")
                && get.value(QStringLiteral("layout")).toString() == layout)
                return true;
        }
        return false;
    };
    if (shown.isEmpty()) {
        QCOMPARE(rendererRequests(QStringLiteral("PrRenderer")), 0);
    } else {
        VELLORIA_TRY_VERIFY(previewed(shown), 20000);
    }

    const QModelIndex colour
        = valueIndex(product->model(), QStringLiteral("general"), QStringLiteral("borderColor"));
    QVERIFY(product->model()->setData(colour, QColor(Qt::red)));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // Group and property are joined by "_", so borderColor in "general" becomes
    // general_borderColor, and red is written as 'rgb( 255, 0, 0 )' with inner spaces.
    const QString script = PSStyleSynchronizedContainer::styleScript(&m_site->project, false);
    QVERIFY2(script.contains(QStringLiteral("customProducts[ 'general_borderColor' ] = "
                                            "'rgb( 255, 0, 0 )';")),
             qPrintable(script));
}

// The bottom padding expected for the first row: layout2 is corrected to 8px and layout3 to 18px,
// while layout1 stands for a layout without correction and stays at 0px.
void tst_CustomizationDialog::productPreviewCorrections_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QString>("padding");
    QTest::newRow("layout2") << "layout2"
                             << "8px";
    QTest::newRow("layout3") << "layout3"
                             << "18px";
    QTest::newRow("other layout") << "layout1"
                                  << "0px";
}

// The product preview pads the rows of the store's list as the layout needs.
void tst_CustomizationDialog::productPreviewCorrections()
{
    QFETCH(QString, layout);
    QFETCH(QString, padding);
    m_stub->setReply(QStringLiteral("layouts"),
                     R"({"success": true, "data": ["layout1", "layout2", "layout3"]})");
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    QSignalSpy received(synchronizer, &PrestaShopSynchronizer::layoutsReceived);
    synchronizer->requestLayouts();
    QVERIFY(received.wait(20000));

    PSCustomizationDialog dialog(PSExposablePropertyGroupList::Product, layout);
    dialog.show();
    auto *product = dialog.findChild<PSCustomizationPageProduct *>(QStringLiteral("wProduct"));
    QVERIFY(product);
    auto *preview = product->findChild<PSCustomizationPreview *>(QStringLiteral("wvPreview"));
    QVERIFY(preview);
    // The padding of the first row of the store's list; empty before the list is there.
    const auto rowPadding = [preview] {
        // The function wrapper keeps "row" out of the page's globals. getComputedStyle() gives the
        // resolved length as text, such as "8px", which can be compared directly.
        return evaluated(preview,
                         QStringLiteral("(function () { var row = document.querySelector("
                                        "'#featured-products_block_center li');"
                                        " return row ? getComputedStyle(row).paddingBottom : '';"
                                        " })()"))
            .toString();
    };
    // A corrected padding differs from the page's own, so it is enough to wait until it appears.
    // For 0px such a wait would succeed at once, before a correction had the chance to run.
    if (padding != QLatin1String("0px")) {
        VELLORIA_TRY_COMPARE(rowPadding(), padding, 20000);
        return;
    }
    // Without a correction: once the style is applied (after any correction would have run),
    // the rows keep their own padding.
    VELLORIA_TRY_VERIFY(rendererRequests(QStringLiteral("PrRenderer")) > 0 && !preview->isFrozen()
                            && !rowPadding().isEmpty(),
                        20000);
    QCOMPARE(rowPadding(), padding);
}

// Kinds are numbered as in tabsAndKinds_data(); each page asks a renderer service of its own,
// which tells when its preview has been requested.
void tst_CustomizationDialog::previewIgnoresTheMouse_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("pageName");
    QTest::addColumn<QString>("service");
    QTest::newRow("product") << 3 << "wProduct"
                             << "PrRenderer";
    QTest::newRow("cart") << 0 << "wCart"
                          << "CaRenderer";
    QTest::newRow("account") << 1 << "wAccount"
                             << "AcRenderer";
    QTest::newRow("currency") << 2 << "wCurrency"
                              << "CuRenderer";
}

// Clicks and wheel turns over the preview, delivered by the window as the system would, never
// reach the store's page, while the property list beside it still takes clicks.
void tst_CustomizationDialog::previewIgnoresTheMouse()
{
    QFETCH(int, kind);
    QFETCH(QString, pageName);
    QFETCH(QString, service);
    // Without a layout the product preview asks the store for nothing, and the wait for its
    // renderer request would run out.
    m_stub->setReply(QStringLiteral("layouts"), R"({"success": true, "data": ["layout1"]})");
    PrestaShopSynchronizer *synchronizer = PrestaShopSynchronizer::current();
    QSignalSpy received(synchronizer, &PrestaShopSynchronizer::layoutsReceived);
    synchronizer->requestLayouts();
    QVERIFY(received.wait(20000));

    PSCustomizationDialog dialog(kind, QStringLiteral("layout1"));
    dialog.show();
    // The window has to be on screen before positions are mapped and events are sent through it.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    PSCustomizationPage *shown = page(dialog, pageName.toLatin1().constData());
    QVERIFY(shown);
    QCOMPARE(dialog.currentPage(), shown);
    auto *preview = shown->findChild<PSCustomizationPreview *>(QStringLiteral("wvPreview"));
    QVERIFY(preview);
    // A frozen preview shows a still picture, which takes no clicks to the page either way.
    VELLORIA_TRY_VERIFY(rendererRequests(service) > 0 && !preview->isFrozen(), 20000);
    // Started after the first load, so a signal counted here comes from a navigation that the
    // mouse set off.
    QSignalSpy reloads(preview, &QWebEngineView::loadStarted);
    // The page logs every button and wheel event that reaches it, whatever element is hit. The
    // browser hands wheel turns to the page's scripts only once a drawn frame told it that they
    // listen, so the test waits for frames drawn after the listener was added.
    QCOMPARE(evaluated(preview,
                       QStringLiteral("(function () { window.vqMouseLog = [];"
                                      " ['mousedown', 'mouseup', 'click', 'wheel'].forEach("
                                      "function (type) { window.addEventListener(type,"
                                      " function (event) { window.vqMouseLog.push(event.type); },"
                                      " true); });"
                                      " window.vqFramesDrawn = 0; (function count() {"
                                      " requestAnimationFrame(function () {"
                                      " if (++window.vqFramesDrawn < 3) count(); }); })();"
                                      " return true; })()")),
             QVariant(true));
    VELLORIA_TRY_VERIFY(evaluated(preview, QStringLiteral("window.vqFramesDrawn")).toInt() >= 3,
                        10000);
    const auto mouseLog = [preview] {
        return evaluated(preview, QStringLiteral("window.vqMouseLog.join(',')")).toString();
    };

    QWindow *window = dialog.windowHandle();
    QVERIFY(window);
    // The dialog is the top-level widget, so a point in its coordinates is also one in those of
    // its window.
    const QPoint centre = preview->mapTo(&dialog, preview->rect().center());
    QWidget *hit = dialog.childAt(centre);
    // Makes sure that nothing outside the preview covers the point; otherwise the page would stay
    // untouched for the wrong reason.
    QVERIFY(hit == preview || preview->isAncestorOf(hit));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre);
    // An angle of -120 is one notch of an ordinary wheel, turned down. The event goes to the
    // window, so Qt picks the receiving widget itself.
    QWheelEvent turn(centre, window->mapToGlobal(centre), QPoint(), QPoint(0, -120), Qt::NoButton,
                     Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window, &turn);

    // The same click and turn handed straight to the page's painting widget do reach the page.
    // The page takes its input in order, so once they are logged, anything the window passed
    // on before them is logged as well.
    QWidget *renderer = preview->focusProxy();
    // The view's focus proxy is the inner widget that takes the page's input; sending to it
    // directly goes past whatever the preview does with events from the window.
    QVERIFY(renderer && preview->isAncestorOf(renderer));
    const QPoint inside = renderer->mapFrom(&dialog, centre);
    QTest::mouseClick(renderer, Qt::LeftButton, Qt::NoModifier, inside);
    QWheelEvent direct(inside, renderer->mapToGlobal(inside), QPoint(), QPoint(0, -120),
                       Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(renderer, &direct);
    VELLORIA_TRY_VERIFY2(mouseLog().endsWith(QLatin1String("wheel")), qPrintable(mouseLog()),
                         10000);
    // Exactly one set of four entries, the direct one. Had the click and turn sent through the
    // window come through as well, the log would hold eight.
    QCOMPARE(mouseLog(), QStringLiteral("mousedown,mouseup,click,wheel"));
    QVERIFY(reloads.isEmpty());

    // A click on a property row through the window selects it.
    QTreeView *properties = shown->propertiesView();
    const QModelIndex group = properties->model()->index(0, 0);
    // The last property of the first group. An empty group would give row -1 and with it an
    // invalid index, which the next check catches.
    const QModelIndex row
        = properties->model()->index(properties->model()->rowCount(group) - 1, 0, group);
    QVERIFY(row.isValid());
    // If the row were current already, the comparison at the end would prove nothing about the
    // click.
    QVERIFY(properties->currentIndex() != row);
    const QRect rowRect = properties->visualRect(row);
    // A row scrolled out of view has its centre outside the viewport, and the click would land on
    // something else.
    QVERIFY(properties->viewport()->rect().contains(rowRect.center()));
    // visualRect() is in viewport coordinates, so the point is mapped from the viewport, not from
    // the tree view with its header and frame.
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier,
                      properties->viewport()->mapTo(&dialog, rowRect.center()));
    QTRY_COMPARE(properties->currentIndex(), row);
}

VELLORIA_TEST_MAIN(tst_CustomizationDialog)
#include "tst_CustomizationDialog.moc"
