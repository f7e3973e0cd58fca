/*
 * Builds the shop's order page from two templates and the project's e-shop options, and publishes
 * it when its content or stamp has changed. The global form is filled first, with PHP echo
 * statements and payment scripts, then inserted into the page template along with the option
 * values. Both publish and buildFile get their text from formText and write it through writeForm;
 * publish also makes a digest of that text part of the file's id, so the text has to be built
 * before it can tell whether anything needs writing.
 */
#include "components/market/MarketPrintFormContainer.h"

#include "generation/sitefiles/PhpText.h"
#include "project/ApplicationSettings.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/MultilanguageSettings.h"
#include "project/WebProject.h"
#include "project/shop/MarketOptions.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QSaveFile>

namespace {

// The text of a stored option inside a single-quoted PHP literal of the template.
QString phpLiteralContent(const QString &value)
{
    // Drops the first and last character of the finished literal, its quotes, because the template
    // already has its own pair around the placeholder; the escaping in between is kept.
    return PhpText::literal(value).mid(1).chopped(1);
}

QString phpEcho(const char *variable)
{
    // The variable's name goes in without its dollar sign: "ID_ORDER" gives "<?php echo $ID_ORDER;
    // ?>".
    return QStringLiteral("<?php echo $%1; ?>").arg(QLatin1String(variable));
}

// On failure text is left as it was and error holds the path with the system's reason.
bool readTemplate(const QString &path, QString *text, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    *text = QString::fromUtf8(file.readAll());
    return true;
}

// The language whose messages file the page reads when the buyer's language has none.
QString siteFirstLanguage(const WebProject *project)
{
    // Without a project the language is empty; a multilanguage site whose list is empty falls back
    // to the default language like a single-language one.
    if (!project)
        return QString();
    const MultilanguageSettings &languages = project->multilanguageSettings();
    if (languages.isMultilanguage() && !languages.languages().isEmpty())
        return languages.languages().constFirst();
    return project->defaultLanguage();
}

} // namespace

MarketPrintFormContainer::MarketPrintFormContainer()
{
    setFileName(printFormFileName);
}

bool MarketPrintFormContainer::shouldPublish(GlobalHTMLGenerationContext *ctx) const
{
    if (!isContentValid())
        return false;
    // Without a context there are no required modules to look at, so valid content is enough.
    return !ctx || ctx->requiredModules().contains(requiredModule);
}

QString MarketPrintFormContainer::templateFolder()
{
    // Ends with a slash, as callers append the template's name directly.
    return ApplicationSettings::resourcesProjectFolder()
           + QStringLiteral("market_print_form/templates/");
}

// Each position costs one comparison per entry. In "a$$ID_ORDERb" the "a" is copied, the name
// matches at 1, its replacement is appended and the scan resumes at 11, on the "b". Names must not
// be empty: an empty one would match everywhere without moving the scan forward.
QString MarketPrintFormContainer::replaceAll(const QString &text, const Replacements &replacements)
{
    // Compared in place: the form is scanned at every character, once per pass over a site
    // with a shop, and a copy of each candidate would cost more than the rest of the pass.
    const QStringView source(text);
    QString result;
    result.reserve(text.size());
    qsizetype at = 0;
    while (at < source.size()) {
        const QStringView rest = source.sliced(at);
        const QPair<QString, QString> *found = nullptr;
        for (const auto &replacement : replacements) {
            // The longest name wins, so one that begins another cannot cut it short: with "$$A"
            // and "$$AB" listed in either order, "$$AB" is taken whole. Of two equal names the
            // first listed counts.
            if (rest.startsWith(replacement.first)
                && (!found || replacement.first.size() > found->first.size()))
                found = &replacement;
        }
        if (found) {
            result += found->second;
            at += found->first.size();
        } else {
            result += source.at(at);
            ++at;
        }
    }
    return result;
}

QString MarketPrintFormContainer::fillFormPlaceholders(const MarketOptions &options,
                                                       const QString &form)
{
    Replacements replacements{
        {QStringLiteral("$$MAIN_TITLE"), phpEcho("MAIN_TITLE")},
        {QStringLiteral("$$PREFIXE_ORDER"), phpEcho("PREFIXE_ORDER")},
        {QStringLiteral("$$ID_ORDER"), phpEcho("ID_ORDER")},
        {QStringLiteral("$$CARD_TITLE"), phpEcho("CARD_TITLE")},
        {QStringLiteral("$$LABEL_TYPE_PAYMENT"), phpEcho("LABEL_TYPE_PAYMENT")},
        {QStringLiteral("$$TYPE_PAYMENT"), phpEcho("TYPE_PAYMENT")},
        {QStringLiteral("$$MESSAGE_CHECK"), phpEcho("MESSAGE_CHECK")},
        {QStringLiteral("$$MESSAGE_WIRE"), phpEcho("MESSAGE_WIRE")},
        {QStringLiteral("$$LABEL_PRINT"), phpEcho("LABEL_PRINT")},
        {QStringLiteral("$$MARKET_CARD"), phpEcho("card_html")},
        {QStringLiteral("$$MARKET_SELLER_INFO"), phpEcho("seller_address")},
        {QStringLiteral("$$MARKET_BANK_INFO"), phpEcho("bank_account_informations")},
        {QStringLiteral("$$MARKET_BUYER_INFO_SHIPPING"), phpEcho("MARKET_BUYER_INFO_SHIPPING")},
        {QStringLiteral("$$MARKET_BUYER_INFO_BILLING"), phpEcho("MARKET_BUYER_INFO_BILLING")},
    };
    const TypePayment *scripts[]
        = {&options.custom_script_0, &options.custom_script_1, &options.custom_script_2};
    // A script whose payment type is not accepted is replaced by empty text, so its placeholder
    // disappears from the form instead of showing up on the page. Script 0 fills a second
    // placeholder as well.
    for (int i = 0; i < MarketOptions::customScriptCount; ++i) {
        const QString name = QStringLiteral("custom_script_%1").arg(i);
        const QString code = options.list_type_payment.contains(name, Qt::CaseSensitive)
                                 ? scripts[i]->payment_script
                                 : QString();
        replacements.append({QStringLiteral("$$MARKET_CUSTOM_SCRIPT_%1").arg(i), code});
        if (i == 0)
            replacements.append({QStringLiteral("$$MARKET_CUSTOM_BUTTON_CODE"), code});
    }
    return replaceAll(form, replacements);
}

QString MarketPrintFormContainer::chosenForm(const MarketOptions &options,
                                             const QString &templateForm)
{
    // A form of blanks counts as none, so ticking the option without writing a form still gives
    // the template's; a form that is used loses its outer white space.
    const QString custom = options.custom_ayment_form_script.trimmed();
    return options.use_custom_payment_form_script && !custom.isEmpty() ? custom : templateForm;
}

QString MarketPrintFormContainer::fillPagePlaceholders(MarketOptions options,
                                                       const QString &language, const QString &page,
                                                       const QString &form)
{
    // Order notifications go to the PayPal account's address when no address of their own is set.
    const QString notification = options.email_market_notification.isEmpty()
                                     ? options.email_paypal_account
                                     : options.email_market_notification;
    // The merchant's secret reaches the server only when the shop takes that payment.
    const QString token = options.list_type_payment.contains(QStringLiteral("pagseguro"))
                              ? options.pagseguro_security_token.value()
                              : QString();
    // The form arrives here already filled and is not scanned again, so a page placeholder written
    // in a seller's own form, such as the token's, is not replaced by its value. The copy flag is
    // a bare 1 or 0, the other option values are literal contents.
    const Replacements replacements{
        {QStringLiteral("$$VQ_PAYPAL_EMAIL"), phpLiteralContent(options.email_paypal_account)},
        {QStringLiteral("$$TLVX_MARKET_EMAIL"), phpLiteralContent(notification)},
        {QStringLiteral("$$VQ_PAGSEGURO_EMAIL_ACCOUNT"),
         phpLiteralContent(options.pagseguro_email)},
        {QStringLiteral("$$VQ_PAGSEGURO_TOKEN_ACCOUNT"), phpLiteralContent(token)},
        {QStringLiteral("$$VQ_SELLER_ADDRESS"), phpLiteralContent(options.seller_address)},
        {QStringLiteral("$$VQ_BANK_ACCOUNT_INFORMATIONS"),
         phpLiteralContent(options.bank_account_informations)},
        {QStringLiteral("$$VQ_SEND_COPY_TO_BUYER"),
         options.send_copy_email_to_buyer ? QStringLiteral("1") : QStringLiteral("0")},
        {QStringLiteral("$$VQ_CURRENCY_CODE"), phpLiteralContent(options.currencyCode())},
        {QStringLiteral("$$VQ_SITE_LANGUAGE"), phpLiteralContent(language)},
        {QStringLiteral("$$TLVX_MARKET_INCLUDE_FORM_GLOBAL"),
         fillFormPlaceholders(options, chosenForm(options, form))},
    };
    return replaceAll(page, replacements);
}

bool MarketPrintFormContainer::formText(WebProject *project, QString *text, QString *error)
{
    QString page;
    QString form;
    // The first template that cannot be read ends the call, so error names that one and text stays
    // untouched.
    if (!readTemplate(templateFolder() + printFormFileName, &page, error)
        || !readTemplate(templateFolder() + globalFormFileName, &form, error))
        return false;
    *text = fillPagePlaceholders(*MarketOptions::options(project), siteFirstLanguage(project), page,
                                 form);
    return true;
}

void MarketPrintFormContainer::publish(GlobalHTMLGenerationContext *ctx,
                                       GenerationServices *generation)
{
    if (!generation || !shouldPublish(ctx))
        return;
    // The site takes orders: each pass says what would keep a visitor from completing one.
    const QStringList obstacles
        = MarketOptions::options(ctx ? ctx->project() : nullptr)->orderObstacles();
    for (const QString &obstacle : obstacles)
        generation->emitConsoleInformations(
            QCoreApplication::translate("MarketPrintFormContainer",
                                        "The shop cannot take orders yet: %1")
                .arg(obstacle));
    QString text;
    QString error;
    // A failed read does not return yet: text stays empty, the id below takes the digest of empty
    // text, and the failure is reported once the stamp has been marked.
    const bool read = formText(ctx ? ctx->project() : nullptr, &text, &error);
    SynchroModification stamp(outputName(fileName()));
    stamp.setId(modificationId() + QLatin1Char('#')
                + QString::fromLatin1(
                    QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex()));
    // True means this id needs no new file, so nothing is written.
    if (generation->markResourceGenerated(stamp))
        return;
    const QString name = stamp.fileName();
    // After a failed read the write is skipped, which keeps an empty page from replacing a good
    // one and leaves the template's reason in error.
    if (read && writeForm(text, generation->outputPath(name), &error)) {
        generation->emitConsoleInformations(name + QStringLiteral(" updated !"));
        return;
    }
    generation->emitConsoleInformations(
        QStringLiteral("%1 failed: %2").arg(printFormFileName, error));
    generation->reportFailure(name);
}

bool MarketPrintFormContainer::writeForm(const QString &text, const QString &path, QString *error)
{
    // QSaveFile writes to a temporary file that takes the place of path at commit. Every earlier
    // return drops the temporary, so a file already at path keeps its old content.
    QSaveFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0
        || !file.commit()) {
        *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

bool MarketPrintFormContainer::buildFile(GlobalHTMLGenerationContext *ctx, const QString &path)
{
    // The console is optional: without a context or generator a failure shows in the result alone.
    GenerationServices *console = ctx ? ctx->generator() : nullptr;
    const auto fail = [&](const QString &reason) {
        if (console)
            console->emitConsoleInformations(
                QStringLiteral("%1 failed: %2").arg(printFormFileName, reason));
        return false;
    };
    QString text;
    QString error;
    if (!formText(ctx ? ctx->project() : nullptr, &text, &error) || !writeForm(text, path, &error))
        return fail(error);
    return true;
}
