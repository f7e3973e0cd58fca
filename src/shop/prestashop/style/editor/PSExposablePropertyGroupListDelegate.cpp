/*
 * Connects the cells of the property tree with editors suited to each property's type.
 * createEditor() picks the widget, setEditorData() loads limits and value from the property, and
 * setModelData() reads the widget through editedValue() and writes to the model. The three
 * switches have to agree on the widget class per type, because a widget that fails the cast is
 * neither filled nor read. Cells without a property go to Qt's standard delegate.
 */
#include "shop/prestashop/style/editor/PSExposablePropertyGroupListDelegate.h"

#include "editor/InlineColorPicker.h"
#include "shop/prestashop/style/editor/PSExposablePropertyGroupListModel.h"
#include "shop/prestashop/style/editor/PSExposablePropertyStyleComboBox.h"
#include "shop/prestashop/style/editor/ResourceLineEdit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

namespace {

// Sets the range of a spin box unless both limits are zero, which means no range.
template<typename SpinBox, typename Pair> void applyRange(SpinBox *spin, const Pair &range)
{
    // The pair (0, 0) leaves the spin box its own default range, while (0, 10) or (-5, 0) is
    // applied.
    if (range.first != 0 || range.second != 0) {
        spin->setMinimum(range.first);
        spin->setMaximum(range.second);
    }
}

void fillEntries(QComboBox *combo, const PSExposableProperty &property)
{
    // The view may fill an open editor again when the model's data changes, so old entries are
    // removed first to avoid duplicates.
    combo->clear();
    for (const QString &entry : property.constraintStringList())
        combo->addItem(entry, entry);
    // A value missing from the list gives index -1 and the box shows no choice; editedValue() then
    // reads it as an empty string. The comparison is case-sensitive.
    combo->setCurrentIndex(combo->findData(property.value().toString(), Qt::UserRole,
                                           Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void fillText(QLineEdit *edit, const PSExposableProperty &property)
{
    const QString pattern = property.constraintString();
    // The validator is installed once per editor and owned by it; filling the same editor again
    // keeps it. Without a pattern any text is accepted.
    if (!pattern.isEmpty() && !edit->validator())
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), edit));
    edit->setText(property.value().toString());
}

} // namespace

PSExposablePropertyGroupListDelegate::PSExposablePropertyGroupListDelegate(
    PSExposablePropertyGroupListModel *model)
    : QStyledItemDelegate(model)
    , m_model(model)
{}

PSExposableProperty *
PSExposablePropertyGroupListDelegate::propertyOf(const QModelIndex &index) const
{
    // An invalid index, one of another model or one whose internal id is 0 counts as having no
    // property. The callers turn that into the standard delegate's behaviour.
    if (!index.isValid() || index.model() != m_model || index.internalId() == 0)
        return nullptr;
    return m_model->indexProperty(index);
}

QWidget *PSExposablePropertyGroupListDelegate::createEditor(QWidget *parent,
                                                            const QStyleOptionViewItem &option,
                                                            const QModelIndex &index) const
{
    const PSExposableProperty *property = propertyOf(index);
    // A missing property is treated as Undefined and reaches the default branch, so the typed
    // cases are entered only with a property.
    switch (property ? property->type() : PSExposableProperty::Undefined) {
    case PSExposableProperty::Int:
        return new QSpinBox(parent);
    case PSExposableProperty::Real:
        return new QDoubleSpinBox(parent);
    case PSExposableProperty::Color:
        return new InlineColorPicker(parent);
    case PSExposableProperty::FontStyle:
        return new PSExposablePropertyStyleComboBox(parent);
    case PSExposableProperty::Text:
        return new QLineEdit(parent);
    case PSExposableProperty::Choice:
    case PSExposableProperty::FontFamily:
        return new QComboBox(parent);
    case PSExposableProperty::Image:
        return new ResourceLineEdit(parent);
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void PSExposablePropertyGroupListDelegate::setEditorData(QWidget *editor,
                                                         const QModelIndex &index) const
{
    // Affects macOS only, where the native focus ring would be drawn around the editor in its
    // cell.
    editor->setAttribute(Qt::WA_MacShowFocusRect, false);
    const PSExposableProperty *property = propertyOf(index);
    switch (property ? property->type() : PSExposableProperty::Undefined) {
    case PSExposableProperty::Int:
        if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
            // The range comes before the value, because a spin box clamps what it is given: with
            // limits 0 to 500, a value of 300 set first would be cut to the default maximum of 99.
            applyRange(spin, property->constraintPairIntInt());
            spin->setValue(property->value().toInt());
        }
        return;
    case PSExposableProperty::Real:
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor)) {
            // Limits first here too, as the default maximum is 99.99. The box also rounds to its
            // number of decimals, two by default, so a finer value comes back rounded when
            // committed.
            applyRange(spin, property->constraintPairRealReal());
            spin->setValue(property->value().toDouble());
        }
        return;
    case PSExposableProperty::Color:
        if (auto *picker = qobject_cast<InlineColorPicker *>(editor)) {
            // The attribute goes to the widget that takes the picker's focus, if it has one.
            if (QWidget *field = picker->focusProxy())
                field->setAttribute(Qt::WA_MacMiniSize, false);
            // The alpha choice first: without it the picker makes the colour opaque.
            picker->setHasAlphaChoice(property->constraintBool());
            picker->setColor(PSExposablePropertyGroupListModel::colorValue(property->value()));
        }
        return;
    case PSExposableProperty::FontStyle:
        if (auto *combo = qobject_cast<PSExposablePropertyStyleComboBox *>(editor))
            combo->setStyles(property->value().toInt());
        return;
    case PSExposableProperty::Text:
        if (auto *edit = qobject_cast<QLineEdit *>(editor))
            fillText(edit, *property);
        return;
    case PSExposableProperty::Choice:
    case PSExposableProperty::FontFamily:
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            fillEntries(combo, *property);
        return;
    case PSExposableProperty::Image:
        if (auto *edit = qobject_cast<ResourceLineEdit *>(editor))
            edit->setText(property->value().toString());
        return;
    default:
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

// Reads the value out of an editor. An invalid QVariant means "nothing to store" and results from
// an editor of the wrong class, a rejected text or an unhandled type. An empty string is a valid
// result and does replace the old value.
QVariant PSExposablePropertyGroupListDelegate::editedValue(const PSExposableProperty &property,
                                                           QWidget *editor)
{
    switch (property.type()) {
    case PSExposableProperty::Int:
        if (auto *spin = qobject_cast<QSpinBox *>(editor))
            return spin->value();
        break;
    case PSExposableProperty::Real:
        if (auto *spin = qobject_cast<QDoubleSpinBox *>(editor))
            return spin->value();
        break;
    case PSExposableProperty::Color:
        if (auto *picker = qobject_cast<InlineColorPicker *>(editor)) {
            // A code still being typed (the dialog accepted before the field lost the focus)
            // is taken over first.
            picker->editingFinished();
            // Read only after editingFinished(), so that the result includes the code just typed.
            return picker->color();
        }
        break;
    case PSExposableProperty::FontStyle:
        if (auto *combo = qobject_cast<PSExposablePropertyStyleComboBox *>(editor))
            return combo->styles();
        break;
    case PSExposableProperty::Text:
        // A text that does not match its pattern is dropped: the property keeps its value.
        if (auto *edit = qobject_cast<QLineEdit *>(editor)) {
            // The pattern is checked against the text as typed, and spaces are trimmed afterwards.
            // With a pattern of three digits, "12" is incomplete, so the code falls through to the
            // invalid result and the old value stays.
            if (!edit->validator() || edit->hasAcceptableInput())
                return edit->text().trimmed();
        }
        break;
    case PSExposableProperty::Choice:
    case PSExposableProperty::FontFamily:
        if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            const int current = combo->currentIndex();
            // No selection yields an empty but valid string, so committing such a box clears the
            // property instead of keeping it.
            return current < 0 ? QString() : combo->itemData(current, Qt::UserRole).toString();
        }
        break;
    case PSExposableProperty::Image:
        if (auto *edit = qobject_cast<ResourceLineEdit *>(editor))
            return edit->text();
        break;
    default:
        break;
    }
    return QVariant();
}

// Writes the edited value to m_model; the model passed by the view is ignored, as propertyOf()
// accepts only indexes of m_model. Types with an editor of their own share one path, and the rest
// go to Qt's standard handling.
void PSExposablePropertyGroupListDelegate::setModelData(QWidget *editor, QAbstractItemModel *,
                                                        const QModelIndex &index) const
{
    const PSExposableProperty *property = propertyOf(index);
    if (!property) {
        QStyledItemDelegate::setModelData(editor, m_model, index);
        return;
    }
    switch (property->type()) {
    case PSExposableProperty::Int:
    case PSExposableProperty::Real:
    case PSExposableProperty::Color:
    case PSExposableProperty::FontStyle:
    case PSExposableProperty::Text:
    case PSExposableProperty::Choice:
    case PSExposableProperty::FontFamily:
    case PSExposableProperty::Image: {
        const QVariant value = editedValue(*property, editor);
        // An invalid result skips setData(), so a rejected input neither changes the property nor
        // restyles the preview.
        if (value.isValid())
            m_model->setData(index, value, Qt::EditRole);
        return;
    }
    default:
        QStyledItemDelegate::setModelData(editor, m_model, index);
    }
}

void PSExposablePropertyGroupListDelegate::commitEditor(QWidget *editor)
{
    // The view that uses this delegate answers the signal by finding the editor's index and
    // calling setModelData(). The caller therefore needs only the widget, and the editor stays
    // open because closeEditor is not emitted.
    emit commitData(editor);
}
