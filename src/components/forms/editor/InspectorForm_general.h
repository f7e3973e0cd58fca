#pragma once

#include "editor/WysiwygInspectorSheet.h"

#include <QVariant>

#include <memory>

class FormFieldItem;
class TlvxDataContactForm;
class TlvxLanguageDataContactForm;

namespace Ui {
class inspect_form_generalClass;
}

// The fields of one contact form and its mail settings. The sheet keeps the field records and
// the texts of every language in step: adding, removing and moving a field changes the record
// and the entry at the same index in each language's labels, default values and values. The
// editors show the current field in the page of its type and save it on every edit; each edit
// is one undoable property change.
class InspectorForm_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    // A form holds at most this many fields.
    static const int maximumFieldCount = 50;

    explicit InspectorForm_general(QWidget *parent = nullptr);
    ~InspectorForm_general() override;

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("general_form.png"); }
    bool acceptsMultipleSelection() const override { return false; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;
    // Turns a ";" typed into a field editor into ",": the stored text lists are joined with ";".
    bool eventFilter(QObject *watched, QEvent *event) override;

    TlvxDataContactForm *boundForm() const { return m_form; }
    int currentFieldIndex() const { return m_currentField; }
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

private:
    FormFieldItem *currentField() const;
    TlvxLanguageDataContactForm *currentLanguageData() const;
    void setCurrentField(int index);
    // type -1: the current field's type.
    void loadFieldEditors(int type);
    // type -1: the type chosen in the type combo.
    void saveFieldEditors(int type);
    // Keeps an editor the user is typing in untouched when it already shows the value.
    static void setPropertyIfDifferent(QObject *object, const char *name, const QVariant &value);
    // Every language's three lists hold at least one entry per field, so that the entries of
    // the fields can be read, replaced, inserted, removed and exchanged by index.
    void padTextLists();
    // Exchanges the field at the current index with the one at other, records and texts.
    void swapCurrentField(int other);
    void connectEditors();
    QWidget *pageOfType(int type) const;

    std::unique_ptr<Ui::inspect_form_generalClass> ui;
    TlvxDataContactForm *m_form = nullptr;
    int m_currentField = -1;
    QString m_language;
};
