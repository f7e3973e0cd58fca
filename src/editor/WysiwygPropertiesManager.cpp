/*
 * Ties inspector widgets to fields in the working copies of the selected modules and turns a
 * user's edit into a scene change. The first field bound to a widget connects its change signal;
 * later fields are compared with those already bound. On an edit the slot finds the widget through
 * sender(), writes the value to all fields bound to it and calls notifyPropertyChanged, which
 * compares each working copy with the live data and pushes a property or a geometry change.
 * Modules have to be registered with addModule, or edits to their copies are not handed over.
 */
#include "editor/WysiwygPropertiesManager.h"

#include "editor/FontFamilyChooser.h"

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygModuleGeneric.h"
#include "editor/WysiwygScene.h"
#include "editor/WysiwygView.h"
#include "project/TextStyle.h"
#include "project/WysiwygDataGeneric.h"
#include "widgets/TlvxColor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTextEdit>

namespace {

// Shared by all managers. A counter rather than a flag, so that the end of a nested push does not
// make isPushing() false while the outer one still runs.
int pushDepth = 0;

// Calls a member of a widget by name, as the widget classes bound here are not known to the
// manager; a widget lacking it is logged.
template<typename... Args> void invokeByName(QWidget *widget, const char *name, Args... args)
{
    // The direct connection runs the member before this returns, so a call made inside display()
    // still falls within its signal block. The argument types have to match the member's
    // signature.
    if (!QMetaObject::invokeMethod(widget, name, Qt::DirectConnection, args...))
        qWarning("WysiwygPropertiesManager: no \"%s\" in %s", name,
                 widget->metaObject()->className());
}

QString dumpOf(const XmlMapping &value)
{
    // Stands in for a comparison operator: two values count as equal when their dumps are the same
    // text.
    return value.toXmlString(QStringLiteral("dump"), true);
}

template<typename T> bool equalValues(const T &a, const T &b)
{
    return a == b;
}

// Shows a value with the widget's signals blocked, so that nothing is written back.
template<typename Show> void display(QWidget *widget, Show show)
{
    widget->blockSignals(true);
    show();
    widget->blockSignals(false);
}

} // namespace

WysiwygPropertiesManager::WysiwygPropertiesManager(QObject *parent)
    : QObject(parent)
{}

bool WysiwygPropertiesManager::isPushing()
{
    return pushDepth > 0;
}

void WysiwygPropertiesManager::addModule(WysiwygModuleGeneric *module)
{
    // Duplicates are not filtered, so a module added twice would also be compared and pushed
    // twice.
    m_modules.append(module);
}

QList<WysiwygModuleGeneric *> WysiwygPropertiesManager::boundModules() const
{
    QList<WysiwygModuleGeneric *> modules;
    for (const QPointer<WysiwygModuleGeneric> &module : m_modules) {
        // The QPointer turns null when its module is destroyed, so callers get just the modules
        // that still exist.
        if (module)
            modules.append(module);
    }
    return modules;
}

void WysiwygPropertiesManager::clearBindings()
{
    // The widgets to disconnect are known from the bindings, so this comes before the clearing. A
    // connection left behind would be doubled by the next bind, which finds no earlier field and
    // connects again, and each edit would then be handed over twice.
    const QList<QWidget *> widgets = m_bindings.uniqueKeys();
    for (QWidget *widget : widgets)
        QObject::disconnect(widget, nullptr, this, nullptr);
    m_bindings.clear();
    m_modules.clear();
    m_singleSelectionWidgets.clear();
}

void WysiwygPropertiesManager::addSingleSelectionWidget(QWidget *widget)
{
    // The first call for a widget enables it, and a further call, made for a second component,
    // finds it listed and disables it. It therefore stays enabled only if it was added once since
    // the last clearBindings().
    widget->setEnabled(!m_singleSelectionWidgets.contains(widget));
    m_singleSelectionWidgets.insert(widget, true);
}

template<typename T, typename Same>
bool WysiwygPropertiesManager::bind(QWidget *widget, T *value, Same same, bool *differs)
{
    // The fields are stored untyped, so all fields of one widget must have the same type T, and
    // the widget's slot must write that type. The new value is compared with every earlier one:
    // binding 10, 10 and 12 in turn gives differs as false, false and true. The last call thus
    // decides what the widget shows. True is returned for the first field only, which makes the
    // callers connect once.
    const QList<void *> bound = m_bindings.values(widget);
    *differs = false;
    for (void *other : bound) {
        if (!same(*static_cast<T *>(other), *value))
            *differs = true;
    }
    m_bindings.insert(widget, value);
    return bound.isEmpty();
}

template<typename T, typename Write> void WysiwygPropertiesManager::writeAll(Write write)
{
    const QList<void *> values = boundValues();
    for (void *value : values)
        write(*static_cast<T *>(value));
}

QList<void *> WysiwygPropertiesManager::boundValues() const
{
    // sender() is set only while a slot of this object runs from a signal. Called in another way,
    // the list is empty and writeAll changes nothing.
    auto *widget = qobject_cast<QWidget *>(sender());
    if (!widget)
        return {};
    return m_bindings.values(widget);
}

// ---------------------------------------------------------------------------------------------
// Binding

void WysiwygPropertiesManager::addCheckBox(QCheckBox *widget, bool *value)
{
    bool differs;
    if (bind(widget, value, equalValues<bool>, &differs))
        connect(widget, &QCheckBox::stateChanged, this,
                &WysiwygPropertiesManager::onCheckStateChanged);
    display(widget, [&] {
        // The third state stands for differing values and is offered only then, so a user cannot
        // step into it when all values agree.
        widget->setTristate(differs);
        widget->setCheckState(differs ? Qt::PartiallyChecked
                                      : (*value ? Qt::Checked : Qt::Unchecked));
    });
}

void WysiwygPropertiesManager::addGroupBox(QGroupBox *widget, bool *value)
{
    bool differs;
    if (bind(widget, value, equalValues<bool>, &differs))
        connect(widget, &QGroupBox::toggled, this,
                &WysiwygPropertiesManager::onCheckQGroupBoxStateChanged);
    // A group box has no third state, so differing values appear as unchecked and the next click
    // switches all of them on.
    display(widget, [&] { widget->setChecked(!differs && *value); });
}

void WysiwygPropertiesManager::addCheckButton(QAbstractButton *widget, bool *value)
{
    bool differs;
    if (bind(widget, value, equalValues<bool>, &differs))
        connect(widget, &QAbstractButton::toggled, this,
                &WysiwygPropertiesManager::onCheckButtonStateChanged);
    display(widget, [&] { widget->setChecked(!differs && *value); });
}

void WysiwygPropertiesManager::addComboBox(QComboBox *widget, int *value)
{
    bool differs;
    // activated is emitted for a choice by the user and not for setCurrentIndex, and also when the
    // current entry is picked again.
    if (bind(widget, value, equalValues<int>, &differs))
        connect(widget, &QComboBox::activated, this, &WysiwygPropertiesManager::onComboActivated);
    display(widget, [&] {
        // Entries are found by their item data, not by position. With entries holding 0, 5 and 9,
        // the value 5 selects index 1, while 7 is not found and leaves the box as it was.
        // Differing values select no entry.
        const int index = differs ? -1 : widget->findData(QVariant(*value));
        if (differs || index != -1)
            widget->setCurrentIndex(index);
    });
}

void WysiwygPropertiesManager::addComboBoxString(QComboBox *widget, QString *value)
{
    bool differs;
    if (bind(widget, value, equalValues<QString>, &differs))
        connect(widget, &QComboBox::activated, this,
                &WysiwygPropertiesManager::onComboActivatedString);
    display(widget, [&] {
        const int index = differs ? -1 : widget->findData(QVariant(*value));
        if (differs || index != -1)
            widget->setCurrentIndex(index);
    });
}

void WysiwygPropertiesManager::addLineEdit(QLineEdit *widget, QString *value)
{
    bool differs;
    if (bind(widget, value, equalValues<QString>, &differs))
        connect(widget, &QLineEdit::textChanged, this,
                &WysiwygPropertiesManager::onLineEditChanged);
    // Differing texts appear as an empty line; the fields keep their own texts until the user
    // types, and then all receive the same one.
    display(widget, [&] { widget->setText(differs ? QString() : *value); });
}

void WysiwygPropertiesManager::addFontComboBox(FontFamilyChooser *widget, QString *value)
{
    bool differs;
    if (bind(widget, value, equalValues<QString>, &differs))
        connect(widget, &FontFamilyChooser::currentFontChanged, this,
                &WysiwygPropertiesManager::onFontComboChanged);
    if (!differs)
        display(widget, [&] { widget->setCurrentFont(QFont(*value)); });
}

void WysiwygPropertiesManager::addSpinBox(QSpinBox *widget, int *value)
{
    bool differs;
    if (bind(widget, value, equalValues<int>, &differs))
        connect(widget, &QSpinBox::valueChanged, this, &WysiwygPropertiesManager::onSpinBoxChanged);
    // clear() blanks the number without touching the fields, so differing values survive until the
    // user enters a new one.
    display(widget, [&] {
        if (differs)
            widget->clear();
        else
            widget->setValue(*value);
    });
}

void WysiwygPropertiesManager::addStringSpinBox(QSpinBox *widget, QString *value)
{
    bool differs;
    if (bind(widget, value, equalValues<QString>, &differs))
        connect(widget, &QSpinBox::valueChanged, this,
                &WysiwygPropertiesManager::onStringSpinBoxChanged);
    display(widget, [&] {
        // Text that is not a whole decimal number, such as "12px", converts to 0. With the signals
        // blocked the field keeps its text until the box is edited.
        if (differs)
            widget->clear();
        else
            widget->setValue(value->toInt(nullptr, 10));
    });
}

void WysiwygPropertiesManager::addTextEdit(QTextEdit *widget, QString *value)
{
    bool differs;
    if (bind(widget, value, equalValues<QString>, &differs))
        connect(widget, &QTextEdit::textChanged, this,
                &WysiwygPropertiesManager::onTextEditChanged);
    display(widget, [&] {
        if (differs) {
            widget->setPlainText(QString());
        } else if (value->contains(QLatin1String("<meta name=\"qrichtext"))) {
            // Qt rich text is shown as its plain text: the user edits plain text.
            widget->setHtml(*value);
            // setHtml has the document parse the markup, and setting its plain text again drops
            // the formatting. The stored value stays rich text until the first edit, which
            // replaces it with plain text.
            widget->setPlainText(widget->document()->toPlainText());
        } else {
            widget->setPlainText(*value);
        }
    });
}

void WysiwygPropertiesManager::addPlainTextEdit(QPlainTextEdit *widget, QString *value)
{
    bool differs;
    if (bind(widget, value, equalValues<QString>, &differs))
        connect(widget, &QPlainTextEdit::textChanged, this,
                &WysiwygPropertiesManager::onPlainTextEditChanged);
    display(widget, [&] { widget->setPlainText(differs ? QString() : *value); });
}

void WysiwygPropertiesManager::addColorWidget(QWidget *widget, QColor *value)
{
    bool differs;
    // The widget is known only as a QWidget, so the signal is looked up by its text at run time; a
    // widget without colorChanged(QColor) would show its colour but never write one back.
    if (bind(widget, value, equalValues<QColor>, &differs))
        connect(widget, SIGNAL(colorChanged(QColor)), this, SLOT(onCustomValueChanged(QColor)));
    display(widget, [&] {
        // A QColor field cannot hold a reference to a theme colour, so that choice is switched
        // off. An invalid colour stands for differing values.
        invokeByName(widget, "enableDynamicColorManagement", Q_ARG(bool, false));
        invokeByName(widget, "setColor", Q_ARG(QColor, differs ? QColor() : *value));
    });
}

void WysiwygPropertiesManager::addThemeColorWidget(QWidget *widget, TlvxColor *value)
{
    bool differs;
    if (bind(widget, value, equalValues<TlvxColor>, &differs)) {
        // The two signals keep a fixed colour and a theme reference apart, and each leads to its
        // own overload of the slot, so the field stores the form the user picked.
        connect(widget, SIGNAL(colorChanged(QColor)), this, SLOT(onCustomValueChanged2(QColor)));
        connect(widget, SIGNAL(colorChanged(int, QPalette::ColorRole, int)), this,
                SLOT(onCustomValueChanged2(int, QPalette::ColorRole, int)));
    }
    display(widget, [&] {
        if (differs) {
            invokeByName(widget, "enableDynamicColorManagement", Q_ARG(bool, false));
            invokeByName(widget, "setColor", Q_ARG(QColor, QColor()));
            return;
        }
        invokeByName(widget, "enableDynamicColorManagement", Q_ARG(bool, true));
        // A theme colour is passed on as index, role and alpha instead of its present QColor, so
        // the widget keeps the reference.
        if (value->isDynamic()) {
            invokeByName(widget, "setDynamicColor", Q_ARG(int, value->themeIndex()),
                         Q_ARG(int, value->colorRole()), Q_ARG(int, value->alphaPercent()));
            widget->update();
        } else {
            invokeByName(widget, "setColor", Q_ARG(QColor, value->toQColor()));
        }
    });
}

void WysiwygPropertiesManager::addGroupTextStyle(GroupTextStyleButtonWidget *widget,
                                                 TextStyle *value)
{
    bool differs;
    // The whole dump is compared, so two bold styles that differ elsewhere in it count as
    // differing too, and no button is shown as set.
    const auto sameDump = [](const TextStyle &a, const TextStyle &b) {
        return dumpOf(a) == dumpOf(b);
    };
    if (bind(widget, value, sameDump, &differs))
        connect(widget, &GroupTextStyleButtonWidget::styleChanged, this,
                &WysiwygPropertiesManager::onGroupTextStyleChanged);
    GroupTextStyleButtonWidget::Style style;
    if (!differs) {
        style.setFlag(GroupTextStyleButtonWidget::Bold, value->isBold());
        style.setFlag(GroupTextStyleButtonWidget::Italic, value->isItalic());
        style.setFlag(GroupTextStyleButtonWidget::Underline, value->isUnderlined());
    }
    display(widget, [&] { widget->setStyle(style); });
}

void WysiwygPropertiesManager::addXmlMappingWidget(QWidget *widget, XmlMapping *value)
{
    bool differs;
    const auto sameDump = [](const XmlMapping &a, const XmlMapping &b) {
        return dumpOf(a) == dumpOf(b);
    };
    // The address is stored as that of an XmlMapping and read back as one. The conversion from a
    // derived class has already taken place at the call, which is what makes the later untyped
    // cast valid.
    if (bind(widget, value, sameDump, &differs))
        connect(widget, SIGNAL(valueXmlChanged(QString)), this,
                SLOT(onXmlMappingValueChanged(QString)));
    display(widget, [&] {
        invokeByName(widget, "setXmlValue", Q_ARG(QString, differs ? QString() : dumpOf(*value)));
    });
}

void WysiwygPropertiesManager::addCustomValueWidget(QWidget *widget, int *value)
{
    bool differs;
    if (bind(widget, value, equalValues<int>, &differs))
        connect(widget, SIGNAL(valueChanged(int)), this, SLOT(onCustomValueChanged(int)));
    // Differing values get no value at all: any integer would be taken for a common one.
    if (!differs)
        display(widget, [&] { invokeByName(widget, "setValue", Q_ARG(int, *value)); });
}

// ---------------------------------------------------------------------------------------------
// Writing an edit

void WysiwygPropertiesManager::onCheckStateChanged(int state)
{
    // The partial state has no bool to match it, so a click that lands on it writes nothing and
    // pushes nothing.
    if (!qobject_cast<QCheckBox *>(sender()) || state == Qt::PartiallyChecked)
        return;
    writeAll<bool>([&](bool &value) { value = state != Qt::Unchecked; });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onCheckQGroupBoxStateChanged(bool on)
{
    if (!qobject_cast<QGroupBox *>(sender()))
        return;
    writeAll<bool>([&](bool &value) { value = on; });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onCheckButtonStateChanged(bool on)
{
    if (!qobject_cast<QAbstractButton *>(sender()))
        return;
    writeAll<bool>([&](bool &value) { value = on; });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onComboActivated(int index)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    // The value comes from the entry's data, as in the lookup when binding; an entry without data
    // would give 0.
    const int data = combo->itemData(index, Qt::UserRole).toInt();
    writeAll<int>([&](int &value) { value = data; });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onComboActivatedString(int index)
{
    auto *combo = qobject_cast<QComboBox *>(sender());
    if (!combo)
        return;
    const QString data = combo->itemData(index, Qt::UserRole).toString();
    writeAll<QString>([&](QString &value) { value = data; });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onFontComboChanged(const QFont &font)
{
    if (!qobject_cast<FontFamilyChooser *>(sender()))
        return;
    // Only the family name is kept; size, weight and other attributes of the chosen font are
    // dropped.
    writeAll<QString>([&](QString &value) { value = font.family(); });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onLineEditChanged(const QString &text)
{
    if (!qobject_cast<QLineEdit *>(sender()))
        return;
    // textChanged comes with every keystroke, so each one writes to the fields and hands over a
    // change.
    writeAll<QString>([&](QString &value) { value = text; });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onSpinBoxChanged(int number)
{
    // A setValue on a bound box ends up here as well unless its signals are blocked, and then
    // counts as an edit of every bound component.
    if (!qobject_cast<QSpinBox *>(sender()))
        return;
    writeAll<int>([&](int &value) { value = number; });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onStringSpinBoxChanged(int number)
{
    if (!qobject_cast<QSpinBox *>(sender()))
        return;
    // Writes the plain decimal form, so an edit also normalises text such as "007" to "7" or
    // whatever number was entered.
    writeAll<QString>([&](QString &value) { value = QString::number(number, 10); });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onTextEditChanged()
{
    auto *edit = qobject_cast<QTextEdit *>(sender());
    if (!edit)
        return;
    // The signal carries no text, so it is read from the document, once for all fields.
    const QString text = edit->document()->toPlainText();
    writeAll<QString>([&](QString &value) { value = text; });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onPlainTextEditChanged()
{
    auto *edit = qobject_cast<QPlainTextEdit *>(sender());
    if (!edit)
        return;
    const QString text = edit->document()->toPlainText();
    writeAll<QString>([&](QString &value) { value = text; });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onCustomValueChanged(const QColor &color)
{
    if (!qobject_cast<QWidget *>(sender()))
        return;
    writeAll<QColor>([&](QColor &value) { value = color; });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onCustomValueChanged2(const QColor &color)
{
    if (!qobject_cast<QWidget *>(sender()))
        return;
    writeAll<TlvxColor>([&](TlvxColor &value) { value.setColor(color); });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onCustomValueChanged2(int n, QPalette::ColorRole role, int alpha)
{
    if (!qobject_cast<QWidget *>(sender()))
        return;
    // Stores the reference to the theme, not a fixed colour, and so keeps the field dynamic when
    // the user picks a theme entry.
    writeAll<TlvxColor>([&](TlvxColor &value) { value.setDynamicColor(n, role, alpha); });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onGroupTextStyleChanged(GroupTextStyleButtonWidget::Style style)
{
    if (!qobject_cast<QWidget *>(sender()))
        return;
    // All three attributes are written each time, whichever button was pressed. A style holding
    // just Italic therefore also removes bold and underline from every bound text style, while
    // their other attributes stay.
    writeAll<TextStyle>([&](TextStyle &value) {
        value.setBold(style.testFlag(GroupTextStyleButtonWidget::Bold));
        value.setItalic(style.testFlag(GroupTextStyleButtonWidget::Italic));
        value.setUnderline(style.testFlag(GroupTextStyleButtonWidget::Underline));
    });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onXmlMappingValueChanged(const QString &dump)
{
    if (!qobject_cast<QWidget *>(sender()))
        return;
    // The root name has to be the one dumpOf() writes, as the widget exchanges the same kind of
    // dump in both directions.
    writeAll<XmlMapping>(
        [&](XmlMapping &value) { value.fromXmlString(dump, QStringLiteral("dump")); });
    notifyPropertyChanged();
}

void WysiwygPropertiesManager::onCustomValueChanged(int number)
{
    if (!qobject_cast<QWidget *>(sender()))
        return;
    writeAll<int>([&](int &value) { value = number; });
    notifyPropertyChanged();
}

// ---------------------------------------------------------------------------------------------
// Handing the change to the scene

void WysiwygPropertiesManager::notifyPropertyChanged(bool mergeable)
{
    // The edit is already in the working copies here; the live data still holds the old state.
    // Differences of all bound components go to the scene as one change. A geometry difference in
    // a single component makes the whole push a geometry change, and the dumps gathered are then
    // not used.
    QList<WysiwygComponent *> components;
    QStringList newDumps;
    QList<WysiwygComponentGeometricData> newGeometries;
    bool geometryChanged = false;
    QString kind;
    bool refreshGeometry = false;
    // Null when the call comes from plain code, such as a sheet, and not from a widget's signal;
    // modules get the null as their widget argument.
    QWidget *widget = qobject_cast<QWidget *>(sender());

    const QList<WysiwygModuleGeneric *> modules = boundModules();
    for (WysiwygModuleGeneric *module : modules) {
        WysiwygDataGeneric *live = module->getData();
        WysiwygDataGeneric *copy = module->getDataSnapshot();
        WysiwygComponent *item = module->component();
        if (!live || !copy || !item)
            continue;
        WysiwygComponentGeometricData &geo = copy->geometry();
        const WysiwygComponentGeometricData &old = live->geometry();
        if (geo == old) {
            // The module is asked before the dump is taken, so what it adjusts in the copy becomes
            // part of the change.
            if (module->onInspectorValueChanged(widget, live, copy))
                refreshGeometry = true;
            newDumps.append(copy->toXmlString(QStringLiteral("dump"), true));
        } else {
            geometryChanged = true;
            // The first difference found names the change: a component both moved and resized
            // counts as "resize". With several changed components the last one gives the name.
            if (geo.rot() != old.rot()) {
                // Turned about the centre of the bounding box.
                const int edited = geo.rot();
                // The edit has already put the new angle into the copy. For a turn from 0 to 90
                // the angle goes back to 0 and rotated(90) starts from the old geometry; otherwise
                // it would start with the new angle but the old position. geo refers to the copy,
                // so the result is what gets pushed.
                geo.setRot(old.rot());
                geo.rotated(edited);
                kind = QStringLiteral("rotation");
            } else if (geo.size() != old.size()) {
                kind = QStringLiteral("resize");
            } else if (geo.pos() != old.pos()) {
                kind = QStringLiteral("move");
            } else if (geo.keepRatio() != old.keepRatio()) {
                kind = QStringLiteral("keep_ratio");
                // A module returning true has dealt with the switch itself. Otherwise the present
                // size becomes the reference proportion when the option is turned on, and the
                // stored one is left alone when it is turned off.
                if (module->onInspectorValueChanged(widget, live, copy))
                    refreshGeometry = true;
                else if (geo.keepRatio())
                    geo.setKeptRatioSize(geo.size());
            } else if (geo.layer() != old.layer()) {
                kind = QStringLiteral("layer");
            }
        }
        // Every bound component takes part in a geometry change, unchanged ones included, so
        // that no working copy is left changed without a command.
        newGeometries.append(copy->geometry());
        // components and newGeometries grow together and match by index. newDumps skips components
        // with changed geometry, so it matches only when there are none, the one case in which it
        // is used.
        components.append(item);
    }

    if (m_scene && !components.isEmpty()) {
        // Code reached from the scene's push can tell through isPushing() that the change comes
        // from an inspector edit.
        ++pushDepth;
        if (!geometryChanged) {
            m_scene->pushPropertyChange(components, newDumps, true, mergeable);
        } else {
            // Reached when the geometries differ in something that none of the tests above
            // compares.
            if (kind.isEmpty())
                kind = QStringLiteral("**geometry changed**");
            m_scene->pushGeometryChange(components, kind, newGeometries, true);
        }
        --pushDepth;
    }

    // Emitted even when nothing was pushed, for example without a scene.
    emit propertiesChanged();
    repaintComponents();
    // Comes after the push, so the geometry sheet is refreshed from the state the change has left.
    if (refreshGeometry && m_scene && m_scene->getView()) {
        if (WysiwygInspector *inspector = m_scene->getView()->inspector())
            inspector->refreshGeometrySheet();
    }
}

void WysiwygPropertiesManager::repaintComponents()
{
    // The list is built anew, so modules destroyed during the push are left out.
    const QList<WysiwygModuleGeneric *> modules = boundModules();
    for (WysiwygModuleGeneric *module : modules)
        module->repaintComponent();
}

void WysiwygPropertiesManager::setScene(WysiwygScene *scene)
{
    // While this is null, edits still reach the working copies but no change is pushed.
    m_scene = scene;
}

WysiwygScene *WysiwygPropertiesManager::scene() const
{
    return m_scene;
}
