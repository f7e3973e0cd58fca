/*
 * Creates line edits for the table cells and moves text between them and the model. Column 0 gets
 * the name validator and a completer, any other column just the value validator. The view calls
 * createEditor first, then setEditorData to fill the edit, and setModelData to store the result.
 */
#include "widgets/EmailVariablesDelegate.h"

#include "widgets/EmailVariablesModel.h"

#include <QCompleter>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpressionValidator>
#include <QStringListModel>

EmailVariablesDelegate::EmailVariablesDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{}

// The whole text must match: a letter, then at least one more letter, digit, underscore or hyphen.
// "Cc" is acceptable, a single "C" is merely intermediate, and a leading digit is refused.
QRegularExpressionValidator *EmailVariablesDelegate::nameValidator()
{
    static QRegularExpressionValidator *validator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z][A-Za-z0-9_-]+")), QCoreApplication::instance());
    return validator;
}

QRegularExpressionValidator *EmailVariablesDelegate::valueValidator()
{
    // Word characters of any script and the ASCII run from blank to underscore; none of the
    // backquote, braces, vertical bar or tilde.
    static QRegularExpressionValidator *validator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[\\w\\x20-\\x5F]+"),
                           QRegularExpression::UseUnicodePropertiesOption),
        QCoreApplication::instance());
    // An empty text is intermediate, not acceptable, since the pattern wants at least one
    // character.
    return validator;
}

QStringList EmailVariablesDelegate::completionNames(const QStringList &listedNames)
{
    // A listed name replaces a reserved one that differs only in case.
    QMap<QString, QString> byLowerCase;
    // The listed names come last, so they overwrite: a listed "CC" and the reserved "Cc" share the
    // key "cc", and "CC" is offered. The map also returns the names sorted by their lower-case
    // form.
    for (const QString &name : EmailVariablesModel::reservedVariableNames() + listedNames)
        byLowerCase.insert(name.toLower(), name);
    return byLowerCase.values();
}

QWidget *EmailVariablesDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &,
                                              const QModelIndex &index) const
{
    auto *edit = new QLineEdit(parent);
    if (index.column() != 0) {
        edit->setValidator(valueValidator());
        return edit;
    }
    QStringList listed;
    // With a different model the cast gives null and just the reserved names are offered.
    if (const auto *model = qobject_cast<const EmailVariablesModel *>(index.model()))
        listed = model->variableNames();
    // The completer belongs to the edit and the string list to the completer, so both go when the
    // view deletes the editor.
    auto *completer = new QCompleter(edit);
    completer->setModel(new QStringListModel(completionNames(listed), completer));
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    edit->setValidator(nameValidator());
    edit->setCompleter(completer);
    return edit;
}

void EmailVariablesDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    // Editors that are not line edits are left to the base class, here and in setModelData.
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        edit->setText(index.data(Qt::DisplayRole).toString());
    else
        QStyledItemDelegate::setEditorData(editor, index);
}

void EmailVariablesDelegate::setModelData(QWidget *editor, QAbstractItemModel *model,
                                          const QModelIndex &index) const
{
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        model->setData(index, edit->text(), Qt::EditRole);
    else
        QStyledItemDelegate::setModelData(editor, model, index);
}
