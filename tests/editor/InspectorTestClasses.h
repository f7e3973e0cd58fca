#pragma once

#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygView.h"
#include "project/ImageResourceReference.h"
#include "project/TextStyle.h"
#include "project/TlvxDataGeneric.h"
#include "widgets/TlvxColor.h"

#include <QColor>

class ColorControlPicker;
class GroupTextAlignmentButtonWidget;
class GroupTextStyleButtonWidget;
class PickerImageWidget;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTextEdit;
class WysiwygComponent;
class WysiwygScene;

// A rotatable box whose data holds one field of every kind a sheet binds.
class InspectorBoxData : public TlvxDataGeneric
{
public:
    InspectorBoxData();
    QString className() const override { return QStringLiteral("TlvxDataInspectorBox"); }
    void xmlSerializeData(XmlMappingContext *context) override;

    bool flag = false;
    bool groupFlag = false;
    bool buttonFlag = false;
    int choice = 0;
    QString choiceText;
    QString line;
    int number = 0;
    QString numberText;
    QString note;
    QString plain;
    QColor color = Qt::red;
    TlvxColor themeColor;
    ImageResourceReference picture;
    int alignment = Qt::AlignLeft;
    TextStyle textStyle;
};

class InspectorPlainData : public InspectorBoxData
{
public:
    QString className() const override { return QStringLiteral("TlvxDataInspectorPlain"); }
};

class InspectorBoxModule : public WysiwygModuleGeneric
{
    Q_OBJECT

public:
    void paint(QPainter *painter) override;
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override { return QStringLiteral("Image properties"); }
    bool canRotate() const override { return true; }
    void onCurrentSheetChanged(WysiwygInspectorSheet *sheet) override;

    static QList<WysiwygInspectorSheet *> sheetChanges;
};

// A module of a kind that lists only the test sheet, turned off rotation.
class InspectorPlainModule : public InspectorBoxModule
{
    Q_OBJECT

public:
    QStringList inspectorSheetNames() const override;
    QString inspectorTitle() const override { return QStringLiteral("Plain properties"); }
    bool canRotate() const override { return false; }
    // While edited in place it also shows the geometry.
    QStringList secondarySheetNames() const override;
};

// Binds one field of every kind.
class InspectorTestSheet : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorTestSheet(QWidget *parent = nullptr);
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    QCheckBox *checkBox;
    QGroupBox *groupBox;
    QAbstractButton *checkButton;
    QComboBox *combo;
    QComboBox *comboString;
    QLineEdit *lineEdit;
    QSpinBox *spinBox;
    QSpinBox *stringSpinBox;
    QTextEdit *textEdit;
    QPlainTextEdit *plainTextEdit;
    ColorControlPicker *colorPicker;
    ColorControlPicker *themeColorPicker;
    PickerImageWidget *imagePicker;
    GroupTextAlignmentButtonWidget *alignment;
    GroupTextStyleButtonWidget *textStyle;
};

// Shown for one component only; takes Delete while asked to.
class InspectorSingleSheet : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    using WysiwygInspectorSheet::WysiwygInspectorSheet;
    bool acceptsMultipleSelection() const override { return false; }
    void initMapProperties(WysiwygDataGeneric *, WysiwygModuleGeneric *) override {}
    bool handleKeySequence(const QKeySequence &sequence) override;
    QString iconName() const override { return QStringLiteral("geometry.png"); }

    bool takesDelete = false;
};

// A view creating the test sheets, the geometry sheet last.
class InspectorTestView : public WysiwygView
{
    Q_OBJECT

public:
    using WysiwygView::WysiwygView;

protected:
    void createInspectorSheets() override;
};

void registerInspectorTestClasses();

// Builds a box of the class in the scene (no undo step) and returns its item.
WysiwygComponent *addInspectorBox(WysiwygScene &scene, const QString &className, const QPoint &pos,
                                  const QSize &size, int layer = -1, int rot = 0);
