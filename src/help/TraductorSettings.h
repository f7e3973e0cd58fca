#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// The languages the message translator edits (lang1) and shows as reference (lang2), kept per
// translator configuration in a settings file of the user's translation folder.
class TraductorSettings : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override;

    // "traductor_settings_<configuration>.xml" (without "_" for an empty configuration) in
    // the translation work folder.
    static QString fileName(const QString &configuration);
    // Empty fields when the file is missing or unreadable.
    void load(const QString &configuration);
    // Replaces the file, creating its folder; a failure is not reported.
    void save(const QString &configuration) const;

    QString lang1;
    QString lang2;
};
