// The generated HTML document of a page: its file, head, body layers, components of the page,
// template and footer, page script and module includes.

#include "core/language/LanguageManager.h"
#include "core/util/HtmlUtil.h"
#include "core/xml/MD5.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HyperLink.h"
#include "project/ImagePublishOptions.h"
#include "project/LanguageDependantDataPage.h"
#include "project/LanguageDependantDataProject.h"
#include "project/MapServiceAddresses.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/PrestaShopHooks.h"
#include "project/ProjectFileResources.h"
#include "project/SearchIndexContainer.h"
#include "project/SynchronizedContainer.h"
#include "project/TlvxDataGeneric.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QImageReader>
#include <QRandomGenerator>
#include <QRegularExpression>

namespace {

// Added to the z of a page's own components in writeComponents, which lifts them above those of
// its template. With zBase 0, a template component of z 3 gets 3 and one of the page gets 10003.
// The footer is written with this value as zBase, so its own component of z 3 gets 20003. The
// bands stay apart only while component z values stay between 0 and 9999.
constexpr int pageBand = 10000;
// Lower limit for the bottom edge taken from the page's own content in writeHtmlDocument. A page
// that shows no component has null bounds, whose bottom() is -1, and so ends at 200.
constexpr int minimumPageBottom = 200;

// Control characters have no valid reference in HTML: they are left out (tab and line feed
// aside).
bool isDroppedControl(QChar c)
{
    // The carriage return is among the dropped characters, so a text with CR LF line ends keeps
    // just its line feeds. The second range takes in DEL (0x7f) and the controls up to 0x9f.
    const ushort code = c.unicode();
    return (code < 0x20 && code != '\t' && code != '\n') || (code >= 0x7f && code <= 0x9f);
}

// A text of the site shown as text in the head or a form: markup characters always as
// entities, other characters from "~" up as entities too unless the site keeps UTF-8 raw.
QString documentText(const QString &text, bool nativeUtf8)
{
    // Control characters go before any escaping, so neither way of escaping below has to deal with
    // them. The result can't be longer than the input, so one reservation is enough.
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isDroppedControl(c))
            kept.append(c);
    }
    if (!nativeUtf8)
        return HtmlUtil::toHtmlEntities(kept);
    // Escapes "<", ">", "&" and the double quote. The result may therefore stand in element text
    // or in an attribute between double quotes, as the metas use it, but not in one between single
    // quotes.
    return kept.toHtmlEscaped();
}

// A page that cannot be built. A preview shows the pages as they are now: there an older build of
// the page would pass for it. A publication keeps the page published until it can be built.
void failPage(GenerationServices *pass, const QString &name, bool preview)
{
    // An older file that is already gone is no error: the result of the removal is ignored. The
    // failure is reported in both kinds of pass, after the removal, so a preview no longer holds
    // the old file by the time the report goes out.
    if (preview) {
        const QString older = pass->outputPath(name);
        if (!older.isEmpty())
            QFile::remove(older);
    }
    pass->reportFailure(name);
}

// A JavaScript string body that cannot close an inline script.
QString scriptText(const QString &text)
{
    return HtmlUtil::escapeJavaScript(text).replace(QLatin1Char('<'), QStringLiteral("\\u003c"));
}

// A language code as an HTML lang attribute wants it (BCP 47: "pt-BR").
QString bcp47(const QString &code)
{
    // Works on a copy because replace() changes the string in place. "pt_BR" comes out as "pt-BR";
    // the escaping then makes it fit for the quoted attribute.
    QString tag = code;
    return tag.replace(QLatin1Char('_'), QLatin1Char('-')).toHtmlEscaped();
}

// The include tag of one of the application's site files; a file missing from the catalogue
// gets no tag, since an empty address would load the page itself as a script.
QString includeTag(PageHTMLGenerationContext *ctx, const QString &name)
{
    // Looks first in the context shared by the pages, then in the project's catalogue. A tag found
    // in the catalogue is noted in the shared context, so later pages skip the lookup. A missing
    // file is not noted, so each page that asks for it reports it again.
    GlobalHTMLGenerationContext *global = ctx->global();
    QString tag;
    if (global && global->siteFileTag(name, &tag))
        return tag;
    WebProject *site = ctx->project();
    const ProjectFileResources *files = site ? site->staticFiles() : nullptr;
    if (!files)
        return QString();
    if (files->url(name, false).isEmpty()) {
        if (GenerationServices *pass = ctx->generator())
            pass->emitConsoleInformations(QStringLiteral("missing site file %1").arg(name));
        return QString();
    }
    tag = files->includeTag(name, false);
    if (global)
        global->noteSiteFileTag(name, tag);
    return tag;
}

// A missing container gives an empty id: the address that uses it then ends in a bare "?v=" and
// the page is still written.
QString modificationIdOf(const SynchronizedContainer *container)
{
    return container ? container->modificationId() : QString();
}

// Cuts at the last dot only: "news.2.wpml" becomes "news.2". A name without a dot comes back
// whole.
QString withoutExtension(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? fileName : fileName.left(dot);
}

// A null sum means that nothing has been added yet, so the first rectangle is taken as it is and
// the origin is not drawn in. Starting from null, 200x40 at (100,50) stays so; adding 10x10 at
// (0,0) then gives 300x90 at (0,0).
QRect unitedBounds(const QRect &sum, const QRect &bounds)
{
    return sum.isNull() ? bounds : sum.united(bounds);
}

// The data language of a template or footer page written with a page in language L.
QString relatedPageLanguage(const WebPageData *page, const WebPageData *related,
                            const QString &language, const WebProject *site)
{
    // The order of the tests matters. On a site with one language the code passes through
    // unchanged. A related page that is not multi-language keeps its texts under the empty code.
    // If just the related page is multi-language, the page has no language choice to hand on, so
    // the site's default is taken. If both are, the related page applies its own alternative
    // languages.
    if (!site || !site->multilanguageSettings().isMultilanguage())
        return language;
    if (!related->isMultilanguage())
        return QString();
    if (!page->isMultilanguage())
        return site->defaultLanguage();
    return related->dataLanguage(language);
}

// The comment that dates a page: the local time and a row of stars drawn from it. Every page
// written in one second has the same one, made once a second on each thread.
QString generationStamp()
{
    // Each thread has its own copy, so no lock is needed. The start value -1 matches no current
    // time, which forces the first call to build the stamp.
    thread_local qint64 second = -1;
    thread_local QString stamp;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (now != second) {
        // Seeding with the second itself makes threads that build their stamps in the same second
        // draw the same number of stars, from 0 to 34, without sharing anything.
        QRandomGenerator random{quint32(now)};
        stamp = QStringLiteral("<!-- ")
                + QDateTime::fromSecsSinceEpoch(now).toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"))
                + QLatin1Char(' ') + QString(int(random.bounded(35)), QLatin1Char('*'))
                + QStringLiteral("-->\n");
        second = now;
    }
    return stamp;
}

QString analyticsBlock(const QString &code)
{
    // The code goes between single quotes in the script unescaped. The caller must pass only a
    // checked account id, as writeHtmlDocument does with its pattern.
    return QStringLiteral("<!-- GOOGLE ANALYTICS (start) -->\n"
                          "<script type=\"text/javascript\">\n"
                          "var _gaq = _gaq || [];\n"
                          "_gaq.push(['_setAccount', '%1']);\n"
                          "_gaq.push(['_trackPageview']);\n"
                          " (function() {\n"
                          "var ga = document.createElement('script'); ga.type = 'text/javascript'; "
                          "ga.async = true;\n"
                          "ga.src = ('https:' == document.location.protocol ? 'https://ssl' : "
                          "'http://www') + '.google-analytics.com/ga.js';\n"
                          " var s = document.getElementsByTagName('script')[0]; "
                          "s.parentNode.insertBefore(ga, s);\n"
                          " })();\n"
                          "</script>\n"
                          "<!-- GOOGLE ANALYTICS (end) -->\n")
        .arg(code);
}

// The shop's declarations of a page that shows shop blocks, or of the page that hosts the shop
// of a site that has one: its base and host go into the page as script variables, its scripts
// and style sheets into the returned head text.
QString shopHeadDeclaration(PageHTMLGenerationContext *ctx, WebProject *site,
                            const QString &pageName)
{
    // The shop support is reached through a hook that may be unset; without it a page gets no shop
    // declarations at all.
    const auto &pageHead = PrestaShopHooks::instance().pageHead;
    if (!pageHead)
        return QString();
    const PrestaShopHooks::PageHead shop = pageHead(site);
    // Asks which modules have been declared so far, so this must run after the page's components
    // have been written. The page that hosts the shop counts even when no component on it declares
    // the module, provided that the site has a shop installed.
    const bool shopPage = ctx->hasModule(QStringLiteral("PRESTASHOP"))
                          || (site->hasPrestaShopInstall() && pageName == shop.shopPage);
    if (!shopPage)
        return QString();

    // The scheme has to go before the first slash is looked for, since that slash would otherwise
    // be one of the two after the scheme. What is left is cut at the first folder:
    // "host:8080/store" becomes "host:8080", port included.
    QString host = shop.base;
    host.remove(QStringLiteral("http://")).remove(QStringLiteral("https://"));
    const qsizetype slash = host.indexOf(QLatin1Char('/'));
    if (slash >= 0)
        host.truncate(slash);
    // Appended at the current end of the document, in the body, while the returned tags fill a
    // part of the head. A script linked from the head can therefore read these two variables only
    // after the browser has reached this point.
    ctx->append(QStringLiteral("<script type=\"text/javascript\">\nvar prestaBase = '")
                + scriptText(shop.base) + QStringLiteral("';\nvar prestaHost = '")
                + scriptText(host) + QStringLiteral("';\n</script>\n"));

    // The shop's own scripts and the style script (written only for a site with a shop) are
    // linked only when a shop is installed: elsewhere their links would only answer
    // "not found".
    const bool installed = site->hasPrestaShopInstall();
    const QString wrapper = shop.base + QStringLiteral("/vq/wrapper/");
    QString head;
    if (installed)
        head += HtmlUtil::versionedIncludeTag(wrapper
                                              + QStringLiteral("vqFancyBox/jquery.vqFancyBox.css"))
                + HtmlUtil::versionedIncludeTag(
                    wrapper + QStringLiteral("vqFancyBox/jquery.vqFancyBox.js"));
    // Comes from the application's own site files and not from the shop's folder, so its link
    // works without an installed shop and is made before the test below.
    head += includeTag(ctx, QStringLiteral("vq_fancybox/jquery.easing-1.3.pack.js"));
    if (!installed)
        return head;
    head += HtmlUtil::versionedIncludeTag(QStringLiteral("vq-ps-style-customization.js"));
    // The slider shows product lists: only a page with a product block, or the shop's own page,
    // uses it.
    const bool slider
        = ctx->hasModule(QStringLiteral("TlvxDataPrestaShop")) || pageName == shop.shopPage;
    // The tags come out in the order of this array, so a file that needs another must stand after
    // it. Without the slider, the two "vqSlider/" entries are skipped and four files remain.
    for (const char *file : {"vqIntTools.js", "vqIntProduct.js", "vqIntOrac.js",
                             "vqSlider/vqSlider.css", "vqSlider/vqSlider.js", "vqIntLoader.js"}) {
        if (slider || !QLatin1String(file).startsWith(QLatin1String("vqSlider/")))
            head += HtmlUtil::versionedIncludeTag(wrapper + QLatin1String(file));
    }
    return head;
}

} // namespace

bool WebPageData::isUnderConstruction(const PageHTMLGenerationContext *ctx) const
{
    // A null context counts as no preview: the flag is then returned as it is.
    return m_underConstruction && !(ctx && ctx->isPreview());
}

PageBkProperties &WebPageData::effectivePageProperties()
{
    // The result refers to the template's own properties when there is one, not to a copy. A
    // change made through it changes the template, and so the other pages built on it.
    WebPageData *pageTemplate = templatePage();
    return pageTemplate ? pageTemplate->pageProperties() : m_bkProperties;
}

void WebPageData::appendLine(PageHTMLGenerationContext *ctx, const QString &text)
{
    // One shared string for the line feed avoids building a new one for each line of the document.
    static const QString lineFeed = QStringLiteral("\n");
    ctx->append(text);
    ctx->append(lineFeed);
}

WebPageData *WebPageData::documentFooter(const PageBkProperties &properties,
                                         QSet<const WebPageData *> &visited)
{
    // The set is what ends a chain of footers that leads back to itself. If page A has footer B
    // and B has footer A, a walk that starts with A in the set takes B, then finds A already there
    // and stops. Callers must therefore put the starting page into the set themselves. A name that
    // leads to no page gives null, as if no footer were set.
    WebPageData *footer = relatedPage(properties.pageFooter());
    if (!footer || footer == templatePage() || visited.contains(footer))
        return nullptr;
    visited.insert(footer);
    return footer;
}

// ---------------------------------------------------------------------------------------------
// Components

QList<WebPageData::PublishedComponent>
WebPageData::collectPublishedComponents(PageHTMLGenerationContext *ctx)
{
    // The page's own components come before the template's; this fixes their order in the
    // document, while the z computed in writeComponents decides what covers what. The list holds
    // plain pointers to objects that the pages own, so it must not be kept across a change to
    // either page's components.
    QList<PublishedComponent> list;
    const QString language = ctx->language();
    const QString pageLanguage = dataLanguage(language);
    for (TlvxDataGeneric *data : componentData(m_components)) {
        if (isComponentVisible(data, this, ctx, pageLanguage))
            list.append({data, false});
    }
    if (WebPageData *pageTemplate = templatePage()) {
        // The template decides visibility in its own data language, since its alternative
        // languages may differ from the page's. The language of the texts is chosen later, in
        // writeComponents.
        const QString templateLanguage = pageTemplate->dataLanguage(language);
        for (TlvxDataGeneric *data : componentData(pageTemplate->components())) {
            if (isComponentVisible(data, pageTemplate, ctx, templateLanguage))
                list.append({data, true});
        }
    }
    return list;
}

void WebPageData::writeComponents(PageHTMLGenerationContext *ctx, int zBase, QRect *bounds)
{
    // Tested here as well as in the overload, so that a page under construction does not even have
    // its components collected.
    if (isUnderConstruction(ctx))
        return;
    writeComponents(ctx, collectPublishedComponents(ctx), zBase, bounds);
}

void WebPageData::writeComponents(PageHTMLGenerationContext *ctx,
                                  const QList<PublishedComponent> &list, int zBase, QRect *bounds)
{
    // Needed although the other overload tests it too, because writeHtmlDocument calls this one
    // directly with its collected list. On this return bounds stays untouched, so the caller must
    // hand in a rectangle that is already valid, such as a null one.
    if (isUnderConstruction(ctx))
        return;
    const QString language = ctx->language();
    const QString urlLanguage = ctx->urlLanguage();
    const QString pageLanguage = dataLanguage(language);
    // Keeps the page's language when there is no template; the list then holds no master items and
    // the value goes unused.
    QString masterLanguage = language;
    if (WebPageData *pageTemplate = templatePage())
        masterLanguage = relatedPageLanguage(this, pageTemplate, language, project());

    // Each component is written with the texts it shows in the language: a language it holds
    // no texts of shows those of another.
    const QString defaultLanguage = project() ? project()->defaultLanguage() : QString();
    // Chosen per component and not per page: two components side by side may be shown in different
    // languages when one of them has no texts in the requested one. Master items start from the
    // template's language, the others from the page's.
    const auto shownLanguage = [&](const PublishedComponent &item) {
        return item.data->languageDataList().shownLanguage(
            item.master ? masterLanguage : pageLanguage, defaultLanguage);
    };
    if (ctx->isOutputEnabled()) {
        // Every component declares its modules before the first one writes.
        for (const PublishedComponent &item : list) {
            ctx->addComponentModules(item.data);
            if (bounds)
                *bounds = unitedBounds(*bounds, item.data->rotatedBoundingRect());
        }
        for (const PublishedComponent &item : list) {
            // With zBase 0, a component of z 5 gets 5 from the template and 10005 from the page.
            // Written as a footer with zBase 10000, the same two get 10005 and 20005.
            const int z = zBase + item.data->geometry().z() + (item.master ? 0 : pageBand);
            // Must come right before the component writes, because the component finds its
            // language in the context. The language for addresses stays the same for all of them.
            ctx->setLanguages(shownLanguage(item), urlLanguage);
            item.data->writeIntoPage(ctx, z);
        }
    } else {
        // Without output nothing is placed, so one loop does: each component declares its modules
        // and runs its writing code with -1 in place of a stacking level. Bounds are not gathered
        // here.
        for (const PublishedComponent &item : list) {
            ctx->setLanguages(shownLanguage(item), urlLanguage);
            ctx->addComponentModules(item.data);
            item.data->writeIntoPage(ctx, -1);
        }
    }
    // Puts back the languages that the loops replaced. The caller goes on with the same context,
    // and collectPublishedComponents, for one, reads the language from it.
    ctx->setLanguages(language, urlLanguage);
}

QRect WebPageData::contentBounds(PageHTMLGenerationContext *ctx)
{
    // The page itself goes in first, so a footer chain that returns to it is cut there.
    QSet<const WebPageData *> visited{this};
    return contentBounds(ctx, visited);
}

QRect WebPageData::contentBounds(PageHTMLGenerationContext *ctx, QSet<const WebPageData *> &visited)
{
    return contentBounds(ctx, collectPublishedComponents(ctx), visited);
}

QRect WebPageData::contentBounds(PageHTMLGenerationContext *ctx,
                                 const QList<PublishedComponent> &published,
                                 QSet<const WebPageData *> &visited)
{
    // Adds up the page's own and its template's components, then asks the footer, which does the
    // same for its own footer through the shared set.
    QRect bounds;
    for (const PublishedComponent &item : published)
        bounds = unitedBounds(bounds, item.data->rotatedBoundingRect());
    if (WebPageData *footer = documentFooter(m_bkProperties, visited)) {
        const QRect below = footer->contentBounds(ctx, visited);
        // The footer sits below the content, so widths compete and heights add up. Content of
        // 900x600 with a footer of 960x100 gives 960x700. The top left corner stays that of the
        // page's content.
        bounds.setWidth(qMax(bounds.width(), below.width()));
        bounds.setHeight(bounds.height() + below.height());
    }
    return bounds;
}

// ---------------------------------------------------------------------------------------------
// The document

void WebPageData::buildHtmlPage(PageHTMLGenerationContext *ctx, bool *unchanged)
{
    // Without a project or a running pass nothing is built and unchanged is not written. The same
    // holds for the return after unknown components, so callers must set that flag themselves
    // before the call.
    WebProject *site = project();
    GenerationServices *pass = ctx->generator();
    if (!site || !pass)
        return;
    const bool preview = ctx->isPreview();
    const bool home = m_fileName == site->projectContext().homePage();
    // The home page keeps its language suffix when the site's multi-domain features are on,
    // outside a preview. A preview keeps the suffix on every page, hence the second condition in
    // the call below.
    const bool eachLanguageHome = site->generalSettings().multidomainFeatures() && !preview && home;
    const QString name = htmlFileName(ctx->urlLanguage(), eachLanguageHome || preview);

    // A page missing components would be published as if complete: it fails instead, and is
    // built again by the next pass that knows their classes.
    QStringList unknown = unknownComponentClasses();
    // Either pointer may be null. Their unknown classes are merged into the page's own list, each
    // name once, so the message names a class shared by page and template a single time.
    for (const WebPageData *shared : {templatePage(), footerPage()}) {
        if (!shared)
            continue;
        for (const QString &type : shared->unknownComponentClasses())
            if (!unknown.contains(type))
                unknown.append(type);
    }
    if (!unknown.isEmpty()) {
        // Announced as unchanged in a publication, with the same flag that an unchanged page gets
        // at the end of this method. A preview does not announce it, since its older file is about
        // to be removed.
        if (!preview)
            pass->notifyGeneratedResource(name, true);
        // The name is claimed although nothing will be written; the answer makes no difference on
        // this path.
        pass->claimPageFile(name, m_fileName);
        pass->emitConsoleInformations(
            QCoreApplication::translate("WebPagedata",
                                        "Page %1 holds components of unknown classes: %2")
                .arg(m_fileName, unknown.join(QStringLiteral(", "))));
        failPage(pass, name, preview);
        return;
    }

    // The document is assembled whole before it is compared with the one the folder holds: its
    // id is the page's own stamp with a digest of the document, so that a change of anything the
    // page shows (its master, its footers, a page shown through a frame, the names and titles of
    // the pages it links to, the site's settings) writes it again, whatever saved that change,
    // and a page read again unchanged keeps its file.
    ctx->setOutputEnabled(true);
    writeHtmlDocument(ctx);
    // A copy, because the name and the extended id set below are meant for the comparison only and
    // must not end up in the stamp that the page stores.
    FileResourceReference stamp(m_synchroDhtmlPage);
    stamp.setSyncPublication(name);
    // The digest must be asked for after the whole document has been written, head parts included.
    // A page stamp "s1" with the digest "9f" gives the id "s1#9f", so either half can make the
    // file count as changed.
    stamp.setSyncModification(stamp.syncModification() + QLatin1Char('#')
                              + QString::fromLatin1(ctx->digest()));
    // A page that leaves its file to another page of the same file name neither writes it nor
    // records it as its own.
    const bool same
        = !pass->claimPageFile(name, m_fileName) || pass->synchronizationId(ctx, &stamp, QString());
    // When the claim fails, the right side of the test above is not evaluated and same is true, so
    // the page is reported as unchanged and the file is left to its other owner.
    pass->notifyGeneratedResource(name, same);
    if (unchanged)
        *unchanged = same;
    if (same)
        return;
    // Told on the thread that writes the file, once this page's writing may have ended.
    ctx->writeLater(pass->outputPath(name), [pass, name, preview](const QString &reason) {
        // May run after buildHtmlPage has returned, so the lambda captures copies of the name and
        // the preview flag and leaves the context out. The pass is held as a plain pointer and
        // must outlive all pending writes.
        pass->emitConsoleInformations(reason);
        failPage(pass, name, preview);
    });
}

void WebPageData::writeTitleAndMetas(PageHTMLGenerationContext *ctx)
{
    WebProject *site = project();
    if (!site)
        return;
    const ProjectGeneralSettings &settings = site->generalSettings();
    // The site's texts of the language the visitor reads, the page's of the language its
    // components show; each as every per-language item is shown.
    const QString defaultLanguage = site->defaultLanguage();
    // The site's texts are filled in first, then the page's replace them field by field, and only
    // where they are not empty. A page with its own title but no description shows that title with
    // the site's description.
    QString title;
    QString description;
    QString keywords;
    // The cast gives null both when there is no item and when the item is of another class; the
    // three texts then stay empty and the steps below still work.
    if (const auto *siteItem = dynamic_cast<const LanguageDependantDataProject *>(
            settings.list().shownItem(ctx->urlLanguage(), defaultLanguage))) {
        title = siteItem->title();
        description = siteItem->description();
        keywords = siteItem->webKeywords();
    }
    if (const auto *item = dynamic_cast<const LanguageDependantDataPage *>(
            list().shownItem(ctx->language(), defaultLanguage))) {
        if (!item->webTitle().isEmpty())
            title = item->webTitle();
        if (!item->webDescription().isEmpty())
            description = item->webDescription();
        if (!item->webKeywords().isEmpty())
            keywords = item->webKeywords();
    }
    // documentText lets line feeds through, so they are taken out here to keep each text on one
    // line of the head.
    for (QString *text : {&title, &description, &keywords})
        text->remove(QLatin1Char('\n'));
    // A document needs a title, also under construction.
    if (title.trimmed().isEmpty())
        title = m_virtualName.trimmed().isEmpty() ? withoutExtension(m_fileName) : m_virtualName;
    const bool native = settings.useNativeUtf8Encoding();
    ctx->append(QStringLiteral("<title>") + documentText(title, native)
                + QStringLiteral("</title>\n"));
    // A page under construction gets its title but neither keywords nor description. On any other
    // page both metas are written, even when they are empty.
    if (isUnderConstruction(ctx))
        return;
    ctx->append(QStringLiteral("<meta name=\"keywords\" content=\"")
                + documentText(keywords, native) + QStringLiteral("\"/>\n"));
    ctx->append(QStringLiteral("<meta name=\"description\" content=\"")
                + documentText(description, native) + QStringLiteral("\"/>\n"));
}

void WebPageData::writeHtmlDocument(PageHTMLGenerationContext *ctx)
{
    QSet<const WebPageData *> visited{this};
    writeHtmlDocument(ctx, visited);
}

void WebPageData::writeHtmlDocument(PageHTMLGenerationContext *ctx,
                                    QSet<const WebPageData *> &visited)
{
    // The site is required, the pass is not: each use of pass below tests it first. The method
    // serves two kinds of run. Without output it only lets properties, footers and components do
    // their work on the context; with output it assembles the text, leaving marked places in the
    // head that are filled once the components have written.
    WebProject *site = project();
    GenerationServices *pass = ctx->generator();
    if (!site)
        return;
    const ProjectGeneralSettings &settings = site->generalSettings();
    const bool output = ctx->isOutputEnabled();
    const bool preview = ctx->isPreview();
    const bool isProtectedPage = isProtected();
    const bool underConstruction = isUnderConstruction(ctx);
    const QString language = ctx->language();
    // With a template, its background, workspace and footer count, not the page's. The head code
    // further down is still taken from the page's own properties.
    PageBkProperties &properties = effectivePageProperties();

    // Preparation.
    if (output) {
        ctx->setProtected(isProtectedPage);
        // Starts the components at the origin. The footer moves the offset later, so a value left
        // from earlier writing must not carry over.
        ctx->setOffset(QPoint(0, 0));
    } else {
        // The returned text is dropped: with output off the call is made for what it does to the
        // context. The output run calls it again and uses the text for the body style.
        properties.toCss(ctx);
        // Without output the footer runs through this whole method, sharing the set so that a loop
        // of footers ends. With output only its components are written, further down, since a
        // document has one head.
        if (WebPageData *footer = documentFooter(properties, visited))
            footer->writeHtmlDocument(ctx, visited);
    }
    // An empty language stands for a page that is not multi-language. The script files and the
    // Translator settings need a real code and get the site's default, while the html tag simply
    // leaves out its lang attribute.
    const QString htmlLanguage = language.isEmpty() ? site->defaultLanguage() : language;
    // Places in the head that are reserved under output and filled near the end. They keep -1 in a
    // run without output, which returns before any of them is used.
    int cssPart = -1;
    int cssFilesPart = -1;
    int headPart = -1;
    const QString fileLanguage = site->nonDefaultLanguage(ctx->urlLanguage());
    // The icon belongs to the whole site, so one page publishes it for all of them. This stands
    // outside the output test, so both kinds of run do it.
    if (m_fileName == site->projectContext().homePage() && pass)
        pass->publishImage(ctx, &site->generalSettings().favicon(), ImagePublishOptions());

    if (output) {
        // Head.
        ctx->append(
            QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"  "
                           "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"));
        ctx->append(QStringLiteral("<html ")
                    + (language.isEmpty()
                           ? QString()
                           : QStringLiteral("lang=\"") + bcp47(language) + QStringLiteral("\" "))
                    + QStringLiteral("xmlns=\"http://www.w3.org/1999/xhtml\">\n"));
        appendLine(ctx, QStringLiteral("<head>"));
        appendLine(ctx, QStringLiteral("<!--page generated by Velloria-->"));
        // Goes through appendStamp and not append because the text changes every second: a digest
        // that took it in would make each build look like a changed page.
        ctx->appendStamp(generationStamp());
        ctx->append(settings.forceIe7Rendering()
                        ? QStringLiteral("<meta http-equiv=\"X-UA-Compatible\" "
                                         "content=\"IE=EmulateIE7\" />\n")
                        : QStringLiteral("<meta http-equiv=\"X-UA-Compatible\" "
                                         "content=\"IE=EmulateIE7;IE=EmulateIE9\" />\n"));
        ctx->append(QStringLiteral(
            "<meta http-equiv=\"Content-Type\" content=\"text/html;charset=utf-8\"/>\n"));
        // Independent of the next test: a page that is both left out of the sitemap and protected
        // carries both robots tags.
        if (m_ignoredBySitemap)
            ctx->append(QStringLiteral("<meta name=\"robots\" content=\"noindex, follow\"/>\n"));
        if (ctx->isProtected() || underConstruction)
            ctx->append(QStringLiteral("<meta name=\"robots\" content=\"noindex\"/>\n"));
        ctx->append(QStringLiteral("<meta name=\"generator\" content=\"Velloria ")
                    + WebProject::applicationVersionText().toHtmlEscaped()
                    + QStringLiteral(" (WIN)\"/>\n"));
        writeTitleAndMetas(ctx);
        ctx->append(QStringLiteral("\n"));
        // Reserved because the styles are known only after the components have written. The place
        // matters too: the style sheets linked below come later in the head and win over these
        // rules where both are equally specific.
        cssPart = ctx->appendPart();
        ImageResourceReference &favicon = site->generalSettings().favicon();
        if (favicon.isDefined())
            appendLine(ctx, QStringLiteral("<link rel=\"shortcut icon\" href=\"")
                                + favicon.versionedUrl().toHtmlEscaped() + QStringLiteral("\" />"));
        ctx->append(QStringLiteral(
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"vq_global_style.css\"/>\n"));
        // The style sheets that components ask for go here, after the global one, so they win over
        // it at equal specificity.
        cssFilesPart = ctx->appendPart();
        ctx->append(includeTag(ctx, QStringLiteral("jquery.js")));
        // Must follow jquery.js directly. It gives up the "$" name, so scripts of the page have to
        // use vqJSQuery or jQuery.
        ctx->append(QStringLiteral("<script type=\"text/javascript\">\n"
                                   "var vqJSQuery = jQuery.noConflict();\n</script>\n"));
        ctx->append(includeTag(ctx, QStringLiteral("velloria_core.js")));
        // A conditional comment: old Internet Explorer versions load what is inside, other
        // browsers see a plain comment. If the file is missing from the catalogue, an empty and
        // harmless comment remains.
        ctx->append(QStringLiteral("<!--[if lte IE 8]>")
                    + includeTag(ctx, QStringLiteral("excanvas.js"))
                    + QStringLiteral("<![endif]-->\n"));
        ctx->append(QStringLiteral("<!--[if lte IE 8]>")
                    + includeTag(ctx, QStringLiteral("velloria_patch_ie8.js"))
                    + QStringLiteral("<![endif]-->\n"));
        ctx->append(QStringLiteral("<script type=\"text/javascript\">\n"));
        ctx->append(QStringLiteral("document.write(\"\\u003cscript type='text/javascript'  "
                                   "src='vq_site_global_settings.js?v="));
        // The id changes with the global settings, which changes the address, so a browser does
        // not go on using its cached copy of the old file.
        ctx->append(scriptText(modificationIdOf(site->siteGlobalSettings())));
        ctx->append(QStringLiteral("\"+urlSuffixe("));
        ctx->append(preview ? QStringLiteral("0") : QStringLiteral("1"));
        ctx->append(QStringLiteral(")+\"'>\\u003c/script>\");\n"));
        ctx->append(QStringLiteral("</script>\n"));
        // Filled last, with the files of the modules in use. It stands after jquery.js and
        // velloria_core.js, which those files can then rely on, and before the user's head code,
        // which can rely on the files in turn.
        headPart = ctx->appendPart();
        if (settings.blockMouseRightClick())
            ctx->append(QStringLiteral("<meta http-equiv=\"imagetoolbar\" content=\"no\"/>\n"
                                       "<script type=\"text/javascript\">\n<!-- \n"
                                       "function disableselect(e){return false}\n"
                                       "function reEnable(){return true}\n//if IE4+\n"
                                       "document.onselectstart=new Function ('return false')\n"
                                       "document.oncontextmenu=new Function ('return false')\n"
                                       "//-->\n</script>\n"));
        if (underConstruction)
            ctx->append(QStringLiteral("<script type=\"text/javascript\">\n<!-- \n"
                                       "document.vq_page_under_construction=true\n"
                                       "//-->\n</script>\n"));
        // Head code is HTML the user wrote on purpose: it goes in as written.
        const QString siteHead = settings.globalHeadCode();
        // Text containing "qrichtext" is skipped: that is the mark Qt puts into the HTML of its
        // rich text documents, which is a complete document and not code for a head.
        if (!settings.debugDisableHtml() && !siteHead.isEmpty()
            && !siteHead.contains(QLatin1String("qrichtext"))) {
            appendLine(ctx, QStringLiteral(
                                "\n<!-- ********* CUSTOM PROJECT HEAD CODE (start) *******-->"));
            appendLine(ctx, siteHead);
            appendLine(ctx, QStringLiteral(
                                "\n<!-- ********* CUSTOM PROJECT HEAD CODE (end) *******-->\n"));
        }
        // Always the page's own code, also when a template supplies the other properties.
        const QString pageHead = m_bkProperties.headCode();
        if (!settings.debugDisableHtml() && !pageHead.isEmpty()) {
            appendLine(ctx,
                       QStringLiteral("\n<!-- ********* CUSTOM PAGE HEAD CODE (start) *******-->"));
            appendLine(ctx, pageHead);
            appendLine(ctx,
                       QStringLiteral("<!-- ********* CUSTOM PAGE HEAD CODE (end)   *******-->\n"));
        }
        ctx->setStage(0);
        // On a protected page the ready handler is written empty, so the initialisation does not
        // start by itself there.
        ctx->append(QStringLiteral("<script type=\"text/javascript\">\nvqJSQuery(function() {\n")
                    + (isProtectedPage ? QString() : QStringLiteral("initializeVQ_JQuery()\n"))
                    + QStringLiteral("});\n</script>\n"));
        appendLine(ctx, WebFontUsageList::headHtml(m_fontsGlyphs));
        // Trimmed first, because the pattern covers the whole text and a stray space would reject
        // it. "UA-1234-5" passes, in either case of letters; anything with a quote or another sign
        // is left out and reported. A preview writes no block, so looking at one is not counted as
        // a visit.
        const QString analytics = settings.googleAnalyticsCode().trimmed();
        if (!preview && !analytics.isEmpty()) {
            // The code goes between quotes in a script: only an account id of the usual form.
            static const QRegularExpression account(QStringLiteral("^UA-[0-9-]+$"),
                                                    QRegularExpression::CaseInsensitiveOption);
            if (account.match(analytics).hasMatch())
                ctx->append(analyticsBlock(analytics));
            else if (pass)
                pass->emitConsoleInformations(
                    QStringLiteral("analytics code left out: %1 is no account id").arg(analytics));
        }
        appendLine(ctx, QStringLiteral("</head>"));
        ctx->append(QStringLiteral("<body>"));
        if (ctx->isProtected()) {
            const QString hash
                = MD5::hashLatin1(QLatin1Char('|') + settings.accessPassword() + QLatin1Char('|'));
            const QString prompt = LanguageManager::translateTo(
                "WebPagedata", "ext-message:This page is protected\nPlease type your password",
                ctx->siteLanguage());
            ctx->append(QStringLiteral("<div id='qv-password-form-layer' style='position:relative;"
                                       "z-index:100;display:none;margin:auto;' align=\"center\">\n"
                                       "<form><br/><div id='qv-password-form-layer-label' style='"
                                       "font-size:16px;border:1px solid black;padding:5px;"
                                       "width:400px;background-color:#FFFFE0;'>")
                        + documentText(prompt, false)
                        + QStringLiteral("</div><br /><input type=\"password\" "
                                         "class=\"vqInputPassword param[crc(")
                        + hash
                        + QStringLiteral(")]\"/><br/><input type=\"submit\"  style='width:50px' "
                                         "value='Ok'/></form></div>"));
        }
    }

    // Body layers and components.
    const bool centered = properties.workspace()->isCentered();
    int width = 0;
    // Collected once: the width of the page needs them before they are written.
    QList<PublishedComponent> published;
    if (output) {
        published = collectPublishedComponents(ctx);
        // A set of its own: measuring marks the footers as visited, and with a shared set the
        // search for the footer further down would find it taken and leave it out.
        QSet<const WebPageData *> boundsVisited{this};
        // The workspace gives the least width and wider content stretches it: a workspace of 960
        // with content 1100 wide gives 1100. The same value goes into the page script below.
        width = qMax(properties.workspace()->size().width(),
                     contentBounds(ctx, published, boundsVisited).width());
        ctx->append(QStringLiteral("<div id='vq-dialog-container' class='vq-fullscreen-contenair' "
                                   "style='position:absolute;z-index:52000;'></div>"));
        // Opened only for a centred page; the matching close near the end depends on the same flag
        // and must stay in step with it.
        if (centered)
            ctx->append(QStringLiteral("<div id='html-centered' style='position:relative;"
                                       "width:100%;z-index:200;'>"));
        ctx->append(QStringLiteral("<div id='qv-global-layer' class='vq-main-page-contenair'  "
                                   "style='position:relative;z-index:200;top:0px;width:")
                    + QString::number(width) + QStringLiteral("px;")
                    + (ctx->isProtected() ? QStringLiteral("display:none;") : QString())
                    + QStringLiteral(";text-align:left;")
                    + (centered ? QStringLiteral("margin:0 auto; ") : QString())
                    + QStringLiteral("'>"));
        // Claimed before any component writes, so the page's own "top" comes first and the answer
        // needs no test. "bottom" is handled the other way round, after the components.
        ctx->claimElementId(HyperLink::anchorPrefix() + QStringLiteral("top"));
        appendLine(ctx, QStringLiteral("<div style=\"position:absolute;top:1px;left:0px;width:1px;"
                                       "height:1px;\"><a id=\"")
                            + HyperLink::anchorPrefix() + QStringLiteral("top\">&nbsp;</a></div>"));
        ctx->setOffset(QPoint(0, 0));
    }
    QRect bounds;
    if (output)
        writeComponents(ctx, published, 0, &bounds);
    else
        writeComponents(ctx, 0, &bounds);
    // QRect::bottom() is the last row inside the rectangle: content from 0 with a height of 600
    // gives 599. Content that ends above the minimum gives 200.
    int bottom = qMax(bounds.bottom(), minimumPageBottom);
    if (output) {
        // The footer goes below the page's content; a footer that is the page, its template or a
        // page already in the document is left out.
        QSet<const WebPageData *> footerVisited{this};
        if (WebPageData *footer = documentFooter(properties, footerVisited)) {
            // The footer may keep its texts under another code than the page: with a
            // multi-language page and a footer that is not, this is the empty code.
            const QString footerLanguage = relatedPageLanguage(this, footer, language, site);
            ctx->setOffset(QPoint(0, bottom));
            ctx->setLanguages(footerLanguage, ctx->urlLanguage());
            QRect footerBounds;
            // Tests the flag of this page; the footer's own flag is tested inside writeComponents.
            // The bounds are not shifted by the offset here, hence the sum below: a page bottom of
            // 599 and a footer bottom of 99 give 698.
            if (!underConstruction)
                footer->writeComponents(ctx, pageBand, &footerBounds);
            bottom += footerBounds.bottom();
            // The rest of the document belongs to the page again, so its language comes back.
            ctx->setLanguages(language, ctx->urlLanguage());
        }
        // An anchor of the page's own named "bottom" stands for it.
        const QString bottomId = HyperLink::anchorPrefix() + QStringLiteral("bottom");
        // Sits 20 pixels above the computed end; on a page with neither content nor footer that is
        // at 180. If a component has already claimed the id, the div is written without the link,
        // since an id may occur only once in a document.
        appendLine(ctx, QStringLiteral("<div style=\"position:absolute;top:")
                            + QString::number(bottom - 20)
                            + QStringLiteral("px;left:0px;width:1px;height:1px;\" >")
                            + (ctx->claimElementId(bottomId) ? QStringLiteral("<a id=\"") + bottomId
                                                                   + QStringLiteral("\">&nbsp;</a>")
                                                             : QString())
                            + QStringLiteral("</div>"));
        // The menu markup is read only now, after the components of page and footer have run, so
        // that it can hold what they added to the context.
        ctx->append(QStringLiteral("<div id='dynmenu-container' style='position:absolute;"
                                   "z-index:51000;'>")
                    + ctx->menuMarkup() + QStringLiteral("</div>"));
        ctx->append(QStringLiteral("</div>\n"));
        if (centered)
            ctx->append(QStringLiteral("</div>  <!--end html-centered-->"));

        // Page script.
        appendLine(ctx, QStringLiteral("\n<script type=\"text/javascript\">"));
        appendLine(ctx, QStringLiteral("<!--"));
        appendLine(ctx, QStringLiteral("document.velloria_page_option_background=")
                            + QString::number(properties.typeBgImg()));
        // Stays at -1,-1 when there is no background image or its size can't be read, and the
        // script gets these values as they are.
        QSize imageSize(-1, -1);
        if (properties.image()->isDefined()) {
            // Asks for the size without loading the picture itself. An unreadable file gives an
            // invalid size, which the next test drops.
            const QSize size
                = QImageReader(site->projectContext().imagesPath() + properties.imageKey()).size();
            if (size.isValid())
                imageSize = size;
        }
        appendLine(ctx, QStringLiteral("document.velloria_page_background_img_size=[%1,%2]")
                            .arg(imageSize.width())
                            .arg(imageSize.height()));
        appendLine(ctx, QStringLiteral("document.velloria_page_is_centered=")
                            + (centered ? QStringLiteral("true;") : QStringLiteral("false;")));
        appendLine(ctx, QStringLiteral("document.velloria_width_page=%1;").arg(width));
        appendLine(ctx, QStringLiteral("document.velloria_height_page=%1;").arg(bottom));
        appendLine(ctx, QStringLiteral("document.velloria_banner_height=0;"));
        appendLine(ctx, preview ? QStringLiteral("document.velloria_is_preview=true;")
                                : QStringLiteral("document.velloria_is_preview=false;"));
        QStringList entries;
        // Builds one pair for the script's language table: the code and the page's file name in
        // that language. Both sides are escaped because they stand in a script string.
        const auto entry = [&](const QString &code) {
            return QLatin1Char('"') + scriptText(code) + QStringLiteral("\":\"")
                   + scriptText(htmlFileName(code, preview)) + QLatin1Char('"');
        };
        // On a multi-language site, a multi-language page lists every language of the site and any
        // other page only its own. On a site with one language the table is written empty.
        if (site->multilanguageSettings().isMultilanguage()) {
            if (isMultilanguage()) {
                for (const QString &code : site->multilanguageSettings().languages())
                    entries.append(entry(code));
            } else {
                entries.append(entry(htmlLanguage));
            }
        }
        ctx->append(QStringLiteral("var vq_global_market = {markets:new Array(),"
                                   "id_modif_dlg_js:''};\n"));
        ctx->append(QStringLiteral("Translator.m_lang=\"") + scriptText(htmlLanguage)
                    + QStringLiteral("\";\n"));
        ctx->append(QStringLiteral("Translator.m_languages={") + entries.join(QLatin1Char(','))
                    + QStringLiteral("}\n"));
        ctx->append(QStringLiteral("Translator.m_lang_for_filename=\"") + scriptText(fileLanguage)
                    + QStringLiteral("\";\n"));
        ctx->append(QStringLiteral(
            "function vq_timeout(_fct,_time,p1,p2,p3){return setTimeout(_fct,_time,p1,p2,p3)}\n"
            "function vq_evaluate(_s){return eval(_s)}\n"
            "function QV_onload(){\nQV_onload_VQ();\n}\n"));
        appendLine(ctx, QStringLiteral("-->"));
        appendLine(ctx, QStringLiteral("</script>"));
    }

    // Modules.
    if (underConstruction)
        ctx->addModule(QStringLiteral("DIALOG"));
    // Declared outside the output test, so that a run without output also registers the dialog
    // script for a page that needs it.
    if (isProtectedPage)
        ctx->addModule(QStringLiteral("DIALOG"));
    if (!output)
        return;

    const auto has = [ctx](const char *id) {
        return ctx->hasModule(QLatin1String(id));
    };
    // Escaped once here and used twice below, as part of the names of the message file and the
    // search index file.
    const QString htmlLanguageJs = scriptText(htmlLanguage);
    ctx->append(
        QStringLiteral("<script type=\"text/javascript\" src='vq_common_messages_") + htmlLanguageJs
        + QStringLiteral(".js?v=")
        + scriptText(modificationIdOf(site->siteFile(WebProject::commonMessageContainerKey)))
        + QStringLiteral("'></script>\n"));
    // Calls into the message file linked just above, so the two must stay in this order.
    ctx->append(QStringLiteral("<script type=\"text/javascript\">\n<!--\nVQ_loadMessages();\n"
                               "-->\n</script>\n"));
    ctx->append(QStringLiteral("<script type=\"text/javascript\">\n<!--\n"));
    if (has("SEARCH"))
        ctx->append(
            QStringLiteral("VQ_declareSearchIndex('vq_search_index_") + htmlLanguageJs
            + QStringLiteral(".js?v=") + scriptText(modificationIdOf(site->searchIndexContainer()))
            + QStringLiteral("'+urlSuffixe(")
            + (preview ? QStringLiteral("0") : QStringLiteral("5")) + QStringLiteral("));\n"));
    ctx->append(QStringLiteral("-->\n</script>\n"));

    // The head's parts that the components decided.
    ctx->fillPart(cssPart, QStringLiteral("<style type=\"text/css\">\nbody{margin-left:0px;"
                                          "margin-top:0px;margin-right:0px;margin-bottom:0px;")
                               + properties.toCss(ctx) + QStringLiteral("}\n") + ctx->css()
                               + QStringLiteral("</style>\n"));
    // Can be asked for only after all components have written, since they decide which style
    // sheets are needed. With none, the reserved place is filled with nothing.
    QString cssFiles;
    for (const QString &url : ctx->cssFiles())
        cssFiles += QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"")
                    + url.toHtmlEscaped() + QStringLiteral("\"/>\n");
    ctx->fillPart(cssFilesPart, cssFiles);

    const bool media = has("TlvxDataFlash") || has("TlvxDataSound") || has("TlvxDataVideo");
    const bool video4 = has("TlvxDataVideoV4");
    // The tags follow the order of this table, so a file that builds on another must come after
    // it. The last entry is linked on every page.
    const std::pair<bool, const char *> moduleFiles[] = {
        {has("DIALOG"), "velloria_dialog.js"},
        {has("FORM"), "velloria_form.js"},
        {has("FORM5"), "velloria_form5.js"},
        {has("DYNMENU"), "velloria_menu.js"},
        {has("BLOG"), "vq_blog/velloria_blog.js"},
        {has("GALLERY"), "vq_gallery/velloria_gallery.js"},
        {has("MARKETWELL"), "vq_market/velloria_market.js"},
        {has("SEARCH"), "velloria_search.js"},
        {video4 || media, "vq_swfobject.js"},
        {video4, "video.js"},
        {true, "jquery.mousewheel.js"},
    };
    // Also appends a script to the body, so it has to run before the body is closed, and after the
    // components, whose modules it asks about. Its tags come first in this part of the head.
    QString head = shopHeadDeclaration(ctx, site, m_fileName);
    for (const auto &[required, file] : moduleFiles) {
        if (required)
            head += includeTag(ctx, QLatin1String(file));
    }
    // The order is deliberate for loading: the easing functions come before the plugin that can
    // use them, and both after jquery.js from earlier in the head.
    if (has("FANCYBOX")) {
        for (const char *file :
             {"vq_fancybox/jquery.fancybox-1.3.4.css", "vq_fancybox/jquery.easing-1.3.pack.js",
              "vq_fancybox/jquery.fancybox-1.3.4.js"})
            head += includeTag(ctx, QLatin1String(file));
    }
    // Linked after the files of the modules, so its rules win over theirs at equal specificity.
    // The sheet for old Internet Explorer versions follows for the same reason.
    head += includeTag(ctx, QStringLiteral("velloria.css"));
    head += QStringLiteral("<!--[if lte IE 7]>\n")
            + includeTag(ctx, QStringLiteral("velloria_ie.css")) + QStringLiteral("<![endif]-->\n");
    if (video4)
        head += includeTag(ctx, QStringLiteral("video-js.css"));
    // Without a scheme, so that the provider's script loads the way the page itself does; the
    // key in it is percent-encoded, so the address needs no escaping.
    if (has("TlvxDataGoogleMap"))
        head += QStringLiteral("<script type=\"text/javascript\" src=\"")
                + MapServiceAddresses::apiScriptUrl(QString(), site)
                + QStringLiteral("\"></script>\n");
    head += includeTag(ctx, QStringLiteral("velloria_tools.js"));
    // The text lands in the head although the body has already been written; this is what lets the
    // components decide which files the page links.
    ctx->fillPart(headPart, head);
    appendLine(ctx, QStringLiteral("</body>"));
    appendLine(ctx, QStringLiteral("</html>\n"));
}
