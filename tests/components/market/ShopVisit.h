#pragma once

// A visitor of a generated shop in headless Chromium: a driver page beside the site's pages shows
// the site in a frame, acts in it as a visitor does and writes what it sees into <pre id="out">;
// and the catalogue page of the visited site.

#include "../../generation/GenerationTestSite.h"
#include "FormPostSite.h"
#include "SiteProgramFolder.h"
#include "components/market/TlvxDataMarketPlace.h"
#include "core/util/FileSystemUtil.h"
#include "project/MultilanguageSupport.h"
#include "project/ProjectFileResources.h"
#include "project/shop/MarketOptions.h"

#include <QByteArray>
#include <QPoint>
#include <QSize>

namespace ShopVisit {

// The driver page: the site's "index.html" in a frame, the helpers below, then the visitor's
// script. out(name, value) adds the line "name=value" to the output; frame() and doc() are the
// site's frame and its document; waitFor(name, test, then) polls test until it answers, then
// calls then with the answer, or writes "timeout=name". A script error writes "error=...".
inline QByteArray driverPage(const char *visitor)
{
    return QByteArrayLiteral(R"(<!DOCTYPE html>
<html><body><pre id="out"></pre>
<iframe id="site" src="index.html" style="width:1000px;height:700px"></iframe>
<script>
var lines = [];
function out(name, value) {
    lines.push(name + "=" + value);
    document.getElementById("out").textContent = lines.join("\n");
}
function frame() { return document.getElementById("site"); }
function doc() { return frame().contentDocument; }
window.addEventListener("error", function (event) { out("error", event.message); });
function waitFor(name, test, then) {
    var tries = 0;
    (function poll() {
        var found = null;
        try { found = test(); } catch (e) {}
        if (found) {
            try { then(found); } catch (e) { out("error", name + ": " + e); }
            return;
        }
        if (++tries > 400) { out("timeout", name); return; }
        setTimeout(poll, 50);
    })();
}
)") + visitor
           + QByteArrayLiteral("</script></body></html>\n");
}

// Installs the templates of the print form in the program folder, where the generation reads
// them.
inline bool installPrintForm(const SiteProgramFolder &program)
{
    return FileSystemUtil::copyFolder(
        QStringLiteral(VELLORIA_SOURCE_DIR "/datas/resources_project/market_print_form"),
        program.filePath(QStringLiteral("datas/resources_project/market_print_form")));
}

// Puts the generated site into the folder that server serves, with the driver page of the
// visitor as "drive.html"; the server is started afterwards.
inline bool serveVisit(FormPostSite &server, const QString &generated, const char *visitor)
{
    return server.isValid() && FileSystemUtil::copyFolder(generated, server.sitePath())
           && FileSystemUtil::writeFile(server.filePath(QStringLiteral("drive.html")),
                                        driverPage(visitor))
           && FileSystemUtil::writeFile(server.filePath(QStringLiteral("favicon.ico")),
                                        QByteArray());
}

// The e-shop options of site, a shop in euros with a decimal comma that is notified of its orders
// at shop@x.test; the site's own files are read again for its pages.
inline MarketOptions *euroShop(GenerationTestSite &site)
{
    site.project.staticFiles()->reload();
    MarketOptions *options = MarketOptions::options(&site.project);
    options->setCurrencyCode(QStringLiteral("EUR"));
    options->currency_decimal_symbol = QStringLiteral(",");
    options->email_market_notification = QStringLiteral("shop@x.test");
    return options;
}

// Places market on page, which is written in every language of the site, near its top left
// with size; the page owns it from then on. The caller fills the catalogue and saves the page.
inline void placeCatalogue(WebPageData &page, TlvxDataMarketPlace *market, const QSize &size)
{
    MultilanguageSupport multilanguage;
    multilanguage.setEnabled(true);
    page.setMultilanguageSupport(multilanguage);
    market->setOwnerPage(&page);
    market->geometry().setPos(QPoint(10, 10));
    market->setSize(size);
    page.components().append(market);
}

} // namespace ShopVisit
