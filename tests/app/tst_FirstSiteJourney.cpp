#include "ComponentPicture.h"
#include "HeadlessBrowser.h"
#include "LoopbackPeer.h"
#include "ModalAnswerer.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"
#include "TestWaits.h"
#include "WindowJourney.h"

#include "app/MainWindow.h"
#include "app/ProgramClasses.h"

#include "core/util/FileSystemUtil.h"
#include "editor/ComponentRenderService.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ApplicationSettings.h"
#include "project/MultilanguageSettings.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "publishing/preview/MiniHttpServer.h"
#include "widgets/StylizedMessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

const QString typedStart = QStringLiteral("Hello visitors, ");
const QString boldWord = QStringLiteral("welcome");
const QString typedEnd = QStringLiteral(" to our garden");
const QStringList otherKinds
    = {QStringLiteral("TlvxDataImage"), QStringLiteral("TlvxDataDynMenu"),
       QStringLiteral("TlvxDataPhotoAlbum"), QStringLiteral("TlvxDataContactForm"),
       QStringLiteral("TlvxDataSearchEngine")};
// One word: the button writer joins words with non-breaking spaces.
const QString buttonLabel = QStringLiteral("Subscribe");

// Letters leave strong contrasts along a line: some row of the picture's inner part holds two
// pixels far apart in colour or opacity. A box without its text is plain along each row (a
// button's gradient runs from top to bottom).
bool showsLetters(const QImage &picture)
{
    const int left = picture.width() / 10;
    const int right = picture.width() - left;
    for (int y = picture.height() / 5; y < picture.height() * 4 / 5; ++y) {
        const QRgb first = picture.pixel(left, y);
        for (int x = left; x < right; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            if (qAbs(qAlpha(pixel) - qAlpha(first)) > 96 || qAbs(qRed(pixel) - qRed(first)) > 96
                || qAbs(qGreen(pixel) - qGreen(first)) > 96
                || qAbs(qBlue(pixel) - qBlue(first)) > 96)
                return true;
        }
    }
    return false;
}

// Whether the word of the document stands in a bold element (the innermost tag opened before
// it makes it bold).
bool inBold(const QString &document, const QString &word)
{
    const qsizetype at = document.indexOf(word);
    const qsizetype open = at < 0 ? -1 : document.lastIndexOf(QLatin1Char('<'), at);
    if (open < 0)
        return false;
    const QString tag = document.mid(open, document.indexOf(QLatin1Char('>'), open) - open);
    return tag.startsWith(QLatin1String("<b")) || tag.startsWith(QLatin1String("<strong"))
           || tag.contains(QLatin1String("bold")) || tag.contains(QLatin1String("font-weight:7"))
           || tag.contains(QLatin1String("font-weight: 7"));
}

} // namespace

// A newcomer's first site, in the real main window: a text typed with a bold word, a button
// with its label, an image, a menu, a photo album, a contact form and a search box, inserted from
// the window's actions, shown on the canvas, saved, previewed through the local server and
// published into a folder, each page loaded in a browser.
class tst_FirstSiteJourney : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void textAndButtonReachThePages_data();
    void textAndButtonReachThePages();

private:
    QString path(const QString &name) const { return m_folder->filePath(name); }
    WysiwygTlvxScene *scene() const { return m_window->view()->pageScene(); }
    bool makeTwoLanguageSite();
    bool typeText(WysiwygComponent *text);
    bool labelButton();
    QStringList recordedAddresses() const;
    // The document Chromium makes of the address; empty with a failure.
    QString browserDocument(const QString &address, const QString &profile);
    void verifyPage(const QString &document, const QString &where);

    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
    QString m_site;
    QStringList m_boxTexts;
};

void tst_FirstSiteJourney::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    registerProgramClasses();
}

void tst_FirstSiteJourney::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_boxTexts.clear();
    // A browser that records the address it is given.
    const QString browser = path("browser.sh");
    QVERIFY(FileSystemUtil::writeFile(browser, "#!/bin/sh\necho \"$1\" >> \""
                                                   + path("opened.txt").toUtf8() + "\"\n"));
    QVERIFY(QFile::setPermissions(browser, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ApplicationSettings::instance()->setInternetBrowser(browser);
    m_window = newMainWindow(m_folder->path());
    m_window->previewServer()->setBasePort(LoopbackPeer::unusedPort());
}

void tst_FirstSiteJourney::cleanup()
{
    m_window.reset();
    m_folder.reset();
    ComponentRenderService::shutdown();
}

// Two languages for the site and its home page, as the site and page properties set them.
bool tst_FirstSiteJourney::makeTwoLanguageSite()
{
    WebProject *project = m_window->project();
    MultilanguageSettings languages;
    languages.setMultilanguage(true);
    languages.setLanguages({QStringLiteral("en"), QStringLiteral("fr")});
    project->setMultilanguageSettings(languages);
    WebPageData *home = project->page(QStringLiteral("0.wpml"));
    if (!home)
        return false;
    home->multilanguageSupport().setEnabled(true);
    return home->save() && project->save() && m_window->loadProject(m_site, false, false)
           && m_window->view()->getCurrentLangCode() == QLatin1String("en");
}

bool tst_FirstSiteJourney::typeText(WysiwygComponent *text)
{
    QApplication::setActiveWindow(m_window.get());
    if (!QTest::qWaitForWindowActive(m_window.get()))
        return false;
    text->setInPlaceEditing(true);
    auto *editor = m_window->view()->viewport()->findChild<QTextEdit *>();
    if (!editor || !editor->isVisible())
        return false;
    editor->setFocus();
    editor->selectAll();
    QTest::keyClicks(editor, typedStart);
    QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClicks(editor, boldWord);
    QTest::keyClick(editor, Qt::Key_B, Qt::ControlModifier);
    QTest::keyClicks(editor, typedEnd);
    return editor->toPlainText() == typedStart + boldWord + typedEnd;
}

bool tst_FirstSiteJourney::labelButton()
{
    WysiwygInspector *inspector = m_window->view()->inspector();
    QLineEdit *label = nullptr;
    const bool shown = TestWaits::until(
        [&] {
            label = inspector->findChild<QLineEdit *>(QStringLiteral("edit_button_label"));
            return label != nullptr;
        },
        30000);
    if (!shown)
        return false;
    label->selectAll();
    label->del();
    QTest::keyClicks(label, buttonLabel);
    return label->text() == buttonLabel;
}

QStringList tst_FirstSiteJourney::recordedAddresses() const
{
    QFile file(path("opened.txt"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString tst_FirstSiteJourney::browserDocument(const QString &address, const QString &profile)
{
    HeadlessBrowser::PageRun run(address, path(profile));
    run.start();
    if (!run.waitForFinished())
        return QString();
    return run.dom();
}

void tst_FirstSiteJourney::verifyPage(const QString &document, const QString &where)
{
    QVERIFY2(document.contains(QLatin1String("<html")), qPrintable(where + ": no document"));
    QVERIFY2(document.contains(typedStart.trimmed()), qPrintable(where + ": no text"));
    QVERIFY2(document.contains(typedEnd.trimmed()), qPrintable(where + ": no text end"));
    QVERIFY2(inBold(document, boldWord), qPrintable(where + ": no bold word"));
    QVERIFY2(document.contains(buttonLabel), qPrintable(where + ": no button label"));
    // The image, the menu with its items, the album and the contact form are on the page too.
    for (const char *marker : {"vq-img", "vq-dynmenu", "vqDynmenu-item", "vq-gallery", "<form"})
        QVERIFY2(document.contains(QLatin1String(marker)), qPrintable(where + ": no " + marker));
    // The search box's button shows its sample label.
    QVERIFY2(document.contains(QLatin1String(">Search</span>")),
             qPrintable(where + ": no search label"));
}

void tst_FirstSiteJourney::textAndButtonReachThePages_data()
{
    QTest::addColumn<bool>("twoLanguages");
    QTest::newRow("single-language site") << false;
    QTest::newRow("two-language site") << true;
}

void tst_FirstSiteJourney::textAndButtonReachThePages()
{
    QFETCH(bool, twoLanguages);
    if (!HeadlessBrowser::isAvailable())
        QSKIP("no headless browser");
    m_site = startWithNewSite(m_window.get(), m_folder->path());
    QVERIFY(!m_site.isEmpty());
    const QString published = publishedFolder(m_folder->path());
    if (twoLanguages)
        QVERIFY(makeTwoLanguageSite());
    ModalAnswerer boxes([this](QWidget *modal) {
        if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
            m_boxTexts.append(box->text() + QLatin1Char('|') + box->informativeText());
            box->reject();
        }
    });

    // Typing: the text, then the button (selecting it ends the text's editing) and its label.
    WysiwygComponent *text
        = insertComponent(m_window.get(), QStringLiteral("TlvxDataRichText"), false);
    QVERIFY(text);
    QVERIFY(typeText(text));
    WysiwygComponent *button
        = insertComponent(m_window.get(), QStringLiteral("TlvxDataButtonV4"), false);
    QVERIFY(button);
    QVERIFY(!text->isInPlaceEditing());
    QVERIFY(labelButton());
    // The other kinds a first site is made of, as their actions insert them.
    for (const QString &kind : otherKinds)
        QVERIFY2(insertComponent(m_window.get(), kind, false), qPrintable(kind));
    scene()->clearSelection();

    // The canvas shows both as they are now.
    VELLORIA_TRY_VERIFY(showsLetters(componentPicture(text)), 30000);
    VELLORIA_TRY_VERIFY(showsLetters(componentPicture(button)), 30000);

    m_window->findChild<QAction *>(QStringLiteral("actionSave_page"))->trigger();
    QVERIFY(!m_window->view()->isModified());

    // Preview: the page the local server gives, as a browser shows it.
    m_window->findChild<QAction *>(QStringLiteral("actionTest_website"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!recordedAddresses().isEmpty(), 60000);
    const QString address = recordedAddresses().constFirst();
    QVERIFY2(address.startsWith(QLatin1String("http://127.0.0.1:")), qPrintable(address));
    QProcess curl;
    curl.start(QStringLiteral("curl"), {QStringLiteral("-s"), QStringLiteral("-f"), address});
    QVERIFY(curl.waitForFinished(30000));
    QCOMPARE(curl.exitCode(), 0);
    QVERIFY(curl.readAllStandardOutput().contains(buttonLabel.toUtf8()));
    verifyPage(browserDocument(address, QStringLiteral("preview-profile")), "preview");
    if (QTest::currentTestFailed())
        return;

    // Publication into the folder: the same page.
    QVERIFY(publishSite(m_window.get()));
    const QString home = published + QStringLiteral("/index.html");
    QVERIFY(QFileInfo::exists(home));
    verifyPage(
        browserDocument(QUrl::fromLocalFile(home).toString(), QStringLiteral("published-profile")),
        "published");
    QCOMPARE(m_boxTexts, QStringList());
}

VELLORIA_TEST_MAIN(tst_FirstSiteJourney)
#include "tst_FirstSiteJourney.moc"
