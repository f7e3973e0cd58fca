#include "InspectorTestClasses.h"

#include "core/xml/XmlMappingRegistration.h"
#include "editor/GroupTextAlignmentButtonWidget.h"
#include "editor/GroupTextStyleButtonWidget.h"
#include "editor/InspectorGeometry.h"
#include "editor/PickerImageWidget.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygPropertiesManager.h"
#include "editor/WysiwygScene.h"
#include "project/ModuleRegistry.h"
#include "widgets/ColorControlPicker.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

QList<WysiwygInspectorSheet *> InspectorBoxModule::sheetChanges;

InspectorBoxData::InspectorBoxData()
{
    setSize(QSize(40, 40));
}

void InspectorBoxData::xmlSerializeData(XmlMappingContext *context)
{
    TlvxDataGeneric::xmlSerializeData(context);
    xmlMap(context, QStringLiteral("flag"), flag);
    xmlMap(context, QStringLiteral("group_flag"), groupFlag);
    xmlMap(context, QStringLiteral("button_flag"), buttonFlag);
    xmlMap(context, QStringLiteral("choice"), choice);
    xmlMap(context, QStringLiteral("choice_text"), choiceText);
    xmlMap(context, QStringLiteral("line"), line);
    xmlMap(context, QStringLiteral("number"), number);
    xmlMap(context, QStringLiteral("number_text"), numberText);
    xmlMap(context, QStringLiteral("note"), note);
    xmlMap(context, QStringLiteral("plain"), plain);
    xmlMap(context, QStringLiteral("color"), color);
    xmlMap(context, QStringLiteral("theme_color"), themeColor);
    xmlMap(context, QStringLiteral("picture"), picture);
    xmlMap(context, QStringLiteral("alignment"), alignment);
    xmlMap(context, QStringLiteral("text_style"), textStyle);
}

void InspectorBoxModule::paint(QPainter *painter)
{
    painter->fillRect(QRect(QPoint(0, 0), getData()->geometry().size()), Qt::gray);
}

QStringList InspectorBoxModule::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorTestSheet"), QStringLiteral("InspectorSingleSheet"),
            QStringLiteral("InspectorGeometry")};
}

void InspectorBoxModule::onCurrentSheetChanged(WysiwygInspectorSheet *sheet)
{
    sheetChanges.append(sheet);
}

QStringList InspectorPlainModule::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorTestSheet")};
}

QStringList InspectorPlainModule::secondarySheetNames() const
{
    return {QStringLiteral("InspectorTestSheet"), QStringLiteral("InspectorGeometry")};
}

InspectorTestSheet::InspectorTestSheet(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , checkBox(new QCheckBox(this))
    , groupBox(new QGroupBox(this))
    , checkButton(new QToolButton(this))
    , combo(new QComboBox(this))
    , comboString(new QComboBox(this))
    , lineEdit(new QLineEdit(this))
    , spinBox(new QSpinBox(this))
    , stringSpinBox(new QSpinBox(this))
    , textEdit(new QTextEdit(this))
    , plainTextEdit(new QPlainTextEdit(this))
    , colorPicker(new ColorControlPicker(this))
    , themeColorPicker(new ColorControlPicker(this))
    , imagePicker(new PickerImageWidget(this))
    , alignment(new GroupTextAlignmentButtonWidget(this))
    , textStyle(new GroupTextStyleButtonWidget(this))
{
    setWindowTitle(QStringLiteral("Test sheet"));
    groupBox->setCheckable(true);
    checkButton->setCheckable(true);
    for (int i = 1; i <= 3; ++i) {
        combo->addItem(QStringLiteral("Item %1").arg(i), i * 10);
        comboString->addItem(QStringLiteral("Item %1").arg(i), QStringLiteral("v%1").arg(i));
    }
    spinBox->setRange(0, 1000);
    stringSpinBox->setRange(0, 1000);
    auto *layout = new QVBoxLayout(this);
    for (QWidget *widget : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        layout->addWidget(widget);
}

void InspectorTestSheet::initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *)
{
    auto *box = static_cast<InspectorBoxData *>(data);
    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addCheckBox(checkBox, &box->flag);
    manager->addGroupBox(groupBox, &box->groupFlag);
    manager->addCheckButton(checkButton, &box->buttonFlag);
    manager->addComboBox(combo, &box->choice);
    manager->addComboBoxString(comboString, &box->choiceText);
    manager->addLineEdit(lineEdit, &box->line);
    manager->addSpinBox(spinBox, &box->number);
    manager->addStringSpinBox(stringSpinBox, &box->numberText);
    manager->addTextEdit(textEdit, &box->note);
    manager->addPlainTextEdit(plainTextEdit, &box->plain);
    manager->addColorWidget(colorPicker, &box->color);
    manager->addThemeColorWidget(themeColorPicker, &box->themeColor);
    manager->addXmlMappingWidget(imagePicker, &box->picture);
    manager->addCustomValueWidget(alignment, &box->alignment);
    manager->addGroupTextStyle(textStyle, &box->textStyle);
}

bool InspectorSingleSheet::handleKeySequence(const QKeySequence &sequence)
{
    return takesDelete && sequence == QKeySequence(QKeySequence::Delete);
}

void InspectorTestView::createInspectorSheets()
{
    addSheet(new InspectorTestSheet(inspector()));
    addSheet(new InspectorSingleSheet(inspector()));
    addSheet(new InspectorGeometry(inspector()));
}

void registerInspectorTestClasses()
{
    XmlMappingRegistration::add<InspectorBoxData>(QStringLiteral("TlvxDataInspectorBox"));
    XmlMappingRegistration::add<InspectorPlainData>(QStringLiteral("TlvxDataInspectorPlain"));
    ModuleRegistry::add<InspectorBoxModule>(QStringLiteral("TlvxDataInspectorBox"));
    ModuleRegistry::add<InspectorPlainModule>(QStringLiteral("TlvxDataInspectorPlain"));
}

WysiwygComponent *addInspectorBox(WysiwygScene &scene, const QString &className, const QPoint &pos,
                                  const QSize &size, int layer, int rot)
{
    InspectorBoxData data;
    data.geometry().setPos(pos);
    data.geometry().setSize(size);
    data.geometry().setLayer(layer);
    data.geometry().setRot(rot);
    const QString id = scene.createComponentFromDump(
        className, data.toXmlString(QStringLiteral("dump"), true), true, QString(), false);
    return scene.componentById(id);
}
