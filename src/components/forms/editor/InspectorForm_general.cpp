#include "components/forms/editor/InspectorForm_general.h"

#include "components/forms/FormFieldItem.h"
#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "components/forms/editor/TlvxModuleForm.h"
#include "editor/WysiwygPropertiesManager.h"

#include "ui_inspect_form_general.h"

#include <QKeyEvent>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <functional>

namespace {

const QChar listSeparator = QLatin1Char(',');
const QChar storedListSeparator = QLatin1Char(';');

// Applies edit to the labels, the default values and the values of texts, then stores them.
void editTextLists(TlvxLanguageDataContactForm *texts,
                   const std::function<void(QStringList &)> &edit)
{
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

void padList(QStringList &list, int count)
{
    while (list.size() < count)
        list.append(QString());
}

QString withListSeparator(QString values)
{
    return values.replace(storedListSeparator, listSeparator);
}

} // namespace

InspectorForm_general::InspectorForm_general(QWidget *parent)
    : WysiwygInspectorSheet(parent)
    , ui(std::make_unique<Ui::inspect_form_generalClass>())
{
    ui->setupUi(this);

    for (StylizedButtonV2 *button : {ui->tbAdd, ui->tbRemove, ui->tbUp, ui->tbDown}) {
        button->setTheme(QStringLiteral(":/button-themes/gray"));
        button->setKeepIconSize(true);
        ui->sgbButtons->addButton(button);
    }

    QComboBox *types = ui->cb_current_field_type;
    types->addItem(tr("Type label"), FormFieldItem::Label);
    types->addItem(tr("Type edit email"), FormFieldItem::Email);
    types->addItem(tr("Type edit text"), FormFieldItem::Text);
    types->addItem(tr("Type list"), FormFieldItem::List);
    types->addItem(tr("Type text area"), FormFieldItem::TextArea);
    types->addItem(tr("Type check box"), FormFieldItem::CheckBox);

    const QList<QSpinBox *> limits = ui->swPages->findChildren<QSpinBox *>(
        QRegularExpression::fromWildcard(u"*_sbMax", Qt::CaseInsensitive));
    for (QSpinBox *limit : limits)
        limit->setRange(0, 5000);

    for (int height = 10; height <= 250; height += 5)
        ui->wTextEditableWide_cbHeight->addItem(QStringLiteral("%1px").arg(height), height);

    ui->hlwReplyTo->setAlignment(ui->cbOverrideReplyTo, Qt::AlignTop);
    connectEditors();
}

InspectorForm_general::~InspectorForm_general() = default;

void InspectorForm_general::connectEditors()
{
    const QList<QWidget *> editors = ui->swPages->findChildren<QWidget *>();
    for (QWidget *editor : editors) {
        if (auto *text = qobject_cast<QTextEdit *>(editor)) {
            connect(text, &QTextEdit::textChanged, this, &InspectorForm_general::editorChanged);
        } else if (auto *combo = qobject_cast<QComboBox *>(editor)) {
            connect(combo, &QComboBox::activated, this, &InspectorForm_general::editorChanged);
        } else if (auto *align = qobject_cast<GroupTextAlignmentButtonWidget *>(editor)) {
            connect(align, qOverload<>(&GroupTextAlignmentButtonWidget::valueChanged), this,
                    &InspectorForm_general::editorChanged);
        } else if (auto *line = qobject_cast<QLineEdit *>(editor)) {
            // The spin boxes' own line edits report through their spin box.
            if (qobject_cast<QAbstractSpinBox *>(line->parentWidget()))
                continue;
            connect(line, &QLineEdit::textChanged, this, &InspectorForm_general::editorChanged);
            line->installEventFilter(this);
        } else if (auto *spin = qobject_cast<QSpinBox *>(editor)) {
            connect(spin, &QSpinBox::valueChanged, this, &InspectorForm_general::editorChanged);
        } else if (auto *check = qobject_cast<QCheckBox *>(editor)) {
            connect(check, &QCheckBox::stateChanged, this, &InspectorForm_general::editorChanged);
        }
    }
}

void InspectorForm_general::initMapProperties(WysiwygDataGeneric *data,
                                              WysiwygModuleGeneric *module)
{
    m_currentField = -1;
    m_form = nullptr;
    TlvxDataContactForm *form = TlvxModuleForm::boundForm(data, module);
    if (!form)
        return;
    m_form = form;
    m_language = static_cast<TlvxModuleForm *>(module)->getCurrentLangCode();

    QVector<FormFieldItem> &fields = form->formItems();
    while (fields.size() < form->nbFormFields())
        fields.append(FormFieldItem());
    padTextLists();

    m_currentField = 0;
    loadFieldEditors(-1);

    WysiwygPropertiesManager *manager = propertiesManager();
    manager->addLineEdit(ui->edit_email_title, &form->formEmailTitleField());
    manager->addLineEdit(ui->edit_email, &form->formEmailField());
    manager->addCheckBox(ui->cbOverrideReplyTo, &form->replyToUserEmailField());
}

void InspectorForm_general::padTextLists()
{
    if (!m_form)
        return;
    // The edited language may have no texts yet.
    m_form->languageData(m_language);
    const int count = m_form->nbFormFields();
    const QStringList languages = m_form->getLanguages();
    for (const QString &code : languages) {
        TlvxLanguageDataContactForm *texts = m_form->languageData(code);
        if (texts
            && (texts->labels().size() < count || texts->defaultValues().size() < count
                || texts->values().size() < count))
            editTextLists(texts, [count](QStringList &list) { padList(list, count); });
    }
}

FormFieldItem *InspectorForm_general::currentField() const
{
    if (!m_form || m_currentField < 0 || m_currentField >= m_form->nbFormFields()
        || m_currentField >= m_form->formItems().size())
        return nullptr;
    return &m_form->formItems()[m_currentField];
}

TlvxLanguageDataContactForm *InspectorForm_general::currentLanguageData() const
{
    return currentField() ? m_form->languageData(m_language) : nullptr;
}

void InspectorForm_general::setCurrentField(int index)
{
    if (index == m_currentField)
        return;
    m_currentField = index;
    loadFieldEditors(-1);
}

QWidget *InspectorForm_general::pageOfType(int type) const
{
    switch (type) {
    case FormFieldItem::Label:
        return ui->wTextReadOnly;
    case FormFieldItem::Text:
        return ui->wTextEditable;
    case FormFieldItem::List:
        return ui->wMultipleChoice;
    case FormFieldItem::TextArea:
        return ui->wTextEditableWide;
    case FormFieldItem::Email:
        return ui->wEmail;
    case FormFieldItem::CheckBox:
        return ui->wCheckBox;
    default:
        return nullptr;
    }
}

void InspectorForm_general::setPropertyIfDifferent(QObject *object, const char *name,
                                                   const QVariant &value)
{
    if (object->property(name) != value)
        object->setProperty(name, value);
}

void InspectorForm_general::refreshUiState()
{
    if (!m_form)
        return;
    const int count = m_form->nbFormFields();
    m_currentField = count > 0 ? std::clamp(m_currentField, 0, count - 1) : 0;
    {
        const QSignalBlocker blocker(ui->cb_index_current_field);
        ui->cb_index_current_field->clear();
        for (int i = 0; i < count; ++i)
            ui->cb_index_current_field->addItem(tr("Field n° %1").arg(i + 1), i);
        ui->cb_index_current_field->setCurrentIndex(count > 0 ? m_currentField : -1);
    }
    ui->tbAdd->setEnabled(count < maximumFieldCount);
    ui->tbRemove->setEnabled(count > 1);
    ui->tbUp->setEnabled(count > 1 && m_currentField > 0);
    ui->tbDown->setEnabled(count > 1 && m_currentField < count - 1);
    ui->cb_index_current_field->setEnabled(count > 0);
    ui->cb_current_field_type->setEnabled(count > 0);
    ui->swPages->setEnabled(count > 0);
}

void InspectorForm_general::loadFieldEditors(int type)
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
        const QSignalBlocker blocker(ui->cb_current_field_type);
        ui->cb_current_field_type->setCurrentIndex(ui->cb_current_field_type->findData(type));
    }
    if (QWidget *page = pageOfType(type))
        ui->swPages->setCurrentWidget(page);

    const QList<QWidget *> editors = ui->swPages->findChildren<QWidget *>();
    QList<bool> wereBlocked;
    for (QWidget *editor : editors)
        wereBlocked.append(editor->blockSignals(true));

    const QString label = texts->labels().value(m_currentField);
    const QString defaultValue = texts->defaultValues().value(m_currentField);
    const QString values = texts->values().value(m_currentField);
    const QStringList options
        = QStringList{QString()} + values.split(listSeparator, Qt::SkipEmptyParts);
    const int height = field->height() > 0 ? field->height() : 10;
    bool heightRepaired = false;

    switch (type) {
    case FormFieldItem::Label:
        setPropertyIfDifferent(ui->wTextReadOnly_teContent, "plainText", label);
        ui->wTextReadOnly_gtaButton->setValue(field->align());
        break;
    case FormFieldItem::Text:
        setPropertyIfDifferent(ui->wTextEditable_leContent, "text", label);
        setPropertyIfDifferent(ui->wTextEditable_leDefault, "text", defaultValue);
        setPropertyIfDifferent(ui->wTextEditable_sbMax, "value", field->maxChar());
        setPropertyIfDifferent(ui->wTextEditable_cbMandatory, "checked", field->isMandatory());
        break;
    case FormFieldItem::Email:
        setPropertyIfDifferent(ui->wEmail_leContent, "text", label);
        setPropertyIfDifferent(ui->wEmail_leDefault, "text", defaultValue);
        setPropertyIfDifferent(ui->wEmail_sbMax, "value", field->maxChar());
        setPropertyIfDifferent(ui->wEmail_cbMandatory, "checked", field->isMandatory());
        break;
    case FormFieldItem::List:
        ui->wMultipleChoice_cbDefault->clear();
        ui->wMultipleChoice_cbDefault->addItems(options);
        setPropertyIfDifferent(ui->wMultipleChoice_leContent, "text", label);
        setPropertyIfDifferent(ui->wMultipleChoice_leValues, "text", values);
        setPropertyIfDifferent(ui->wMultipleChoice_cbDefault, "currentIndex",
                               ui->wMultipleChoice_cbDefault->findText(
                                   defaultValue, Qt::MatchExactly | Qt::MatchCaseSensitive));
        setPropertyIfDifferent(ui->wMultipleChoice_cbMandatory, "checked", field->isMandatory());
        break;
    case FormFieldItem::TextArea:
        if (field->height() <= 0) {
            field->setHeight(height);
            heightRepaired = true;
        }
        setPropertyIfDifferent(ui->wTextEditableWide_leContent, "text", label);
        setPropertyIfDifferent(ui->wTextEditableWide_leDefault, "text", defaultValue);
        setPropertyIfDifferent(ui->wTextEditableWide_sbMax, "value", field->maxChar());
        setPropertyIfDifferent(ui->wTextEditableWide_cbMandatory, "checked", field->isMandatory());
        setPropertyIfDifferent(ui->wTextEditableWide_cbHeight, "currentIndex",
                               ui->wTextEditableWide_cbHeight->findData(height));
        break;
    case FormFieldItem::CheckBox:
        setPropertyIfDifferent(ui->wCheckBox_leText, "text", label);
        setPropertyIfDifferent(ui->wCheckBox_leValues, "text", values);
        setPropertyIfDifferent(ui->wCheckBox_cbMandatory, "checked", field->isMandatory());
        break;
    default:
        break;
    }

    for (int i = 0; i < editors.size(); ++i)
        editors.at(i)->blockSignals(wereBlocked.at(i));
    if (heightRepaired)
        propertiesManager()->notifyPropertyChanged();
    refreshUiState();
}

void InspectorForm_general::saveFieldEditors(int type)
{
    FormFieldItem *field = currentField();
    TlvxLanguageDataContactForm *texts = currentLanguageData();
    if (!field || !texts)
        return;
    if (type == -1)
        type = ui->cb_current_field_type->currentData().toInt();
    field->setType(type);

    QString label;
    QString defaultValue;
    QString values;
    int maxChar = 512;
    bool mandatory = false;
    int align = 4;
    int height = -1;
    switch (type) {
    case FormFieldItem::Label:
        label = ui->wTextReadOnly_teContent->toPlainText();
        align = int(ui->wTextReadOnly_gtaButton->alignment());
        break;
    case FormFieldItem::Text:
        label = ui->wTextEditable_leContent->text();
        defaultValue = ui->wTextEditable_leDefault->text();
        maxChar = ui->wTextEditable_sbMax->value();
        mandatory = ui->wTextEditable_cbMandatory->isChecked();
        break;
    case FormFieldItem::List:
        label = ui->wMultipleChoice_leContent->text();
        defaultValue = ui->wMultipleChoice_cbDefault->currentText();
        values = withListSeparator(ui->wMultipleChoice_leValues->text());
        mandatory = ui->wMultipleChoice_cbMandatory->isChecked();
        break;
    case FormFieldItem::TextArea:
        label = ui->wTextEditableWide_leContent->text();
        defaultValue = ui->wTextEditableWide_leDefault->text();
        maxChar = ui->wTextEditableWide_sbMax->value();
        mandatory = ui->wTextEditableWide_cbMandatory->isChecked();
        height = ui->wTextEditableWide_cbHeight->currentData().toInt();
        break;
    case FormFieldItem::Email:
        label = ui->wEmail_leContent->text();
        defaultValue = ui->wEmail_leDefault->text();
        maxChar = ui->wEmail_sbMax->value();
        mandatory = ui->wEmail_cbMandatory->isChecked();
        break;
    case FormFieldItem::CheckBox:
        label = ui->wCheckBox_leText->text();
        values = withListSeparator(ui->wCheckBox_leValues->text());
        maxChar = 0;
        mandatory = ui->wCheckBox_cbMandatory->isChecked();
        break;
    default:
        break;
    }

    padTextLists();
    QStringList labels = texts->labels();
    QStringList defaults = texts->defaultValues();
    QStringList allValues = texts->values();
    labels[m_currentField] = label;
    defaults[m_currentField] = defaultValue;
    allValues[m_currentField] = values;
    // The setters keep the stored lists whole: no ";" and no line feed in a value.
    texts->setLabels(labels);
    texts->setDefaultValues(defaults);
    texts->setValues(allValues);
    field->setMandatory(mandatory);
    field->setHeight(height);
    field->setAlign(align);
    field->setMaxChar(maxChar);

    loadFieldEditors(type);
}

void InspectorForm_general::editorChanged()
{
    saveFieldEditors(-1);
    propertiesManager()->notifyPropertyChanged();
}

void InspectorForm_general::on_cb_index_current_field_activated(int index)
{
    setCurrentField(ui->cb_index_current_field->itemData(index).toInt());
}

void InspectorForm_general::on_cb_current_field_type_activated(int index)
{
    const int type = ui->cb_current_field_type->itemData(index).toInt();
    FormFieldItem *field = currentField();
    if (!field)
        return;
    // Saved from the editors of the old type: what the new type has no editor for is dropped.
    saveFieldEditors(field->type());
    currentField()->setType(type);
    propertiesManager()->notifyPropertyChanged();
    loadFieldEditors(-1);
}

void InspectorForm_general::on_tbAdd_clicked()
{
    if (!m_form || m_form->nbFormFields() >= maximumFieldCount)
        return;
    padTextLists();
    // A form without fields gets its first one at the top.
    const int position = currentField() ? m_currentField + 1 : 0;
    m_form->formItems().insert(position, FormFieldItem());
    const QStringList languages = m_form->getLanguages();
    for (const QString &code : languages) {
        if (TlvxLanguageDataContactForm *texts = m_form->languageData(code))
            editTextLists(texts, [position](QStringList &list) { list.insert(position, {}); });
    }
    m_form->setNbFormFields(m_form->nbFormFields() + 1);
    m_currentField = position;
    loadFieldEditors(-1);
    propertiesManager()->notifyPropertyChanged();
}

void InspectorForm_general::on_tbRemove_clicked()
{
    if (!currentField() || m_form->nbFormFields() <= 1)
        return;
    const int position = m_currentField;
    padTextLists();
    m_form->formItems().removeAt(position);
    const QStringList languages = m_form->getLanguages();
    for (const QString &code : languages) {
        if (TlvxLanguageDataContactForm *texts = m_form->languageData(code))
            editTextLists(texts, [position](QStringList &list) { list.removeAt(position); });
    }
    m_form->setNbFormFields(m_form->nbFormFields() - 1);
    m_currentField = std::max(0, position - 1);
    loadFieldEditors(-1);
    propertiesManager()->notifyPropertyChanged();
}

void InspectorForm_general::on_tbUp_clicked()
{
    if (currentField() && m_currentField > 0)
        swapCurrentField(m_currentField - 1);
}

void InspectorForm_general::on_tbDown_clicked()
{
    if (currentField() && m_currentField < m_form->nbFormFields() - 1)
        swapCurrentField(m_currentField + 1);
}

void InspectorForm_general::swapCurrentField(int other)
{
    const int position = m_currentField;
    padTextLists();
    m_form->formItems().swapItemsAt(position, other);
    const QStringList languages = m_form->getLanguages();
    for (const QString &code : languages) {
        if (TlvxLanguageDataContactForm *texts = m_form->languageData(code))
            editTextLists(
                texts, [position, other](QStringList &list) { list.swapItemsAt(position, other); });
    }
    m_currentField = other;
    loadFieldEditors(-1);
    propertiesManager()->notifyPropertyChanged();
}

bool InspectorForm_general::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->text() == QString(storedListSeparator)) {
            key->accept();
            QKeyEvent comma(QEvent::KeyPress, Qt::Key_Comma, key->modifiers(),
                            QString(listSeparator), key->isAutoRepeat(), key->count());
            return QCoreApplication::sendEvent(watched, &comma);
        }
    }
    return WysiwygInspectorSheet::eventFilter(watched, event);
}
