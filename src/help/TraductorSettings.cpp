/*
 * Stores two language choices in one XML file per configuration name, and loading resets them when
 * that file cannot be read.
 */
#include "help/TraductorSettings.h"

#include "help/TranslationFiles.h"

void TraductorSettings::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("lang1"), lang1);
    xmlMap(context, QStringLiteral("lang2"), lang2);
}

QString TraductorSettings::fileName(const QString &configuration)
{
    QString name = TranslationFiles::workFolder() + QStringLiteral("traductor_settings");
    if (!configuration.isEmpty())
        name += QLatin1Char('_') + configuration;
    return name + QStringLiteral(".xml");
}

void TraductorSettings::load(const QString &configuration)
{
    // The object may still hold another configuration's languages, so a failed load has to clear
    // them.
    if (!loadFromFile(fileName(configuration))) {
        lang1.clear();
        lang2.clear();
    }
}

void TraductorSettings::save(const QString &configuration) const
{
    saveToFile(fileName(configuration));
}
