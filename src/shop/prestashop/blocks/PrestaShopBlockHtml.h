#pragma once

#include <QString>

class HTMLElementTemplateContext;
class TlvxDataGeneric;

// The pieces of HTML that the four shop blocks write into generated pages: the placeholder
// picture, the container's address and id, and the texts made safe for where they are written.
namespace PrestaShopBlockHtml {

// The language the store's renderer is asked for: the code itself, "pt" sent as "br".
QString rendererLanguage(const QString &language);
// The same for the language of the page being written.
QString rendererLanguage(const HTMLElementTemplateContext *ctx);
// The unid as it may stand in an id and a selector: other characters than letters, digits,
// "_" and "-" become "_".
QString safeUnid(const QString &unid);
// The renderer address as the site's loader expects it in the page: every "&" as "&amp;".
QString markupAddress(const QString &url);
// A text inside a double-quoted attribute or as element text, "&" included.
QString attributeText(const QString &text);
// The body of a JavaScript string literal that cannot end the string or the inline script.
QString scriptString(const QString &text);
// Whether a page being published leaves the block out: without a shop installed for the site,
// or for a product list without products, it could show visitors only the editor's stand-in
// articles and texts. The user is told on the console, once a pass for each page. Never in the
// preview, nor outside a page being written.
bool leftOutOfPublishedPage(HTMLElementTemplateContext *ctx, bool noProducts);
// The div that shows the painter's picture of the block in place of its container.
QString placeholder(const TlvxDataGeneric &block, HTMLElementTemplateContext *ctx,
                    const QString &idPrefix, int painterKind);

} // namespace PrestaShopBlockHtml
