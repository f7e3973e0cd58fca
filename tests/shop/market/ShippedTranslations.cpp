/*
 * Compiles four catalogues, web_en, app_en, web_fr and app_fr, into .qm files by running the
 * release tool once for each, then hands the folder to the language manager. Nothing is loaded
 * unless all four runs succeed.
 */
#include "ShippedTranslations.h"

#include "core/language/LanguageManager.h"

#include <QDir>
#include <QProcess>

bool loadShippedTranslations(const QString &folder)
{
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("fr")}) {
        for (const QString &prefix : {QStringLiteral("web_"), QStringLiteral("app_")}) {
            const QString name = prefix + code;
            const int status = QProcess::execute(
                QStringLiteral(VELLORIA_LRELEASE),
                {QStringLiteral("-silent"),
                 QStringLiteral(VELLORIA_SOURCE_DIR "/datas/languages/references/") + name
                     + QStringLiteral(".ts"),
                 QStringLiteral("-qm"), QDir(folder).filePath(name + QStringLiteral(".qm"))});
            // execute() waits for the tool and returns a negative value when it cannot start or
            // crashes, so this also catches a missing tool.
            if (status != 0)
                return false;
        }
    }
    LanguageManager::setAvailableLanguages({QStringLiteral("en"), QStringLiteral("fr")});
    return LanguageManager::loadTranslators({QStringLiteral("web_"), QStringLiteral("app_")},
                                            {folder});
}
