#pragma once

#include "project/TlvxLanguageDataGeneric.h"

#include <QStringList>

// The texts of a contact form's fields in one language, entry i belonging to field i: the
// labels, the default values and the values (options of a list, boxes of a check box field,
// each one text of comma-separated items). Stored joined with ";", empty entries kept in place.
class TlvxLanguageDataContactForm : public TlvxLanguageDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TlvxLanguageDataContactForm"); }
    void copyFrom(const XmlMapping &other) override;
    void xmlSerialize(XmlMappingContext *ctx) override;
    // Records the labels and the button texts for the web fonts and the search index.
    void applyResourceOperation(ResourceReferenceOperation *op) override;

    QStringList labels() const { return m_labels; }
    QStringList defaultValues() const { return m_defaultVals; }
    QStringList values() const { return m_vals; }
    // Labels may hold line feeds. In every list a ";" becomes ",": the stored form has no
    // escape for it, and the entry would split in two on reading.
    void setLabels(const QStringList &labels);
    // Line feeds are removed from the entries.
    void setDefaultValues(const QStringList &values);
    void setValues(const QStringList &values);

private:
    QStringList m_labels;
    QStringList m_defaultVals;
    QStringList m_vals;
};
