#pragma once

#include "project/SynchronizedContainer.h"

#include <QString>

class SqlSettings;

// The site's PHP file of global values, written when a page needs the critical PHP module: it
// includes the common PHP files and defines the site's special identifier (the source of the
// administration token), the include-file id and the database properties of the signed-in
// user's web space as they are when the file is written.
class GlobalPhpFunctionsFile : public SynchronizedContainer
{
public:
    static inline const QString publishedName = QStringLiteral("_.htVqGlobalFunction.php");
    static inline const QString requiredModule = QStringLiteral("CRITICAL_PHP");
    // The version of the file's content, also written into it as the include-file id.
    static constexpr int includeFileId = 13;

    GlobalPhpFunctionsFile();

    // The base's keys, then "special_identifier": a stored identifier replaces the new one.
    void xmlSerialize(XmlMappingContext *ctx) override;
    int currentVersion() const override { return includeFileId; }
    bool shouldPublish(GlobalHTMLGenerationContext *ctx) const override;
    // Writes the file whole from the web space's database settings of this moment.
    bool buildFile(GlobalHTMLGenerationContext *ctx, const QString &path) override;

    QString specialIdentifier() const { return m_specialIdentifier; }
    // The special identifier followed by the stamp's id: "$vqSpecialIdentifier" in the file.
    QString adminTokenSource() const;

    // The whole file for a token source and database settings; every text is a PHP literal.
    static QString fileContent(const QString &tokenSource, const SqlSettings &sql);
    // 128 random bits from the system's generator, in base 36.
    static QString newSpecialIdentifier();

private:
    QString m_specialIdentifier;
};
