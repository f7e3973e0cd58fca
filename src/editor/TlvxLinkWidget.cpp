/*
 * Builds and drives a form that edits one HyperLink, held in m_link. Choosing a type shows the
 * matching stacked page; each control's slot changes m_link and calls commitValue(), which
 * announces it as XML and as an object. setValue() goes the other way, through updateInterface(),
 * which writes m_link into the controls. The option bits decide which types and controls are
 * offered, and m_linksByType remembers the last announced link of each type. Choosing files,
 * naming frames and opening blog messages go through functions installed once for all widgets.
 */
#include "editor/TlvxLinkWidget.h"

#include "core/util/DebugWidget.h"
#include "editor/ComboBoxLanguages.h"
#include "editor/EditLinkJavascriptDialog.h"
#include "editor/InspectorResources.h"
#include "editor/ResourceKeyTree.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygScene.h"
#include "project/CustomSettings.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedButtonV2.h"
#include "widgets/StylizedGroupButton.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDomDocument>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <iterator>

namespace {

// Stacked pages in their order, and the link type each one shows.
enum LinkPage {
    // The values are used as indexes of stackedWidget, so this order must match the order of the
    // addWidget() calls in buildForm(): the card page is 0, the language page 7.
    CardPage,
    BlogPage,
    NoLinkPage,
    InternalPage,
    FilePage,
    ExternalPage,
    EmailPage,
    SwitchLanguagePage
};
// Indexed by link type: type 2 gives ExternalPage, stack index 5, and type 4 gives FilePage, index
// 4. A new link type needs an entry here, or showPageOfType() leaves the stack as it is.
constexpr int pageOfType[] = {NoLinkPage, InternalPage, ExternalPage, SwitchLanguagePage,
                              FilePage,   EmailPage,    CardPage,     BlogPage};

TlvxLinkWidget::FileChooser &installedFileChooser()
{
    // A static local is built at the first call, so a function can be installed however early the
    // program does it. Until then it is empty, which callers test before calling it. The next two
    // work alike.
    static TlvxLinkWidget::FileChooser chooser;
    return chooser;
}

TlvxLinkWidget::FrameNamer &installedFrameNamer()
{
    static TlvxLinkWidget::FrameNamer namer;
    return namer;
}

TlvxLinkWidget::BlogMessagesOpener &installedMessagesOpener()
{
    static TlvxLinkWidget::BlogMessagesOpener opener;
    return opener;
}

QString formText(const char *text)
{
    // The form's texts are looked up in this context, not in the class's own as with tr(). The
    // English text is the key, so a changed literal needs a changed translation entry.
    return QCoreApplication::translate("tlvx_link_widgetClass", text);
}

QLabel *formLabel(const char *name, const char *text, QWidget *parent)
{
    auto *label = new QLabel(formText(text), parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    return label;
}

QLineEdit *formLineEdit(const char *name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    QFont font = edit->font();
    font.setPixelSize(11);
    edit->setFont(font);
    return edit;
}

QWidget *formPage(const char *name, QWidget *parent)
{
    auto *page = new QWidget(parent);
    page->setObjectName(QLatin1String(name));
    // The layout attaches itself to the page. Callers cast page->layout() back to QVBoxLayout to
    // add stretches, so its type must stay the same.
    new QVBoxLayout(page);
    return page;
}

// A page with a label above a line edit.
QWidget *lineEditPage(const char *name, const char *labelName, const char *text,
                      const char *editName, QLineEdit *&edit, QWidget *parent)
{
    QWidget *page = formPage(name, parent);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    layout->addWidget(formLabel(labelName, text, page));
    // Handed back through the reference parameter, which lets buildForm() fill a member while it
    // receives the page.
    edit = formLineEdit(editName, page);
    layout->addWidget(edit);
    layout->addStretch();
    return page;
}

QFont groupTitleFont(QFont font)
{
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

// The anchor names of the page's anchor components, in page order.
QStringList anchorNames(WebPageData *page)
{
    QStringList names;
    for (XmlMapping *component : page->components()) {
        if (!component || component->className() != QLatin1String("TlvxDataAnchor"))
            continue;
        QDomDocument dump;
        // The name is read from the component's XML rather than from the component itself; one
        // whose dump does not parse is skipped.
        if (!dump.setContent(component->toXmlString(QStringLiteral("dump"), false)))
            continue;
        const QDomElement name = dump.documentElement()
                                     .elementsByTagName(QStringLiteral("anchor_name"))
                                     .item(0)
                                     .toElement();
        names.append(name.attribute(QStringLiteral("val")));
    }
    return names;
}

// The program's main window's answer, found by class name; false without a main window.
bool mainWindowPageSaved()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->inherits("MainWindow"))
            continue;
        // The call goes by method name, so isPageSaved must be known to the meta-object system. If
        // the call fails, saved keeps its false.
        bool saved = false;
        QMetaObject::invokeMethod(widget, "isPageSaved", Qt::DirectConnection,
                                  Q_RETURN_ARG(bool, saved));
        return saved;
    }
    return false;
}

} // namespace

TlvxLinkWidget::TlvxLinkWidget(QWidget *parent, int options, WysiwygInspector *hostInspector)
    : QWidget(parent)
    , m_options(options)
    , m_hostInspector(hostInspector)
{
    // Comes first, because everything below connects or configures the controls it creates.
    buildForm();
    edit_blog_id->setMaxLength(20);
    // The validator restrains typing to letters, digits, underscore, hyphen and dot. Text set by
    // code is not held to it, but is still cut to 20 characters.
    edit_blog_id->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9_\\-\\.]+")), edit_blog_id));

    // activated() fires for the user's choice and not for setCurrentIndex(), so updateInterface()
    // can select entries without coming back here. The line edits below use textChanged(), which
    // fires in both cases; onTypeLinkChanged() allows for that.
    connect(cb_type_link, &QComboBox::activated, this,
            qOverload<int>(&TlvxLinkWidget::onTypeLinkChanged));
    connect(edit_internet_url, &QLineEdit::textChanged, this,
            &TlvxLinkWidget::onInternetUrlChanged);
    connect(edit_blog_id, &QLineEdit::textChanged, this, &TlvxLinkWidget::onBlogIdChanged);
    connect(edit_email, &QLineEdit::textChanged, this, &TlvxLinkWidget::onEmailChanged);
    connect(cb_language, &ComboBoxLanguages::langChanged, this,
            &TlvxLinkWidget::onTargetLanguageChange);
    connect(LangContext, &ComboBoxLanguages::langChanged, this,
            &TlvxLinkWidget::onLangPageContextChange);
    connect(cb_link_target, &QComboBox::activated, this, &TlvxLinkWidget::onLinkTargetChanged);
    connect(cb_link_target_location, &QComboBox::activated, this,
            &TlvxLinkWidget::onLinkTargetLocationChanged);
    connect(bt_edit_js, &StylizedButtonV2::clicked, this, &TlvxLinkWidget::onEditJS);
    // Either tree is null when no factory is registered for it, so each use of them is guarded.
    if (m_pagesTree) {
        connect(m_pagesTree, &ResourceKeyTree::keyChosen, this, &TlvxLinkWidget::onPageViewChanged);
        connect(m_pagesTree, &ResourceKeyTree::sig_keyDoubleClic, this,
                &TlvxLinkWidget::sig_keyDoubleClic);
    }
    if (m_filesTree) {
        connect(m_filesTree, &ResourceKeyTree::keyChosen, this,
                &TlvxLinkWidget::onFilesViewChanged);
        connect(m_filesTree, &ResourceKeyTree::sig_keyDoubleClic, this,
                &TlvxLinkWidget::sig_keyDoubleClic);
    }
    connect(m_addFileButton, &StylizedButton::clicked, this, &TlvxLinkWidget::onAddResourceFiles);
    m_emptyLinkTimer = new QTimer(this);
    m_emptyLinkTimer->setObjectName(QStringLiteral("emptyLinkTimer"));
    m_emptyLinkTimer->setSingleShot(true);
    m_emptyLinkTimer->setInterval(1000);
    // Runs one second after setValue() received an undefined link that the options forbid. The
    // link is tested again because another value may have arrived meanwhile; if not, the first
    // offered type is chosen.
    connect(m_emptyLinkTimer, &QTimer::timeout, this, [this] {
        if (!m_link.isDefined())
            onTypeLinkChanged();
    });
    // The member is already set by the initializer; this call also applies the inspector's effect
    // on dragging in the file tree.
    setHostInspector(hostInspector);
    // Connects on_bt_manage_messages_clicked() to the child named bt_manage_messages. It must run
    // after buildForm(), and renaming either the slot or the object breaks the link silently, at
    // run time.
    QMetaObject::connectSlotsByName(this);
}

void TlvxLinkWidget::buildForm()
{
    InspectorResources::ensureLoaded();
    setObjectName(QStringLiteral("tlvx_link_widgetClass"));
    resize(214, 475);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *typeRow = new QHBoxLayout;
    cb_type_link = new QComboBox(this);
    cb_type_link->setObjectName(QStringLiteral("cb_type_link"));
    cb_type_link->setFocusPolicy(Qt::NoFocus);
    bt_edit_js = new StylizedButtonV2(this);
    bt_edit_js->setObjectName(QStringLiteral("bt_edit_js"));
    typeRow->addStretch();
    typeRow->addWidget(cb_type_link);
    typeRow->addStretch();
    typeRow->addWidget(bt_edit_js);
    layout->addLayout(typeRow);

    lInformations
        = formLabel("lInformations", "Choose a link type\n(by default no link is applyied)", this);
    lInformations->setAlignment(Qt::AlignCenter);
    layout->addWidget(lInformations);

    gb_link_destination = new QGroupBox(formText("Link destination"), this);
    gb_link_destination->setObjectName(QStringLiteral("gb_link_destination"));
    gb_link_destination->setFlat(true);
    gb_link_destination->setFont(groupTitleFont(gb_link_destination->font()));
    auto *destination = new QGridLayout(gb_link_destination);
    destination->setSpacing(10);
    destination->setContentsMargins(10, 10, 10, 10);
    destination->addWidget(formLabel("label", "Target", gb_link_destination), 0, 0);
    cb_link_target = new QComboBox(gb_link_destination);
    cb_link_target->setObjectName(QStringLiteral("cb_link_target"));
    cb_link_target->setFocusPolicy(Qt::NoFocus);
    destination->addWidget(cb_link_target, 0, 1);
    cb_link_target_location = new QComboBox(gb_link_destination);
    cb_link_target_location->setObjectName(QStringLiteral("cb_link_target_location"));
    cb_link_target_location->setFocusPolicy(Qt::NoFocus);
    destination->addWidget(cb_link_target_location, 1, 1);
    // updateInterface() shows the group again for link types with a target, provided
    // DestinationOption is set.
    gb_link_destination->hide();
    layout->addWidget(gb_link_destination);

    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    stackedWidget->setFrameShape(QFrame::NoFrame);

    QWidget *card = formPage("page_link_to_card", stackedWidget);
    card->layout()->addWidget(
        formLabel("label_5", "You can create a link in order to open market card", card));
    label_link_to_market_card_about_special_char = formLabel(
        "label_link_to_market_card_about_special_char",
        "Character '%' in button text will be turn into number of articles in card", card);
    label_link_to_market_card_about_special_char->hide();
    card->layout()->addWidget(label_link_to_market_card_about_special_char);
    static_cast<QVBoxLayout *>(card->layout())->addStretch();
    stackedWidget->addWidget(card);
    stackedWidget->addWidget(buildBlogPage());
    stackedWidget->addWidget(formPage("page_no_link", stackedWidget));
    stackedWidget->addWidget(buildPagePage());
    stackedWidget->addWidget(buildFilePage());

    stackedWidget->addWidget(lineEditPage("page_external_link", "label_2",
                                          "Type below an internet url", "edit_internet_url",
                                          edit_internet_url, stackedWidget));
    stackedWidget->addWidget(lineEditPage("page_email_link", "label_3",
                                          "Type below an email adress", "edit_email", edit_email,
                                          stackedWidget));

    QWidget *language = formPage("page_switch_lang", stackedWidget);
    language->layout()->addWidget(formLabel("label_4", "Switch to language", language));
    cb_language = new ComboBoxLanguages(language);
    cb_language->setObjectName(QStringLiteral("cb_language"));
    cb_language->setFixedWidth(200);
    language->layout()->addWidget(cb_language);
    static_cast<QVBoxLayout *>(language->layout())->addStretch();
    stackedWidget->addWidget(language);

    // A starting page; showPageOfType() replaces it once a link or a type is chosen.
    stackedWidget->setCurrentIndex(BlogPage);
    layout->addWidget(stackedWidget, 1);
}

QWidget *TlvxLinkWidget::buildBlogPage()
{
    QWidget *blog = formPage("page_link_to_blog", stackedWidget);
    auto *layout = static_cast<QVBoxLayout *>(blog->layout());
    layout->addWidget(formLabel(
        "label_7", "Character '%' in button text will be turn into number of comments in blog",
        blog));

    auto *messages = new QGroupBox(formText("Blog messages"), blog);
    messages->setObjectName(QStringLiteral("groupBox_4"));
    auto *messagesLayout = new QVBoxLayout(messages);
    bt_manage_messages = new QPushButton(formText("Messages management"), messages);
    // The slot for this button is found through this name, so the two must change together.
    bt_manage_messages->setObjectName(QStringLiteral("bt_manage_messages"));
    messagesLayout->addWidget(bt_manage_messages);
    cb_has_email = new QCheckBox(formText("Display email"), messages);
    cb_has_email->setObjectName(QStringLiteral("cb_has_email"));
    messagesLayout->addWidget(cb_has_email);
    layout->addWidget(messages);

    auto *blogId = new QGroupBox(formText("Blog id"), blog);
    blogId->setObjectName(QStringLiteral("groupBox_2"));
    blogId->setFlat(true);
    auto *blogIdLayout = new QVBoxLayout(blogId);
    blogIdLayout->addWidget(formLabel("label_6", "Description blog ID", blogId));
    // A blog link keeps its id as its URL: updateInterface() writes the URL here, and each edit
    // writes it back.
    edit_blog_id = formLineEdit("edit_blog_id", blogId);
    blogIdLayout->addWidget(edit_blog_id);
    layout->addWidget(blogId);
    layout->addStretch();
    return blog;
}

QWidget *TlvxLinkWidget::buildPagePage()
{
    QWidget *page = formPage("page_internal_link", stackedWidget);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    auto *linkRow = new QHBoxLayout;
    linkRow->addWidget(formLabel("label_10", "Link:", page));
    label_selected_link = formLabel("label_selected_link", "", page);
    QFont bold = label_selected_link->font();
    bold.setBold(true);
    label_selected_link->setFont(bold);
    linkRow->addWidget(label_selected_link, 1);
    layout->addLayout(linkRow);
    // Without a registered factory the page keeps just the label and the language box, and a page
    // can then not be picked here.
    m_pagesTree = ResourceKeyTree::create(ResourceKeyTree::pagesTreeName(), page);
    if (m_pagesTree) {
        QTreeWidget *view = m_pagesTree->view();
        view->setObjectName(QStringLiteral("page_view"));
        view->setRootIsDecorated(false);
        view->header()->hide();
        layout->addWidget(view, 1);
    }
    // The chosen language goes into the same target language field of the link that a language
    // switch link uses.
    LangContext = new ComboBoxLanguages(page);
    LangContext->setObjectName(QStringLiteral("LangContext"));
    layout->addWidget(LangContext);
    return page;
}

QWidget *TlvxLinkWidget::buildFilePage()
{
    QWidget *page = formPage("page_filelink", stackedWidget);
    auto *layout = static_cast<QVBoxLayout *>(page->layout());
    auto *group = new StylizedGroupButton(page);
    group->setObjectName(QStringLiteral("gb_button_internal_file"));
    group->setMinimumSize(40, 20);
    m_addFileButton = new StylizedButton(group);
    m_addFileButton->setSkinFolder(QStringLiteral(":/styled_button-new"));
    m_addFileButton->setEngravedIcon(QPixmap(QStringLiteral(":/normal_mac_icones/add.png")));
    group->addButton(m_addFileButton);
    layout->addWidget(group, 0, Qt::AlignLeft);
    m_filesTree = ResourceKeyTree::create(ResourceKeyTree::filesTreeName(), page);
    if (m_filesTree) {
        QTreeWidget *view = m_filesTree->view();
        view->setObjectName(QStringLiteral("files_view"));
        view->setRootIsDecorated(false);
        view->header()->hide();
        // The columns from 1 to 3 are hidden, so that the narrow form is left to column 0.
        for (int column = 1; column <= 3; ++column)
            view->setColumnHidden(column, true);
        m_filesTree->setRemovalAllowed(false);
        layout->addWidget(view, 1);
    }
    return page;
}

void TlvxLinkWidget::setFileChooser(const FileChooser &chooser)
{
    // The function is shared by all link widgets, and a later call replaces it for those already
    // open too.
    installedFileChooser() = chooser;
}

QString TlvxLinkWidget::chooseFile(QWidget *parent, const QString &title, const QString &current,
                                   const QStringList &filters)
{
    const FileChooser &chooser = installedFileChooser();
    // Without an installed chooser the result is an empty key, which onAddResourceFiles() handles
    // just like a choice that gave no file.
    return chooser ? chooser(parent, title, current, filters) : QString();
}

void TlvxLinkWidget::setFrameNamer(const FrameNamer &namer)
{
    installedFrameNamer() = namer;
}

void TlvxLinkWidget::setBlogMessagesOpener(const BlogMessagesOpener &opener)
{
    installedMessagesOpener() = opener;
}

void TlvxLinkWidget::setFrameScene(WysiwygScene *scene)
{
    // Used for frame names when there is no host inspector. The target list is not refilled here;
    // the next updateInterface() picks the scene up.
    m_frameScene = scene;
}

void TlvxLinkWidget::setHostInspector(WysiwygInspector *inspector)
{
    m_hostInspector = inspector;
    // Files can be dragged out of the tree only while no inspector hosts the widget.
    if (m_filesTree)
        m_filesTree->setDragAllowed(!inspector);
}

void TlvxLinkWidget::setMarketCardNoteVisible(bool visible)
{
    label_link_to_market_card_about_special_char->setVisible(visible);
}

void TlvxLinkWidget::fillLinkTypes()
{
    // setValue() compares the options with this copy to decide whether the lists need refilling.
    m_lastOptions = m_options;
    if (m_filesTree)
        m_filesTree->setPageSaved(mainWindowPageSaved());
    WebProject *project = WebProject::currentProject();
    // The languages, pages and files all come from the open project, so without one the lists stay
    // as they were.
    if (!project)
        return;

    // Each refill with an open project hides the note again, so a caller that wants it shown must
    // ask for it after the refill.
    setMarketCardNoteVisible(false);
    cb_type_link->clear();
    bt_edit_js->setVisible(!(m_options & NoScriptOption));
    // Without the empty entry, index 0 is a real link type, which is what the timer's call of
    // onTypeLinkChanged() selects.
    if (m_options & NoEmptyLinkOption)
        lInformations->hide();
    else
        cb_type_link->addItem(tr("No link"), int(HyperLink::NoLink));
    const bool multilanguage = project->multilanguageSettings().isMultilanguage();
    // Each entry needs its option bit and its own condition. The type number is stored as item
    // data, because positions vary: with just the page and email options, the list is "No link",
    // "Internal page link", "email link", so email sits at index 2. QT_TR_NOOP marks the texts for
    // extraction, and tr() translates them when they are added.
    const struct
    {
        int option;
        const char *text;
        int type;
        bool offered;
    } entries[] = {
        {PageLinkOption, QT_TR_NOOP("Internal page link"), HyperLink::InternalPageLink, true},
        {FileLinkOption, QT_TR_NOOP("Internal file link"), HyperLink::InternalFileLink, true},
        {WebLinkOption, QT_TR_NOOP("WWW link"), HyperLink::WebLink, true},
        {EmailLinkOption, QT_TR_NOOP("email link"), HyperLink::EmailLink, true},
        {LanguageSwitchOption, QT_TR_NOOP("Switch language link"), HyperLink::LanguageSwitchLink,
         multilanguage},
        {MarketCardOption, QT_TR_NOOP("Link to market card"), HyperLink::MarketCardLink, true},
        {BlogOption, QT_TR_NOOP("Link to blog"), HyperLink::BlogLink, true},
    };
    for (const auto &entry : entries) {
        if ((m_options & entry.option) && entry.offered)
            cb_type_link->addItem(tr(entry.text), entry.type);
    }

    // A refill forgets the links remembered for each type. Every blank link gets its own type, so
    // that restoring it in onTypeLinkChanged() yields a link of the chosen type.
    for (int type = 0; type < int(m_linksByType.size()); ++type) {
        m_linksByType[type] = HyperLink();
        m_linksByType[type].setLinkType(type);
    }
    // Opening 0 is the current window and 1 a new one, as in fillLinkTargets(). Following
    // pageOfType, page, language and email links start in the current window, web and file links
    // in a new one.
    for (int type : {1, 3, 5})
        m_linksByType[type].setOpening(0);
    for (int type : {2, 4})
        m_linksByType[type].setOpening(1);

    cb_language->updateVisibility();
    cb_language->fill(false);
    const QStringList languages = project->multilanguageSettings().languages();
    // A language switch link so has a language from the start and can be announced as soon as its
    // type is chosen.
    if (!languages.isEmpty())
        m_linksByType[HyperLink::LanguageSwitchLink].setTargetLanguage(languages.first());
    LangContext->fill(true);
    LangContext->updateVisibility();

    if (m_pagesTree)
        m_pagesTree->reload();
    if (m_filesTree)
        m_filesTree->reload();
}

void TlvxLinkWidget::setValue(const HyperLink &link)
{
    // Must precede updateInterface(), which looks the link's type up in the list filled here and
    // selects rows in the trees reloaded here.
    if (m_options != m_lastOptions)
        fillLinkTypes();
    showPageOfType(link.type());
    // updateInterface() reads m_link, not the argument. It may also announce the link: if a web,
    // email or blog link puts a new text into its line edit, textChanged() leads to commitValue().
    m_link = link;
    updateInterface();
    // Only a link still undefined by then is replaced: a later value stays.
    if (!link.isDefined() && (m_options & NoEmptyLinkOption))
        m_emptyLinkTimer->start();
}

void TlvxLinkWidget::setXmlValue(const QString &data)
{
    if (data.isEmpty())
        return;
    HyperLink link;
    // The element name must be the one commitValue() writes. Empty or unreadable XML leaves the
    // current value untouched.
    if (link.fromXmlString(data, QStringLiteral("dump")))
        setValue(link);
}

void TlvxLinkWidget::updateInterface()
{
    // The target list is rebuilt first, because the frames may have changed and the selection
    // further down searches it.
    fillLinkTargets();
    // Entries are found by type rather than by position. A type the options do not offer leaves
    // the selection alone.
    const int typeIndex = cb_type_link->findData(m_link.type());
    if (typeIndex >= 0)
        cb_type_link->setCurrentIndex(typeIndex);

    // Everything that depends on the type is hidden or deselected first, and the switch below
    // brings back what this type uses. Otherwise the target boxes or a tree row of the previous
    // link would remain.
    gb_link_destination->hide();
    cb_link_target->hide();
    cb_link_target_location->hide();
    if (m_pagesTree)
        m_pagesTree->setCurrentKey(QString());
    if (m_filesTree)
        m_filesTree->setCurrentKey(QString());
    lInformations->setVisible(m_link.type() == HyperLink::NoLink);

    const bool destination = m_options & DestinationOption;
    // Page links alone pass true, as an anchor is a place inside a page of the site. Without
    // DestinationOption nothing is shown, and the selections after the switch are skipped too.
    const auto showTarget = [&](bool withAnchor) {
        if (!destination)
            return;
        gb_link_destination->show();
        cb_link_target->show();
        cb_link_target_location->setVisible(withAnchor);
    };
    const QString url = m_link.getUrl();
    switch (m_link.type()) {
    case HyperLink::InternalPageLink:
        showTarget(true);
        // The anchors of the linked page must be listed before the link's own anchor is searched
        // below.
        fillAnchors(url);
        if (m_pagesTree)
            m_pagesTree->setCurrentKey(url);
        updateSelectedLinkLabel();
        LangContext->setCurrentLanguage(m_link.targetLanguage());
        break;
    case HyperLink::WebLink:
        showTarget(false);
        edit_internet_url->setText(url);
        edit_internet_url->setFocus();
        break;
    case HyperLink::LanguageSwitchLink:
        showTarget(false);
        cb_language->setCurrentLanguage(m_link.targetLanguage());
        break;
    case HyperLink::InternalFileLink:
        showTarget(false);
        if (m_filesTree)
            m_filesTree->setCurrentKey(url);
        break;
    case HyperLink::EmailLink:
        edit_email->setText(url);
        edit_email->setFocus();
        break;
    case HyperLink::MarketCardLink:
    case HyperLink::BlogLink:
        edit_blog_id->setText(url);
        edit_blog_id->setFocus();
        break;
    default:
        break;
    }

    // isHidden() tells whether the box itself was hidden. isVisible() would be false for as long
    // as the whole form is not on screen yet, and the selection would be skipped.
    if (!cb_link_target->isHidden()) {
        int target = -1;
        // A frame target is also stored with opening 1, so the frame name is tried first. With
        // opening 1 and frame "news", the entry "#news" is selected; if the page has no such
        // frame, the search for "1" selects "New window".
        if (m_link.opening() == 1)
            target = cb_link_target->findData(m_link.frameTarget());
        if (target < 0)
            target = cb_link_target->findData(QString::number(m_link.opening()));
        if (target >= 0)
            cb_link_target->setCurrentIndex(target);
    }
    if (!cb_link_target_location->isHidden()) {
        // An empty anchor matches "Top", whose data is an empty string. An anchor that is not in
        // the list leaves the first entry selected.
        const int anchor = cb_link_target_location->findData(m_link.anchor());
        if (anchor >= 0)
            cb_link_target_location->setCurrentIndex(anchor);
    }
    // The button's look tells whether the link carries a script, without opening the script
    // dialog.
    bt_edit_js->setTheme(m_link.jsOnClick().isEmpty()
                             ? QStringLiteral(":/link-dialog/js-button-invalid")
                             : QStringLiteral(":/link-dialog/js-button-valid"));
}

void TlvxLinkWidget::commitValue()
{
    const int type = m_link.type();
    // These types mean nothing without an address, so an unfinished one is not announced and the
    // receivers keep the last complete link. The other types are announced even with an empty URL.
    if ((type == HyperLink::InternalPageLink || type == HyperLink::InternalFileLink
         || type == HyperLink::EmailLink)
        && m_link.getUrl().isEmpty())
        return;
    // A type read from a page file may lie outside the kept entries: it is announced only.
    if (type >= 0 && type < int(m_linksByType.size()))
        m_linksByType[type] = m_link;
    // Lets onTypeLinkChanged() see whether a link was announced while it was filling the form.
    ++m_commits;
    emit valueXmlChanged(m_link.toXmlString(QStringLiteral("dump"), true));
    emit valueChanged(m_link);
}

void TlvxLinkWidget::showPageOfType(int type)
{
    // A type outside the table, such as one read from a page file, leaves the current page
    // showing.
    if (type >= 0 && type < int(std::size(pageOfType)))
        stackedWidget->setCurrentIndex(pageOfType[type]);
}

void TlvxLinkWidget::fillLinkTargets()
{
    cb_link_target->clear();
    // The data of the two window entries is the link's opening value as text, while frames carry
    // their name. onLinkTargetChanged() tells them apart by that.
    cb_link_target->addItem(tr("New window"), QStringLiteral("1"));
    cb_link_target->addItem(tr("current window"), QStringLiteral("0"));
    const FrameNamer &namer = installedFrameNamer();
    // The host inspector's scene takes precedence; the scene given by setFrameScene() serves when
    // there is no inspector.
    const WysiwygScene *scene = m_hostInspector ? m_hostInspector->scene() : m_frameScene.data();
    if (namer && scene) {
        const QList<WysiwygComponent *> items = scene->allComponents();
        for (const WysiwygComponent *item : items) {
            // Elements from the template are left out, and an empty name from the namer marks a
            // component that is not offered as a target.
            const QString name = item->isTemplateElement() ? QString() : namer(item->getData());
            if (!name.isEmpty())
                cb_link_target->addItem(QStringLiteral("#%1").arg(name), name);
        }
    }
    const QSignalBlocker blocker(cb_link_target);
    // Selects the plain window entry for now; updateInterface() later prefers a matching frame.
    const int index = cb_link_target->findData(QString::number(m_link.opening()));
    if (index >= 0)
        cb_link_target->setCurrentIndex(index);
}

void TlvxLinkWidget::fillAnchors(const QString &pageKey)
{
    // The list runs from "Top" through the page's own anchors and those of its template to
    // "Bottom". With "prices" on the page and "menu" on the template it reads Top, #prices, #menu,
    // Bottom. Without a project it holds "Top" alone, and an unknown page key gives just Top and
    // Bottom.
    cb_link_target_location->clear();
    cb_link_target_location->addItem(tr("Top"), QString());
    WebProject *project = WebProject::currentProject();
    if (!project)
        return;
    if (WebPageData *page = project->page(pageKey)) {
        QStringList names = anchorNames(page);
        if (page->hasTemplate()) {
            if (WebPageData *pageTemplate = page->templatePage())
                names += anchorNames(pageTemplate);
        }
        for (const QString &name : std::as_const(names))
            cb_link_target_location->addItem(QStringLiteral("#%1").arg(name), name);
    }
    cb_link_target_location->addItem(tr("Bottom"), QStringLiteral("bottom"));
}

void TlvxLinkWidget::updateSelectedLinkLabel()
{
    if (m_link.getUrl().isEmpty()) {
        label_selected_link->setText(QLatin1Char('*') + tr("None link") + QLatin1Char('*'));
        // Cleared as well, or the label would keep the tooltip of the link shown before.
        label_selected_link->setToolTip(QString());
        return;
    }
    WebProject *project = WebProject::currentProject();
    label_selected_link->setText(m_link.description(project, true));
    label_selected_link->setToolTip(m_link.description(project, false));
}

void TlvxLinkWidget::onTypeLinkChanged()
{
    // Chooses the first offered type, as if the user had picked it; the timer for forbidden empty
    // links uses this.
    onTypeLinkChanged(0);
}

void TlvxLinkWidget::onTypeLinkChanged(int index)
{
    // The index counts the offered entries, so the type comes from the item data. An index outside
    // the list yields 0, the type of the page without a link.
    const int type = cb_type_link->itemData(index).toInt();
    lInformations->setVisible(type == HyperLink::NoLink);
    // The script belongs to the link whatever its type, so it is saved before m_link is replaced
    // and put back afterwards.
    const QString script = m_link.jsOnClick();
    // Brings back what was last announced for this type: going from a web link to an email link
    // and back restores the web address. For page and file links the switch below empties the URL
    // again.
    if (type >= 0 && type < int(m_linksByType.size()))
        m_link = m_linksByType[type];
    m_link.setJsOnClick(script);
    showPageOfType(type);

    bool commit = true;
    switch (type) {
    case HyperLink::NoLink:
        m_link.setUrl(QString());
        m_link.setLinkType(HyperLink::NoLink);
        break;
    case HyperLink::InternalPageLink:
    case HyperLink::InternalFileLink:
        // The target has to be picked in the tree, so nothing is announced until
        // onPageViewChanged() or onFilesViewChanged() receives a key.
        m_link.setUrl(QString());
        m_link.setLinkType(type);
        commit = false;
        break;
    case HyperLink::WebLink:
        // A new link starts with an example address for the user to overwrite. The comparison is
        // for exactly these two options, not a test of bits: one more option set gives the web
        // example.
        if (m_link.getUrl().isEmpty())
            m_link.setUrl(m_options == (FileLinkOption | WebLinkOption)
                              ? CustomSettings::instance()->exampleFileAddress()
                              : CustomSettings::instance()->exampleWebAddress());
        break;
    case HyperLink::EmailLink:
        // Without this address commitValue() would refuse the email link.
        if (m_link.getUrl().isEmpty())
            m_link.setUrl(CustomSettings::instance()->exampleEmailAddress());
        break;
    case HyperLink::BlogLink:
        if (m_link.getUrl().isEmpty())
            m_link.setUrl(m_defaultBlogId);
        break;
    case HyperLink::LanguageSwitchLink:
    case HyperLink::MarketCardLink:
        break;
    default:
        commit = false;
        break;
    }
    // If the example address differs from the text in the line edit, updateInterface() triggers
    // textChanged() and the count rises, say from 5 to 6: the link is already announced. If the
    // text was the same, no signal comes, the count stays at 5 and the link is announced below.
    const int commitsBefore = m_commits;
    updateInterface();
    // Filling a line edit may have announced the link already.
    if (commit && m_commits == commitsBefore)
        commitValue();
}

void TlvxLinkWidget::setUrlFromText(const QString &text)
{
    // Reached by typing and by setText() alike, so each keystroke announces the link. Emptying the
    // email field is the exception: commitValue() holds such a link back, and the last address
    // stays with the receivers.
    m_link.setUrl(text);
    commitValue();
}

void TlvxLinkWidget::onInternetUrlChanged(const QString &text)
{
    setUrlFromText(text);
}

void TlvxLinkWidget::onBlogIdChanged(const QString &text)
{
    setUrlFromText(text);
}

void TlvxLinkWidget::onEmailChanged(const QString &text)
{
    setUrlFromText(text);
}

void TlvxLinkWidget::onTargetLanguageChange(const QString &code)
{
    // A language switch link needs no URL, so the choice is announced at once.
    m_link.setTargetLanguage(code);
    commitValue();
}

void TlvxLinkWidget::onLangPageContextChange(const QString &code)
{
    m_link.setTargetLanguage(code);
    updateSelectedLinkLabel();
    // Before a page is chosen the language is just kept in m_link, and it goes out with the page
    // picked next.
    if (!m_link.getUrl().isEmpty())
        commitValue();
}

void TlvxLinkWidget::onLinkTargetChanged(int index)
{
    const QString data = cb_link_target->itemData(index).toString();
    if (data.isEmpty())
        return;
    // Choosing a window also clears the frame name, because updateInterface() would otherwise
    // select the old frame again for opening 1. Choosing "#news" stores frame "news" with opening
    // 1; choosing "current window" stores opening 0 and no frame.
    if (data == QLatin1String("0") || data == QLatin1String("1")) {
        m_link.setOpening(data.toInt());
        m_link.setFrameTarget(QString());
    } else {
        m_link.setFrameTarget(data);
        m_link.setOpening(1);
    }
    commitValue();
}

void TlvxLinkWidget::onLinkTargetLocationChanged(int index)
{
    // "Top" stores an empty anchor and "Bottom" the word "bottom"; other entries store the name
    // without its #.
    m_link.setAnchor(cb_link_target_location->itemData(index).toString());
    commitValue();
}

void TlvxLinkWidget::onEditJS()
{
    // The dialog gets m_link by pointer, and nothing is copied back here. After acceptance the
    // form is refreshed, including the script button's look, and the link announced; after a
    // cancel neither happens.
    EditLinkJavascriptDialog dialog(window(), &m_link);
    if (dialog.exec() != QDialog::Accepted)
        return;
    updateInterface();
    commitValue();
}

void TlvxLinkWidget::onJsOnClickChanged(const QString &text)
{
    // Runs of white space, line breaks included, become single spaces, so a script typed on
    // several lines is stored as one line.
    m_link.setJsOnClick(text.simplified().trimmed());
    commitValue();
}

void TlvxLinkWidget::onPageViewChanged(const QString &key)
{
    // A row can become current while another link type is being edited; without this test its key
    // would replace, for example, a web address.
    if (m_link.type() != HyperLink::InternalPageLink)
        return;
    fillAnchors(key);
    m_link.setUrl(key);
    // Follows setUrl(), since the label describes the URL held in m_link.
    updateSelectedLinkLabel();
    commitValue();
}

void TlvxLinkWidget::onFilesViewChanged(const QString &key)
{
    // The same guard as for pages: a file key is accepted only while a file link is being edited.
    if (m_link.type() != HyperLink::InternalFileLink)
        return;
    m_link.setUrl(key);
    qWarning("typeOpening = OPEN_IN_POPUP %s", m_link.opening() == 1 ? "true" : "false");
    commitValue();
}

void TlvxLinkWidget::onAddResourceFiles()
{
    QWidget *dialogParent = m_hostInspector ? m_hostInspector->parentWidget() : nullptr;
    const QString key = chooseFile(dialogParent, QString(), QString(), m_fileFilters);
    // The chooser may have changed the site's files, so the host and the tree are refreshed
    // whatever it returned, and before setValue() looks for the key among the rows.
    if (m_hostInspector)
        m_hostInspector->refreshSheets();
    if (m_filesTree)
        m_filesTree->reload();
    // Without a chosen file the present link stays. setValue() selects its row again, as the
    // reload rebuilt the tree.
    if (key.isEmpty()) {
        setValue(m_link);
        commitValue();
        return;
    }
    // A link that is already a file link keeps its other settings, such as the way it opens; from
    // any other type the file link remembered last is the base.
    HyperLink link = m_link.type() == HyperLink::InternalFileLink
                         ? m_link
                         : m_linksByType[HyperLink::InternalFileLink];
    link.setUrl(key);
    link.setLinkType(HyperLink::InternalFileLink);
    // Switches the type list, the stacked page and the tree to the new file before the link is
    // announced.
    setValue(link);
    commitValue();
}

void TlvxLinkWidget::on_bt_manage_messages_clicked()
{
    // The blog id comes from a page file: encoded, it cannot add parameters to the address.
    const QByteArray id = QUrl::toPercentEncoding(m_link.getUrl());
    // Does nothing until an opener is installed. With the id "a&b=1" it receives
    // "list_id=a%26b%3D1", a single parameter.
    if (const BlogMessagesOpener &opener = installedMessagesOpener())
        opener(QStringLiteral("list_id=%1").arg(QString::fromLatin1(id)));
}
