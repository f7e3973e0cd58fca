/*
 * Edits copies of the site's general settings and languages, which the caller reads back once the
 * dialog is accepted. Some controls write to the copy at once through slots or attached fields;
 * accept() gathers the rest. Title, keywords and description are shown for one language at a time
 * and must be stored under m_currentSeoLanguage before another language is loaded. The language
 * list is the source for both language choosers, which are rebuilt whenever it changes. Server
 * files and the screenshot go straight to the current project, so cancelling the dialog does not
 * take those changes back.
 */
#include "pages/WebSitePropertiesDlg.h"

#include "ui_WebSitePropertiesDlg.h"

#include "core/language/LanguageManager.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/SystemUtil.h"
#include "editor/HTAccessEditor.h"
#include "editor/HTPasswordEditor.h"
#include "editor/InspectorResources.h"
#include "editor/TextEditor.h"
#include "generation/sitefiles/HtAccessFile.h"
#include "generation/sitefiles/HtPasswordFile.h"
#include "generation/sitefiles/RobotsTxtContainer.h"
#include "generation/sitefiles/RobotsTxtEditor.h"
#include "project/ApplicationSettings.h"
#include "project/LanguageDependantDataProject.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/LangageChooserDlg.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QFileDialog>
#include <QLabel>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QSaveFile>
#include <QSignalBlocker>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>

#include <algorithm>

// The form's pictures are compiled into this library; nothing refers to them by symbol.
// (Resource registration cannot be declared inside a namespace.)
static void initSitePropertiesPictures()
{
    // The static local makes the registration run once, however many dialogs are opened.
    static const bool done = [] {
        Q_INIT_RESOURCE(site_properties);
        return true;
    }();
    Q_UNUSED(done);
}

namespace {

const QString screenshotFile = QStringLiteral("screenshot/ascreen.jpg");
constexpr int screenshotWidth = 120;
constexpr int screenshotHeight = 90;

// One chooser shared by all dialogs, created on first use. While it is empty, chooseOpenFile()
// falls back to Qt's own file dialog.
WebSitePropertiesDlg::OpenFileChooser &installedOpenFileChooser()
{
    static WebSitePropertiesDlg::OpenFileChooser chooser;
    return chooser;
}

QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &start,
                       const QString &filter)
{
    const WebSitePropertiesDlg::OpenFileChooser &chooser = installedOpenFileChooser();
    if (chooser)
        return chooser(parent, caption, start, filter);
    return QFileDialog::getOpenFileName(parent, caption, start, filter);
}

// The cast is unchecked, and storeSeoTexts() uses the result without a test. languageData() must
// therefore give an entry of this type for whatever code is current, the empty one included.
LanguageDependantDataProject *siteTexts(ProjectGeneralSettings &settings, const QString &code)
{
    return static_cast<LanguageDependantDataProject *>(settings.languageData(code, true));
}

} // namespace

const char *const WebSitePropertiesDlg::mapKeyAddress
    = "https://developers.google.com/maps/documentation/javascript/get-api-key";

// The order of steps matters: the language list is filled before texts and choosers read it, and
// the choosers are filled only once the texts shown belong to the right language.
WebSitePropertiesDlg::WebSitePropertiesDlg(QWidget *parent, QString initialPage,
                                           const ProjectGeneralSettings &settings,
                                           const MultilanguageSettings &languages,
                                           QString currentLanguage)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::WebSitePropertiesDlgClass>())
    , m_settings(settings)
    , m_languages(languages)
{
    initSitePropertiesPictures();
    // Pictures are registered before setupUi(), which creates the widgets that refer to them.
    InspectorResources::ensureLoaded();
    m_ui->setupUi(this);
    // As the layout's menu bar, the tool bar sits at the top edge, outside the margins set below.
    layout()->setMenuBar(m_ui->toolBar);
    layout()->setContentsMargins(5, 5, 5, 5);
    m_currentSeoLanguage = currentLanguage;

    fillLanguageList();

    m_ui->cbAutomaticSiteMap->setChecked(m_settings.isSitemapEnabled());
    m_ui->label_warning_forcing_ie7_rendering->hide();
    m_ui->cb_force_ie7_rendering->setChecked(m_settings.forceIe7Rendering());
    connect(m_ui->cb_force_ie7_rendering, &QCheckBox::toggled, this,
            &WebSitePropertiesDlg::onCheckIE7Rendering);
    // Called directly, because the box was set before its signal was connected.
    onCheckIE7Rendering(m_settings.forceIe7Rendering());
    m_ui->cb_use_native_utf8_encoding->setChecked(m_settings.useNativeUtf8Encoding());
    m_ui->cbDebugDisableHTML->setChecked(m_settings.debugDisableHtml());

    m_ui->cb_page_name_prefixe->addItem(tr("No page prefix"), QString());
    m_ui->cb_page_name_prefixe->addItem(tr("VQ prefix (vq_)"), QStringLiteral("vq_"));
    m_ui->cb_page_name_prefixe->addItem(tr("VU3 prefix"), QStringLiteral("tlvx_"));
    // The match is exact and respects case. An unknown prefix leaves the box without a choice, and
    // accept() then stores an empty prefix.
    m_ui->cb_page_name_prefixe->setCurrentIndex(m_ui->cb_page_name_prefixe->findData(
        m_settings.prefixePageFilename(), Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));

    connect(m_ui->list_languages, &QTreeWidget::currentItemChanged, this,
            &WebSitePropertiesDlg::onCurrentLanguageChanged);
    connect(m_ui->cb_lang_chooser, &QComboBox::currentIndexChanged, this,
            &WebSitePropertiesDlg::currentIndexMessageLanguageChanged);
    // The state the site opens with is no switch of the user: the texts shown follow it at
    // once, and the choosers are filled once, below. A switch would fill them twice, and the
    // second fill would replace a default message language that is not offered (made empty
    // by the first) by the first interface language.
    QString seoLanguage = m_currentSeoLanguage;
    // A site without languages keeps its texts under the empty code; a multilingual site opened
    // without a current language starts with its first one.
    if (!m_languages.isMultilanguage())
        seoLanguage.clear();
    else if (seoLanguage.isEmpty())
        seoLanguage = m_languages.firstLanguage();
    loadSeoTexts(seoLanguage);
    connect(m_ui->cb_default_language, &QComboBox::currentIndexChanged, this,
            &WebSitePropertiesDlg::onDefaultGenerationLanguageChange);
    connect(m_ui->groubox_multilanguage_definition, &QGroupBox::toggled, this,
            &WebSitePropertiesDlg::checkboxLanguageChange);
    {
        // Checking the group would otherwise run checkboxLanguageChange(), which moves texts from
        // one language code to another although the user switched nothing.
        const QSignalBlocker silent(m_ui->groubox_multilanguage_definition);
        m_ui->groubox_multilanguage_definition->setChecked(m_languages.isMultilanguage());
    }

    m_ui->gb_enable_screenshot->attachValue(&m_settings.screenshotEnabledField(), this,
                                            SLOT(screenshotChange()));
    m_ui->cb_manage_screenshot_auto->attachValue(&m_settings.screenshotAutoField(), this,
                                                 SLOT(screenshotChange()));
    connect(m_ui->bt_choose_screenshot, &QPushButton::clicked, this,
            &WebSitePropertiesDlg::chooseScreenshot);

    // Allows UA- in either case followed by digits and hyphens, for example UA-12345-1.
    m_ui->edit_ga_code->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("UA-[0-9-]+"), QRegularExpression::CaseInsensitiveOption),
        m_ui->edit_ga_code));
    m_ui->edit_ga_code->setText(m_settings.googleAnalyticsCode());

    const QString address = QString::fromLatin1(mapKeyAddress);
    // A single arg() call fills both places of the inner template, so the address serves as link
    // target and as visible text.
    m_ui->label_google_api_key->setText(
        tr("Paste below your Google API key %1")
            .arg(QStringLiteral("<a href=\"%1\">%1</a>").arg(address.toHtmlEscaped())));
    m_ui->edit_google_api_key->setText(m_settings.googleApiKey());

    // The password is shown only while it is being edited.
    m_ui->edit_protection_password->setEchoMode(QLineEdit::PasswordEchoOnEdit);
    // Connected before the text is set, so the loaded value passes through the slot as well and is
    // stored unchanged.
    connect(m_ui->edit_protection_password, &QLineEdit::textChanged, this,
            &WebSitePropertiesDlg::onEditPasswordChange);
    m_ui->edit_protection_password->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9_-]+")), m_ui->edit_protection_password));
    m_ui->edit_protection_password->setText(m_settings.accessPassword());
    m_ui->cb_block_right_clic->setChecked(m_settings.blockMouseRightClick());
    connect(m_ui->cb_block_right_clic, &QCheckBox::toggled, this,
            &WebSitePropertiesDlg::checkboxBlockMouseRightClicChange);

    const QString headCode = m_settings.globalHeadCode();
    // Code kept as a Qt rich text document carries this marker and is shown as its visible text.
    // Anything else must go in as plain text, because setHtml() would interpret the tags instead
    // of showing them. accept() stores plain text in both cases.
    if (headCode.contains(QLatin1String("qrichtext")))
        m_ui->edit_head_code->setHtml(headCode);
    else
        m_ui->edit_head_code->setPlainText(headCode);

    // Filling the choosers selects rows and so runs their slots, which store and reload the texts;
    // these must already be loaded by now.
    refreshLanguageChoosers();
    screenshotChange();

    const QList<QAction *> pages = {m_ui->aGeneral,  m_ui->aLanguage, m_ui->aProtection,
                                    m_ui->aAdvanced, m_ui->aApache,   m_ui->aDebug};
    for (QAction *action : pages)
        connect(action, &QAction::triggered, this, &WebSitePropertiesDlg::changePage);
    QAction *initial = m_ui->aGeneral;
    if (!initialPage.isEmpty()) {
        // Pages are found by the object name of their action; an unknown name is logged and the
        // general page opens.
        const auto named = std::find_if(pages.cbegin(), pages.cend(), [&](QAction *action) {
            return action->objectName() == initialPage;
        });
        if (named != pages.cend())
            initial = *named;
        else
            qDebug("tab: %s", qUtf8Printable(initialPage));
    }
    // Triggered instead of calling changePage() directly, because that slot learns the page from
    // sender().
    initial->trigger();

    const auto groups = findChildren<QGroupBox *>();
    for (QGroupBox *group : groups)
        GUI_WidgetUtils::setFontSize(group, 11, true);
    m_ui->but_img_favicon->setDialogParent(this);
    m_ui->but_img_favicon->attachValue(&m_settings.favicon(), nullptr, nullptr);
    connect(m_ui->bt_edit_htaccess, &QPushButton::clicked, this,
            &WebSitePropertiesDlg::edit_HTACCESS_file);
    connect(m_ui->bt_edit_htpassword, &QPushButton::clicked, this,
            &WebSitePropertiesDlg::edit_HTPASSWORD_file);
    connect(m_ui->bt_edit_robots_txt, &QPushButton::clicked, this,
            &WebSitePropertiesDlg::edit_ROBOTS_TXT_file);
    GUI_WidgetUtils::setFontSize(m_ui->bt_choose_screenshot, 11, false);
    GUI_WidgetUtils::centerOnParent(this);
}

WebSitePropertiesDlg::~WebSitePropertiesDlg() = default;

// Before accept() the copy holds only what the slots and attached fields have written, not the
// boxes that accept() reads.
ProjectGeneralSettings WebSitePropertiesDlg::generalSettings() const
{
    return m_settings;
}

MultilanguageSettings WebSitePropertiesDlg::multilanguageSettings() const
{
    return m_languages;
}

// Replaces the file dialog for every instance from now on; an empty function brings Qt's dialog
// back.
void WebSitePropertiesDlg::setOpenFileChooser(const OpenFileChooser &chooser)
{
    installedOpenFileChooser() = chooser;
}

QString WebSitePropertiesDlg::screenshotPath()
{
    const WebProject *project = WebProject::currentProject();
    if (!project || project->projectContext().projectPath().isEmpty())
        return QString();
    // No separator is added, so the project path must end with one. Without a project or a path
    // the result is empty, which callers take as no screenshot.
    return project->projectContext().projectPath() + screenshotFile;
}

// ---------------------------------------------------------------------------------------------
// Pages and general settings

void WebSitePropertiesDlg::changePage()
{
    // The order must follow the pages of the stacked widget, since the index is used for both:
    // aAdvanced is at index 3 and shows the fourth page.
    const QList<QAction *> pages = {m_ui->aGeneral,  m_ui->aLanguage, m_ui->aProtection,
                                    m_ui->aAdvanced, m_ui->aApache,   m_ui->aDebug};
    auto *chosen = qobject_cast<QAction *>(sender());
    // Called without a sending action, the slot gets a null pointer, which is not in the list, and
    // changes nothing.
    const int index = pages.indexOf(chosen);
    if (index < 0)
        return;
    // The checks are set by hand so that exactly one stays on, also when the user clicks the
    // action already checked.
    for (QAction *action : pages)
        action->setChecked(action == chosen);
    m_ui->stackedWidget->setCurrentIndex(index);
}

void WebSitePropertiesDlg::onCheckIE7Rendering(bool on)
{
    m_ui->label_warning_forcing_ie7_rendering->setText(
        tr("Warning, this option can degrade IE8 rendering use it only if need"));
    m_ui->label_warning_forcing_ie7_rendering->setVisible(on);
}

// This option and the password below reach the copy as soon as they change; accept() does not read
// their controls again.
void WebSitePropertiesDlg::checkboxBlockMouseRightClicChange(bool on)
{
    m_settings.setBlockMouseRightClick(on);
}

void WebSitePropertiesDlg::onEditPasswordChange(const QString &text)
{
    m_settings.setAccessPassword(text);
}

// Takes over the controls that have no live link to the copies. The base call comes last, because
// it ends the dialog and the caller may then read the results.
void WebSitePropertiesDlg::accept()
{
    m_settings.setSitemapEnabled(m_ui->cbAutomaticSiteMap->isChecked());
    m_settings.setForceIe7Rendering(m_ui->cb_force_ie7_rendering->isChecked());
    m_settings.setUseNativeUtf8Encoding(m_ui->cb_use_native_utf8_encoding->isChecked());
    m_settings.setDebugDisableHtml(m_ui->cbDebugDisableHTML->isChecked());
    const int prefixRow = m_ui->cb_page_name_prefixe->currentIndex();
    m_settings.setPrefixePageFilename(
        prefixRow < 0 ? QString() : m_ui->cb_page_name_prefixe->itemData(prefixRow).toString());
    // simplified() trims the ends and reduces each inner run of blanks to one.
    m_settings.setGoogleAnalyticsCode(m_ui->edit_ga_code->text().simplified().trimmed());
    // The key becomes part of a script address: no blank survives inside or around it.
    m_settings.setGoogleApiKey(m_ui->edit_google_api_key->text().simplified().trimmed());
    // Texts are otherwise stored only on a language switch, so the last edits would be lost
    // without this.
    storeSeoTexts();
    m_languages.setMultilanguage(m_ui->groubox_multilanguage_definition->isChecked());
    // Stored even when the site has its languages turned off, so the list is kept for later.
    m_languages.setLanguages(listedLanguages());
    m_settings.setGlobalHeadCode(m_ui->edit_head_code->toPlainText());
    QDialog::accept();
}

// ---------------------------------------------------------------------------------------------
// Site languages

void WebSitePropertiesDlg::fillLanguageList()
{
    // A list with fewer than two languages is filled up to two. An empty one with de, en and fr
    // available becomes en, de, because English is preferred and then the first missing one is
    // taken; a list with only fr becomes fr, en.
    QStringList codes = m_languages.languages();
    const QStringList available = LanguageManager::availableLanguages();
    if (codes.size() <= 1) {
        const QString english = QStringLiteral("en");
        if (!codes.contains(english) && available.contains(english))
            codes.append(english);
        while (codes.size() < 2) {
            const auto missing
                = std::find_if(available.cbegin(), available.cend(),
                               [&](const QString &code) { return !codes.contains(code); });
            // Ends the loop when fewer than two languages are available; otherwise it would never
            // finish.
            if (missing == available.cend())
                break;
            codes.append(*missing);
        }
    }
    for (const QString &code : std::as_const(codes))
        addLanguageRow(code);
    m_ui->list_languages->setHeaderHidden(true);

    m_ui->group_multilang_buttons->setOrientation(Qt::Vertical);
    // Pairs each icon with the slot its button runs, so a further button needs only one more row.
    const struct
    {
        const char *icon;
        void (WebSitePropertiesDlg::*slot)();
    } buttons[] = {{":/normal_mac_icones/add.png", &WebSitePropertiesDlg::onAddLang},
                   {":/normal_mac_icones/minus.png", &WebSitePropertiesDlg::onRemoveLang},
                   {":/normal_mac_icones/up.png", &WebSitePropertiesDlg::onUpLang},
                   {":/normal_mac_icones/down.png", &WebSitePropertiesDlg::onDownLang}};
    for (const auto &entry : buttons) {
        auto *button = new StylizedButton(this);
        button->setEngravedIcon(QPixmap(QString::fromLatin1(entry.icon)));
        connect(button, &StylizedButton::clicked, this, entry.slot);
        m_ui->group_multilang_buttons->addButton(button);
    }
}

void WebSitePropertiesDlg::addLanguageRow(const QString &code)
{
    // Passing the tree as parent appends the row and makes the tree its owner. The name is only
    // for show; listedLanguages() reads the code from the user role.
    auto *item = new QTreeWidgetItem(m_ui->list_languages);
    item->setText(0, LanguageManager::languageName(code));
    item->setData(0, Qt::UserRole, code);
}

// The order of the rows carries meaning: the first code is the one loadSeoTexts() passes as
// fallback and the one checkboxLanguageChange() moves texts to and from.
QStringList WebSitePropertiesDlg::listedLanguages() const
{
    QStringList codes;
    for (int row = 0; row < m_ui->list_languages->topLevelItemCount(); ++row) {
        const QString code
            = m_ui->list_languages->topLevelItem(row)->data(0, Qt::UserRole).toString();
        if (!code.isEmpty())
            codes.append(code);
    }
    return codes;
}

// Overwrites the three fields without saving them, so storeSeoTexts() must run first if they may
// have been edited.
void WebSitePropertiesDlg::loadSeoTexts(const QString &code)
{
    m_currentSeoLanguage = code;
    // The texts the site shows in the language: a language without texts of its own shows
    // another's, and showing them makes none.
    const auto *texts = dynamic_cast<const LanguageDependantDataProject *>(
        m_settings.list().shownItem(code, listedLanguages().value(0)));
    // When no texts are found the fields are emptied, so nothing of the previous language stays
    // visible.
    m_ui->edit_default_page_title->setText(texts ? texts->title() : QString());
    m_ui->edit_default_page_keywords->setText(texts ? texts->webKeywords() : QString());
    m_ui->edit_default_page_description->setText(texts ? texts->description() : QString());
}

// Files the three fields under the language they were loaded for, so it has to run before
// m_currentSeoLanguage changes.
void WebSitePropertiesDlg::storeSeoTexts()
{
    LanguageDependantDataProject *texts = siteTexts(m_settings, m_currentSeoLanguage);
    texts->setTitle(m_ui->edit_default_page_title->text());
    texts->setWebKeywords(m_ui->edit_default_page_keywords->text());
    texts->setDescription(m_ui->edit_default_page_description->text());
}

void WebSitePropertiesDlg::setLanguageModel(QComboBox *chooser, const QStringList &codes,
                                            const QString &emptyCodeText)
{
    // The proxy is not a child of the combo box, so the box will not delete it; the rows belong to
    // the proxy and go with it.
    auto *proxy = new QSortFilterProxyModel(chooser->parent());
    auto *rows = new QStandardItemModel(0, 2, proxy);
    for (const QString &code : codes) {
        auto *text = new QStandardItem;
        // Column 0 holds the text shown and column 1 the code, which chooserCode() reads. An empty
        // code has no language name and shows the given text instead.
        text->setData(code.isEmpty() ? emptyCodeText : LanguageManager::languageName(code),
                      Qt::EditRole);
        auto *codeItem = new QStandardItem;
        codeItem->setData(code, Qt::EditRole);
        rows->appendRow({text, codeItem});
    }
    proxy->setSourceModel(rows);
    // The combo box keeps its previous model alive unless it owned it.
    const QPointer<QAbstractItemModel> previous = chooser->model();
    chooser->setModel(proxy);
    chooser->setModelColumn(0);
    // If the combo box owned the old model, setModel() has already deleted it and the guarded
    // pointer is null; otherwise the old proxy and its rows are freed here.
    delete previous.data();
}

// Reads column 1 through the model because the box itself works on column 0. A row outside the
// model gives an empty string.
QString WebSitePropertiesDlg::chooserCode(const QComboBox *chooser, int row)
{
    return chooser->model()->index(row, 1).data(Qt::EditRole).toString();
}

// When the code is not offered, the box keeps the row it has.
void WebSitePropertiesDlg::selectChooserCode(QComboBox *chooser, const QString &code)
{
    for (int row = 0; row < chooser->count(); ++row) {
        if (chooserCode(chooser, row) == code) {
            chooser->setCurrentIndex(row);
            return;
        }
    }
}

void WebSitePropertiesDlg::refreshSeoLanguageChooser()
{
    // The group box is asked because m_languages is brought up to date only in accept().
    const bool on = m_ui->groubox_multilanguage_definition->isChecked();
    m_ui->cb_lang_chooser->clear();
    m_ui->cb_lang_chooser->setVisible(on);
    m_ui->lReferencementLanguage->setVisible(on);
    // Taken before the new model is set: the model makes the box select a row, and that row's slot
    // changes m_currentSeoLanguage.
    const QString remembered = m_currentSeoLanguage;
    setLanguageModel(m_ui->cb_lang_chooser, on ? listedLanguages() : QStringList(), QString());
    selectChooserCode(m_ui->cb_lang_chooser, remembered);
}

void WebSitePropertiesDlg::refreshDefaultLanguageChooser()
{
    const bool on = m_ui->groubox_multilanguage_definition->isChecked();
    // Read before the box is rebuilt, because selecting the first row of the new model stores that
    // row's code in the settings.
    const QString remembered = m_settings.defaultMessageLanguage();
    m_ui->cb_default_language->clear();
    QStringList codes;
    if (on) {
        codes = listedLanguages();
    } else {
        const QString prefix = QStringLiteral("web_");
        // Without site languages, the choice comes from what is found under the prefix in two
        // folders; a code present in both is offered once.
        codes = LanguageManager::findLanguages(ApplicationSettings::languagesFolder(), prefix)
                + LanguageManager::findLanguages(ApplicationSettings::translationsPath(), prefix);
        codes.removeDuplicates();
    }
    // The empty code takes the first row and appears there as "default".
    codes.prepend(QString());
    setLanguageModel(m_ui->cb_default_language, codes, tr("default"));
    selectChooserCode(m_ui->cb_default_language, remembered);
}

void WebSitePropertiesDlg::refreshLanguageChoosers()
{
    refreshSeoLanguageChooser();
    refreshDefaultLanguageChooser();
}

void WebSitePropertiesDlg::onLanguageChange(const QString &code)
{
    // Stored before the new language is loaded; in the opposite order the edits would be
    // overwritten by the newly loaded texts.
    storeSeoTexts();
    loadSeoTexts(code);
}

void WebSitePropertiesDlg::currentIndexMessageLanguageChanged(int row)
{
    // A row of -1 is reported while the box is being emptied; ignoring it keeps the current
    // language and its texts.
    if (row >= 0)
        onLanguageChange(chooserCode(m_ui->cb_lang_chooser, row));
}

void WebSitePropertiesDlg::onDefaultGenerationLanguageChange(int row)
{
    // The row -1 of an emptied box must not erase the stored choice.
    if (row >= 0)
        m_settings.setDefaultMessageLanguage(chooserCode(m_ui->cb_default_language, row));
}

void WebSitePropertiesDlg::checkboxLanguageChange(bool on)
{
    // The texts stay those shown: those of no language become the first language's as the
    // site turns its languages on, and the first language's those of no language as it turns
    // them off.
    const QString first = listedLanguages().value(0);
    QString code = m_currentSeoLanguage;
    // With the list en, fr and French shown, turning the languages off stores the fields under fr
    // and then loads the empty code, which by then holds the English texts.
    if (!on)
        code.clear();
    else if (code.isEmpty())
        code = first;
    // Comes before the recoding, so what was just typed moves along with its entry.
    storeSeoTexts();
    if (on)
        m_settings.list().recode(QString(), first, true);
    else
        m_settings.list().recode(first, QString(), false);
    // Loaded before the choosers are rebuilt, because selecting a row there stores the visible
    // fields under the current code.
    loadSeoTexts(code);
    refreshLanguageChoosers();
}

void WebSitePropertiesDlg::onAddLang()
{
    LangageChooserDlg chooser(this);
    if (chooser.exec() == QDialog::Accepted) {
        const QString code = chooser.selectedLanguage();
        // A language already listed is not added twice, and the list and choosers stay as they
        // are.
        if (listedLanguages().contains(code))
            return;
        if (!code.isEmpty())
            addLanguageRow(code);
    }
    refreshLanguageChoosers();
}

void WebSitePropertiesDlg::onRemoveLang()
{
    // The last language cannot be removed.
    if (m_ui->list_languages->topLevelItemCount() < 2)
        return;
    // Deleting the item also takes it out of the list; with no current item this deletes a null
    // pointer and has no effect.
    delete m_ui->list_languages->currentItem();
    refreshLanguageChoosers();
}

void WebSitePropertiesDlg::onUpLang()
{
    moveCurrentLanguage(-1);
}

void WebSitePropertiesDlg::onDownLang()
{
    moveCurrentLanguage(1);
}

// Moves the current row by the offset and ignores a move beyond either end: from row 0 an offset
// of -1 gives -1 and returns.
void WebSitePropertiesDlg::moveCurrentLanguage(int offset)
{
    QTreeWidget *list = m_ui->list_languages;
    QTreeWidgetItem *item = list->currentItem();
    if (!item)
        return;
    const int target = list->indexOfTopLevelItem(item) + offset;
    if (target < 0 || target >= list->topLevelItemCount())
        return;
    list->takeTopLevelItem(list->indexOfTopLevelItem(item));
    // The target also holds after the item is taken out. Moving en down in en, fr, de leaves fr,
    // de, and inserting at 1 gives fr, en, de.
    list->insertTopLevelItem(target, item);
    // Taking the item out moves the current row elsewhere; restoring it lets repeated clicks move
    // the same language.
    list->setCurrentItem(item);
    refreshLanguageChoosers();
}

void WebSitePropertiesDlg::onCurrentLanguageChanged(QTreeWidgetItem *, QTreeWidgetItem *)
{}

// ---------------------------------------------------------------------------------------------
// Server files, favicon and screenshot

void WebSitePropertiesDlg::editSiteTextFile(const QString &key, TextEditorDialog *editor,
                                            const QString &fakePath)
{
    WebProject *project = WebProject::currentProject();
    // The cast gives null for a missing file as well as for one of another kind, and the method
    // then does nothing.
    auto *file = project ? dynamic_cast<UserTextFile *>(project->siteFileAt(key)) : nullptr;
    if (!file)
        return;
    // The text comes from the file object; the path is only passed along with it.
    editor->editor()->openContent(file->content(), fakePath, QStringLiteral("UTF-8"));
    if (editor->exec() != QDialog::Accepted)
        return;
    // The validity is updated after the content is replaced, so that it is judged on the new text.
    file->setContent(editor->editor()->document()->toPlainText());
    file->updateContentValidity();
    file->setModified();
}

void WebSitePropertiesDlg::edit_HTACCESS_file()
{
    // The editor can live on the stack because editSiteTextFile() runs it modally and returns only
    // when it is closed.
    HTAccessEditor editor(this);
    editSiteTextFile(HtAccessFile::publishedName, &editor, QStringLiteral(".htaccess"));
}

void WebSitePropertiesDlg::edit_HTPASSWORD_file()
{
    HTPasswordEditor editor(this);
    editSiteTextFile(HtPasswordFile::publishedName, &editor, QStringLiteral(".htpassword"));
}

void WebSitePropertiesDlg::edit_ROBOTS_TXT_file()
{
    WebProject *project = WebProject::currentProject();
    auto *robots = project ? dynamic_cast<RobotsTxtContainer *>(
                       project->siteFileAt(RobotsTxtContainer::publishedName))
                           : nullptr;
    if (!robots)
        return;
    // The editor receives the container itself, so no text is copied back here; only the validity
    // and the modified mark remain to be updated.
    RobotsTxtEditor editor(this, robots);
    if (editor.exec() != QDialog::Accepted)
        return;
    robots->updateContentValidity();
    robots->setModified();
}

// Brings the button and the preview in line with the two screenshot options. A picture can be
// chosen only when screenshots are on and not automatic.
void WebSitePropertiesDlg::screenshotChange()
{
    const bool enabled = m_settings.isScreenshotEnabled();
    const bool automatic = m_settings.isScreenshotAuto();
    m_ui->bt_choose_screenshot->setEnabled(enabled && !automatic);
    if (enabled) {
        const QImage picture(screenshotPath());
        QLabel *preview = m_ui->label_preview_screenshot;
        // Before the dialog is first laid out the label has no size of its own yet.
        const QSize room = preview->size().expandedTo(preview->minimumSize());
        // A missing or unreadable file gives a null image, and the label is emptied instead of
        // keeping the previous picture.
        preview->setPixmap(picture.isNull()
                               ? QPixmap()
                               : QPixmap::fromImage(picture.scaled(room, Qt::KeepAspectRatio,
                                                                   Qt::SmoothTransformation)));
    }
    m_ui->label_preview_screenshot->setVisible(m_ui->gb_enable_screenshot->isChecked()
                                               && !automatic);
}

void WebSitePropertiesDlg::chooseScreenshot()
{
    // For the extensions png and jpg this builds "Images (*.png *.jpg )".
    QString filter = QStringLiteral("Images (");
    for (const QString &extension : ApplicationSettings::supportedImageExtensions())
        filter += QStringLiteral("*.") + extension + QLatin1Char(' ');
    filter += QLatin1Char(')');
    const UserSettings *user = ApplicationSettings::instance()->currentUserSettings();
    // Opens in the folder last used for images, or in a standard folder when there is no user or
    // no such folder yet.
    const QString start = user && !user->lastImageFolder().isEmpty()
                              ? user->lastImageFolder()
                              : SystemUtil::standardFolder(0);
    const QString chosen = chooseOpenFile(this, tr("Choose images to open"), start, filter);
    if (chosen.isEmpty())
        return;
    const QImage picture(chosen);
    WebProject *project = WebProject::currentProject();
    const QString target = screenshotPath();
    // An unreadable picture, no project or no project path ends the command before anything is
    // written.
    if (picture.isNull() || !project || target.isEmpty())
        return;
    // Fits the picture inside 120 x 90 and keeps its proportions: 800 x 600 becomes 120 x 90 and
    // 400 x 400 becomes 90 x 90. Smaller pictures are enlarged.
    const QImage reduced = picture.scaled(screenshotWidth, screenshotHeight, Qt::KeepAspectRatio,
                                          Qt::SmoothTransformation);
    // QSaveFile does not create missing folders, so the path is prepared first.
    FileSystemUtil::makePath(target);
    // The stamp announces a new picture to the next publication: it moves only once the new
    // file replaced the old one.
    QSaveFile file(target);
    // Data goes to a temporary file that replaces the target only in commit(). The chain stops at
    // the first failure, so a failed save leaves the previous screenshot in place.
    if (!file.open(QIODevice::WriteOnly) || !reduced.save(&file, "JPEG", 100) || !file.commit()) {
        const QString reason = file.errorString();
        StylizedMessageBox::information(
            this, tr("Choose screenshot"), tr("The screenshot could not be saved."),
            QDir::toNativeSeparators(target) + QStringLiteral(": ") + reason, QString(),
            QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        return;
    }
    project->screenshotStamp().touch();
    // Reads the file just written and so shows the reduced picture, not the one chosen.
    screenshotChange();
}
