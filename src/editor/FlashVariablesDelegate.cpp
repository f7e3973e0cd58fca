/*
 * Carries values between FlashVariablesModel and widgets chosen by the variable's type code.
 * createEditor makes the widget, setEditorData fills it from the effective value and the type
 * data, and setModelData turns its state back into text for the model; the three must sort the
 * types alike, since the editor is cast to the class expected for its type. paint uses the first
 * two as well, so a painted value cell is a short-lived editor. m_editorIndexes links an editor to
 * its cell, which lets eventFilter commit on focus loss only while the view still holds that
 * editor.
 */
#include "editor/FlashVariablesDelegate.h"

#include "editor/FlashVariablesModel.h"
#include "editor/InlineColorPicker.h"
#include "widgets/QvEventFilter.h"
#include "widgets/StylizedMessageBox.h"
#include "widgets/TlvxColor.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QPainter>
#include <QSet>
#include <QSpinBox>

namespace {

bool isBooleanType(int type)
{
    return type == FlashVariable::Bool || type == FlashVariable::BoolWord;
}

bool isChoiceType(int type)
{
    return type == FlashVariable::StringList || type == FlashVariable::EditableStringList;
}

bool isColorType(int type)
{
    return type == FlashVariable::Color || type == FlashVariable::ThemeColor;
}

// The two numbers of a "minimum maximum" text; a missing or unreadable one counts as 0.
QStringList rangeParts(const QVariant &typeData)
{
    // The separator is a single blank: "0 100" gives 0 and 100, while an empty text still yields
    // two empty parts, so callers can read both positions without a check.
    QStringList parts = typeData.toString().split(QLatin1Char(' '));
    while (parts.size() < 2)
        parts.append(QString());
    return parts;
}

} // namespace

// The view becomes the parent and so deletes the delegate; the model is only pointed to and has to
// stay alive as long as cells are drawn or edited.
FlashVariablesDelegate::FlashVariablesDelegate(QAbstractItemView *view, FlashVariablesModel *model)
    : QStyledItemDelegate(view)
    , m_view(view)
    , m_model(model)
{
    // The model only reports that it refused a name; the message box is opened on this side.
    connect(m_model, &FlashVariablesModel::showMessage, this, &FlashVariablesDelegate::showMessage);
}

void FlashVariablesDelegate::showMessage(const QModelIndex &, const QString &title,
                                         const QString &message)
{
    StylizedMessageBox::information(m_view->window(), QString(), title, message, QString(),
                                    QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

int FlashVariablesDelegate::typeOf(const QModelIndex &index) const
{
    // An index that does not belong to m_model finds no variable and counts as Untyped, which
    // leads to the standard text editor.
    const FlashVariable *variable = m_model->variable(index);
    return variable ? variable->type : FlashVariable::Untyped;
}

QColor FlashVariablesDelegate::colorFromValue(const QString &value)
{
    // Qt also reads "#AARRGGBB", which stored values never mean.
    if (value.startsWith(QLatin1Char('#'))) {
        // "#80FF0000" has eight digits and gives an invalid colour here, where Qt alone would read
        // a half-transparent red.
        const qsizetype digits = value.size() - 1;
        if (digits != 3 && digits != 6 && digits != 9 && digits != 12)
            return QColor();
    }
    return QColor(value);
}

QWidget *FlashVariablesDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                                              const QModelIndex &index) const
{
    const int type = typeOf(index);
    QWidget *editor = nullptr;
    if (isBooleanType(type) || isChoiceType(type)) {
        editor = new QComboBox(parent);
    } else if (type == FlashVariable::Int || type == FlashVariable::UInt) {
        auto *spin = new QSpinBox(parent);
        spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
        editor = spin;
    } else if (type == FlashVariable::Double) {
        auto *spin = new QDoubleSpinBox(parent);
        spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
        editor = spin;
    } else if (isColorType(type)) {
        editor = new InlineColorPicker(parent);
    } else {
        editor = QStyledItemDelegate::createEditor(parent, option, index);
    }
    // The base class can return no editor, and everything below needs one.
    if (!editor)
        return nullptr;
    editor->setAttribute(Qt::WA_MacMiniSize, true);
    editor->setAttribute(Qt::WA_MacShowFocusRect, false);
    // Event filters and connections need a non-const object, but Qt declares this method const.
    auto *self = const_cast<FlashVariablesDelegate *>(this);
    // Focus and key events reach the focus proxy, not the editor around it, so the filter has to
    // sit on the proxy when there is one.
    QWidget *filtered = editor->focusProxy() ? editor->focusProxy() : editor;
    filtered->installEventFilter(self);
    m_editorIndexes.insert(editor, index);
    // Without this removal a later widget created at the same address could be taken for the old
    // editor. The delegate is the context object, so the connection ends with it.
    connect(editor, &QObject::destroyed, self,
            [self](QObject *object) { self->m_editorIndexes.remove(object); });
    QvEventFilter::instance()->filterWheelEvents(editor);
    return editor;
}

void FlashVariablesDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    const FlashVariable *variable = m_model->variable(index);
    if (!variable) {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const int type = variable->type;
    const QString value = variable->effectiveValue();
    if (isBooleanType(type)) {
        auto *combo = qobject_cast<QComboBox *>(editor);
        if (!combo)
            return;
        // The view can refill an open editor after the model changes; filling only an empty combo
        // box keeps the two items from being added again. Their order matters, as index 0 means
        // true here and in setModelData.
        if (combo->count() == 0) {
            combo->addItem(tr("True"), true);
            combo->addItem(tr("False"), false);
        }
        // As a text variant reads: empty, "0" and "false" in any case are false.
        combo->setCurrentIndex(QVariant(value).toBool() ? 0 : 1);
    } else if (type == FlashVariable::Int || type == FlashVariable::UInt) {
        auto *spin = qobject_cast<QSpinBox *>(editor);
        if (!spin)
            return;
        const QStringList parts = rangeParts(variable->typeData);
        spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
        // The range comes before the value because setValue clamps to the current range, and a new
        // spin box stops at 99. With "0 200" a value of 150 is kept and 250 becomes 200.
        spin->setRange(parts.at(0).toInt(), parts.at(1).toInt());
        bool ok = false;
        const int number = value.toInt(&ok);
        // An unreadable value is not loaded: a new spin box with the range "10 20" then shows 10,
        // the bound nearest to its initial 0.
        if (ok)
            spin->setValue(number);
    } else if (type == FlashVariable::Double) {
        auto *spin = qobject_cast<QDoubleSpinBox *>(editor);
        if (!spin)
            return;
        const QStringList parts = rangeParts(variable->typeData);
        spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
        spin->setRange(parts.at(0).toDouble(), parts.at(1).toDouble());
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (ok)
            spin->setValue(number);
    } else if (isChoiceType(type)) {
        auto *combo = qobject_cast<QComboBox *>(editor);
        if (!combo)
            return;
        QStringList choices = variable->typeData.toStringList();
        // A value outside the list becomes an extra last choice, so opening the editor does not
        // replace it: for choices "a" and "b" and the value "c", a new combo box holds three items
        // and index 2 is selected.
        if (!choices.contains(value))
            choices.append(value);
        if (combo->count() == 0)
            combo->addItems(choices);
        combo->setEditable(type == FlashVariable::EditableStringList);
        combo->setCurrentIndex(int(choices.indexOf(value)));
    } else if (isColorType(type)) {
        auto *picker = qobject_cast<InlineColorPicker *>(editor);
        if (!picker)
            return;
        picker->setHasAlphaChoice(variable->typeData.toBool());
        // Plain colours are stored as Qt colour text, theme colours in TlvxColor's own text form;
        // setModelData makes the same distinction when writing.
        if (type == FlashVariable::Color) {
            picker->setColor(colorFromValue(value));
        } else {
            TlvxColor color;
            color.fromString(value);
            picker->setColor(color.toQColor());
        }
    } else {
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void FlashVariablesDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                          const QModelIndex &index) const
{
    const int type = typeOf(index);
    QVariant value;
    if (isBooleanType(type)) {
        auto *combo = qobject_cast<QComboBox *>(editor);
        if (!combo)
            return;
        const bool isTrue = combo->currentIndex() == 0;
        // Bool is stored as "1" or "0" and BoolWord as "true" or "false"; setEditorData reads both
        // forms the same way.
        if (type == FlashVariable::Bool)
            value = isTrue ? 1 : 0;
        else
            value = isTrue ? QStringLiteral("true") : QStringLiteral("false");
    } else if (type == FlashVariable::Int || type == FlashVariable::UInt
               || type == FlashVariable::Double) {
        // Both spin box classes expose their number as the "value" property, so no cast by type is
        // needed.
        value = editor->property("value");
    } else if (isChoiceType(type)) {
        auto *combo = qobject_cast<QComboBox *>(editor);
        if (!combo)
            return;
        // For an editable list this may be typed text that is not among the choices.
        value = combo->currentText();
    } else if (isColorType(type)) {
        auto *picker = qobject_cast<InlineColorPicker *>(editor);
        if (!picker)
            return;
        const QColor color = picker->color();
        // An empty text makes the variable fall back to its default value.
        if (!color.isValid())
            value = QString();
        else if (type == FlashVariable::Color)
            value = color.name(QColor::HexRgb);
        else
            value = TlvxColor(color).toString();
    } else {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    // The model stores text only, so the numbers set above are converted here.
    model->setData(index, value.toString(), Qt::EditRole);
}

void FlashVariablesDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                   const QModelIndex &index) const
{
    if (!index.isValid() || index.column() == 0) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    // A value is always drawn as its editor looks.
    QWidget *editor = createEditor(m_view, option, index);
    if (!editor) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    setEditorData(editor, index);
    editor->resize(option.rect.size());
    // The widget is never shown, so its style has to be applied explicitly before it is rendered.
    editor->ensurePolished();
    painter->save();
    painter->translate(option.rect.topLeft());
    editor->render(painter, QPoint(0, 0), QRegion(),
                   QWidget::DrawWindowBackground | QWidget::DrawChildren);
    painter->restore();
    // Deleting at once also removes the entry that createEditor put into m_editorIndexes;
    // otherwise each repaint would leave a widget behind in the view.
    delete editor;
}

QSize FlashVariablesDelegate::sizeHint(const QStyleOptionViewItem &option,
                                       const QModelIndex &index) const
{
    return QStyledItemDelegate::sizeHint(option, index) + QSize(0, 3);
}

// Climbs from a widget to its ancestor placed directly in the viewport, which is the editor
// itself: the focus proxy inside a colour picker leads to the picker. Null when the widget is not
// inside the viewport.
QWidget *FlashVariablesDelegate::viewportChildOf(QWidget *widget) const
{
    QWidget *viewport = m_view->viewport();
    for (QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->parentWidget() == viewport)
            return w;
    }
    return nullptr;
}

bool FlashVariablesDelegate::eventFilter(QObject *watched, QEvent *event)
{
    static const QSet<QEvent::Type> inputEvents{QEvent::KeyPress,
                                                QEvent::KeyRelease,
                                                QEvent::MouseButtonPress,
                                                QEvent::MouseButtonRelease,
                                                QEvent::MouseButtonDblClick,
                                                QEvent::MouseMove,
                                                QEvent::Wheel,
                                                QEvent::Gesture};
    // A view being destroyed still sends its editors' last events, when only its widget part is
    // left: nothing of the view may be asked then.
    if (!qobject_cast<QAbstractItemView *>(static_cast<QObject *>(m_view)))
        return false;
    // Input that reaches an editor while another window is active brings the view's window forward
    // first.
    QWidget *topLevel = m_view->window();
    if (inputEvents.contains(event->type()) && QApplication::activeWindow() != topLevel)
        topLevel->activateWindow();

    auto *widget = qobject_cast<QWidget *>(watched);
    if (widget && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The watched widget is either the picker or a child serving as its focus proxy, so the
        // parent is tried too. This runs before the base handling, which may commit and close the
        // editor on the same key.
        InlineColorPicker *picker = qobject_cast<InlineColorPicker *>(widget);
        if (!picker)
            picker = qobject_cast<InlineColorPicker *>(widget->parentWidget());
        if (picker && (key == Qt::Key_Return || key == Qt::Key_Enter))
            picker->editingFinished();
    }
    QWidget *editor = widget ? viewportChildOf(widget) : nullptr;
    // A view that closes an editor lets it go before it takes the focus back: then there is
    // nothing to commit.
    const bool editorOpen = editor && m_view->indexWidget(m_editorIndexes.value(editor)) == editor;
    if (editorOpen && event->type() == QEvent::FocusOut) {
        // commitData is a protected slot of the view, hence the call by name. The direct
        // connection makes setModelData run before this filter goes on. If the base handling then
        // commits a value again, setField finds the same text and changes nothing.
        if (!QMetaObject::invokeMethod(m_view, "commitData", Qt::DirectConnection,
                                       Q_ARG(QWidget *, editor)))
            qWarning() << "virtual bool FlashVariablesDelegate::eventFilter(QObject*, QEvent*)"
                       << "Can't set data in model";
    }
    // The base handling commits and closes the editor it watches: for the focus proxy inside an
    // editor it would name a widget the view does not know. Its keys reach the editor anyway.
    if (editor && editor != widget)
        return false;
    return QStyledItemDelegate::eventFilter(watched, event);
}
