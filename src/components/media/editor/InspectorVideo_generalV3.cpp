/*
 * Edits the older video component, which holds either pasted online code or a Flash Video file
 * with playing options and player variables. The constructor builds one page for each kind, and
 * the type list switches between them through onChangeTypeVideo. initMapProperties binds the
 * widgets to the video's source through the properties manager. The variables editor works outside
 * the manager, so its change signal is forwarded to it by hand.
 */
#include "components/media/editor/InspectorVideo_generalV3.h"

#include "components/media/TlvxDataVideo.h"
#include "components/media/editor/TlvxModuleVideoV3.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/UIFlashVariablesEditor.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygPropertiesManager.h"
#include "widgets/HTMLSyntaxHighlighter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Uses the translation context of the form, which differs from the class name; tr() further down
// searches under InspectorVideo_generalV3 instead. A text moved from one call to the other would
// lose its translation.
QString formText(const char *text)
{
    return QCoreApplication::translate("inspect_video_generalClassV3", text);
}

const QString playerDocumentation
    = QStringLiteral("https://flv-player.net/players/maxi/documentation/");

} // namespace

InspectorVideo_generalV3::InspectorVideo_generalV3(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("inspect_video_generalClassV3"));
    resize(240, 510);
    setStyleSheet(QStringLiteral("*{font-size:11px}"));
    setWindowTitle(formText("inspect_video_generalClassV3"));
    auto *verticalLayout_5 = new QVBoxLayout(this);
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));

    cb_type_video = new QComboBox(this);
    cb_type_video->setObjectName(QStringLiteral("cb_type_video"));
    verticalLayout_5->addWidget(cb_type_video);
    stackedWidget = new QStackedWidget(this);
    stackedWidget->setObjectName(QStringLiteral("stackedWidget"));
    verticalLayout_5->addWidget(stackedWidget);

    // Created without a parent because the stack takes it over in addWidget below; the tabs are
    // likewise taken over by addTab.
    page_video_flv = new QWidget();
    page_video_flv->setObjectName(QStringLiteral("page_video_flv"));
    auto *verticalLayout_2 = new QVBoxLayout(page_video_flv);
    auto *tabWidget = new QTabWidget(page_video_flv);
    tabWidget->setObjectName(QStringLiteral("tabWidget"));
    auto *tab = new QWidget();
    tab->setObjectName(QStringLiteral("tab"));
    auto *verticalLayout = new QVBoxLayout(tab);
    // Null when the parent is not a WysiwygInspector; the link widget is built with that null host
    // and given it again below.
    auto *host = qobject_cast<WysiwygInspector *>(parent);
    link_widget = new TlvxLinkWidget(tab, 9, host);
    link_widget->setObjectName(QStringLiteral("link_widget"));
    verticalLayout->addWidget(link_widget);
    auto *widget = new QWidget(tab);
    widget->setObjectName(QStringLiteral("widget"));
    auto *gridLayout_4 = new QGridLayout(widget);
    option_play_at_startup = new QCheckBox(formText("Play at startup"), widget);
    option_play_at_startup->setObjectName(QStringLiteral("option_play_at_startup"));
    gridLayout_4->addWidget(option_play_at_startup, 0, 0, 1, 2);
    option_loop_play = new QCheckBox(formText("Loop play"), widget);
    option_loop_play->setObjectName(QStringLiteral("option_loop_play"));
    gridLayout_4->addWidget(option_loop_play, 1, 0, 1, 2);
    auto *label = new QLabel(formText("Default volume"), widget);
    label->setObjectName(QStringLiteral("label"));
    gridLayout_4->addWidget(label, 2, 0);
    cb_default_volume = new QComboBox(widget);
    cb_default_volume->setObjectName(QStringLiteral("cb_default_volume"));
    gridLayout_4->addWidget(cb_default_volume, 2, 1);
    cb_fullscreen = new QCheckBox(formText("Permit fullscreen mode"), widget);
    cb_fullscreen->setObjectName(QStringLiteral("cb_fullscreen"));
    gridLayout_4->addWidget(cb_fullscreen, 3, 0, 1, 2);
    verticalLayout->addWidget(widget);
    verticalLayout->addStretch();
    tabWidget->addTab(tab, formText("General"));
    auto *tab_2 = new QWidget();
    tab_2->setObjectName(QStringLiteral("tab_2"));
    auto *gridLayout_3 = new QGridLayout(tab_2);
    fveVarsEditor = new UIFlashVariablesEditor(tab_2, false);
    fveVarsEditor->setObjectName(QStringLiteral("fveVarsEditor"));
    gridLayout_3->addWidget(fveVarsEditor, 0, 0);
    tabWidget->addTab(tab_2, formText("Customization"));
    tabWidget->setCurrentIndex(0);
    verticalLayout_2->addWidget(tabWidget);
    auto *label_2 = new QLabel(
        formText("Flash technology becomes obsolete in many operating system.\nWe can not "
                 "guarantee proper operation with Internet Explorer, especially with versions "
                 "lower than 9 or 64 bits."),
        page_video_flv);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setStyleSheet(QStringLiteral("*{color:red;}"));
    label_2->setWordWrap(true);
    verticalLayout_2->addWidget(label_2);
    // The Flash page becomes index 0 of the stack and the online page index 1, the reverse of the
    // type list, where online is 0 and Flash is 1. Pages must therefore be chosen by widget, never
    // by passing the list's index on.
    stackedWidget->addWidget(page_video_flv);

    page_video_online = new QWidget();
    page_video_online->setObjectName(QStringLiteral("page_video_online"));
    auto *verticalLayout_4 = new QVBoxLayout(page_video_online);
    auto *label_6 = new QLabel(formText("Paste below the code of your video"), page_video_online);
    label_6->setObjectName(QStringLiteral("label_6"));
    verticalLayout_4->addWidget(label_6);
    edit_online_code = new QPlainTextEdit(page_video_online);
    edit_online_code->setObjectName(QStringLiteral("edit_online_code"));
    verticalLayout_4->addWidget(edit_online_code);
    stackedWidget->addWidget(page_video_online);
    stackedWidget->setCurrentIndex(0);

    HTMLSyntaxHighlighter::attachTo(QStringLiteral("html"), edit_online_code);
    link_widget->setFileFilters({QStringLiteral("*.flv")});
    link_widget->setOptions(TlvxLinkWidget::FileLinkOption | TlvxLinkWidget::WebLinkOption);
    link_widget->setHostInspector(host);
    // Gives 21 entries from 0 to 100 in steps of 5; the text for 45 is "45%", while its data is
    // the integer 45.
    for (int volume = 0; volume <= 100; volume += 5)
        cb_default_volume->addItem(QStringLiteral("%1%").arg(volume), volume);
    // Here each item's data equals its position, 0 for online and 1 for Flash. initMapProperties
    // relies on this when it passes the stored type to onChangeTypeVideo as an index, so a new or
    // moved entry must keep the two equal.
    cb_type_video->addItem(tr("Online video"), 0);
    cb_type_video->addItem(tr("Flash video"), 1);
    // The inner arg() fills %1 with the address and %2 with the translated word in one call,
    // giving a link in rich text.
    fveVarsEditor->setLabelText(
        tr("You can use video parameters") + QStringLiteral("<br />\n")
        + QStringLiteral("<a href=\"%1\" style=\"text-decoration: underline; "
                         "color:#7fbaed;\">%2</a>")
              .arg(playerDocumentation, tr("Documentation")));
    // Connected after the items are added: the first addItem makes entry 0 current, and that
    // change does not reach the slot. The page is matched to the type in initMapProperties.
    connect(cb_type_video, &QComboBox::currentIndexChanged, this,
            &InspectorVideo_generalV3::onChangeTypeVideo);
    // The manager is the context object, so it must already exist here, and the connection ends
    // when it is destroyed. The lambda drops whatever the signal carries and only reports that
    // something changed.
    connect(fveVarsEditor, &UIFlashVariablesEditor::notifyPropertyChanged, propertiesManager(),
            [this] { propertiesManager()->notifyPropertyChanged(); });
}

void InspectorVideo_generalV3::onChangeTypeVideo(int index)
{
    // Any other index, such as the -1 of a list with no current entry, leaves the page as it is.
    if (index == 0)
        stackedWidget->setCurrentWidget(page_video_online);
    else if (index == 1)
        stackedWidget->setCurrentWidget(page_video_flv);
}

void InspectorVideo_generalV3::initMapProperties(WysiwygDataGeneric *data,
                                                 WysiwygModuleGeneric *module)
{
    // Done before the type checks, so the link types are refilled even when the component is of
    // another kind and the method returns early.
    link_widget->fillLinkTypes();
    auto *video = dynamic_cast<TlvxDataVideo *>(data);
    if (!video || !dynamic_cast<TlvxModuleVideoV3 *>(module))
        return;
    // Must stay a reference: the manager receives addresses of fields inside the component's
    // source, and a copy would take the edits with it when this method ends.
    VideoSourceV3 &source = video->source();
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addComboBox(cb_type_video, &source.type);
    // Called directly because currentIndexChanged fires only on a real change. With a stored type
    // of 0 and the list already on entry 0 there is no signal, and the stack would stay on the
    // Flash page that the constructor selected.
    onChangeTypeVideo(source.type);
    manager->addPlainTextEdit(edit_online_code, &source.online_code);
    manager->addXmlMappingWidget(link_widget, &source.file);
    manager->addCheckBox(option_play_at_startup, &source.option_autoplay);
    manager->addCheckBox(option_loop_play, &source.option_loop);
    manager->addComboBox(cb_default_volume, &source.default_volume);
    fveVarsEditor->setDefaultVariables(TlvxModuleVideoV3::flvPlayerParameters());
    // Passes a pointer to the component's own variables, so the editor changes them without the
    // manager taking part; this is why the constructor forwards its notification.
    fveVarsEditor->setVariables(&video->flashVariables());
    manager->addCheckBox(cb_fullscreen, &video->fullscreenField());
}
