/*
 * Generates a PHP script whose function vqSendMail sends a mail with the headers, default
 * recipient and extra argument of the user's connection settings. The settings are read in
 * buildFile and turned into PHP text by fileContent, which has headerLines write the statements
 * filling $headers. Values from the settings are fixed when the script is generated, while
 * recipient, reply-to and sender are settled at each call, so the generated statements must keep
 * their order: check the addresses, build the headers, replace the placeholders, then send.
 */
#include "generation/sitefiles/CommonPhpFunctionsFile.h"

#include "core/util/FileSystemUtil.h"
#include "generation/sitefiles/PhpText.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/UserSettings.h"

#include <QStringList>

// Without a context the module test is skipped and valid content is enough.
bool CommonPhpFunctionsFile::shouldPublish(GlobalHTMLGenerationContext *ctx) const
{
    if (!isContentValid())
        return false;
    return !ctx || ctx->requiredModules().contains(requiredModule);
}

bool CommonPhpFunctionsFile::buildFile(GlobalHTMLGenerationContext *, const QString &path)
{
    // Default settings serve when there is no current user, so the script is still written.
    CustomConnexionSettings settings;
    if (const UserSettings *user = ApplicationSettings::instance()->currentUserSettings())
        settings = user->customConnexionSettings();
    return !path.isEmpty() && FileSystemUtil::writeFile(path, fileContent(settings).toUtf8());
}

// Returns PHP statements that append to $headers, which must exist before them, and that read
// $reply_to.
QString CommonPhpFunctionsFile::headerLines(const QList<QPair<QString, QString>> &variables)
{
    static const QStringList standardNames{QStringLiteral("From"), QStringLiteral("Return-Path"),
                                           QStringLiteral("Reply-To")};
    QString text;
    QStringList written;
    for (const auto &variable : variables) {
        // Quotes go first, then simplified trims the blanks they enclosed and turns inner line
        // breaks into single blanks, so that one variable cannot spread over several header lines.
        const QString name = QString(variable.first)
                                 .remove(QLatin1Char('"'))
                                 .remove(QLatin1Char('\''))
                                 .simplified();
        const QString value = variable.second.simplified();
        // A standard header with an empty value is not marked as written, so it still gets the
        // fallback below.
        if (name.isEmpty() || value.isEmpty())
            continue;
        // Compared without case: "reply-to" counts as Reply-To, but keeps its own spelling in the
        // script.
        if (standardNames.contains(name, Qt::CaseInsensitive)) {
            written.append(name.toLower());
            text += QStringLiteral("$headers .= vqAddToMailHeader(") + PhpText::literal(name)
                    + QLatin1Char(',') + PhpText::literal(value) + QStringLiteral(",$reply_to);\n");
        } else {
            text += QStringLiteral("$headers.= ")
                    + PhpText::literal(name + QLatin1Char(':') + value)
                    + QStringLiteral(".\"\\r\\n\";\n");
        }
    }
    QString fallback;
    // Standard headers the settings leave out take the reply-to address. With only From set,
    // Return-Path and Reply-To are added here, under a test made when the script runs, as the
    // address may be empty then.
    for (const QString &name : standardNames) {
        if (!written.contains(name.toLower()))
            fallback += QStringLiteral("$headers.= \"") + name
                        + QStringLiteral(":\".$reply_to.\"\\r\\n\";\n");
    }
    if (!fallback.isEmpty())
        text += QStringLiteral("if (strlen($reply_to)>0){\n") + fallback + QStringLiteral("}\n");
    return text;
}

QString CommonPhpFunctionsFile::fileContent(const CustomConnexionSettings &settings)
{
    const bool silent = settings.disablePhpMailWarning();
    QString text = QStringLiteral("<?php\n"
                                  "include_once('vqStaticFunction.php');\n"
                                  "include_once('vqErrorFunction.php');\n");
    // The argument is applied to this piece alone, so a "%1" in a setting added later stays as
    // typed.
    text += QStringLiteral("$vqErrorPhpMailReporting=%1;\n").arg(silent ? 1 : 0);
    // The "[mail]" placeholders of the headers and of the extra argument name the sender: the
    // recipient unless the caller names another, as a shop mailing its buyer from its own
    // address does.
    text += QStringLiteral("function vqSendMail($to,$title,$mess,$reply_to=\"\",$sender=\"\") \n"
                           "{\n"
                           "if (strlen($to)==0) $to = ")
            + PhpText::literal(settings.defaultEmail())
            + QStringLiteral(";\n"
                             "if (strlen($to)==0) {\n"
                             "vqSetError('No email');\n"
                             "return false;\n"
                             "}\n");
    // What a visitor typed never adds a header line: a recipient holding a line break is
    // refused, the subject loses its line breaks and the reply-to address is kept only when it
    // is one valid address.
    text += QStringLiteral("if (preg_match('/[\\r\\n]/',$to)) {\n"
                           "vqSetError('Invalid email');\n"
                           "return false;\n"
                           "}\n"
                           "$title=str_replace(array(\"\\r\",\"\\n\"),' ',$title);\n"
                           "if (!is_string($reply_to) || preg_match('/[\\r\\n]/',$reply_to) || "
                           "!filter_var($reply_to,FILTER_VALIDATE_EMAIL)) $reply_to='';\n"
                           "if (!is_string($sender) || preg_match('/[\\r\\n]/',$sender) || "
                           "!filter_var($sender,FILTER_VALIDATE_EMAIL)) $sender=$to;\n");
    // Comes after the address checks: $reply_to is now either empty or one valid address, which
    // the fallback headers rely on.
    text += QStringLiteral("$headers= \"\";\n");
    text += headerLines(settings.emailVariables());
    // Replaced only once all header lines are in place, because the sender is known at the call
    // and not when the script is generated.
    text += QStringLiteral("if (strlen($sender)>0){\n"
                           "$headers=str_replace(\"[mail]\",$sender,$headers);\n"
                           "}\n"
                           "$add_headers= ")
            + PhpText::literal(settings.additionalMailHeader())
            + QStringLiteral(";\n"
                             "if (strlen($sender)>0){\n"
                             "$add_headers=str_replace(\"[mail]\",$sender,$add_headers);\n"
                             "}\n");
    // The extra argument reaches sendmail's command line: only a plain address may go there.
    // mail() is called once: a mailer that delivers and still answers a failure must not send a
    // second copy, and the caller hears that one result.
    text += QStringLiteral("$use_add_headers=(strlen($add_headers)>0) && "
                           "preg_match('/^[A-Za-z0-9._%+-]+@[A-Za-z0-9.-]+$/D',$sender);\n");
    // error_reporting returns the level it replaces, kept here to be put back after the mail is
    // sent.
    if (silent)
        text += QStringLiteral("$old_error_reporting =  error_reporting(0);\n"
                               "ini_set('display_errors', '0');\n"
                               "ini_set('display_startup_errors', '0');\n");
    // A sender with an apostrophe can pass the e-mail filter yet fail the stricter pattern: the
    // mail then goes out without the extra argument.
    text += QStringLiteral("$res= $use_add_headers ? mail($to,$title,$mess,$headers,$add_headers) "
                           ": mail($to,$title,$mess,$headers);\n");
    if (silent)
        text += QStringLiteral("vqSetError('');\n"
                               "error_reporting($old_error_reporting);\n");
    // PHP drops the single line feed right after the closing tag, so including the script prints
    // nothing there.
    return text
           + QStringLiteral("return $res;\n"
                            "}\n"
                            "?>\n");
}
