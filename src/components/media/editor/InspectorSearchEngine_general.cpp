/*
 * Binds the width of a search box's button to a list of fixed sizes and opens the indexation
 * settings dialog. The constructor builds the widgets first and then fills the list, while the
 * data is bound later, when a component is selected. The settings button is connected by its
 * object name rather than by an explicit connect call.
 */
#include "components/media/editor/InspectorSearchEngine_general.h"

#include "components/media/TlvxDataSearchEngine.h"
#include "components/media/editor/TlvxModuleSearchEngine.h"
#include "editor/WysiwygPropertiesManager.h"
#include "editor/WysiwygView.h"
#include "generation/sitefiles/UISearchSettings.h"
#include "widgets/GUI_WidgetUtils.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Keeps the form's texts in one translation context, separate from the class name that tr() would
// use.
QString searchEngineFormText(const char *text)
{
    return QCoreApplication::translate("inspect_searchengine_generalClass", text);
}

} // namespace

InspectorSearchEngine_general::InspectorSearchEngine_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    // Must come first: it creates the combo box and the button used by the lines below.
    buildForm();
    // Gives 19 entries, 20, 30 and so on up to 200, both ends included. Each one carries its
    // number as item data as well as text, so the value can be read without parsing the label.
    for (int size = 20; size <= 200; size += 10)
        cb_button_size->addItem(QString::number(size), size);
    GUI_WidgetUtils::setFontSize(pbSettings, 11, false);
}

void InspectorSearchEngine_general::buildForm()
{
    setObjectName(QStringLiteral("inspect_searchengine_generalClass"));
    resize(200, 226);
    setMaximumWidth(250);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(searchEngineFormText("inspect_searchengine_generalClass"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_3"));
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *group = new QGroupBox(searchEngineFormText("Search Button"), this);
    group->setObjectName(QStringLiteral("groupBox"));
    group->setFlat(true);
    auto *groupLayout = new QHBoxLayout(group);
    groupLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    groupLayout->setSpacing(10);
    groupLayout->setContentsMargins(10, 10, 10, 0);
    auto *sizeLabel = new QLabel(searchEngineFormText("Size"), group);
    sizeLabel->setObjectName(QStringLiteral("label_but_size"));
    groupLayout->addWidget(sizeLabel);
    cb_button_size = new QComboBox(group);
    cb_button_size->setObjectName(QStringLiteral("cb_button_size"));
    cb_button_size->setFixedWidth(82);
    groupLayout->addWidget(cb_button_size);
    layout->addWidget(group);

    layout->addSpacerItem(new QSpacerItem(20, 16, QSizePolicy::Minimum, QSizePolicy::Fixed));
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setObjectName(QStringLiteral("horizontalLayout"));
    buttonRow->setSpacing(10);
    buttonRow->setContentsMargins(0, 10, 0, 0);
    pbSettings = new QPushButton(searchEngineFormText("Indexation Settings"), this);
    pbSettings->setObjectName(QStringLiteral("pbSettings"));
    buttonRow->addWidget(pbSettings);
    buttonRow->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(buttonRow);
    layout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Connects on_pbSettings_clicked to the clicked signal of the child whose object name is
    // "pbSettings". It has to run after that child exists and is named; renaming the object or the
    // slot alone would break the link without a compile error.
    QMetaObject::connectSlotsByName(this);
}

void InspectorSearchEngine_general::initMapProperties(WysiwygDataGeneric *data,
                                                      WysiwygModuleGeneric *module)
{
    // The module and the data are checked separately, and the combo box is bound only when both
    // belong to a search box.
    if (!qobject_cast<TlvxModuleSearchEngine *>(module))
        return;
    if (auto *box = dynamic_cast<TlvxDataSearchEngine *>(data))
        propertiesManager()->addComboBox(cb_button_size, &box->buttonWidthField());
}

void InspectorSearchEngine_general::on_pbSettings_clicked()
{
    // The dialog lives on the stack and exec() blocks until it is closed, so it is destroyed when
    // the slot returns. Its result is not used here.
    UISearchSettings dialog(view());
    dialog.exec();
}
