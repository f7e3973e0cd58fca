#pragma once

#include "editor/GroupTextStyleButtonWidget.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QObject>
#include <QPalette>
#include <QPointer>

class FontFamilyChooser;
class GroupTextStyleButtonWidget;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;
class QTextEdit;
class TextStyle;
class TlvxColor;
class WysiwygModuleGeneric;
class WysiwygScene;
class XmlMapping;

// Binds the widgets of one inspector sheet to fields of the working copies of the selected
// components. A widget shows the value all bound components share, or a neutral state when they
// differ; an edit is written into the field of every bound component and handed to the scene as
// one undo step: a property change carrying the working copies' dumps, or a geometry change.
class WysiwygPropertiesManager : public QObject
{
    Q_OBJECT

public:
    explicit WysiwygPropertiesManager(QObject *parent = nullptr);

    void setScene(WysiwygScene *scene);
    WysiwygScene *scene() const;
    void addModule(WysiwygModuleGeneric *module);
    // The registered modules that still exist, in registration order.
    QList<WysiwygModuleGeneric *> boundModules() const;
    void clearBindings();
    // Usable only while exactly one component is bound: enabled at the first registration since
    // the last clearBindings, disabled at every further one.
    void addSingleSelectionWidget(QWidget *widget);

    void addCheckBox(QCheckBox *widget, bool *value);
    void addGroupBox(QGroupBox *widget, bool *value);
    void addCheckButton(QAbstractButton *widget, bool *value);
    void addComboBox(QComboBox *widget, int *value);
    void addComboBoxString(QComboBox *widget, QString *value);
    void addLineEdit(QLineEdit *widget, QString *value);
    // A font family name; differing values leave the chooser showing what it showed.
    void addFontComboBox(FontFamilyChooser *widget, QString *value);
    void addSpinBox(QSpinBox *widget, int *value);
    // The field holds a decimal number as text.
    void addStringSpinBox(QSpinBox *widget, QString *value);
    void addTextEdit(QTextEdit *widget, QString *value);
    void addPlainTextEdit(QPlainTextEdit *widget, QString *value);
    // A widget with the slots setColor(QColor) and enableDynamicColorManagement(bool) and the
    // signal colorChanged(QColor).
    void addColorWidget(QWidget *widget, QColor *value);
    // The same widget, also following the theme: setDynamicColor(int,int,int) and the signal
    // colorChanged(int,QPalette::ColorRole,int).
    void addThemeColorWidget(QWidget *widget, TlvxColor *value);
    // Binds the bold, italic and underline flags of the style; its other fields stay.
    void addGroupTextStyle(GroupTextStyleButtonWidget *widget, TextStyle *value);
    // A widget with the slot setXmlValue(QString) and the signal valueXmlChanged(QString).
    void addXmlMappingWidget(QWidget *widget, XmlMapping *value);
    // A widget with the slot setValue(int) and the signal valueChanged(int).
    void addCustomValueWidget(QWidget *widget, int *value);

    // The field addresses bound to the sender of the running slot.
    QList<void *> boundValues() const;
    void repaintComponents();

    // True while a manager hands its change to the scene; the inspector then leaves the working
    // copies alone, as they already hold what the command applied.
    static bool isPushing();

public slots:
    // Hands the working copies to the scene as one step; a step made not mergeable stays apart
    // from the property changes before and after it.
    void notifyPropertyChanged(bool mergeable = true);

signals:
    void propertiesChanged();

protected slots:
    void onCheckStateChanged(int state);
    void onCheckQGroupBoxStateChanged(bool on);
    void onCheckButtonStateChanged(bool on);
    void onComboActivated(int index);
    void onComboActivatedString(int index);
    void onLineEditChanged(const QString &text);
    void onFontComboChanged(const QFont &font);
    void onSpinBoxChanged(int value);
    void onStringSpinBoxChanged(int value);
    void onTextEditChanged();
    void onPlainTextEditChanged();
    void onCustomValueChanged(const QColor &color);
    void onCustomValueChanged2(const QColor &color);
    void onCustomValueChanged2(int n, QPalette::ColorRole role, int alpha);
    void onGroupTextStyleChanged(GroupTextStyleButtonWidget::Style style);
    void onXmlMappingValueChanged(const QString &dump);
    void onCustomValueChanged(int value);

private:
    // Registers the entry; true when the widget had none yet (the caller connects it then).
    // differs is set when the value differs from a value already bound to the widget.
    template<typename T, typename Same>
    bool bind(QWidget *widget, T *value, Same same, bool *differs);
    template<typename T, typename Write> void writeAll(Write write);

    QPointer<WysiwygScene> m_scene;
    QMap<QWidget *, bool> m_singleSelectionWidgets;
    QMultiMap<QWidget *, void *> m_bindings;
    QList<QPointer<WysiwygModuleGeneric>> m_modules;
};
