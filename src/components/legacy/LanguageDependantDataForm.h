#pragma once

#include "project/LanguageDependantData.h"

#include <QStringList>

// One language's field labels of an older contact form, one per field in field order.
class LanguageDependantDataForm : public LanguageDependantData
{
public:
    QString className() const override { return QStringLiteral("LanguageDependantDataForm"); }
    // The labels are stored joined by ";"; an empty label keeps its place, so that the labels
    // after it stay with their fields.
    void xmlSerialize(XmlMappingContext *ctx) override;

    QStringList labels() const { return m_labels; }
    // Line feeds are removed from each label.
    void setLabels(const QStringList &labels);

    bool isEmpty() const override { return false; }
    bool differsFrom(const LanguageDependantData &) const override { return true; }
    void applyResourceOperation(ResourceReferenceOperation *) override {}

private:
    QStringList m_labels;
};
