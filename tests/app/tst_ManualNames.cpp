#include "SiteCommandsSetup.h"
#include "TestMain.h"
#include "TranslationSources.h"

#include "app/MainWindow.h"
#include "app/ProgramClasses.h"
#include "editor/ComponentRenderService.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

namespace {

// A name as a reader compares it: no accelerator, no trailing ellipsis, colon or full stop,
// single blanks.
QString comparable(QString text)
{
    text.remove(QRegularExpression(QStringLiteral("&(?=[^&\\s])")));
    text = text.simplified();
    for (const QString &end : {QStringLiteral("..."), QStringLiteral("\u2026"), QStringLiteral(":"),
                               QStringLiteral(".")})
        if (text.endsWith(end))
            text.chop(end.size());
    return text.trimmed();
}

// The texts of one interface; a text with a number to fill ("Menu item %1") shows as any number.
class ShownTexts
{
public:
    void insert(const QString &text)
    {
        if (!text.contains(QLatin1Char('%'))) {
            m_whole.insert(text);
            return;
        }
        static const QRegularExpression number(QStringLiteral("%\\d"));
        QStringList pieces = text.split(number);
        for (QString &piece : pieces)
            piece = QRegularExpression::escape(piece);
        m_numbered << QRegularExpression(
            QRegularExpression::anchoredPattern(pieces.join(QStringLiteral("\\d+"))));
    }
    bool shows(const QString &name) const
    {
        return m_whole.contains(name)
               || std::any_of(
                   m_numbered.cbegin(), m_numbered.cend(),
                   [&name](const QRegularExpression &text) { return text.match(name).hasMatch(); });
    }

private:
    QSet<QString> m_whole;
    QList<QRegularExpression> m_numbered;
};

// The interface texts the catalogues word for one language (the English catalogue words the keys
// of the forms, its unworded entries show their source).
QStringList catalogueWording(const QString &language, QString *error)
{
    QStringList texts;
    for (const QString &prefix : {QStringLiteral("app_"), QStringLiteral("quorvel_")}) {
        const auto messages = TranslationSources::read(
            QDir(TranslationSources::referencesFolder()).filePath(prefix + language + ".ts"),
            error);
        for (const TranslationSources::Message &message : messages) {
            if (message.finished && !message.translation.isEmpty())
                texts << message.translation;
            else if (language == QLatin1String("en"))
                texts << message.source;
        }
    }
    return texts;
}

// Every text the interface of one language can show: the catalogues' wording, the starting
// sites' names and what the main window itself shows, menus, actions, buttons and titles.
ShownTexts interfaceTexts(MainWindow *window, const QString &language, QString *error)
{
    ShownTexts texts;
    for (const QString &text : catalogueWording(language, error))
        texts.insert(comparable(text));
    const auto add = [&texts](const QString &text) {
        texts.insert(comparable(text));
    };
    // The names of the starting sites, which the new site window lists.
    QFile startingSites(QStringLiteral(VELLORIA_SOURCE_DIR
                                       "/datas/library_project/biblio_sites/projects/"
                                       "$virtual_dir_projects_%1.xml")
                            .arg(language));
    if (startingSites.open(QIODevice::ReadOnly)) {
        static const QRegularExpression name(QStringLiteral("<v_name val=\"([^\"]+)\""));
        for (const auto &match : name.globalMatch(QString::fromUtf8(startingSites.readAll())))
            add(match.captured(1));
    } else if (error) {
        *error = startingSites.fileName() + QStringLiteral(" cannot be read");
    }
    add(window->windowTitle());
    for (QAction *action : window->findChildren<QAction *>()) {
        add(action->text());
        add(action->iconText());
        add(action->toolTip());
    }
    for (QMenu *menu : window->findChildren<QMenu *>())
        add(menu->title());
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
        add(button->text());
    for (QDockWidget *dock : window->findChildren<QDockWidget *>())
        add(dock->windowTitle());
    for (QGroupBox *group : window->findChildren<QGroupBox *>())
        add(group->title());
    for (QLabel *label : window->findChildren<QLabel *>())
        add(label->text());
    for (QTabWidget *tabs : window->findChildren<QTabWidget *>())
        for (int i = 0; i < tabs->count(); ++i)
            add(tabs->tabText(i));
    return texts;
}

// The names a manual page quotes: its quoted texts ("…" in English, « … » in French) and its
// bold tab names (a bold text ending with a full stop is a paragraph heading); a menu path
// "Menu > Entry" gives each of its steps.
QStringList quotedNames(const QString &html)
{
    QStringList quotes;
    static const QRegularExpression bold(QStringLiteral("<b>([^<]+)</b>"));
    for (const auto &match : bold.globalMatch(html)) {
        QTextDocument cell;
        cell.setHtml(match.captured(1));
        const QString text = cell.toPlainText().trimmed();
        if (!text.endsWith(QLatin1Char('.')))
            quotes << text;
    }
    QTextDocument page;
    page.setHtml(html);
    static const QRegularExpression quoted(
        QStringLiteral("\"([^\"\\n]+)\"|\u00ab\\s*([^\u00bb\\n]+?)\\s*\u00bb"));
    for (const auto &match : quoted.globalMatch(page.toPlainText()))
        quotes << match.captured(match.lastCapturedIndex());
    QStringList names;
    for (const QString &quote : std::as_const(quotes))
        for (const QString &step : quote.split(QStringLiteral(" > ")))
            names << comparable(step);
    return names;
}

// Whether text sends the user to "Menu > Entry" as the window's menu bar shows them.
bool namesAMenuEntry(MainWindow *window, const QString &text)
{
    for (QAction *bar : window->menuBar()->actions()) {
        if (!bar->menu())
            continue;
        const QString menu = comparable(bar->menu()->title());
        for (QAction *entry : bar->menu()->actions())
            if (!entry->isSeparator()
                && text.contains(menu + QStringLiteral(" > ") + comparable(entry->text())))
                return true;
    }
    return false;
}

} // namespace

// The manual names the menus, buttons and dialogs as the interface of its language shows them.
class tst_ManualNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void manualQuotesTheInterface_data();
    void manualQuotesTheInterface();
    void quotesAreFoundInThePages();
    void textsNameMenuEntriesAsShown_data();
    void textsNameMenuEntriesAsShown();
    void upArrowIsDrawn();

private:
    QTemporaryDir m_home;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

void tst_ManualNames::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    registerProgramClasses();
}

void tst_ManualNames::cleanup()
{
    m_window.reset();
    m_folder.reset();
    ComponentRenderService::shutdown();
}

void tst_ManualNames::manualQuotesTheInterface_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("French") << QStringLiteral("fr");
}

void tst_ManualNames::manualQuotesTheInterface()
{
    QFETCH(QString, language);
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path(), language);
    QString error;
    const ShownTexts texts = interfaceTexts(m_window.get(), language, &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));

    const QDir manual(QStringLiteral(VELLORIA_SOURCE_DIR "/manuals/") + language);
    const QStringList pages = manual.entryList({QStringLiteral("*.html")}, QDir::Files);
    QVERIFY(!pages.isEmpty());
    QStringList unknown;
    for (const QString &name : pages) {
        QFile page(manual.filePath(name));
        QVERIFY2(page.open(QIODevice::ReadOnly), qPrintable(page.fileName()));
        for (const QString &quote : quotedNames(QString::fromUtf8(page.readAll())))
            if (!texts.shows(quote))
                unknown << name + QStringLiteral(": \"") + quote + QLatin1Char('"');
    }
    QVERIFY2(unknown.isEmpty(), qPrintable(QStringLiteral("names the interface does not show:\n")
                                           + unknown.join(QLatin1Char('\n'))));
}

void tst_ManualNames::quotesAreFoundInThePages()
{
    // The reading itself: quotes of both kinds, menu paths split, bold headings left out.
    const QStringList names = quotedNames(
        QStringLiteral("<p><b>Help.</b> Choose \"File &gt; New site...\", then <b>General</b>; "
                       "cliquez sur \u00ab\u00a0&amp;Publier\u00a0\u00bb.</p>"));
    QCOMPARE(names, (QStringList{QStringLiteral("General"), QStringLiteral("File"),
                                 QStringLiteral("New site"), QStringLiteral("Publier")}));
}

void tst_ManualNames::textsNameMenuEntriesAsShown_data()
{
    manualQuotesTheInterface_data();
}

void tst_ManualNames::textsNameMenuEntriesAsShown()
{
    // A message that sends the user into a menu ("Open File > ...", as a shop block without
    // publishing settings says) names an entry that menu holds.
    QFETCH(QString, language);
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path(), language);
    QStringList menus;
    for (QAction *bar : m_window->menuBar()->actions())
        if (bar->menu())
            menus << QRegularExpression::escape(comparable(bar->menu()->title()));
    const QRegularExpression intoAMenu(
        QStringLiteral("(^|\\W)(%1) -?> ").arg(menus.join(QLatin1Char('|'))));
    QStringList wrong;
    for (const QString &text : catalogueWording(language, nullptr))
        if (text.contains(intoAMenu) && !namesAMenuEntry(m_window.get(), text))
            wrong << text;
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
}

void tst_ManualNames::upArrowIsDrawn()
{
    // Every page shows this picture as its button to the parent topic: an arrow on the page's
    // own background, not a filled square.
    const QImage arrow(QStringLiteral(VELLORIA_SOURCE_DIR "/manuals/up.png"));
    QVERIFY(!arrow.isNull());
    QSet<QRgb> colours;
    bool seeThrough = false;
    for (int y = 0; y < arrow.height(); ++y)
        for (int x = 0; x < arrow.width(); ++x) {
            const QRgb pixel = arrow.pixel(x, y);
            colours.insert(pixel);
            seeThrough = seeThrough || qAlpha(pixel) == 0;
        }
    QVERIFY2(colours.size() > 2, "the picture is of one colour");
    QVERIFY2(seeThrough, "the picture hides the page's background");
}

VELLORIA_TEST_MAIN(tst_ManualNames)
#include "tst_ManualNames.moc"
