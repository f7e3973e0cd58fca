/*
 * Edits a page's properties on copies taken in the constructor and checks them in accept. The
 * background widgets and the name field write into m_bkProperties as the user works, while the
 * search-engine texts share one set of fields that is saved to and loaded from m_languageData as
 * the language changes. The remaining fields are read in accept. After OK the caller fetches the
 * copies through the accessors; the sitemap and under-construction flags are the exception and go
 * straight into the page.
 */
#include "pages/WebPagePropertiesDlg.h"

#include "ui_WebPagePropertiesDlg.h"

#include "core/language/LanguageManager.h"
#include "pages/TemplatePageBgPropertiesWidget.h"
#include "pages/WebPageStandardBgPropsWidget.h"
#include "project/LanguageDependantDataPage.h"
#include "project/MultilanguageSettings.h"
#include "project/ProjectContext.h"
#include "project/ProjectGeneralSettings.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/StylizedMessageBox.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLayout>
#include <QRegularExpressionValidator>
#include <QSpacerItem>

// Q_INIT_RESOURCE cannot be used inside a namespace, so this function stands outside the unnamed
// one below.
static void initPagePropertiesResources()
{
    Q_INIT_RESOURCE(page_properties);
    Q_INIT_RESOURCE(site_properties);
}

namespace {

const char pageLanguageDataClass[] = "LanguageDependantDataPage";
const QString multilanguageTab = QStringLiteral("tab_multilangage");
// The height the dialog opens with.
constexpr int dialogHeight = 600;

} // namespace

WebPagePropertiesDlg::WebPagePropertiesDlg(QWidget *parent, const QString &tab, WebPageData *page,
                                           const PageBkProperties &properties, bool multilanguage,
                                           const QString &language,
                                           const LanguageDependantDataList &languageData)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::WebPagePropertiesDlgClass>())
    , m_page(page)
    , m_language(language)
{
    initPagePropertiesResources();
    m_ui->setupUi(this);
    // As the layout's menu bar the tool bar sits above the content and outside its margins; it
    // must leave the layout first so that it is not managed twice.
    layout()->removeWidget(m_ui->toolBar);
    layout()->setMenuBar(m_ui->toolBar);
    layout()->setContentsMargins(5, 5, 5, 5);
    // The words the site properties show for the same settings.
    const char *siteContext = "WebSitePropertiesDlgClass";
    m_ui->aReferencement->setText(QCoreApplication::translate(siteContext, "SEO settings"));
    m_ui->gbReferencement->setTitle(
        QCoreApplication::translate(siteContext, "TITLE and META TAGS"));
    m_ui->label_web_description->setText(QCoreApplication::translate(siteContext, "description"));
    m_ui->label_web_keywords->setText(QCoreApplication::translate(siteContext, "keywords"));
    m_ui->gb_robots_exclusion_protocol->setTitle(
        QCoreApplication::translate(siteContext, "Robots Exclusion Protocol"));
    setWindowTitle(tr("WebPagePropertiesDlg"));

    // Kept unedited so that accept can tell whether the page name was changed.
    m_receivedBkProperties = properties;
    const bool master = m_page->isTemplate();
    if (master) {
        // A master has no pages for search-engine texts, protection or advanced settings. Removing
        // the actions here also keeps them out of the list connected to changePage further down.
        for (QAction *action : {m_ui->aReferencement, m_ui->aProtection, m_ui->aAdvanced})
            m_ui->toolBar->removeAction(action);
    }
    m_protectedPage = m_page->protectedPageFlag();
    m_multilanguage = multilanguage;
    m_project = WebProject::currentProject();
    m_bkProperties = properties;
    m_languageData = languageData;
    m_ui->cb_ignore_page_by_sitemap->setChecked(m_page->isIgnoredBySitemap());

    // Both widgets get a pointer to m_bkProperties and may read it while being built, so the copy
    // has to be filled before this point.
    m_standardBgWidget = new WebPageStandardBgPropsWidget(m_ui->wBackground, &m_bkProperties);
    m_templateBgWidget = new TemplatePageBgPropertiesWidget(m_ui->wBackground, &m_bkProperties);
    m_ui->layout_background->addWidget(m_standardBgWidget);
    m_ui->layout_background->addWidget(m_templateBgWidget);
    m_ui->layout_background->addItem(new QSpacerItem(10, 10));

    fillAlternativeLanguages();

    if (!master) {
        connect(m_ui->checkbox_use_template, &QCheckBox::toggled, this,
                &WebPagePropertiesDlg::checkboxTemplateChange);
        m_ui->checkbox_use_template->setChecked(m_bkProperties.hasTemplate());
        // setChecked emits toggled only when the state changes. The direct call picks the right
        // background widget even when the box already had the wanted state.
        checkboxTemplateChange(m_ui->checkbox_use_template->isChecked());
    } else {
        m_ui->checkbox_use_template->hide();
        checkboxTemplateChange(false);
    }

    m_ui->checkBox_multilangage->setChecked(m_multilanguage);
    m_ui->fLanguage->setVisible(m_multilanguage);
    connect(m_ui->checkBox_multilangage, &QCheckBox::toggled, this,
            &WebPagePropertiesDlg::checkboxEnabledMultilangage);

    m_ui->combobox_lang->setCurrentLanguage(m_language);
    // The fields must hold this language's texts before checkboxEnabledMultilangage is called
    // below, because that method first saves the fields; empty ones would overwrite the stored
    // texts.
    loadLanguageFields(m_language);
    connect(m_ui->combobox_lang, &ComboBoxLanguages::langChanged, this,
            &WebPagePropertiesDlg::onLanguageChange);

    const bool siteMultilanguage
        = m_project && m_project->multilanguageSettings().isMultilanguage();
    if (!siteMultilanguage)
        m_ui->toolBar->removeAction(m_ui->aMultilanguage);

    {
        // The box ends up ticked only when a stored alternative language is found among the
        // entries added by fillAlternativeLanguages. A stored language the list does not offer
        // leaves it unticked.
        QGroupBox *force = m_ui->groupBox_force_alternative_language;
        const QSignalBlocker silent(force);
        force->setChecked(false);
        const auto *item
            = static_cast<LanguageDependantDataPage *>(m_languageData.item(m_language));
        const QString alternative = item ? item->alternativeLanguage() : QString();
        const int index
            = alternative.isEmpty() ? -1 : m_ui->cb_alternative_language->findData(alternative);
        if (index >= 0) {
            m_ui->cb_alternative_language->setCurrentIndex(index);
            force->setChecked(true);
        }
    }

    checkboxEnabledMultilangage(m_multilanguage);

    m_ui->checkbox_page_is_protected->setChecked(m_protectedPage);
    m_ui->edit_head_code->setPlainText(m_bkProperties.headCode());

    // The home page keeps its name: its field shows "index", is disabled and is not attached to
    // the properties. Without a project there is no home page to compare with, so a name is
    // allowed.
    m_customNameAllowed
        = !m_project || m_page->fileName() != m_project->projectContext().homePage();
    m_ui->groupBox_page_name->setEnabled(m_customNameAllowed);
    if (m_customNameAllowed) {
        // The validator limits the characters and setMaxLength the upper length. The lower length
        // is left to accept, since a name being typed is short at first.
        m_ui->edit_page_name_0->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[A-Za-z0-9_-]+")), m_ui->edit_page_name_0));
        m_ui->edit_page_name_0->setMaxLength(longestPageName);
        m_ui->edit_page_name_0->attachValue(m_bkProperties.customPageNameField());
    } else {
        m_ui->edit_page_name_0->setText(QStringLiteral("index"));
    }
    m_ui->cbUnderConstruction->setChecked(m_page->isUnderConstruction());

    // Connected before the first trigger below, because trigger runs changePage at once and that
    // is what selects the opening page.
    const QList<QAction *> actions = m_ui->toolBar->actions();
    for (QAction *action : actions)
        connect(action, &QAction::triggered, this, &WebPagePropertiesDlg::changePage);
    if (tab.isEmpty()) {
        m_ui->aBackground->trigger();
    } else {
        qDebug("tab: %s", qUtf8Printable(tab));
        if (tab == multilanguageTab)
            m_ui->aMultilanguage->trigger();
    }

    // findChildren searches all levels, so this comes after the background widgets exist and
    // reaches their group boxes too.
    const QList<QGroupBox *> boxes = findChildren<QGroupBox *>();
    for (QGroupBox *box : boxes)
        GUI_WidgetUtils::setFontSize(box, 11, true);
    adjustSize();
    // The layout sizes itself by its pages; the tool bar above them would hide the buttons that
    // do not fit behind its extension arrow.
    const QMargins margins = layout()->contentsMargins();
    // If the tool bar wants 700 pixels, the margins of 5 on each side make 710; a dialog adjusted
    // to 640 is widened to that, while a wider one keeps its width.
    const int toolBarWidth = m_ui->toolBar->sizeHint().width() + margins.left() + margins.right();
    resize(qMax(width(), toolBarWidth), dialogHeight);
    GUI_WidgetUtils::centerOnParent(this);
}

// Defined here, where the form class is complete, for the unique_ptr to delete it.
WebPagePropertiesDlg::~WebPagePropertiesDlg() = default;

void WebPagePropertiesDlg::fillAlternativeLanguages()
{
    QStringList codes;
    QString defaultMessage;
    if (m_project) {
        codes = m_project->multilanguageSettings().languages();
        defaultMessage = m_project->generalSettings().defaultMessageLanguage();
    }
    // An empty m_language stands for the language-independent data, so the site's first language
    // takes its place in the title and is left out of the choices. With no languages value(0)
    // gives an empty string.
    const QString current = m_language.isEmpty() ? codes.value(0) : m_language;
    QGroupBox *force = m_ui->groupBox_force_alternative_language;
    // This uses up the title's placeholder, so the method is meant to run once per dialog.
    force->setTitle(force->title().arg(LanguageManager::languageName(current)));
    // The default message language moves to the front if the site has it. With en, fr, de, default
    // de and current fr, the choices become de, en.
    if (codes.contains(defaultMessage)) {
        codes.removeAll(defaultMessage);
        codes.prepend(defaultMessage);
    }
    codes.removeAll(current);
    for (const QString &code : std::as_const(codes)) {
        if (code != m_language)
            m_ui->cb_alternative_language->addItem(LanguageManager::languageName(code), code);
    }
}

void WebPagePropertiesDlg::changePage()
{
    // Works through sender(), so it has to be started by a tool bar action; called directly it
    // would uncheck the actions and keep the page shown. The setChecked calls emit toggled, not
    // triggered, and so do not start it again.
    auto *chosen = qobject_cast<QAction *>(sender());
    const QList<QAction *> actions = m_ui->toolBar->actions();
    for (QAction *action : actions)
        action->setChecked(action == chosen);
    const QList<QPair<QAction *, QWidget *>> pages = {{m_ui->aBackground, m_ui->wBackground},
                                                      {m_ui->aReferencement, m_ui->wReferencement},
                                                      {m_ui->aProtection, m_ui->wProtection},
                                                      {m_ui->aMultilanguage, m_ui->wMultilanguage},
                                                      {m_ui->aAdvanced, m_ui->wAdvanced}};
    for (const auto &page : pages) {
        if (page.first == chosen)
            m_ui->stackedWidget->setCurrentWidget(page.second);
    }
}

void WebPagePropertiesDlg::checkboxTemplateChange(bool use)
{
    if (!m_standardBgWidget || !m_templateBgWidget)
        return;
    m_standardBgWidget->hide();
    m_templateBgWidget->hide();
    if (use) {
        m_templateBgWidget->show();
    } else {
        m_standardBgWidget->show();
        // Unticking drops the master from the edited copy at once, not at OK.
        m_bkProperties.setTemplateName(QString());
    }
}

LanguageDependantDataPage *WebPagePropertiesDlg::languageItem(const QString &code)
{
    // The cast is not checked at run time: it relies on the entries being of the class named here.
    // Both callers handle a null result.
    return static_cast<LanguageDependantDataPage *>(
        m_languageData.data(code, true, pageLanguageDataClass));
}

void WebPagePropertiesDlg::loadLanguageFields(const QString &code)
{
    const LanguageDependantDataPage *item = languageItem(code);
    m_ui->edit_web_title->setText(item ? item->webTitle() : QString());
    m_ui->edit_web_description->setText(item ? item->webDescription() : QString());
    m_ui->edit_web_keywords->setText(item ? item->webKeywords() : QString());
}

void WebPagePropertiesDlg::saveLanguageFields()
{
    // The combo box tells which language the fields belong to; the texts are trimmed on the way
    // into the list.
    LanguageDependantDataPage *item = languageItem(m_ui->combobox_lang->currentLanguage());
    if (!item)
        return;
    item->setWebTitle(m_ui->edit_web_title->text().trimmed());
    item->setWebDescription(m_ui->edit_web_description->text().trimmed());
    item->setWebKeywords(m_ui->edit_web_keywords->text().trimmed());
}

void WebPagePropertiesDlg::onLanguageChange(const QString &code)
{
    saveLanguageFields();
    loadLanguageFields(code);
}

void WebPagePropertiesDlg::checkboxEnabledMultilangage(bool on)
{
    m_ui->fLanguage->setVisible(on);
    m_multilanguage = on;
    // Saved before the code changes, while the combo box still names the language whose texts are
    // shown.
    saveLanguageFields();
    // Switching on shows the site's first language; switching off, or having no project, uses the
    // empty code of the language-independent data.
    const QString code
        = on && m_project ? m_project->multilanguageSettings().firstLanguage() : QString();
    loadLanguageFields(code);
    m_ui->combobox_lang->setCurrentLanguage(code);
    m_ui->widget_force_alternative_language->setVisible(on);
}

void WebPagePropertiesDlg::refuse(const QString &title, const QString &text)
{
    StylizedMessageBox::information(this, title, text, QString(), QString(), QDialogButtonBox::Ok,
                                    QDialogButtonBox::NoButton);
}

bool WebPagePropertiesDlg::publishedNameTaken(const QString &customName) const
{
    if (!m_project)
        return false;
    // Names are compared as published in the site's first language only.
    const QString mainLanguage = m_project->multilanguageSettings().firstLanguage();
    // The page as it would be published with the new name.
    WebPageData renamed(m_project, m_page->fileName());
    // The name is tried on a temporary page with the same file name, so the real page stays
    // unchanged if the name is refused.
    renamed.pageProperties().setCustomPageName(customName);
    const QString published = m_project->pageHtmlFileName(&renamed, mainLanguage, false);
    const QStringList names = m_project->pageNames(WebProject::Pages);
    for (const QString &name : names) {
        // The page itself is skipped, or its present published name could count as a clash with
        // its own new one.
        if (name == m_page->fileName())
            continue;
        const WebPageData *other = m_project->page(name, true);
        if (other
            && m_project->pageHtmlFileName(other, mainLanguage, false)
                       .compare(published, Qt::CaseInsensitive)
                   == 0)
            return true;
    }
    return false;
}

void WebPagePropertiesDlg::accept()
{
    // An unticked box stores an empty code, which clears an alternative language set earlier.
    const QString alternative = m_ui->groupBox_force_alternative_language->isChecked()
                                    ? m_ui->cb_alternative_language->currentData().toString()
                                    : QString();
    if (auto *item = static_cast<LanguageDependantDataPage *>(m_languageData.item(m_language)))
        item->setAlternativeLanguage(alternative);
    // These writes come before the checks, but they reach only the dialog's copy: a refusal loses
    // no text, and a later cancel leaves the caller's data alone.
    saveLanguageFields();

    if (m_customNameAllowed) {
        // The name is lower-cased in the properties even if it is refused afterwards. An empty
        // name passes and means no name of its own; "abc" with 3 characters is refused, "abcd"
        // passes.
        const QString name = m_bkProperties.customPageName().toLower();
        m_bkProperties.setCustomPageName(name);
        if (!name.isEmpty() && name.size() < shortestPageName) {
            refuse(QString(),
                   tr("Page name has %1-%2 characters")
                       .arg(QString::number(shortestPageName), QString::number(longestPageName)));
            m_ui->edit_page_name_0->setFocus();
            return;
        }
    }
    // A ticked box needs a master: the name is empty when nothing, or just a folder, was chosen in
    // the tree.
    if (m_ui->checkbox_use_template->isChecked() && !m_bkProperties.hasTemplate()) {
        refuse(windowTitle(), tr("you have to choose a template"));
        return;
    }
    // An unchanged name skips the search through the other pages, so a page can be edited further
    // under the name it came with.
    const QString name = m_bkProperties.customPageName();
    if (!name.isEmpty() && name != m_receivedBkProperties.customPageName()
        && publishedNameTaken(name)) {
        refuse(QString(), tr("Page name %1 already exists").arg(name));
        m_ui->edit_page_name_0->setFocus();
        return;
    }

    // From here on nothing can refuse. The two flags below are written into the page itself, so
    // they must stay after the last check; moved up, they would change the page even if the user
    // then cancelled.
    m_protectedPage = m_ui->checkbox_page_is_protected->isChecked();
    m_bkProperties.setHeadCode(m_ui->edit_head_code->toPlainText());
    m_page->setIgnoredBySitemap(m_ui->cb_ignore_page_by_sitemap->isChecked());
    m_page->setUnderConstruction(m_ui->cbUnderConstruction->isChecked());
    QDialog::accept();
}
