#include "ComponentPicture.h"
#include "HeadlessBrowser.h"
#include "ModalAnswerer.h"
#include "PageStamps.h"
#include "PhpTool.h"
#include "ShopStub.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"
#include "WindowJourney.h"

#include "app/MainWindow.h"
#include "app/ProgramClasses.h"
#include "components/market/editor/InspectorMarketPlace_general.h"
#include "components/market/editor/MarketItemEditDlg.h"
#include "components/market/editor/MarketListView.h"
#include "core/language/LanguageManager.h"
#include "editor/ComponentRenderService.h"
#include "editor/TlvxModuleGeneric.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "pages/MultilanguageToolBar.h"
#include "pages/WebPagePropertiesDlg.h"
#include "pages/WebSitePropertiesDlg.h"
#include "project/LanguageDependantDataProject.h"
#include "project/MultilanguageSettings.h"
#include "project/ProjectGeneralSettings.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "shop/prestashop/blocks/editor/AbstractPrestaShopModule.h"
#include "shop/prestashop/blocks/editor/CustomWebPage.h"
#include "shop/prestashop/blocks/editor/ShopWebProfile.h"
#include "widgets/StylizedMessageBox.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>

namespace {

// The text typed into the page's text, and the word its French translation adds.
const QString typedText = QStringLiteral("Opening hours");
const QString translation = QStringLiteral("Horaires");

// What a component shows a visitor: the words of its text (three letters or more) and the
// names of its pictures.
QSet<QString> shownMarks(QString html)
{
    static const QRegularExpression hidden(QStringLiteral("<(script|style)[^>]*>.*?</\\1>"),
                                           QRegularExpression::DotMatchesEverythingOption
                                               | QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression picture(
        QStringLiteral("src=[\"']([^\"']+\\.(png|jpg|jpeg|gif))[\"']"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression entity(QStringLiteral("&[a-zA-Z#0-9]+;"));
    static const QRegularExpression word(QStringLiteral("\\b\\p{L}{3,}\\b"));
    QSet<QString> marks;
    html.remove(hidden);
    for (auto it = picture.globalMatch(html); it.hasNext();)
        marks.insert(QFileInfo(it.next().captured(1)).fileName());
    const QString text = html.remove(tag).replace(entity, QStringLiteral(" "));
    for (auto it = word.globalMatch(text); it.hasNext();)
        marks.insert(it.next().captured());
    return marks;
}

QStringList missing(const QSet<QString> &marks, const QString &document)
{
    QStringList absent;
    for (const QString &mark : marks) {
        if (!document.contains(mark))
            absent.append(mark);
    }
    absent.sort();
    return absent;
}

QString documentTitle(const QString &document)
{
    static const QRegularExpression title(QStringLiteral("<title>(.*?)</title>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    return title.match(document).captured(1).trimmed();
}

} // namespace

// A site's languages as a user changes them, over each kind of the Insertion menu on the home
// page beside a typed text: the site made multi-language, the page's languages switched on, the
// text translated, the page's languages switched off, a language removed and the default
// language changed. After every step each language shows every text and picture the page showed
// at first, on the canvas and on its published page loaded in a browser, titled by the site; a
// switch of the page's languages is one step that undo takes back to the stored page. The shop
// blocks show a store's content: their site is connected to a stand-in store, which serves the
// published site too.
class tst_LanguageJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    // The kinds of the Insertion menu the canvas shows through a render of their page, those it
    // draws itself, its older kinds and the shop blocks: a function each, as each runs for
    // minutes, and CTest runs them side by side.
    void languagesChangeHideNothing_data();
    void languagesChangeHideNothing();
    void canvasDrawnKindsToo_data();
    void canvasDrawnKindsToo() { languagesChangeHideNothing(); }
    void olderKindsToo_data();
    void olderKindsToo() { languagesChangeHideNothing(); }
    void shopBlocksToo_data();
    void shopBlocksToo() { languagesChangeHideNothing(); }
    void articleNamesUntilTranslated();

private:
    QString path(const QString &name) const { return m_folder->filePath(name); }
    WysiwygTlvxScene *scene() const { return m_window->view()->pageScene(); }
    QStringList siteLanguages() const;
    bool setSiteLanguages(const QStringList &languages);
    // The default page title, as a user types it in the site properties dialog.
    bool setSiteTitle(const QString &title);
    bool selectLanguage(const QString &code);
    // Ticks or clears the page's languages in its properties dialog, as a user does.
    bool setPageLanguages(bool on);
    WysiwygComponent *component(const QString &id) const { return scene()->componentById(id); }
    // The canvas HTML of the component in the language chosen; empty without the component.
    QString canvasHtml(const QString &id);
    // A shop block's canvas: the store's rendering of the block for the language chosen, once
    // the block's page holds it; else the text of the placeholder the block paints.
    QString shopCanvasHtml(WysiwygComponent *item, AbstractPrestaShopModule *shop);
    // The address of a published page, as the browser loads it.
    QString pageUrl(const QString &fileName) const;
    // Every language's canvas and published page show the marks; the text shows the
    // translation in the translated language only.
    void verifyEveryLanguage(const QString &step, const QString &translated);
    // Turns the page's languages on or off; undo brings back the stored page, redo the step.
    void switchPageLanguages(bool on);

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    QString m_site;
    QString m_published;
    // The stand-in store of a shop row, serving the published site beside it.
    std::unique_ptr<ShopStub> m_store;
    QString m_siteTitle;
    // The published page's shop blocks come after it loaded, by requests of its scripts.
    int budget() const { return m_store ? 5000 : 0; }
    // The components by id: the page is read again as the site's languages change.
    QString m_kind;
    QString m_text;
    QSet<QString> m_canvasMarks;
    QSet<QString> m_pageMarks;
    QStringList m_boxTexts;
};

void tst_LanguageJourney::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    registerProgramClasses();
}

// The shop blocks' browser profiles go before the web engine does.
void tst_LanguageJourney::cleanupTestCase()
{
    ShopWebProfile::shutdown();
}

void tst_LanguageJourney::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path());
    m_boxTexts.clear();
    m_canvasMarks.clear();
    m_pageMarks.clear();
}

void tst_LanguageJourney::cleanup()
{
    m_window.reset();
    m_store.reset();
    m_folder.reset();
    ComponentRenderService::shutdown();
}

QStringList tst_LanguageJourney::siteLanguages() const
{
    const MultilanguageSettings &settings = m_window->project()->multilanguageSettings();
    return settings.isMultilanguage() ? settings.languages() : QStringList{QString()};
}

// As the site properties dialog's OK applies them.
bool tst_LanguageJourney::setSiteLanguages(const QStringList &languages)
{
    WebProject *project = m_window->project();
    const ProjectGeneralSettings general = project->generalSettings();
    const MultilanguageSettings old = project->multilanguageSettings();
    MultilanguageSettings changed;
    changed.setMultilanguage(true);
    changed.setLanguages(languages);
    return m_window->applyWebSiteProperties(general, old, general, changed);
}

bool tst_LanguageJourney::setSiteTitle(const QString &title)
{
    bool answered = false;
    ModalAnswerer answerer([&answered, &title](QWidget *modal) {
        auto *dialog = qobject_cast<WebSitePropertiesDlg *>(modal);
        auto *edit = dialog
                         ? dialog->findChild<QLineEdit *>(QStringLiteral("edit_default_page_title"))
                         : nullptr;
        if (!edit || answered)
            return;
        answered = true;
        edit->setText(title);
        dialog->accept();
    });
    m_window->findChild<QAction *>(QStringLiteral("actionSite_properties"))->trigger();
    m_siteTitle = title;
    return answered;
}

bool tst_LanguageJourney::selectLanguage(const QString &code)
{
    if (code.isEmpty())
        return true;
    auto *bar = m_window->findChild<MultilanguageToolBar *>();
    if (!bar)
        return false;
    for (QAction *action : bar->findChildren<QAction *>()) {
        // A page without languages shows its one text whatever the language: the bar offers
        // no language then.
        if (action->data().toString() == code && !action->isEnabled())
            return true;
        if (action->data().toString() == code) {
            action->trigger();
            return m_window->currentSiteLanguage() == code;
        }
    }
    return false;
}

bool tst_LanguageJourney::setPageLanguages(bool on)
{
    bool answered = false;
    ModalAnswerer answerer([&answered, on](QWidget *modal) {
        auto *dialog = qobject_cast<WebPagePropertiesDlg *>(modal);
        auto *box = dialog ? dialog->findChild<QCheckBox *>(QStringLiteral("checkBox_multilangage"))
                           : nullptr;
        if (!box || answered)
            return;
        answered = true;
        box->setChecked(on);
        dialog->accept();
    });
    m_window->findChild<QAction *>(QStringLiteral("actionPage_properties"))->trigger();
    return answered && m_window->project()->page(QStringLiteral("0.wpml"))->isMultilanguage() == on;
}

QString tst_LanguageJourney::canvasHtml(const QString &id)
{
    WysiwygComponent *item = component(id);
    if (auto *shop = item ? qobject_cast<AbstractPrestaShopModule *>(item->module()) : nullptr)
        return shopCanvasHtml(item, shop);
    auto *module = item ? qobject_cast<TlvxModuleGeneric *>(item->module()) : nullptr;
    return module ? module->previewPageText() : QString();
}

QString tst_LanguageJourney::shopCanvasHtml(WysiwygComponent *item, AbstractPrestaShopModule *shop)
{
    const bool settled = TestWaits::until(
        [shop] {
            const CustomWebPage *page = shop->shopPage();
            return page && shop->isLoaded() && !shop->isRendererLoading()
                   && page->url() == QUrl(shop->rendererUrl());
        },
        30000);
    // Painting the block writes into its tip what keeps it from showing the store's content.
    componentPicture(item);
    if (!settled || !item->toolTip().isEmpty())
        return QStringLiteral("not shown: ") + item->toolTip();
    // What the page shows: its body, not its title. Answered after this function returned when
    // the page takes too long.
    auto html = std::make_shared<std::optional<QString>>();
    shop->shopPage()->runJavaScript(QStringLiteral("document.body ? document.body.outerHTML : ''"),
                                    [html](const QVariant &text) { *html = text.toString(); });
    if (!TestWaits::until([html] { return html->has_value(); }, 30000))
        return QStringLiteral("not shown: no document");
    return html->value();
}

QString tst_LanguageJourney::pageUrl(const QString &fileName) const
{
    return m_store ? m_store->baseUrl() + '/' + fileName
                   : QUrl::fromLocalFile(m_published + '/' + fileName).toString();
}

void tst_LanguageJourney::verifyEveryLanguage(const QString &step, const QString &translated)
{
    m_window->findChild<QAction *>(QStringLiteral("actionSave_page"))->trigger();
    QVERIFY2(publishSite(m_window.get()), qPrintable(step));
    const WebPageData *home = m_window->project()->page(QStringLiteral("0.wpml"));
    QVERIFY(home);
    const QStringList languages = siteLanguages();
    std::vector<std::unique_ptr<HeadlessBrowser::PageLoad>> runs;
    for (const QString &language : languages) {
        const QString where = step + QStringLiteral(", language \"") + language + '"';
        QVERIFY2(selectLanguage(language), qPrintable(where));
        QVERIFY2(component(m_kind) && component(m_text), qPrintable(where + ": no component"));
        const QStringList absent = missing(m_canvasMarks, canvasHtml(m_kind) + canvasHtml(m_text));
        QVERIFY2(absent.isEmpty(), qPrintable(where + ": canvas lacks " + absent.join(',')));
        const bool translatedHere = !translated.isEmpty() && language == translated;
        QCOMPARE(canvasHtml(m_text).contains(translation), translatedHere);
        const QString fileName = home->htmlFileName(language, false);
        const QString file = m_published + '/' + fileName;
        QVERIFY2(QFileInfo::exists(file), qPrintable(where + ": no " + file));
        runs.push_back(std::make_unique<HeadlessBrowser::PageLoad>(pageUrl(fileName), budget()));
        runs.back()->start();
    }
    for (qsizetype i = 0; i < languages.size(); ++i) {
        const QString language = languages.at(i);
        const QString where = step + QStringLiteral(", published \"") + language + '"';
        QVERIFY2(runs.at(i)->waitForFinished(), qPrintable(where + ": " + runs.at(i)->messages()));
        const QString document = runs.at(i)->dom();
        // The page as published at first, which the first step loads, names what the published
        // pages show.
        if (m_pageMarks.isEmpty()) {
            for (const QString &mark : std::as_const(m_canvasMarks)) {
                if (document.contains(mark))
                    m_pageMarks.insert(mark);
            }
            QVERIFY2(m_pageMarks.contains(QStringLiteral("Opening")), qPrintable(document));
            qInfo().noquote() << "canvas:" << QStringList(m_canvasMarks.values()).join(',')
                              << "published:" << QStringList(m_pageMarks.values()).join(',');
        }
        const QStringList absent = missing(m_pageMarks, document);
        QVERIFY2(absent.isEmpty(), qPrintable(where + ": page lacks " + absent.join(',')));
        QCOMPARE(document.contains(translation), !translated.isEmpty() && language == translated);
        const QString title = documentTitle(document);
        QVERIFY2(title == m_siteTitle, qPrintable(where + ": title \"" + title + '"'));
    }
}

void tst_LanguageJourney::switchPageLanguages(bool on)
{
    const QString step
        = on ? QStringLiteral("page languages on") : QStringLiteral("page languages off");
    // The page as the program stores it once read (reading renumbers its components' order):
    // the properties dialog accepted unchanged saves the page and reads it again.
    QVERIFY(setPageLanguages(!on));
    const QByteArray before = storedHomePage(m_window.get(), m_site);
    QUndoStack *undo = scene()->undoStack();
    const int steps = undo->count();
    QVERIFY2(setPageLanguages(on), qPrintable(step));
    QCOMPARE(undo->count(), steps + 1);
    const QByteArray after = storedHomePage(m_window.get(), m_site);
    scene()->undo();
    const QByteArray undone = storedHomePage(m_window.get(), m_site);
    COMPARE_PAGES(undone, before);
    QCOMPARE(m_window->project()->page(QStringLiteral("0.wpml"))->isMultilanguage(), !on);
    scene()->redo();
    const QByteArray redone = storedHomePage(m_window.get(), m_site);
    COMPARE_PAGES(redone, after);
}

void tst_LanguageJourney::languagesChangeHideNothing_data()
{
    QTest::addColumn<QString>("kind");
    // Whether the canvas shows the kind through a render of its page.
    QTest::addColumn<bool>("rendered");
    for (const char *kind : {"TlvxDataRichText", "TlvxDataColorZone", "TlvxDataButtonV4",
                             "TlvxDataPhotoAlbum", "TlvxDataDynMenu", "TlvxDataTemplateFrame",
                             "TlvxDataSearchEngine", "TlvxDataContactForm", "TlvxDataGoogleMap"})
        QTest::newRow(kind) << QString::fromLatin1(kind) << true;
}

void tst_LanguageJourney::canvasDrawnKindsToo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("rendered");
    for (const char *kind : {"TlvxDataImage", "TlvxDataSound", "TlvxDataVideoV4", "TlvxDataFlash",
                             "TlvxDataAnchor", "TlvxDataFrame", "TlvxDataHtml"})
        QTest::newRow(kind) << QString::fromLatin1(kind) << false;
}

void tst_LanguageJourney::olderKindsToo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("rendered");
    QTest::newRow("TlvxDataForm") << QStringLiteral("TlvxDataForm") << true;
    QTest::newRow("TlvxDataVideo") << QStringLiteral("TlvxDataVideo") << false;
    QTest::newRow("TlvxDataMarketPlace") << QStringLiteral("TlvxDataMarketPlace") << true;
    QTest::newRow("TlvxDataButton") << QStringLiteral("TlvxDataButton") << true;
}

void tst_LanguageJourney::shopBlocksToo_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("rendered");
    for (const char *kind : {"TlvxDataPrestaShop", "TlvxDataPrestaShopCart",
                             "TlvxDataPrestaShopAccount", "TlvxDataPrestaShopCurrency"})
        QTest::newRow(kind) << QString::fromLatin1(kind) << true;
}

void tst_LanguageJourney::languagesChangeHideNothing()
{
    QFETCH(QString, kind);
    QFETCH(bool, rendered);
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    const bool shop = kind.startsWith(QLatin1String("TlvxDataPrestaShop"));
    if (shop && PhpTool::program().isEmpty())
        QSKIP("php is not installed");
    m_site = startWithNewSite(m_window.get(), m_folder->path());
    QVERIFY(!m_site.isEmpty());
    m_published = publishedFolder(m_folder->path());
    if (shop) {
        m_store = std::make_unique<ShopStub>();
        QVERIFY(connectToStore(m_window.get(), m_store.get(), m_published));
    }
    ModalAnswerer boxes([this](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            m_boxTexts.append(box->text() + QLatin1Char('|') + box->informativeText());
            box->reject();
        }
    });
    QVERIFY(setSiteTitle(QStringLiteral("Garden Club")));

    WysiwygComponent *inserted = insertComponent(m_window.get(), kind, rendered);
    QVERIFY(inserted);
    m_kind = inserted->getComponentId();
    if (kind == QLatin1String("TlvxDataPrestaShop"))
        QVERIFY(listFirstCategory(m_window.get()));
    if (kind != QLatin1String("TlvxDataRichText"))
        inserted = insertComponent(m_window.get(), QStringLiteral("TlvxDataRichText"), true);
    QVERIFY(inserted);
    m_text = inserted->getComponentId();
    QVERIFY(typeInPlace(m_window.get(), inserted, typedText));
    scene()->clearSelection();

    // What the canvas shows at first; the first step's published page gives what it shows.
    m_canvasMarks = shownMarks(canvasHtml(m_kind)) + shownMarks(canvasHtml(m_text));
    // The program's own texts of the visitor's page (a form's buttons...) are written in each
    // page's language.
    for (auto mark = m_canvasMarks.begin(); mark != m_canvasMarks.end();) {
        const QByteArray source = mark->toUtf8();
        const bool message = LanguageManager::translateTo("WebCommonMessages", source.constData(),
                                                          QStringLiteral("fr"))
                             != *mark;
        mark = message ? m_canvasMarks.erase(mark) : std::next(mark);
    }

    // Each step, and the language whose text is translated after it.
    const QString french = QStringLiteral("fr");
    const QList<std::tuple<QString, std::function<void()>, QString>> steps = {
        {QStringLiteral("1-single"), [] {}, QString()},
        {QStringLiteral("2-site-languages"),
         [this] {
             QVERIFY(setSiteLanguages(
                 {QStringLiteral("en"), QStringLiteral("fr"), QStringLiteral("de")}));
         },
         QString()},
        {QStringLiteral("3-page-languages-on"), [this] { switchPageLanguages(true); }, QString()},
        {QStringLiteral("4-translated"),
         [this, &french] {
             QVERIFY(selectLanguage(french));
             QVERIFY(component(m_text));
             QVERIFY(
                 typeInPlace(m_window.get(), component(m_text), translation + QLatin1Char(' ')));
             scene()->clearSelection();
         },
         french},
        // The default language's texts stay the page's.
        {QStringLiteral("5-page-languages-off"), [this] { switchPageLanguages(false); }, QString()},
        {QStringLiteral("6-language-removed"),
         [this] {
             QVERIFY(setSiteLanguages({QStringLiteral("en"), QStringLiteral("fr")}));
         },
         QString()},
        {QStringLiteral("7-default-changed"),
         [this] {
             QVERIFY(setSiteLanguages({QStringLiteral("fr"), QStringLiteral("en")}));
         },
         QString()},
    };
    for (const auto &[step, act, translated] : steps) {
        act();
        if (!QTest::currentTestFailed())
            verifyEveryLanguage(step, translated);
        if (QTest::currentTestFailed()) {
            qWarning().noquote() << "failed at the step" << step;
            return;
        }
    }
    QCOMPARE(m_boxTexts, QStringList());
}

// Article names typed on the default language's page are those of every language until one is
// typed there; a name typed in another language stays that language's.
void tst_LanguageJourney::articleNamesUntilTranslated()
{
    m_site = startWithNewSite(m_window.get(), m_folder->path());
    QVERIFY(!m_site.isEmpty());
    m_published = publishedFolder(m_folder->path());
    QVERIFY(setSiteLanguages({QStringLiteral("en"), QStringLiteral("fr")}));
    QVERIFY(setPageLanguages(true));
    WysiwygComponent *inserted
        = insertComponent(m_window.get(), QStringLiteral("TlvxDataMarketPlace"), true);
    QVERIFY(inserted);
    const QString id = inserted->getComponentId();
    // The French page shown once, with the catalogue selected, before any name is typed.
    QVERIFY(selectLanguage(QStringLiteral("fr")));
    QVERIFY(selectLanguage(QStringLiteral("en")));

    const auto rename = [this, &id](const QString &title) {
        scene()->selectComponents({component(id)});
        auto *sheet = m_window->findChild<InspectorMarketPlace_general *>();
        if (!sheet || sheet->listView()->topLevelItemCount() == 0)
            return QString();
        MarketListView *list = sheet->listView();
        list->clearSelection();
        list->topLevelItem(0)->setSelected(true);
        ModalAnswerer answerer([&title](QWidget *modal) {
            if (auto *dialog = qobject_cast<MarketItemEditDlg *>(modal)) {
                dialog->findChild<QLineEdit *>(QStringLiteral("edit_title"))->setText(title);
                dialog->accept();
            }
        });
        emit list->sig_keyDoubleClic();
        return list->topLevelItem(0)->text(0);
    };
    const auto published = [this](const QString &language) {
        m_window->findChild<QAction *>(QStringLiteral("actionSave_page"))->trigger();
        if (!publishSite(m_window.get()))
            return QString();
        const WebPageData *home = m_window->project()->page(QStringLiteral("0.wpml"));
        QFile file(m_published + '/' + home->htmlFileName(language, false));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    };

    QCOMPARE(rename(QStringLiteral("Garden chair")), QStringLiteral("Garden chair"));
    QString french = published(QStringLiteral("fr"));
    QVERIFY(french.contains(QLatin1String("Garden chair")));
    QVERIFY(!french.contains(QLatin1String("New item 1")));

    QVERIFY(selectLanguage(QStringLiteral("fr")));
    QCOMPARE(rename(QStringLiteral("Chaise de jardin")), QStringLiteral("Chaise de jardin"));
    QVERIFY(selectLanguage(QStringLiteral("en")));
    QCOMPARE(rename(QStringLiteral("Garden seat")), QStringLiteral("Garden seat"));
    french = published(QStringLiteral("fr"));
    QVERIFY(french.contains(QLatin1String("Chaise de jardin")));
    QVERIFY(!french.contains(QLatin1String("Garden")));
    QVERIFY(published(QStringLiteral("en")).contains(QLatin1String("Garden seat")));
}

VELLORIA_TEST_MAIN(tst_LanguageJourney)
#include "tst_LanguageJourney.moc"
