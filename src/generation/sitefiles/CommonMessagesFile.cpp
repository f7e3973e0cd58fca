/*
 * Writes, for each accepted language of the site, a script with two JavaScript variables: the
 * country codes with their names, and the pairs of message and translation. The publish method
 * lends the container's one stamp to a language at a time, and StampRestorer gives it back before
 * the next. The text is built by fileContent and the row methods only when the stamp calls for a
 * new file.
 */
#include "generation/sitefiles/CommonMessagesFile.h"

#include "core/language/LanguageManager.h"
#include "core/util/FileSystemUtil.h"
#include "core/util/HtmlUtil.h"
#include "generation/sitefiles/CommonMessageTexts.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/WebProject.h"

#include <QCoreApplication>

namespace {

const char *const webCommonMessagesContext = "WebCommonMessages";

// Puts the stamp's name and id back however publishing one language ends.
class StampRestorer
{
public:
    // Must be made before the stamp is changed, since the name and id are copied here.
    explicit StampRestorer(SynchroModification &stamp)
        : m_stamp(stamp)
        , m_name(stamp.fileName())
        , m_id(stamp.id())
    {}
    // Runs at the end of each loop turn in publish, on continue too. Without it, an id "X" would
    // become "Xfr" for "fr", then "Xfren" for "en".
    ~StampRestorer()
    {
        m_stamp.setFileName(m_name);
        m_stamp.setId(m_id);
    }
    StampRestorer(const StampRestorer &) = delete;
    StampRestorer &operator=(const StampRestorer &) = delete;

    QString id() const { return m_id; }

private:
    SynchroModification &m_stamp;
    QString m_name;
    QString m_id;
};

} // namespace

QString CommonMessagesFile::languageFileName(const QString &language)
{
    return QString(baseName).replace(QStringLiteral(".js"),
                                     QLatin1Char('_') + language + QStringLiteral(".js"));
}

QString CommonMessagesFile::messageRow(const char *context, const char *text,
                                       const QString &language)
{
    // Only the key loses its line feeds; the translation is looked up with the text as it stands.
    const QString key = QString::fromLocal8Bit(text).replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QString translation
        = HtmlUtil::escapeJavaScript(LanguageManager::translateTo(context, text, language));
    return QStringLiteral("[\"") + key + QStringLiteral("\",\"") + translation
           + QStringLiteral("\"],\n");
}

QString CommonMessagesFile::messageRows(const QString &language)
{
    QString rows;
    for (const char *text : commonMessageTexts)
        rows += messageRow(webCommonMessagesContext, text, language);
    return rows;
}

QString CommonMessagesFile::fileContent(const QString &language)
{
    const QStringList codes = LanguageManager::countryCodes();
    QStringList labels;
    // Labels follow the order of the codes, so the same index gives a country's code and its name.
    labels.reserve(codes.size());
    for (const QString &code : codes)
        labels.append(LanguageManager::countryName(code, language));
    return QStringLiteral("var CONST_VQ_COUNTRIES = {")
           + HtmlUtil::jsonStringArray(QStringLiteral("codes"), codes) + QStringLiteral(",\n")
           + HtmlUtil::jsonStringArray(QStringLiteral("labels"), labels)
           + QStringLiteral("\n}\nvar CONST_VQ_TR = [\n") + messageRows(language)
           + QStringLiteral("]\n");
}

void CommonMessagesFile::publish(GlobalHTMLGenerationContext *ctx, GenerationServices *generation)
{
    WebProject *project = ctx ? ctx->project() : nullptr;
    if (!generation || !project || !isContentValid())
        return;
    const MultilanguageSettings &multilanguage = project->multilanguageSettings();
    const QStringList languages = multilanguage.isMultilanguage()
                                      ? multilanguage.languages()
                                      : QStringList{project->defaultLanguage()};
    SynchroModification &stamp = synchroModification();
    for (const QString &language : languages) {
        if (!MultilanguageSettings::isSafeLanguageCode(language)) {
            generation->emitConsoleInformations(
                QCoreApplication::translate("CommonMessagesFile",
                                            "Language code refused for a file name: %1")
                    .arg(language));
            continue;
        }
        const StampRestorer restorer(stamp);
        const QString name = languageFileName(language);
        stamp.setId(restorer.id() + language);
        stamp.setFileName(name);
        // Recorded before the stamp is tested, so that a file left as it is still counts as
        // generated.
        generation->addGeneratedFile(name);
        if (generation->markResourceGenerated(stamp))
            continue;
        generation->notifyGeneratedResource(name, false);
        const QString path = generation->outputPath(name);
        // An empty path is a failure like a failed write: it is reported by file name, and the
        // next language is still tried.
        if (path.isEmpty() || !FileSystemUtil::writeFile(path, fileContent(language).toUtf8()))
            generation->reportFailure(name);
    }
}
