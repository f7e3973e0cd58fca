/*
 * Builds the PHP file of site-wide values as one text in memory and writes it in a single step.
 * The constructor draws a random identifier, which a project read may replace. When the file is
 * built, that identifier and the modification id are joined into the token source, which goes to
 * fileContent with the database settings read at that moment. The two static functions use no
 * state of the object, so their results depend on their arguments or on the random generator
 * alone.
 */
#include "generation/sitefiles/GlobalPhpFunctionsFile.h"

#include "core/util/FileSystemUtil.h"
#include "generation/sitefiles/PhpText.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/Identity.h"
#include "project/SqlSettings.h"

#include <QRandomGenerator>

#include <array>

GlobalPhpFunctionsFile::GlobalPhpFunctionsFile()
    : m_specialIdentifier(newSpecialIdentifier())
{
    setFileName(publishedName);
}

void GlobalPhpFunctionsFile::xmlSerialize(XmlMappingContext *ctx)
{
    SynchronizedContainer::xmlSerialize(ctx);
    // An empty stored identifier would give the public digest of "" as the token.
    QString identifier = m_specialIdentifier;
    // Mapped through a local copy, so that a read yielding an empty text leaves the identifier
    // drawn by the constructor in place.
    xmlMap(ctx, QStringLiteral("special_identifier"), identifier);
    if (!identifier.isEmpty())
        m_specialIdentifier = identifier;
}

bool GlobalPhpFunctionsFile::shouldPublish(GlobalHTMLGenerationContext *ctx) const
{
    if (!isContentValid())
        return false;
    // Without a context there is no module list to ask, and valid content is enough.
    return !ctx || ctx->requiredModules().contains(requiredModule);
}

QString GlobalPhpFunctionsFile::adminTokenSource() const
{
    return m_specialIdentifier + modificationId();
}

bool GlobalPhpFunctionsFile::buildFile(GlobalHTMLGenerationContext *, const QString &path)
{
    const SqlSettings sql = Identity::instance().webSpace().sqlSettings();
    // An empty path fails here before any text is composed.
    return !path.isEmpty()
           && FileSystemUtil::writeFile(path, fileContent(adminTokenSource(), sql).toUtf8());
}

QString GlobalPhpFunctionsFile::fileContent(const QString &tokenSource, const SqlSettings &sql)
{
    // include_once lets a page include the same files itself without defining their functions
    // twice.
    QString text = QStringLiteral("<?php\n"
                                  "include_once('vqCommonFunction.php');\n"
                                  "include_once('vqStaticFunction.php');\n"
                                  "include_once('vqErrorFunction.php');\n");
    text += QStringLiteral("$vqSpecialIdentifier=") + PhpText::literal(tokenSource)
            + QStringLiteral(";\n");
    text += QStringLiteral("$vqIncludeFileId=%1;\n").arg(includeFileId);
    if (sql.sqlEnabled()) {
        text += QStringLiteral("$vqSqlproperty_driver=%1;\n").arg(sql.sqlDriver());
        text += QStringLiteral("$vqSqlproperty_port=%1;\n").arg(sql.sqlPort());
        // Numbers are written bare, but texts go through PhpText::literal: a host a'b becomes
        // 'a\'b' and cannot end its string early.
        text += QStringLiteral("$vqSqlproperty_host=") + PhpText::literal(sql.sqlHost())
                + QStringLiteral(";\n");
        text += QStringLiteral("$vqSqlproperty_database=") + PhpText::literal(sql.sqlDatabase())
                + QStringLiteral(";\n");
        text += QStringLiteral("$vqSqlproperty_login=") + PhpText::literal(sql.sqlLogin())
                + QStringLiteral(";\n");
        text += QStringLiteral("$vqSqlproperty_pwd=") + PhpText::literal(sql.sqlPassword())
                + QStringLiteral(";\n");
        text += QStringLiteral("$vqSqlproperty_can_create_database=")
                + (sql.canCreateDatabase() ? QStringLiteral("true") : QStringLiteral("false"))
                + QStringLiteral(";\n");
    } else {
        // The same seven variables as above, so PHP code that reads them finds them defined
        // without a database too.
        text += QStringLiteral("$vqSqlproperty_driver=-1;\n"
                               "$vqSqlproperty_port=-1;\n"
                               "$vqSqlproperty_host=\"@not_set\";\n"
                               "$vqSqlproperty_database=\"\";\n"
                               "$vqSqlproperty_login=\"\";\n"
                               "$vqSqlproperty_pwd=\"\";\n"
                               "$vqSqlproperty_can_create_database=false;\n");
    }
    // PHP swallows one line break right after the closing tag, so including the file sends no
    // output.
    return text + QStringLiteral("?>\n");
}

QString GlobalPhpFunctionsFile::newSpecialIdentifier()
{
    // A 128-bit number held as four 32-bit digits, most significant first, divided by 36 until
    // nothing is left.
    std::array<quint32, 4> number;
    QRandomGenerator::system()->fillRange(number.data(), int(number.size()));
    static const char digits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    QString text;
    bool remaining = true;
    while (remaining) {
        quint64 carry = 0;
        remaining = false;
        for (quint32 &part : number) {
            // The carry is below 36, so value fits easily in 64 bits and its quotient in 32.
            const quint64 value = (carry << 32) | part;
            part = quint32(value / 36);
            carry = value % 36;
            remaining = remaining || part != 0;
        }
        // Remainders come out lowest digit first, hence prepend. For the number 71 the first pass
        // leaves 1 and gives z (35), the second gives 1: the text is 1z. A zero number still
        // yields 0, as the loop runs at least once.
        text.prepend(QLatin1Char(digits[carry]));
    }
    return text;
}
