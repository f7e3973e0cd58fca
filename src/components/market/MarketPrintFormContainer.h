#pragma once

#include "project/SynchronizedContainer.h"

#include <QPair>
#include <QString>
#include <QVector>

class MarketOptions;

// The site's order page "vq_market_print_form.php": the printable order with the shop's payment
// instructions, built from the page template and the global payment form installed with the
// program, filled with the project's e-shop options. Built when a page of the pass holds a
// catalogue and the stamp changed since the last publication.
class MarketPrintFormContainer : public SynchronizedContainer
{
public:
    static inline const QString printFormFileName = QStringLiteral("vq_market_print_form.php");
    static inline const QString globalFormFileName = QStringLiteral("market_global_form.html");
    static inline const QString requiredModule = QStringLiteral("MARKETWELL");

    using Replacements = QVector<QPair<QString, QString>>;

    MarketPrintFormContainer();

    int currentVersion() const override { return 14; }
    bool shouldPublish(GlobalHTMLGenerationContext *ctx) const override;
    // Reads both templates, then replaces the file whole; a failure is written on the pass's
    // console with its reason and leaves no file.
    bool buildFile(GlobalHTMLGenerationContext *ctx, const QString &path) override;
    // As a site file publishes, under an id that joins the stamp with a digest of the form's
    // text: the options and the site's first language are written into it, and either may
    // change without anything renewing the stamp.
    void publish(GlobalHTMLGenerationContext *ctx, GenerationServices *generation) override;

    // The global form with the PHP echo statements and the accepted custom scripts in place.
    static QString fillFormPlaceholders(const MarketOptions &options, const QString &form);
    // The page template with the option values, each inside its single-quoted PHP literal, and
    // the finished global form in place. The PagSeguro token only when that payment is accepted.
    static QString fillPagePlaceholders(MarketOptions options, const QString &language,
                                        const QString &page, const QString &form);
    // The global form to use: the seller's own form when it is set and not blank.
    static QString chosenForm(const MarketOptions &options, const QString &templateForm);
    // Every placeholder replaced in one pass from the left; a replacement is never scanned again,
    // so a value holding a placeholder name stays as it is.
    static QString replaceAll(const QString &text, const Replacements &replacements);
    // The folder of both templates, under the program's application data.
    static QString templateFolder();

private:
    // The form's text for the project's options; false, with the reason, when a template cannot
    // be read.
    static bool formText(WebProject *project, QString *text, QString *error);
    // Replaces the file at path whole with text; false, with the reason, when it cannot.
    static bool writeForm(const QString &text, const QString &path, QString *error);
};
