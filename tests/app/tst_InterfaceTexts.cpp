#include "ModalAnswerer.h"
#include "OpenSiteFixture.h"
#include "SiteCommandsSetup.h"
#include "TestMain.h"
#include "TranslationSources.h"
#include "UrlCatcher.h"

#include "app/MainWindow.h"
#include "app/ProgramClasses.h"
#include "core/language/LanguageManager.h"
#include "editor/ComponentRenderService.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygTolvexView.h"
#include "editor/WysiwygToolBar.h"
#include "editor/WysiwygToolBarButton.h"
#include "project/CustomConnexionSettings.h"
#include "publishing/settings/UIWebSiteProperties.h"
#include "resources/PreviewImagesWidget.h"
#include "users/UsersChoiceDlg.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDockWidget>
#include <QFileDialog>
#include <QFontComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QStyleOption>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>

#include <functional>
#include <memory>

using TranslationSources::Key;
using TranslationSources::Message;

namespace {

// Reaches the style option a tab bar builds to paint a tab, whose text it elides to the tab.
class TabPainting : public QTabBar
{
public:
    static QString paintedText(const QTabBar *tabs, int index)
    {
        // The member named through this class is the bar's own: no cast of the bar is needed.
        void (QTabBar::*build)(QStyleOptionTab *, int) const = &TabPainting::initStyleOption;
        QStyleOptionTab option;
        (tabs->*build)(&option, index);
        return option.text;
    }
};

// One text the interface shows, with where it was found.
struct ShownText
{
    QString kind;
    QString where;
    QString text;
};

// Collects the texts a window shows a user: its title, labels, buttons, group titles, tabs,
// menu entries, tool tips, combo items, list items, header sections and field hints. Item views
// are left out but for their headers: they show the user's own data.
class TextWalker
{
public:
    QList<ShownText> texts;

    void walk(QWidget *root, const QString &where)
    {
        if (!root || m_walked.contains(root))
            return;
        m_walked.insert(root);
        walkWidget(root, where);
        for (QWidget *child : root->findChildren<QWidget *>()) {
            if (insideSkipped(child, root))
                continue;
            walkWidget(child, where);
        }
    }

    void walkMenu(QMenu *menu, const QString &where)
    {
        if (m_walkedMenus.contains(menu))
            return;
        m_walkedMenus.insert(menu);
        add(QStringLiteral("menu entry"), where, menu->title());
        for (QAction *action : menu->actions())
            walkAction(action, where + QStringLiteral(" > ") + menu->title());
    }

    void walkAction(QAction *action, const QString &where)
    {
        if (action->isSeparator())
            return;
        add(QStringLiteral("menu entry"), where, action->text());
        add(QStringLiteral("tool tip"), where, action->toolTip());
        if (QMenu *sub = action->menu())
            walkMenu(sub, where);
    }

    void forget() { m_walked.clear(), m_walkedMenus.clear(); }

private:
    QSet<QWidget *> m_walked;
    QSet<QMenu *> m_walkedMenus;

    static bool skipped(const QWidget *widget)
    {
        // The toolkit's own dialogs carry the toolkit's catalogues; the user's data and fonts
        // are no interface texts: thumbnail lists show the names of the user's pages and files.
        return qobject_cast<const QFileDialog *>(widget)
               || qobject_cast<const QColorDialog *>(widget)
               || qobject_cast<const QFontComboBox *>(widget)
               || qobject_cast<const PreviewImagesWidget *>(widget)
               || (qobject_cast<const QAbstractItemView *>(widget)
                   && !qobject_cast<const QListWidget *>(widget));
    }

    static bool insideSkipped(const QWidget *widget, const QWidget *root)
    {
        for (const QWidget *w = widget->parentWidget(); w && w != root; w = w->parentWidget()) {
            if (skipped(w))
                return true;
        }
        return skipped(widget) && !qobject_cast<const QAbstractItemView *>(widget);
    }

    void add(const QString &kind, const QString &where, QString text)
    {
        if (Qt::mightBeRichText(text))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        text = text.trimmed();
        if (!text.isEmpty())
            texts.append({kind, where, text});
    }

    void walkWidget(QWidget *widget, const QString &where)
    {
        const QString place = where + QStringLiteral(" / ")
                              + (widget->objectName().isEmpty()
                                     ? QString::fromLatin1(widget->metaObject()->className())
                                     : widget->objectName());
        if (widget->isWindow() || qobject_cast<QDockWidget *>(widget))
            add(QStringLiteral("title"), place, widget->windowTitle());
        add(QStringLiteral("tool tip"), place, widget->toolTip());
        for (QAction *action : widget->actions())
            walkAction(action, place);
        if (auto *menu = qobject_cast<QMenu *>(widget)) {
            walkMenu(menu, where);
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (QAction *action : bar->actions())
                walkAction(action, place);
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            add(QStringLiteral("label"), place, label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            add(QStringLiteral("button"), place, button->text());
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            add(QStringLiteral("label"), place, group->title());
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                add(QStringLiteral("tab"), place, tabs->tabText(i));
                add(QStringLiteral("tool tip"), place, tabs->tabToolTip(i));
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            if (!combo->isEditable()) {
                for (int i = 0; i < combo->count(); ++i)
                    add(QStringLiteral("combo item"), place, combo->itemText(i));
            }
        } else if (auto *list = qobject_cast<QListWidget *>(widget)) {
            for (int i = 0; !skipped(list) && i < list->count(); ++i)
                add(QStringLiteral("list item"), place, list->item(i)->text());
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            if (QAbstractItemModel *model = header->model()) {
                for (int i = 0; i < header->count(); ++i) {
                    if (!header->isSectionHidden(i))
                        add(QStringLiteral("header"), place,
                            model->headerData(i, header->orientation()).toString());
                }
            }
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            add(QStringLiteral("field hint"), place, edit->placeholderText());
        } else if (auto *spin = qobject_cast<QSpinBox *>(widget)) {
            add(QStringLiteral("label"), place, spin->specialValueText());
        }
    }
};

// Records the texts it is asked to translate, answering none.
class TranslationRecorder : public QTranslator
{
public:
    mutable QSet<Key> asked;

    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (context && sourceText && *sourceText)
            asked.insert({QString::fromUtf8(context), QString::fromUtf8(sourceText)});
        return QString();
    }
    bool isEmpty() const override { return false; }
};

// What the catalogues say about a text: whether it is a source whose wording is never itself
// (a key such as "Component Name" or a source the English catalogue rewords), and whether it is
// English wording without any French.
class CatalogueKnowledge
{
public:
    bool load(QString *error)
    {
        const QHash<Key, Message> english
            = TranslationSources::readLanguage(QStringLiteral("en"), error);
        const QHash<Key, Message> french
            = TranslationSources::readLanguage(QStringLiteral("fr"), error);
        if (english.isEmpty() || french.isEmpty())
            return false;
        QHash<QString, bool> reworded;
        for (const Message &message : english) {
            m_english.insert(normalized(message.translation));
            m_englishWordings.insert(normalized(message.translation));
            m_english.insert(normalized(message.source));
            bool &all = reworded.insert(message.source, true).value();
            all = all && message.finished && message.translation != message.source;
            addPattern(m_englishPatterns, message.translation);
        }
        for (auto it = reworded.cbegin(); it != reworded.cend(); ++it) {
            if (it.value())
                m_keys.insert(normalized(it.key()));
        }
        for (const Message &message : french) {
            m_french.insert(normalized(message.translation));
            if (normalized(message.translation) == normalized(message.source))
                m_frenchAsSource.insert(normalized(message.source));
            else
                m_frenchReworded.insert(normalized(message.translation));
            addPattern(m_frenchPatterns, message.translation);
            // A key the English catalogue leaves as it is, turned word for word into French,
            // still names the field instead of saying what it holds.
            const auto worded = english.constFind(Key(message.context, message.source));
            if (isKeyPhrase(worded == english.cend() ? message.source
                                                     : normalized(worded->translation)))
                m_frenchKeys.insert(normalized(message.translation));
        }
        return true;
    }

    // A key written as a phrase, as "Head code description" or "copy url tooltip": a few bare
    // nouns ending in the kind of text the key stands for. Wording ending in such a word says
    // more ("Show the detailed description", "Customize the tooltip").
    static bool isKeyPhrase(const QString &text)
    {
        static const QRegularExpression phrase(
            QStringLiteral(R"re(^[A-Za-z]+( [A-Za-z]+)+ (description|descriptio|tooltip)$)re"));
        static const QRegularExpression functionWord(
            QStringLiteral(
                R"re(\b(the|a|an|of|to|for|in|on|with|this|that|every|each|its|your|my|de|du|la|le|les|des)\b)re"),
            QRegularExpression::CaseInsensitiveOption);
        return text.contains(phrase) && !text.contains(functionWord);
    }

    // A text the French catalogue words as its English source.
    bool isFrenchAsSource(const QString &text) const
    {
        const QString plain = normalized(text);
        return m_frenchAsSource.contains(plain) && !m_frenchReworded.contains(plain);
    }

    // A French text that is the word-for-word rendering of an unworded key.
    bool isTranslatedKey(const QString &text) const
    {
        return m_frenchKeys.contains(normalized(text));
    }

    static QString normalized(QString text)
    {
        text.remove(QRegularExpression(QStringLiteral("&(?=[^&\\s])")));
        if (Qt::mightBeRichText(text))
            text = QTextDocumentFragment::fromHtml(text).toPlainText();
        return text.trimmed();
    }

    // A source the catalogues always reword: shown as it is, its catalogue was not applied.
    bool isUnappliedSource(const QString &text, const QString &language) const
    {
        const QString plain = normalized(text);
        const QSet<QString> &wordings
            = language == QLatin1String("fr") ? m_french : m_englishWordings;
        return m_keys.contains(plain) && !wordings.contains(plain);
    }

    // English wording (also filled in, "Add %1" as "Add Image") with no French wording alike.
    bool isEnglishOnly(const QString &text) const
    {
        const QString plain = normalized(text);
        static const QRegularExpression letters(QStringLiteral("[A-Za-z]{2,}"));
        if (!plain.contains(letters) || m_french.contains(plain))
            return false;
        if (m_english.contains(plain))
            return true;
        return matchesAny(m_englishPatterns, plain) && !matchesAny(m_frenchPatterns, plain);
    }

private:
    QSet<QString> m_english;
    QSet<QString> m_englishWordings;
    QSet<QString> m_french;
    QSet<QString> m_keys;
    QSet<QString> m_frenchKeys;
    QSet<QString> m_frenchAsSource;
    QSet<QString> m_frenchReworded;
    QList<QRegularExpression> m_englishPatterns;
    QList<QRegularExpression> m_frenchPatterns;

    static void addPattern(QList<QRegularExpression> &patterns, const QString &wording)
    {
        static const QRegularExpression marker(QStringLiteral("%[1-9]"));
        const QString plain = normalized(wording);
        const QStringList parts = plain.split(marker);
        // A wording that is little more than its placeholders would match anything.
        if (parts.size() < 2 || parts.join(QString()).trimmed().size() < 3)
            return;
        QStringList escaped;
        for (const QString &part : parts)
            escaped.append(QRegularExpression::escape(part));
        patterns.append(QRegularExpression(QStringLiteral("^") + escaped.join(QStringLiteral(".+"))
                                               + QStringLiteral("$"),
                                           QRegularExpression::DotMatchesEverythingOption));
    }

    static bool matchesAny(const QList<QRegularExpression> &patterns, const QString &text)
    {
        for (const QRegularExpression &pattern : patterns) {
            if (pattern.match(text).hasMatch())
                return true;
        }
        return false;
    }
};

// The kind of fault of a text in the interface of language, empty when the text is sound.
QString fault(const ShownText &shown, const QString &language, const CatalogueKnowledge &catalogues,
              const QSet<QString> &classNames)
{
    const QString text = CatalogueKnowledge::normalized(shown.text);
    // Each interface language is offered under its own name.
    for (const QString &code : LanguageManager::availableLanguages()) {
        if (text == LanguageManager::languageName(code, code))
            return QString();
    }
    static const QRegularExpression keyWord(
        QString::fromLatin1(R"re((^|\s)[A-Za-z]+(_[A-Za-z]+[A-Za-z0-9()]*)+(\s|$))re"));
    static const QRegularExpression keyPrefix(QString::fromLatin1(
        R"re(^(tab:|col:|title\b|tooltip:|Tooltip:|validation:|combo_box|ext-message:))re"));
    static const QRegularExpression untranslated(QString::fromLatin1(R"re(\(untranslated\))re"));
    static const QRegularExpression codeName(QString::fromLatin1(
        R"re(^([A-Z][a-z0-9]+){2,}[A-Z]?[a-z0-9]*$|^[a-z]+([A-Z][a-z0-9]*)+$|^(Tlvx|Wysiwyg|inspect_|UI[A-Z]|PS[A-Z])\w*$)re"));
    static const QRegularExpression placeholder(QStringLiteral("%[1-9n]"));
    static const QSet<QString> brands
        = {QStringLiteral("PrestaShop"), QStringLiteral("PayPal"),  QStringLiteral("PagSeguro"),
           QStringLiteral("JavaScript"), QStringLiteral("YouTube"), QStringLiteral("DailyMotion")};
    // Texts the French interface rightly shows as the English one does: names, units, codes and
    // words both languages spell alike.
    static const QSet<QString> sameInFrench
        = {// Names of the program, its maker, the shop and the picture services.
           QStringLiteral("Velloria"), QStringLiteral("New-Marketwell"), QStringLiteral("Flickr"),
           QStringLiteral("2008-2026 QUORVEL"),
           // Codes and units.
           QStringLiteral("OK"), QStringLiteral("SQL"), QStringLiteral("InnoDB"),
           QStringLiteral("MyISAM"), QStringLiteral("px"), QStringLiteral("http://"),
           // Words French spells as English does.
           QStringLiteral("Angle"), QStringLiteral("Articles"), QStringLiteral("Code"),
           QStringLiteral("Description"), QStringLiteral("Disposition"),
           QStringLiteral("Documentation"), QStringLiteral("Favicon"), QStringLiteral("Horizontal"),
           QStringLiteral("Image"), QStringLiteral("Images"), QStringLiteral("Index"),
           QStringLiteral("Information"), QStringLiteral("Information..."),
           QStringLiteral("Insertion"), QStringLiteral("Normal"), QStringLiteral("Optimisation"),
           QStringLiteral("Options"), QStringLiteral("Port"), QStringLiteral("Position"),
           QStringLiteral("Protection"), QStringLiteral("Rotation"), QStringLiteral("Taxes"),
           QStringLiteral("Total"), QStringLiteral("Variable"), QStringLiteral("Vertical"),
           QStringLiteral("Web"), QStringLiteral("Album"),
           // Sources already written in French.
           QStringLiteral("Couleur(s)"), QStringLiteral("Code HTML"), QStringLiteral("Langue :")};
    if (text.contains(untranslated))
        return QStringLiteral("untranslated mark");
    if (text.contains(keyPrefix))
        return QStringLiteral("key prefix");
    if (text.contains(keyWord) || CatalogueKnowledge::isKeyPhrase(text))
        return QStringLiteral("key");
    if (language == QLatin1String("fr") && catalogues.isTranslatedKey(text))
        return QStringLiteral("translated key");
    if (classNames.contains(text) || (text.contains(codeName) && !brands.contains(text)))
        return QStringLiteral("class name");
    if (text.contains(placeholder))
        return QStringLiteral("placeholder");
    if (language == QLatin1String("fr") && catalogues.isFrenchAsSource(text)
        && !sameInFrench.contains(text))
        return QStringLiteral("French as the English source");
    if (language == QLatin1String("fr") && catalogues.isEnglishOnly(text))
        return QStringLiteral("English in French");
    if (catalogues.isUnappliedSource(text, language))
        return QStringLiteral("source without its wording");
    return QString();
}

// Actions that leave the machine (browser, network, web space) or end the program: their dialogs
// are reached by the tests of those commands.
const QSet<QString> untriggeredActions = {
    QStringLiteral("actionQuit"),
    QStringLiteral("actionTest_website"),
    QStringLiteral("actionPublish_Website"),
    QStringLiteral("actionVisit_website"),
    QStringLiteral("actionVisit_portal"),
    QStringLiteral("actionApplication_update"),
    QStringLiteral("actionBlogs_comment_management"),
    QStringLiteral("aMarketwellBackOfficeManagementMenu"),
    QStringLiteral("aMarketwellBackOfficeManagementToolBar"),
    QStringLiteral("actionBackofficeUrl"),
    QStringLiteral("actionPSStyleSheetsEditor"),
    QStringLiteral("actionRefresh_all_website"),
    QStringLiteral("actionShow_maximized"),
    QStringLiteral("actionShow_normal"),
};

// One row for each kind of the Insertion menu in each interface language.
void addKindRows()
{
    const QList<std::pair<const char *, const char *>> kinds = {
        {"image", "TlvxDataImage"},
        {"text", "TlvxDataRichText"},
        {"colour zone", "TlvxDataColorZone"},
        {"button", "TlvxDataButton"},
        {"photo album", "TlvxDataPhotoAlbum"},
        {"menu", "TlvxDataDynMenu"},
        {"template frame", "TlvxDataTemplateFrame"},
        {"search box", "TlvxDataSearchEngine"},
        {"contact form", "TlvxDataContactForm"},
        {"map", "TlvxDataGoogleMap"},
        {"shop products", "TlvxDataPrestaShop"},
        {"shop cart", "TlvxDataPrestaShopCart"},
        {"shop account", "TlvxDataPrestaShopAccount"},
        {"shop currency", "TlvxDataPrestaShopCurrency"},
        {"sound", "TlvxDataSound"},
        {"video", "TlvxDataVideo"},
        {"flash", "TlvxDataFlash"},
        {"anchor", "TlvxDataAnchor"},
        {"frame", "TlvxDataFrame"},
        {"HTML code", "TlvxDataHtml"},
        {"form", "TlvxDataForm"},
    };
    for (const char *language : {"en", "fr"}) {
        for (const auto &[name, kind] : kinds)
            QTest::addRow("%s %s", name, language)
                << QString::fromLatin1(language) << QString::fromLatin1(kind);
    }
}

} // namespace

// Every text the program shows in its main window, its menus, docks, inspector sheets and the
// dialogs its commands open, in English and in French, is real wording: no key, no class name, no
// leftover placeholder, no English in the French interface.
class tst_InterfaceTexts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void everyShownTextIsWording_data();
    void everyShownTextIsWording();
    void ruleCatchesRawTexts_data();
    void ruleCatchesRawTexts();
    void componentDialogsAreWording_data();
    void componentDialogsAreWording();
    void sheetTextsAreWhole_data();
    void sheetTextsAreWhole();
    void sheetHintsNameTheirButton_data();
    void sheetHintsNameTheirButton();

private:
    // A new window on a copy of the fixture site in language, with one kind inserted as the
    // Insertion menu does.
    bool openSiteAndInsert(const QString &language, const QString &kind);
    QString faultSummary(const TextWalker &walker, const TranslationRecorder &recorder,
                         const QString &language) const;

    QTemporaryDir m_home;
    CatalogueKnowledge m_catalogues;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::unique_ptr<MainWindow> m_window;
};

void tst_InterfaceTexts::initTestCase()
{
    prepareWindowTests(m_home.path(), QStringLiteral(VELLORIA_PROGRAM));
    registerProgramClasses();
    QString error;
    QVERIFY2(m_catalogues.load(&error), qPrintable(error));
}

void tst_InterfaceTexts::cleanup()
{
    m_window.reset();
    m_folder.reset();
    ComponentRenderService::shutdown();
}

void tst_InterfaceTexts::everyShownTextIsWording_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QStringLiteral("en");
    QTest::newRow("French") << QStringLiteral("fr");
}

void tst_InterfaceTexts::everyShownTextIsWording()
{
    QFETCH(QString, language);
    UrlCatcher urls;
    m_folder = std::make_unique<QTemporaryDir>();
    TextWalker walker;

    // Installed before the program's catalogues, so consulted after them: it hears of every text
    // none of them words.
    TranslationRecorder recorder;
    QCoreApplication::installTranslator(&recorder);
    const auto uninstall
        = qScopeGuard([&recorder] { QCoreApplication::removeTranslator(&recorder); });
    m_window = newMainWindow(m_folder->path(), language);

    // The welcome dialog, as a newcomer meets it first.
    {
        bool mayContinue = false;
        UsersChoiceDlg welcome(nullptr, &mayContinue);
        walker.walk(&welcome, QStringLiteral("welcome dialog"));
    }
    // The publishing information, every page of it, which a user with a web space reaches.
    {
        UIWebSiteProperties publishing(nullptr, QStringLiteral("tester"),
                                       CustomConnexionSettings());
        walker.walk(&publishing, QStringLiteral("publishing information"));
    }
    const QString site = m_folder->filePath(QStringLiteral("site_1"));
    QVERIFY(copyOpenSiteFixture(site));
    m_window->show();
    QVERIFY(m_window->loadProject(site, false, false));
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

    // Every modal dialog a command opens is read, then closed.
    int dialogs = 0;
    ModalAnswerer answerer([&walker, &dialogs](QWidget *modal) {
        walker.walk(modal, QStringLiteral("dialog ") + modal->windowTitle());
        ++dialogs;
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });

    // One of each component on the page: their names, inspector sheets and undo entries.
    auto *insertion = m_window->findChild<QMenu *>(QStringLiteral("menuInsertion"));
    QVERIFY(insertion);
    QList<QAction *> kinds;
    for (QAction *action : insertion->actions()) {
        if (action->data().toString().startsWith(QLatin1String("Tlvx")) && action->isEnabled())
            kinds.append(action);
    }
    QVERIFY(!kinds.isEmpty());
    for (QAction *kind : std::as_const(kinds)) {
        kind->trigger();
        walker.walk(m_window.get(), QStringLiteral("main window after adding ") + kind->text());
        walker.forget();
    }

    // Every command the menus, their sub-menus and the tool bars hold; windows it opens are read
    // and closed.
    QList<QAction *> commands;
    const std::function<void(const QList<QAction *> &)> collect
        = [&](const QList<QAction *> &actions) {
              for (QAction *action : actions) {
                  if (action->isSeparator() || !action->isEnabled() || commands.contains(action))
                      continue;
                  if (QMenu *menu = action->menu())
                      collect(menu->actions());
                  else if (!action->isCheckable() && !kinds.contains(action)
                           && !untriggeredActions.contains(action->objectName())
                           && !action->data().toString().startsWith(QLatin1String("Tlvx")))
                      commands.append(action);
              }
          };
    collect(m_window->menuBar()->actions());
    for (QToolBar *bar : m_window->findChildren<QToolBar *>())
        collect(bar->actions());
    // A command may pop a menu up in its own loop: it is read and closed as the dialogs are.
    QTimer popups;
    QObject::connect(&popups, &QTimer::timeout, [&walker] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            walker.walk(popup, QStringLiteral("pop-up menu"));
            popup->close();
        }
    });
    popups.start(20);
    for (QAction *command : std::as_const(commands)) {
        if (!command || !m_window)
            continue;
        const QWidgetList before = QApplication::topLevelWidgets();
        command->trigger();
        QCoreApplication::processEvents();
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!before.contains(window) && window->isVisible()) {
                walker.walk(window, QStringLiteral("window of ") + command->objectName());
                window->close();
            }
        }
    }
    walker.walk(m_window.get(), QStringLiteral("main window"));
    QVERIFY2(dialogs > 0, "no command opened a dialog");

    const QString summary = faultSummary(walker, recorder, language);
    QVERIFY2(summary.isEmpty(), qPrintable(summary));
}

// The faults of the texts walker read and of those the windows asked recorder for, one line each
// in the log; the counts by kind, empty when every text is sound.
QString tst_InterfaceTexts::faultSummary(const TextWalker &walker,
                                         const TranslationRecorder &recorder,
                                         const QString &language) const
{
    QSet<QString> classNames;
    for (QObject *object : m_window->findChildren<QObject *>())
        classNames.insert(QString::fromLatin1(object->metaObject()->className()));
    QMap<QString, QStringList> faults;
    QSet<QString> reported;
    for (const ShownText &shown : std::as_const(walker.texts)) {
        const QString kind = fault(shown, language, m_catalogues, classNames);
        const QString line
            = QStringLiteral("%1 \"%2\" (%3)").arg(shown.kind, shown.text, shown.where);
        if (!kind.isEmpty() && !reported.contains(kind + shown.kind + shown.text)) {
            reported.insert(kind + shown.kind + shown.text);
            faults[kind].append(line);
        }
    }
    // Every text the windows asked for found its wording; the toolkit's own contexts are worded
    // by the toolkit's catalogues where it has them.
    static const QRegularExpression toolkitContext(QStringLiteral("^Q[A-Z]"));
    for (const Key &key : std::as_const(recorder.asked)) {
        if (!key.first.contains(toolkitContext))
            faults[QStringLiteral("no wording in the catalogues")].append(
                QStringLiteral("asked [%1] \"%2\"").arg(key.first, key.second));
    }
    // Each faulty text is listed in the log; the failure names the counts by kind.
    QStringList summary;
    for (auto it = faults.cbegin(); it != faults.cend(); ++it) {
        QMap<QString, int> byShownKind;
        for (const QString &line : it.value()) {
            qInfo().noquote() << it.key() << ":" << line;
            ++byShownKind[line.section(QLatin1Char(' '), 0, 0)];
        }
        QStringList counts;
        for (auto count = byShownKind.cbegin(); count != byShownKind.cend(); ++count)
            counts.append(QStringLiteral("%1 %2").arg(count.value()).arg(count.key()));
        summary.append(QStringLiteral("%1: %2 (%3)")
                           .arg(it.key())
                           .arg(it.value().size())
                           .arg(counts.join(QStringLiteral(", "))));
    }
    return summary.join(QStringLiteral("; "));
}

void tst_InterfaceTexts::ruleCatchesRawTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::newRow("key") << "en"
                         << "novalid_selected_project"
                         << "key";
    QTest::newRow("key with argument") << "en"
                                       << "sample_menu 1"
                                       << "key";
    QTest::newRow("key with plural") << "en"
                                     << "label_message(s)"
                                     << "key";
    QTest::newRow("key phrase") << "en"
                                << "Head code description"
                                << "key";
    QTest::newRow("cut key phrase") << "en"
                                    << "Page name descriptio"
                                    << "key";
    QTest::newRow("lower key phrase") << "en"
                                      << "copy url tooltip"
                                      << "key";
    QTest::newRow("wording ending like a key") << "en"
                                               << "Show the detailed description"
                                               << "";
    QTest::newRow("short wording ending like a key") << "en"
                                                     << "Page description"
                                                     << "";
    QTest::newRow("identifier") << "en"
                                << "New_variable_1"
                                << "";
    QTest::newRow("tab prefix") << "en"
                                << "tab:Images"
                                << "key prefix";
    QTest::newRow("title") << "en"
                           << "title : New user creation"
                           << "key prefix";
    QTest::newRow("mark") << "en"
                          << "*TlvxDataImage* (untranslated)"
                          << "untranslated mark";
    QTest::newRow("class") << "en"
                           << "WebPagePropertiesDlg"
                           << "class name";
    QTest::newRow("lower class") << "en"
                                 << "betaVersion"
                                 << "class name";
    QTest::newRow("placeholder") << "en"
                                 << "Page %1"
                                 << "placeholder";
    QTest::newRow("unapplied key") << "en"
                                   << "Component Name"
                                   << "source without its wording";
    QTest::newRow("reworded source") << "en"
                                     << "Welcome on"
                                     << "source without its wording";
    QTest::newRow("English in French") << "fr"
                                       << "Create a web project"
                                       << "English in French";
    QTest::newRow("filled English in French") << "fr"
                                              << "Add Image"
                                              << "English in French";
    QTest::newRow("French ending like a key") << "fr"
                                              << "Zone de la description"
                                              << "";
    QTest::newRow("French word spelt as the English") << "fr"
                                                      << "Horizontal"
                                                      << "";
    QTest::newRow("French") << "fr"
                            << "Créer un site web"
                            << "";
    QTest::newRow("French word alike") << "fr"
                                       << "Image"
                                       << "";
    QTest::newRow("English") << "en"
                             << "Create a web site"
                             << "";
    QTest::newRow("brand") << "en"
                           << "PrestaShop"
                           << "";
    QTest::newRow("file name") << "en"
                               << "index.html"
                               << "";
}

void tst_InterfaceTexts::ruleCatchesRawTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(fault({QStringLiteral("label"), QString(), text}, language, m_catalogues, {}),
             expected);
}

void tst_InterfaceTexts::componentDialogsAreWording_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("kind");
    addKindRows();
}

// Each sheet of a kind's inspector and every dialog or window its buttons open shows wording.
void tst_InterfaceTexts::componentDialogsAreWording()
{
    QFETCH(QString, language);
    QFETCH(QString, kind);
    UrlCatcher urls;
    TranslationRecorder recorder;
    QCoreApplication::installTranslator(&recorder);
    const auto uninstall
        = qScopeGuard([&recorder] { QCoreApplication::removeTranslator(&recorder); });
    QVERIFY(openSiteAndInsert(language, kind));

    TextWalker walker;
    ModalAnswerer answerer([&walker](QWidget *modal) {
        walker.walk(modal, QStringLiteral("dialog ") + modal->windowTitle());
        if (auto *dialog = qobject_cast<QDialog *>(modal))
            dialog->reject();
        else
            modal->close();
    });
    WysiwygToolBar *bar = m_window->view()->inspector()->toolBar();
    const QList<QWidget *> sheets = bar->shownSheets();
    QVERIFY(!sheets.isEmpty());
    walker.walk(bar->window(), QStringLiteral("inspector"));
    for (const QPointer<QWidget> sheet : sheets) {
        const QString where = QString::fromLatin1(sheet->metaObject()->className());
        walker.walk(sheet, where);
        // A button that pops a menu up shows it in its own loop: its menu is read instead.
        QList<QPointer<QAbstractButton>> buttons;
        for (QAbstractButton *button : sheet->findChildren<QAbstractButton *>()) {
            auto *push = qobject_cast<QPushButton *>(button);
            if (push && push->menu())
                walker.walkMenu(push->menu(), where);
            else if ((push || qobject_cast<QToolButton *>(button)) && !button->isCheckable()
                     && button->isEnabled() && !qobject_cast<WysiwygToolBarButton *>(button))
                buttons.append(button);
        }
        for (const QPointer<QAbstractButton> &button : std::as_const(buttons)) {
            if (!button || !sheet || !button->isEnabled())
                continue;
            const QWidgetList before = QApplication::topLevelWidgets();
            button->click();
            QCoreApplication::processEvents();
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (!before.contains(window) && window->isVisible()) {
                    walker.walk(window, QStringLiteral("window of ") + button->objectName());
                    window->close();
                }
            }
        }
    }
    const QString summary = faultSummary(walker, recorder, language);
    QVERIFY2(summary.isEmpty(), qPrintable(summary));
}

bool tst_InterfaceTexts::openSiteAndInsert(const QString &language, const QString &kind)
{
    m_folder = std::make_unique<QTemporaryDir>();
    m_window = newMainWindow(m_folder->path(), language);
    const QString site = m_folder->filePath(QStringLiteral("site_1"));
    if (!copyOpenSiteFixture(site))
        return false;
    m_window->show();
    if (!m_window->loadProject(site, false, false) || !QTest::qWaitForWindowExposed(m_window.get()))
        return false;
    QAction *insert = m_window->actionRegistry().action(kind);
    if (!insert)
        return false;
    insert->trigger();
    return true;
}

void tst_InterfaceTexts::sheetTextsAreWhole_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("kind");
    addKindRows();
}

// Each sheet of a kind's inspector, as the palette shows it, leaves every one-line label, check
// box, group title and tab, and the palette's title, its whole text: none is squeezed below its
// text's width or runs past the palette.
void tst_InterfaceTexts::sheetTextsAreWhole()
{
    QFETCH(QString, language);
    QFETCH(QString, kind);
    UrlCatcher urls;
    QVERIFY(openSiteAndInsert(language, kind));

    WysiwygInspector *inspector = m_window->view()->inspector();
    WysiwygToolBar *bar = inspector->toolBar();
    const QList<QWidget *> sheets = bar->shownSheets();
    QVERIFY(!sheets.isEmpty());
    QStringList cut;
    for (QWidget *sheet : sheets) {
        WysiwygToolBarButton *tab = bar->buttonForSheet(sheet);
        QVERIFY(tab);
        tab->click();
        QWidget *palette = sheet->window();
        QVERIFY(QTest::qWaitForWindowExposed(palette));
        // The palette grows or shrinks to the sheet's wish in a short animation.
        auto *resizing = bar->findChild<QPropertyAnimation *>();
        QVERIFY(resizing);
        QTRY_COMPARE_WITH_TIMEOUT(resizing->state(), QAbstractAnimation::Stopped, 5000);
        QCoreApplication::processEvents();
        const auto check = [&](QWidget *widget, const QString &text, bool wraps) {
            if (!widget->isVisibleTo(palette) || text.trimmed().isEmpty())
                return;
            const int right = widget->mapTo(palette, QPoint(widget->width(), 0)).x();
            if ((!wraps && widget->width() < widget->minimumSizeHint().width())
                || right > palette->width())
                cut.append(QStringLiteral("%1: \"%2\" is %3 wide of %4, ends at %5 of %6")
                               .arg(QString::fromLatin1(sheet->metaObject()->className()), text)
                               .arg(widget->width())
                               .arg(widget->minimumSizeHint().width())
                               .arg(right)
                               .arg(palette->width()));
        };
        for (QLabel *label : sheet->findChildren<QLabel *>())
            check(label, label->text(), label->wordWrap());
        for (QCheckBox *box : sheet->findChildren<QCheckBox *>())
            check(box, box->text(), false);
        for (QGroupBox *group : sheet->findChildren<QGroupBox *>())
            check(group, group->title(), false);
        // The palette's title, above the sheets.
        for (QLabel *label : bar->findChildren<QLabel *>())
            check(label, label->text(), label->wordWrap());
        // A tab shows the text its bar paints: the bar elides it to the room its style leaves
        // inside the tab, padding and border taken away.
        for (QTabBar *tabs : sheet->findChildren<QTabBar *>()) {
            for (int i = 0; tabs->isVisibleTo(palette) && i < tabs->count(); ++i) {
                const QString painted = TabPainting::paintedText(tabs, i);
                if (painted != tabs->tabText(i))
                    cut.append(QStringLiteral("%1: tab \"%2\" shows \"%3\" in %4 pixels")
                                   .arg(QString::fromLatin1(sheet->metaObject()->className()),
                                        tabs->tabText(i), painted)
                                   .arg(tabs->tabRect(i).width()));
            }
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void tst_InterfaceTexts::sheetHintsNameTheirButton_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("hint");
    QTest::addColumn<QString>("button");
    for (const char *language : {"en", "fr"}) {
        QTest::addRow("shop reload %s", language)
            << QString::fromLatin1(language) << QStringLiteral("TlvxDataPrestaShop")
            << QStringLiteral("lReload") << QStringLiteral("pbUpdateCache");
    }
}

// A sheet's hint that tells the user to click a button calls it by the name the button shows.
void tst_InterfaceTexts::sheetHintsNameTheirButton()
{
    QFETCH(QString, language);
    QFETCH(QString, kind);
    QFETCH(QString, hint);
    QFETCH(QString, button);
    UrlCatcher urls;
    QVERIFY(openSiteAndInsert(language, kind));

    QLabel *shownHint = nullptr;
    QPushButton *shownButton = nullptr;
    for (QWidget *sheet : m_window->view()->inspector()->toolBar()->allSheets()) {
        if (!shownHint)
            shownHint = sheet->findChild<QLabel *>(hint);
        if (!shownButton)
            shownButton = sheet->findChild<QPushButton *>(button);
    }
    QVERIFY(shownHint);
    QVERIFY(shownButton);
    const QString name = QString(shownButton->text()).remove(QLatin1Char('&'));
    QVERIFY2(
        shownHint->text().contains(name),
        qPrintable(QStringLiteral("\"%1\" does not name \"%2\"").arg(shownHint->text(), name)));
}

VELLORIA_TEST_MAIN(tst_InterfaceTexts)
#include "tst_InterfaceTexts.moc"
