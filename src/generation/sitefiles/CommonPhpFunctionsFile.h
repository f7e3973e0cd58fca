#pragma once

#include "project/SynchronizedContainer.h"

#include <QList>
#include <QPair>
#include <QString>

class CustomConnexionSettings;

// The site's PHP file that defines vqSendMail, written when a page needs the common PHP module:
// its headers, default recipient and extra argument of PHP's mail() come from the mail part of
// the signed-in user's publication settings as they are when the file is written.
class CommonPhpFunctionsFile : public SynchronizedContainer
{
public:
    static inline const QString publishedName = QStringLiteral("vqCommonFunction.php");
    static inline const QString requiredModule = QStringLiteral("COMMON_PHP");

    CommonPhpFunctionsFile() { setFileName(publishedName); }

    int currentVersion() const override { return 1; }
    bool shouldPublish(GlobalHTMLGenerationContext *ctx) const override;
    // Writes the file whole from the current user's settings (their defaults without a user).
    bool buildFile(GlobalHTMLGenerationContext *ctx, const QString &path) override;

    // The whole file for the mail settings; every text taken from them is a PHP literal.
    static QString fileContent(const CustomConnexionSettings &settings);
    // The header lines of the e-mail variables, then the fallback of the standard headers that
    // none of them gives to the visitor's address.
    static QString headerLines(const QList<QPair<QString, QString>> &variables);
};
