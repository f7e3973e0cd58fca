#pragma once

#include "components/forms/FormFieldItem.h"
#include "components/forms/TlvxLanguageDataContactForm.h"

#include <QString>
#include <QStringList>

#include <type_traits>
#include <utility>

// The field list of a bound mail form, whatever its kind: the field count, the field records
// (which may be more or fewer than the count) and the texts of each language.
class FormFieldList
{
public:
    virtual ~FormFieldList() = default;

    virtual int count() const = 0;
    virtual void setCount(int count) = 0;
    virtual int recordCount() const = 0;
    virtual FormFieldItem *record(int index) = 0;
    // A record with the defaults of the form's kind; position may be the record count.
    virtual void insertRecord(int position) = 0;
    virtual void removeRecord(int position) = 0;
    virtual void swapRecords(int first, int second) = 0;
    // The texts of the language, created when missing.
    virtual TlvxLanguageDataContactForm *languageData(const QString &code) = 0;
    // The languages the form holds texts for.
    virtual QStringList languages() const = 0;
};

// The field list of one kind of form; the records are of the form's own record class.
template<class Form> class FormFieldListOf : public FormFieldList
{
public:
    using Record = typename std::decay_t<decltype(std::declval<Form &>().formItems())>::value_type;

    explicit FormFieldListOf(Form *form)
        : m_form(form)
    {}

    int count() const override { return m_form->nbFormFields(); }
    void setCount(int count) override { m_form->setNbFormFields(count); }
    int recordCount() const override { return int(m_form->formItems().size()); }
    FormFieldItem *record(int index) override { return &m_form->formItems()[index]; }
    void insertRecord(int position) override { m_form->formItems().insert(position, Record()); }
    void removeRecord(int position) override { m_form->formItems().removeAt(position); }
    void swapRecords(int first, int second) override
    {
        m_form->formItems().swapItemsAt(first, second);
    }
    TlvxLanguageDataContactForm *languageData(const QString &code) override
    {
        return m_form->languageData(code);
    }
    QStringList languages() const override { return m_form->getLanguages(); }

private:
    Form *m_form;
};
