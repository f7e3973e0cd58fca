#pragma once

#include "editor/WysiwygInspectorSheet.h"

#include <QString>
#include <QVariant>

#include <memory>

class FormFieldItem;
class FormFieldList;
class QComboBox;
class QStackedWidget;
class StylizedButtonGroup;
class StylizedButtonV2;
class TlvxLanguageDataContactForm;

// The general sheet of a mail form: its list of fields and the current field. The sheet keeps
// the field records and the texts of every language in step: adding, removing and moving a
// field changes the record and the entry at the same index in each language's labels, default
// values and values. The page of the current field's type shows the field and stores it on
// every edit; each edit is one undoable property change. The kinds of form differ in their
// pages: a page and its editors are found by their names ("wTextEditable",
// "wTextEditable_leDefault"), and a page shows and stores what it has editors for.
class FormFieldListSheet : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    // A form holds at most this many fields through the sheet.
    static const int maximumFieldCount = 50;

    ~FormFieldListSheet() override;

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("general_form.png"); }
    bool acceptsMultipleSelection() const override { return false; }
    // Turns a ";" typed into a field editor into ",": the stored text lists are joined with ";".
    bool eventFilter(QObject *watched, QEvent *event) override;

    int currentFieldIndex() const { return m_currentField; }
    // Makes another field current and shows it; nothing happens for the current one.
    void setCurrentFieldIndex(int index);
    QString language() const { return m_language; }

public slots:
    void refreshUiState();
    void editorChanged();
    void on_tbAdd_clicked();
    void on_tbRemove_clicked();
    void on_tbUp_clicked();
    void on_tbDown_clicked();
    void on_cb_index_current_field_activated(int index);
    void on_cb_current_field_type_activated(int index);

protected:
    // The widgets every general sheet has, under the same names in each form.
    struct ListWidgets
    {
        template<class Ui> static ListWidgets of(Ui *ui)
        {
            return {ui->sgbButtons,
                    ui->tbAdd,
                    ui->tbRemove,
                    ui->tbUp,
                    ui->tbDown,
                    ui->cb_index_current_field,
                    ui->cb_current_field_type,
                    ui->swPages};
        }

        StylizedButtonGroup *buttons;
        StylizedButtonV2 *add;
        StylizedButtonV2 *remove;
        StylizedButtonV2 *up;
        StylizedButtonV2 *down;
        QComboBox *fields;
        QComboBox *types;
        QStackedWidget *pages;
    };

    // What a page holds for its field.
    struct FieldEntry
    {
        QString label;
        QString defaultValue;
        QString values;
        int height = -1;
        int maxChar = 512;
        bool mandatory = false;
        int align = 4;
    };

    explicit FormFieldListSheet(QWidget *parent = nullptr);

    // Called once the form's widgets exist: the list buttons, the five types every form has,
    // the heights of every "*_cbHeight" combo, the range of every "*_sbMax" spin box, and the
    // connection of every page editor.
    void setUpFieldEditors(const ListWidgets &widgets);
    // Unbinds the sheet; then, given a list, binds it: the records and every language's texts
    // are filled up to the field count and the first field is shown.
    void bindFields(std::unique_ptr<FormFieldList> fields, const QString &language);

    FormFieldItem *currentField() const;
    TlvxLanguageDataContactForm *currentLanguageData() const;
    // type -1: the current field's type.
    void showCurrentField(int type);
    // type -1: the type chosen in the type combo.
    void storeCurrentField(int type);

    // The page showing fields of the type; null for a type without a page.
    QWidget *pageOfType(int type) const;
    // A kind's own repair of a record before it is shown; true when it changed the record.
    virtual bool repairField(int type, FormFieldItem &field);
    // A kind's own values for what the page of the type has no editor for.
    virtual void completeEntry(int type, FieldEntry &entry) const;

    // Keeps an editor the user is typing in untouched when it already shows the value.
    static void setPropertyIfDifferent(QObject *object, const char *name, const QVariant &value);
    // The choices of a list, an empty one first, with the default selected when it is one.
    static void showChoices(QComboBox *choices, const QString &values, const QString &defaultValue);
    // The list values as stored: "," in place of ";".
    static QString withListSeparator(QString values);

private:
    // The texts of the current field in the edited language.
    struct FieldTexts
    {
        QString label;
        QString defaultValue;
        QString values;
    };

    void showFieldPage(QWidget *page, const FormFieldItem &field, const FieldTexts &texts);
    FieldEntry readFieldPage(QWidget *page, const FormFieldItem &field) const;
    // Every language's three lists hold at least one entry per field, so that the entries of
    // the fields can be read, replaced, inserted, removed and exchanged by index.
    void padTextLists();
    // Exchanges the field at the current index with the one at other, records and texts.
    void swapCurrentField(int other);
    void connectEditors();
    // Shows the current field and records the change.
    void showAndRecord();

    ListWidgets m_widgets{};
    std::unique_ptr<FormFieldList> m_fields;
    int m_currentField = -1;
    QString m_language;
};
