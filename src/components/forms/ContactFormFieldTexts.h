#pragma once

#include <QString>
#include <QStringList>

class TlvxLanguageDataContactForm;

// The texts of a contact form's fields in one language as its markup writes them: every entry
// with its HTML special characters as entities (line feeds as "&#10;") and trimmed; and the
// field being written with its parameter classes. A missing entry reads as an empty text.
class ContactFormFieldTexts
{
public:
    ContactFormFieldTexts(const QString &elementId, const TlvxLanguageDataContactForm *texts);

    QString label(int index) const { return labels.value(index); }
    QString defaultValue(int index) const { return default_vals.value(index); }
    QString value(int index) const { return vals.value(index); }

    QStringList labels;
    QStringList default_vals;
    QStringList vals;
    QString elementId;
    int currentIndex = -1;
    QString fieldParams;
};
