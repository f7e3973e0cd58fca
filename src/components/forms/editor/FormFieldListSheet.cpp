/*
 * Edits the fields of a bound form one at a time, each type of field on its own page of editors.
 * An edit reaches storeCurrentField, which reads the page into the record and the texts of the
 * current language; showCurrentField then writes the stored state back into the widgets with their
 * signals blocked. Adding, removing or moving a field changes the records and the three text lists
 * of every language at the same position, since entry i belongs to field i. setUpFieldEditors must
 * run before bindFields, and padTextLists before a list is indexed.
 */
#include "components/forms/editor/FormFieldListSheet.h"

#include "components/forms/FormFieldItem.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "components/forms/editor/FormFieldList.h"
#include "editor/GroupTextAlignmentButtonWidget.h"
#include "editor/WysiwygPropertiesManager.h"
#include "widgets/StylizedButtonGroup.h"
#include "widgets/StylizedButtonV2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>

#include <algorithm>
#include <functional>

namespace {

const QChar listSeparator = QLatin1Char(',');
const QChar storedListSeparator = QLatin1Char(';');

// Applies edit to the labels, the default values and the values of texts, then stores them.
void editTextLists(TlvxLanguageDataContactForm *texts,
                   const std::function<void(QStringList &)> &edit)
{
    // The getters return copies, so edit works on those and nothing changes in texts until the
    // setters run, which also clean the entries.
    QStringList labels = texts->labels();
    QStringList defaults = texts->defaultValues();
    QStringList values = texts->values();
    edit(labels);
    edit(defaults);
    edit(values);
    texts->setLabels(labels);
    texts->setDefaultValues(defaults);
    texts->setValues(values);
}

// Only lengthens: 2 entries with a count of 4 gain two empty ones, while 5 entries stay 5.
void padList(QStringList &list, int count)
{
    while (list.size() < count)
        list.append(QString());
}

// The editor of the role on the page, named after both ("wEmail_leDefault"); null when the
// page has none.
template<class T> T *editorOf(QWidget *page, const char *role)
{
    return page->findChild<T *>(page->objectName() + QLatin1Char('_') + QLatin1String(role));
}

// Label editors: a text for a label field, a line for the others; a check box field's line
// names its boxes.
const char *const labelLineRoles[] = {"leContent", "leText"};

} // namespace

FormFieldListSheet::FormFieldListSheet(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{}

FormFieldListSheet::~FormFieldListSheet() = default;

// Keeps the widgets for all later calls and fills the editors' fixed choices. The connections come
// last, so that filling the boxes is not taken for an edit while no field is shown.
void FormFieldListSheet::setUpFieldEditors(const ListWidgets &widgets)
{
    m_widgets = widgets;
    for (StylizedButtonV2 *button : {widgets.add, widgets.remove, widgets.up, widgets.down}) {
        button->setTheme(QStringLiteral(":/button-themes/gray"));
        button->setKeepIconSize(true);
        widgets.buttons->addButton(button);
    }

    // The type travels as item data, so the order of the entries is free; the other methods look
    // types up by data and not by index.
    QComboBox *types = widgets.types;
    types->addItem(tr("Type label"), FormFieldItem::Label);
    types->addItem(tr("Type edit email"), FormFieldItem::Email);
    types->addItem(tr("Type edit text"), FormFieldItem::Text);
    types->addItem(tr("Type list"), FormFieldItem::List);
    types->addItem(tr("Type text area"), FormFieldItem::TextArea);

    // The editors are found by the end of their object name, so a page that gains a height box
    // named this way gets its choices here.
    const QList<QComboBox *> heights = widgets.pages->findChildren<QComboBox *>(
        QRegularExpression::fromWildcard(u"*_cbHeight", Qt::CaseInsensitive));
    for (QComboBox *combo : heights) {
        // Offers 10px to 250px in steps of 5, 49 heights in all, with the bare number as item
        // data.
        for (int height = 10; height <= 250; height += 5)
            combo->addItem(QStringLiteral("%1px").arg(height), height);
    }
    const QList<QSpinBox *> limits = widgets.pages->findChildren<QSpinBox *>(
        QRegularExpression::fromWildcard(u"*_sbMax", Qt::CaseInsensitive));
    for (QSpinBox *limit : limits)
        limit->setRange(0, 5000);

    connectEditors();
}

void FormFieldListSheet::connectEditors()
{
    const QList<QWidget *> editors = m_widgets.pages->findChildren<QWidget *>();
    // Each editor is connected by its class to the same slot. Combo boxes use activated, which
    // only the user triggers, but texts, spin boxes and check boxes also signal when code changes
    // them; showCurrentField blocks signals for that reason.
    for (QWidget *editor : editors) {
        if (auto *text = qobject_cast<QTextEdit *>(editor)) {
            connect(text, &QTextEdit::textChanged, this, &FormFieldListSheet::editorChanged);
        } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            connect(combo, &QComboBox::activated, this, &FormFieldListSheet::editorChanged);
        } else if (auto *align = qobject_cast<GroupTextAlignmentButtonWidget *>(editor)) {
            connect(align, qOverload<>(&GroupTextAlignmentButtonWidget::valueChanged), this,
                    &FormFieldListSheet::editorChanged);
        } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            // The spin boxes' own line edits report through their spin box.
            if (qobject_cast<QAbstractSpinBox *>(line->parentWidget()))
                continue;
            connect(line, &QLineEdit::textChanged, this, &FormFieldListSheet::editorChanged);
            line->installEventFilter(this);
        } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
            connect(spin, &QSpinBox::valueChanged, this, &FormFieldListSheet::editorChanged);
        } else if (auto *check = qobject_cast<QCheckBox *>(editor)) {
            connect(check, &QCheckBox::stateChanged, this, &FormFieldListSheet::editorChanged);
        }
    }
}

void FormFieldListSheet::bindFields(std::unique_ptr<FormFieldList> fields, const QString &language)
{
    // Without a current field, currentField() gives null while the list is being exchanged and
    // completed.
    m_currentField = -1;
    m_fields = std::move(fields);
    if (!m_fields)
        return;
    m_language = language;
    // A form may count more fields than it has records; the missing ones are added with default
    // values. Surplus records are left in place.
    while (m_fields->recordCount() < m_fields->count())
        m_fields->insertRecord(m_fields->recordCount());
    padTextLists();
    m_currentField = 0;
    showCurrentField(-1);
}

// Brings the three lists of every language up to the field count, so that indexing, inserting,
// removing and swapping at a field's position stay in range. Lists that are long enough are not
// rewritten.
void FormFieldListSheet::padTextLists()
{
    if (!m_fields)
        return;
    // The edited language may have no texts yet.
    m_fields->languageData(m_language);
    const int count = m_fields->count();
    const QStringList languages = m_fields->languages();
    for (const QString &code : languages) {
        TlvxLanguageDataContactForm *texts = m_fields->languageData(code);
        if (texts
            && (texts->labels().size() < count || texts->defaultValues().size() < count
                || texts->values().size() < count))
            editTextLists(texts, [count](QStringList &list) { padList(list, count); });
    }
}

// Null when no form is bound or the index has no counted field with a record. The pointer leads
// into the form's own record list, so fetch it again after records were inserted or removed.
FormFieldItem *FormFieldListSheet::currentField() const
{
    if (!m_fields || m_currentField < 0 || m_currentField >= m_fields->count()
        || m_currentField >= m_fields->recordCount())
        return nullptr;
    return m_fields->record(m_currentField);
}

// Asking for the texts creates them when the language has none, although this method is const.
TlvxLanguageDataContactForm *FormFieldListSheet::currentLanguageData() const
{
    return currentField() ? m_fields->languageData(m_language) : nullptr;
}

void FormFieldListSheet::setCurrentFieldIndex(int index)
{
    if (index == m_currentField)
        return;
    // The index is not checked here: one out of range finds no field, and refreshUiState then
    // brings it back into range.
    m_currentField = index;
    showCurrentField(-1);
}

QWidget *FormFieldListSheet::pageOfType(int type) const
{
    static const QHash<int, QString> pageNames{
        {FormFieldItem::Label, QStringLiteral("wTextReadOnly")},
        {FormFieldItem::Text, QStringLiteral("wTextEditable")},
        {FormFieldItem::List, QStringLiteral("wMultipleChoice")},
        {FormFieldItem::TextArea, QStringLiteral("wTextEditableWide")},
        {FormFieldItem::Email, QStringLiteral("wEmail")},
        {FormFieldItem::CheckBox, QStringLiteral("wCheckBox")}};
    // A type that is not in the table gives an empty name and so a null page, which the callers
    // have to expect.
    const QString name = pageNames.value(type);
    return name.isEmpty() ? nullptr : m_widgets.pages->findChild<QWidget *>(name);
}

// Hook for derived sheets, called before a field is shown. Returning true tells showCurrentField
// that the form's data was changed and the change must be announced.
bool FormFieldListSheet::repairField(int, FormFieldItem &)
{
    return false;
}

// Hook for derived sheets, called by storeCurrentField after the page was read and before the
// entry is stored.
void FormFieldListSheet::completeEntry(int, FieldEntry &) const
{}

// Fills whichever editors the page has and skips the roles it lacks, so one method serves all
// types. The caller must have blocked the editors' signals.
void FormFieldListSheet::showFieldPage(QWidget *page, const FormFieldItem &field,
                                       const FieldTexts &texts)
{
    if (auto *text = editorOf<QTextEdit>(page, "teContent"))
        setPropertyIfDifferent(text, "plainText", texts.label);
    for (const char *role : labelLineRoles) {
        if (auto *line = editorOf<QLineEdit>(page, role))
            setPropertyIfDifferent(line, "text", texts.label);
    }
    if (auto *line = editorOf<QLineEdit>(page, "leDefault"))
        setPropertyIfDifferent(line, "text", texts.defaultValue);
    // The choices are rebuilt from the values first, because the default can only be selected
    // among them.
    if (auto *choices = editorOf<QComboBox>(page, "cbDefault"))
        showChoices(choices, texts.values, texts.defaultValue);
    if (auto *line = editorOf<QLineEdit>(page, "leValues"))
        setPropertyIfDifferent(line, "text", texts.values);
    // A height that is not offered is shown without a selection.
    if (auto *heights = editorOf<QComboBox>(page, "cbHeight"))
        setPropertyIfDifferent(heights, "currentIndex", heights->findData(field.height()));
    if (auto *limit = editorOf<QSpinBox>(page, "sbMax"))
        setPropertyIfDifferent(limit, "value", field.maxChar());
    if (auto *mandatory = editorOf<QCheckBox>(page, "cbMandatory"))
        setPropertyIfDifferent(mandatory, "checked", field.isMandatory());
    if (auto *alignment = editorOf<GroupTextAlignmentButtonWidget>(page, "gtaButton"))
        alignment->setValue(field.align());
}

// The counterpart of showFieldPage. A role without an editor keeps the initial value of
// FieldEntry, and a null page leaves the whole entry that way; the field itself is consulted only
// for its height.
FormFieldListSheet::FieldEntry FormFieldListSheet::readFieldPage(QWidget *page,
                                                                 const FormFieldItem &field) const
{
    FieldEntry entry;
    if (!page)
        return entry;
    if (auto *text = editorOf<QTextEdit>(page, "teContent"))
        entry.label = text->toPlainText();
    for (const char *role : labelLineRoles) {
        if (auto *line = editorOf<QLineEdit>(page, role))
            entry.label = line->text();
    }
    if (auto *line = editorOf<QLineEdit>(page, "leDefault"))
        entry.defaultValue = line->text();
    if (auto *choices = editorOf<QComboBox>(page, "cbDefault"))
        entry.defaultValue = choices->currentText();
    if (auto *line = editorOf<QLineEdit>(page, "leValues"))
        entry.values = withListSeparator(line->text());
    // A height the combo does not offer stays as it was.
    if (auto *heights = editorOf<QComboBox>(page, "cbHeight"))
        entry.height
            = heights->currentIndex() >= 0 ? heights->currentData().toInt() : field.height();
    if (auto *limit = editorOf<QSpinBox>(page, "sbMax"))
        entry.maxChar = limit->value();
    if (auto *mandatory = editorOf<QCheckBox>(page, "cbMandatory"))
        entry.mandatory = mandatory->isChecked();
    if (auto *alignment = editorOf<GroupTextAlignmentButtonWidget>(page, "gtaButton"))
        entry.align = int(alignment->alignment());
    return entry;
}

// The field is shown again after every keystroke. Setting an equal text anew would move the cursor
// and clear the undo history of the editor being typed in, so equal values are left alone.
void FormFieldListSheet::setPropertyIfDifferent(QObject *object, const char *name,
                                                const QVariant &value)
{
    if (object->property(name) != value)
        object->setProperty(name, value);
}

void FormFieldListSheet::showChoices(QComboBox *choices, const QString &values,
                                     const QString &defaultValue)
{
    choices->clear();
    // A blank entry comes first and stands for no default. Values "Red,,Blue" give the entries "",
    // "Red" and "Blue", so the default "Blue" selects index 2; a default that is not among them
    // selects nothing.
    choices->addItems(QStringList{QString()} + values.split(listSeparator, Qt::SkipEmptyParts));
    setPropertyIfDifferent(
        choices, "currentIndex",
        choices->findText(defaultValue, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

QString FormFieldListSheet::withListSeparator(QString values)
{
    return values.replace(storedListSeparator, listSeparator);
}

void FormFieldListSheet::refreshUiState()
{
    if (!m_fields)
        return;
    const int count = m_fields->count();
    // Clamping follows a changed count: with 3 fields, index 5 becomes 2. A form without fields
    // keeps index 0, which currentField() still answers with null.
    m_currentField = count > 0 ? std::clamp(m_currentField, 0, count - 1) : 0;
    {
        // Clearing and refilling changes the box's current index several times; none of these
        // changes is the user's choice.
        const QSignalBlocker blocker(m_widgets.fields);
        m_widgets.fields->clear();
        for (int i = 0; i < count; ++i)
            m_widgets.fields->addItem(tr("Field n° %1").arg(i + 1), i);
        m_widgets.fields->setCurrentIndex(count > 0 ? m_currentField : -1);
    }
    m_widgets.add->setEnabled(count < maximumFieldCount);
    // The last remaining field cannot be removed, and on_tbRemove_clicked applies the same limit.
    m_widgets.remove->setEnabled(count > 1);
    m_widgets.up->setEnabled(count > 1 && m_currentField > 0);
    m_widgets.down->setEnabled(count > 1 && m_currentField < count - 1);
    m_widgets.fields->setEnabled(count > 0);
    m_widgets.types->setEnabled(count > 0);
    m_widgets.pages->setEnabled(count > 0);
}

// Shows the current field on the page of the given type, -1 meaning the type in its record.
// Passing a type selects the page without changing the record.
void FormFieldListSheet::showCurrentField(int type)
{
    FormFieldItem *field = currentField();
    TlvxLanguageDataContactForm *texts = currentLanguageData();
    if (!field || !texts) {
        refreshUiState();
        return;
    }
    if (type == -1)
        type = field->type();
    {
        const QSignalBlocker blocker(m_widgets.types);
        m_widgets.types->setCurrentIndex(m_widgets.types->findData(type));
    }
    // Runs before the texts are read below, so a repair to them is already visible on the page.
    const bool repaired = repairField(type, *field);
    QWidget *page = pageOfType(type);
    if (page)
        m_widgets.pages->setCurrentWidget(page);

    // Unblocked, the first editor filled would call editorChanged and store a half-filled page
    // over the field. The previous blocking state is kept per editor and put back afterwards, so
    // an editor that was already blocked stays so.
    const QList<QWidget *> editors = m_widgets.pages->findChildren<QWidget *>();
    QList<bool> wereBlocked;
    for (QWidget *editor : editors)
        wereBlocked.append(editor->blockSignals(true));
    const FieldTexts shown{texts->labels().value(m_currentField),
                           texts->defaultValues().value(m_currentField),
                           texts->values().value(m_currentField)};
    if (page)
        showFieldPage(page, *field, shown);
    for (int i = 0; i < editors.size(); ++i)
        editors.at(i)->blockSignals(wereBlocked.at(i));

    if (repaired)
        propertiesManager()->notifyPropertyChanged();
    refreshUiState();
}

// Reads the page of the given type into the current field, -1 meaning the type selected in the
// type box. It does not announce the change; the callers do that once their whole operation is
// complete.
void FormFieldListSheet::storeCurrentField(int type)
{
    FormFieldItem *field = currentField();
    TlvxLanguageDataContactForm *texts = currentLanguageData();
    if (!field || !texts)
        return;
    if (type == -1)
        type = m_widgets.types->currentData().toInt();
    field->setType(type);
    FieldEntry entry = readFieldPage(pageOfType(type), *field);
    completeEntry(type, entry);

    // The three assignments below index the lists directly, so each must already hold an entry for
    // the current field.
    padTextLists();
    QStringList labels = texts->labels();
    QStringList defaults = texts->defaultValues();
    QStringList values = texts->values();
    labels[m_currentField] = entry.label;
    defaults[m_currentField] = entry.defaultValue;
    values[m_currentField] = entry.values;
    // The setters keep the stored lists whole: no ";" and no line feed in a value.
    texts->setLabels(labels);
    texts->setDefaultValues(defaults);
    texts->setValues(values);
    field->setMandatory(entry.mandatory);
    field->setHeight(entry.height);
    field->setAlign(entry.align);
    field->setMaxChar(entry.maxChar);

    // Shows what was really stored, which can differ from what was typed because the setters clean
    // the texts.
    showCurrentField(type);
}

void FormFieldListSheet::editorChanged()
{
    // The data is stored before the notification, so listeners find the form already up to date.
    storeCurrentField(-1);
    propertiesManager()->notifyPropertyChanged();
}

void FormFieldListSheet::showAndRecord()
{
    showCurrentField(-1);
    propertiesManager()->notifyPropertyChanged();
}

void FormFieldListSheet::on_cb_index_current_field_activated(int index)
{
    setCurrentFieldIndex(m_widgets.fields->itemData(index).toInt());
}

void FormFieldListSheet::on_cb_current_field_type_activated(int index)
{
    // Read first, because storeCurrentField ends by showing the field with its old type, which
    // sets the type box back. The final showAndRecord selects the new type again.
    const int type = m_widgets.types->itemData(index).toInt();
    FormFieldItem *field = currentField();
    if (!field)
        return;
    // Stored from the page of the old type: what the new type has no editor for is dropped.
    storeCurrentField(field->type());
    currentField()->setType(type);
    showAndRecord();
}

// Inserts an empty field after the current one: with field index 1 shown, the new field gets index
// 2 and later fields move up by one.
void FormFieldListSheet::on_tbAdd_clicked()
{
    if (!m_fields || m_fields->count() >= maximumFieldCount)
        return;
    // Padded to the old count, every list reaches at least to position, so the insertion below is
    // in range.
    padTextLists();
    // A form without fields gets its first one at the top.
    const int position = currentField() ? m_currentField + 1 : 0;
    m_fields->insertRecord(position);
    const QStringList languages = m_fields->languages();
    for (const QString &code : languages) {
        if (TlvxLanguageDataContactForm *texts = m_fields->languageData(code))
            editTextLists(texts, [position](QStringList &list) { list.insert(position, {}); });
    }
    // Raised only after the records and all lists have their new entry, so the count does not run
    // ahead of them.
    m_fields->setCount(m_fields->count() + 1);
    m_currentField = position;
    showAndRecord();
}

void FormFieldListSheet::on_tbRemove_clicked()
{
    if (!currentField() || m_fields->count() <= 1)
        return;
    const int position = m_currentField;
    // Every list needs an entry at position; a shorter one could not follow the removal.
    padTextLists();
    m_fields->removeRecord(position);
    const QStringList languages = m_fields->languages();
    for (const QString &code : languages) {
        if (TlvxLanguageDataContactForm *texts = m_fields->languageData(code))
            editTextLists(texts, [position](QStringList &list) { list.removeAt(position); });
    }
    m_fields->setCount(m_fields->count() - 1);
    // The field before the removed one is shown next; after removing the first field, index 0 is
    // the former second one.
    m_currentField = std::max(0, position - 1);
    showAndRecord();
}

void FormFieldListSheet::on_tbUp_clicked()
{
    if (currentField() && m_currentField > 0)
        swapCurrentField(m_currentField - 1);
}

void FormFieldListSheet::on_tbDown_clicked()
{
    if (currentField() && m_currentField < m_fields->count() - 1)
        swapCurrentField(m_currentField + 1);
}

// Exchanges the current field with other, which both callers have checked to be a valid index, in
// the records and in every language's lists.
void FormFieldListSheet::swapCurrentField(int other)
{
    const int position = m_currentField;
    padTextLists();
    m_fields->swapRecords(position, other);
    const QStringList languages = m_fields->languages();
    for (const QString &code : languages) {
        if (TlvxLanguageDataContactForm *texts = m_fields->languageData(code))
            editTextLists(
                texts, [position, other](QStringList &list) { list.swapItemsAt(position, other); });
    }
    // The selection follows the moved field, so pressing the same button again moves it further.
    m_currentField = other;
    showAndRecord();
}

// Turns a typed ";" into "," in the line edits. Left to the setters, the replacement would make
// the stored text differ from the line, and showing it again would throw the cursor to the end.
// Pasted text does not pass here and is cleaned on storing.
bool FormFieldListSheet::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->text() == QString(storedListSeparator)) {
            key->accept();
            QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, key->modifiers(),
                            QString(listSeparator), key->isAutoRepeat(), key->count());
            // The comma passes through this filter too, but does not match the test above and goes
            // on to the line edit. Returning the result, normally true, keeps the original key
            // from being typed as well.
            return QCoreApplication::sendEvent(watched, &comma);
        }
    }
    return WysiwygInspectorSheet::eventFilter(watched, event);
}
