/*
 * Turns a click target, held as a type number with address, anchor, language, window and script,
 * into the one-line text of rich text, the published address, HTML attributes and JSON. webUrl()
 * works out the address by type; genericWebUrl() adds the context's variables, and the attribute
 * and JSON writers build on these two. toLinkString() and fromLinkString() are a pair: separators
 * inside names are escaped by one and restored by the other, so a change to either needs its
 * counterpart. Escaping differs by destination: five separators for the one-line form, UTF-8
 * percent-encoding for addresses, then JavaScript and HTML escapes for attributes.
 */
#include "project/HyperLink.h"

#include "core/util/HtmlUtil.h"
#include "core/xml/XmlMappingContext.h"
#include "project/ApplicationSettings.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/VirtualFileRecord.h"
#include "project/WebProject.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringTokenizer>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

const QLatin1String pagePrefix("tlvx://");
const QLatin1String languageSwitchPrefix("chang_lang://");
const QLatin1String filePrefix("tlvx_file://");
const QLatin1String emailPrefix("email://");
const QLatin1String scriptPrefix("script_fct://");
const QLatin1String marketCardForm("market_card");
const QLatin1String blogForm("blog");
const QLatin1String blogPrefix("blog://");

// UTF-8 percent-encoding with upper-case hexadecimal; letters, digits, "-", ".", "_", "~" and
// the kept characters stay as they are. Written out because Qt always escapes "%" itself, which
// would escape the escapes that web addresses already carry.
QString percentEncoded(const QString &text, const char *kept)
{
    static const char hex[] = "0123456789ABCDEF";
    // The test for codes below 0x80 is needed because isLetterOrNumber() also accepts Latin-1
    // letters such as 0xE9, which here would be bytes of a longer UTF-8 sequence. The test against
    // 0 is needed because strchr() finds the terminating null of the kept list.
    const auto isKept = [kept](uchar c) {
        return (c < 0x80 && QChar::isLetterOrNumber(c)) || c == '-' || c == '.' || c == '_'
               || c == '~' || (c != 0 && std::strchr(kept, c));
    };
    // Most addresses need no escape at all.
    if (std::all_of(text.cbegin(), text.cend(),
                    [&](QChar c) { return c.unicode() < 0x80 && isKept(uchar(c.unicode())); }))
        return text;
    const QByteArray bytes = text.toUtf8();
    QString result;
    // Worst case: each byte becomes three characters.
    result.reserve(bytes.size() * 3);
    for (const char byte : bytes) {
        const uchar c = static_cast<uchar>(byte);
        if (isKept(c)) {
            result += QLatin1Char(byte);
        } else {
            result += QLatin1Char('%');
            // High half first, then low half: "é" is the bytes C3 A9 and becomes "%C3%A9"; a
            // blank, 0x20, becomes "%20".
            result += QLatin1Char(hex[c >> 4]);
            result += QLatin1Char(hex[c & 0xF]);
        }
    }
    return result;
}

// Paths of pages and files and anchor names, published in addresses; "@" keeps the language
// placeholder that site scripts replace.
QString encodedPath(const QString &path)
{
    return percentEncoded(path, "/@");
}

// The body of an apostrophe-quoted JavaScript string inside an HTML attribute.
QString javaScriptString(const QString &text)
{
    // Every "<" comes back escaped, so no "</script>" can end an inline script.
    return HtmlUtil::escapeJavaScript(text);
}

// Undoes every percent escape, not just the five of nameEscapes; the bytes are joined first and
// read as UTF-8 after, so an escaped multi-byte character comes back whole.
QString percentDecoded(const QString &text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text.toUtf8()));
}

// The characters that separate the parts of the one-line form, with the escape character
// itself, and their escapes.
const std::array<std::pair<QChar, QLatin1String>, 5> nameEscapes{{{u'%', QLatin1String("%25")},
                                                                  {u'#', QLatin1String("%23")},
                                                                  {u'|', QLatin1String("%7C")},
                                                                  {u'&', QLatin1String("%26")},
                                                                  {u'=', QLatin1String("%3D")}}};

// What separates the main part (the anchor and the options), and what separates the options.
const QLatin1String mainPartSeparators("%#|");
// Options also need "&" and "=" escaped: an unescaped "&" would end the option early, and a second
// "=" would make the reader drop its value.
const QLatin1String optionSeparators("%#|&=");

// A name as the one-line form carries it: only the separators of its part and "%" are
// escaped, so texts of older writers, which escaped nothing, read the same unless they hold
// one of the five escapes.
QString escapedName(const QString &name, QLatin1String separators)
{
    QString text;
    text.reserve(name.size());
    for (const QChar c : name) {
        const auto escape = std::find_if(nameEscapes.begin(), nameEscapes.end(),
                                         [c](const auto &entry) { return entry.first == c; });
        // Both tests count: "R&D" stays as it is in the main part, where "&" separates nothing,
        // but becomes "R%26D" as a window name.
        if (escape != nameEscapes.end() && separators.contains(c))
            text += escape->second;
        else
            text += c;
    }
    return text;
}

// Reverses escapedName() in a single pass, so a decoded "%" is never read again as the start of an
// escape: "%2523" gives "%23", not "#". A "%" that starts none of the five escapes, as in "%20",
// is copied unchanged.
QString unescapedName(const QString &text)
{
    // Every escape starts with "%": most names have none.
    if (!text.contains(QLatin1Char('%')))
        return text;
    QString name;
    name.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto escape
            = text.at(i) != QLatin1Char('%')
                  ? nameEscapes.end()
                  : std::find_if(nameEscapes.begin(), nameEscapes.end(), [&](const auto &entry) {
                        return QStringView(text).mid(i).startsWith(entry.second,
                                                                   Qt::CaseInsensitive);
                    });
        if (escape != nameEscapes.end()) {
            name += escape->first;
            // One less than the escape's length, since the loop adds the last step itself.
            i += escape->second.size() - 1;
        } else {
            name += text.at(i);
        }
    }
    return name;
}

// "scheme://" at the start of the text, the scheme being a letter followed by letters, digits,
// "+", "-" or ".".
bool startsWithScheme(const QString &text)
{
    // Read for every link of every rich text written: a scan, not a regular expression.
    const auto isAsciiLetter = [](QChar c) {
        return (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
               || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    };
    if (text.isEmpty() || !isAsciiLetter(text.front()))
        return false;
    qsizetype i = 1;
    while (i < text.size()
           && (isAsciiLetter(text.at(i))
               || (text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'))
               || text.at(i) == QLatin1Char('+') || text.at(i) == QLatin1Char('.')
               || text.at(i) == QLatin1Char('-')))
        ++i;
    return QStringView(text).mid(i).startsWith(QLatin1String("://"));
}

} // namespace

bool HyperLink::isDefined() const
{
    // A script alone is enough: a link of type NoLink with a script still gets its click handler.
    return m_type != NoLink || !m_jsOnClick.isEmpty();
}

void HyperLink::setWebUrl(const QString &url)
{
    m_url = url;
    m_type = WebLink;
    // Same window must be set explicitly: with the unset value -1, targetWindow() would open a web
    // link in a new one.
    m_opening = 0;
}

// Resets the address and type only. A stored script stays, and while it is there isDefined()
// remains true.
void HyperLink::clear()
{
    m_url = QString();
    m_type = NoLink;
}

// Unlike setType(), this drops the address when the link becomes an e-shop card, because
// globalUrl() and templateUrl() hand out the stored address unchanged for that type.
void HyperLink::setLinkType(int type)
{
    m_type = type;
    if (type == MarketCardLink)
        m_url = QString();
}

// The order of the tests is the precedence: card and blog links never name a window, a named frame
// wins over the opening value, and that value decides last. With -1, a web link gives "_blank" and
// a page link gives nothing.
QString HyperLink::targetWindow() const
{
    if (m_type == MarketCardLink || m_type == BlogLink)
        return QString();
    if (!m_frameTarget.isEmpty())
        return m_frameTarget;
    if (m_opening == 1 || (m_opening == -1 && m_type == WebLink))
        return QStringLiteral("_blank");
    return QString();
}

QString HyperLink::effectiveTargetLanguage(const WebProject *project) const
{
    if (!project)
        return m_targetLanguage;
    const MultilanguageSettings &settings = project->multilanguageSettings();
    if (!settings.isMultilanguage()
        || !settings.languages().contains(m_targetLanguage, Qt::CaseInsensitive))
        return QString();
    // The stored spelling is returned, not the project's: "FR" stays "FR" where the project lists
    // "fr".
    return m_targetLanguage;
}

QString HyperLink::targetLanguage(const HTMLElementTemplateContext *c) const
{
    const WebProject *project = c ? c->project() : nullptr;
    return project ? effectiveTargetLanguage(project) : m_targetLanguage;
}

// Shared by both getJsOnClick() overloads. The project's switch suppresses the script at output
// only; the stored script is not changed, and a null project leaves it enabled.
QString HyperLink::jsOnClickFor(const WebProject *project) const
{
    if (project && project->generalSettings().debugDisableHtml())
        return QString();
    return m_jsOnClick;
}

QString HyperLink::getJsOnClick(const GlobalHTMLGenerationContext *c) const
{
    return jsOnClickFor(c ? c->project() : nullptr);
}

QString HyperLink::getJsOnClick(const HTMLElementTemplateContext *c) const
{
    return jsOnClickFor(c ? c->project() : nullptr);
}

QString HyperLink::description(const WebProject *project, bool shortPath) const
{
    if (m_type == NoLink && m_jsOnClick.isEmpty())
        return QCoreApplication::translate("HyperLink", "No link defined");
    if (m_type != InternalPageLink)
        return getUrl();
    const VirtualFileRecord record(project ? project->pagesVirtualDir() : nullptr, getUrl());
    const QString folder = record.virtualPath();
    QString path = folder + record.virtualName();
    // The short form hides which folder the page is in: a page "contact" in any folder becomes
    // "../contact", and one without a folder stays "contact".
    if (shortPath)
        path = folder.isEmpty() ? record.virtualName()
                                : QStringLiteral("../") + record.virtualName();
    QString language;
    if (project && project->multilanguageSettings().isMultilanguage()) {
        const QString code = effectiveTargetLanguage(project);
        if (!code.isEmpty())
            language = QLatin1Char('(') + code + QLatin1Char(')');
    }
    // Passing both texts to one arg() call replaces them together, so a "%2" inside a page name is
    // not taken for the language's place. Without a language the label ends with the blank.
    return QStringLiteral("%1 %2").arg(path, language);
}

QString HyperLink::anchorPart() const
{
    // The prefix is added after escaping, so the only plain "#" is the leading one: "a#b" gives
    // "#anchor-a%23b".
    return m_anchor.isEmpty()
               ? QString()
               : QLatin1Char('#') + anchorPrefix() + escapedName(m_anchor, mainPartSeparators);
}

QString HyperLink::toLinkString(const PageHTMLGenerationContext *c) const
{
    QString text;
    switch (m_type) {
    case InternalPageLink:
        text = pagePrefix + escapedName(m_url, mainPartSeparators) + anchorPart();
        break;
    case WebLink:
        // A web address carries its own "#" part, so no anchor is added. "%" is kept so that
        // rewriting an address does not escape its escapes twice; "|" is not kept and becomes
        // "%7C", since the reader cuts at the first bar.
        text = percentEncoded(m_url.trimmed(), "&=:/?!-@#~%+");
        break;
    case LanguageSwitchLink:
        text = languageSwitchPrefix + escapedName(m_url, mainPartSeparators) + anchorPart();
        break;
    case InternalFileLink:
        text = filePrefix + escapedName(m_url, mainPartSeparators) + anchorPart();
        break;
    case EmailLink:
        text = emailPrefix + escapedName(m_url, mainPartSeparators) + anchorPart();
        break;
    case MarketCardLink:
        text = marketCardForm;
        break;
    case BlogLink:
        // With no address the bare word is written, which the reader matches as a whole instead of
        // by prefix.
        text = m_url.isEmpty() ? QString(blogForm)
                               : blogPrefix + escapedName(m_url, mainPartSeparators);
        break;
    default:
        break;
    }
    // Written even when no option follows, so a link of type NoLink without options is just "|".
    text += QLatin1Char('|');
    if (m_opening == 1) {
        // "0" and "1" do not count as window names; like an empty name, they are written as "new".
        // A frame name is written only when the opening value is 1.
        const bool namedFrame = !m_frameTarget.isEmpty() && m_frameTarget != QLatin1String("0")
                                && m_frameTarget != QLatin1String("1");
        text
            += QLatin1String("win=")
               + (namedFrame ? escapedName(m_frameTarget, optionSeparators) : QStringLiteral("new"))
               + QLatin1Char('&');
    }
    const QString language = effectiveTargetLanguage(c ? c->project() : nullptr);
    if (!language.isEmpty())
        text += QLatin1String("lng=") + language + QLatin1Char('&');
    // "&" and "=" separate the options and "%" starts an escape, so the script escapes them too;
    // the reader decodes every escape, so texts written without them read as before.
    if (!m_jsOnClick.isEmpty())
        text += QLatin1String("js=") + percentEncoded(m_jsOnClick, ":/?-@#~!") + QLatin1Char('&');
    return text;
}

// Cuts the text at the first "|", takes the anchor off the main part, reads the options, then
// picks the type from the prefix. Empty text resets the type and leaves the other fields alone; a
// main part of no known form also ends as NoLink.
void HyperLink::fromLinkString(const QString &text)
{
    m_type = NoLink;
    if (text.isEmpty())
        return;
    const qsizetype bar = text.indexOf(QLatin1Char('|'));
    QString main = bar < 0 ? text : text.left(bar);
    // Read for every link of every rich text written: the options are looked at in place.
    const QStringView options = bar < 0 ? QStringView() : QStringView(text).sliced(bar + 1);
    // Any other "scheme://" than the program's own forms is a web address, whatever its case.
    const bool isWebAddress
        = startsWithScheme(main)
          && !(main.startsWith(pagePrefix) || main.startsWith(languageSwitchPrefix)
               || main.startsWith(filePrefix) || main.startsWith(emailPrefix)
               || main.startsWith(scriptPrefix) || main.startsWith(blogPrefix));
    // The "#" of a web address belongs to the address and stays in it; only the program's own
    // forms carry an anchor of this class.
    if (!isWebAddress) {
        const qsizetype hash = main.indexOf(QLatin1Char('#'));
        if (hash >= 0) {
            m_anchor = main.mid(hash + 1);
            // The prefix is optional on reading: "#anchor-top" and "#top" both give "top". It is
            // removed before unescaping, while the text still has the shape anchorPart() wrote.
            if (m_anchor.startsWith(anchorPrefix()))
                m_anchor.remove(0, anchorPrefix().size());
            m_anchor = unescapedName(m_anchor);
            main.truncate(hash);
        }
    }
    const qsizetype scheme = main.indexOf(QLatin1String("://"));
    const QString rest = scheme < 0 ? QString() : unescapedName(main.mid(scheme + 3));

    // The writer leaves out options that do not apply, so these must be reset first. A text
    // without "win=" therefore means same window, 0, even if the link held -1 before.
    m_opening = 0;
    m_targetLanguage.clear();
    m_frameTarget.clear();
    for (const QStringView piece : options.tokenize(u'&', Qt::SkipEmptyParts)) {
        // An option has a value only when it holds exactly one "=".
        const qsizetype equals = piece.indexOf(u'=');
        const QString value = equals >= 0 && piece.indexOf(u'=', equals + 1) < 0
                                  ? piece.sliced(equals + 1).toString()
                                  : QString();
        // The presence of "win=" is what sets the new window; its value only adds a name, and
        // "new" means no name. "win=side&" gives opening 1 and frame "side".
        if (piece.startsWith(QLatin1String("win="))) {
            m_opening = 1;
            if (value != QLatin1String("new"))
                m_frameTarget = unescapedName(value);
        } else if (piece.startsWith(QLatin1String("lng="))) {
            m_targetLanguage = value;
        } else if (piece.startsWith(QLatin1String("js="))) {
            // Scripts are written with the general percent-encoder, not escapedName(), so they
            // need the matching full decoding.
            m_jsOnClick = percentDecoded(value);
        }
    }

    if (main.startsWith(pagePrefix)) {
        m_type = InternalPageLink;
        m_url = rest;
    } else if (isWebAddress) {
        m_type = WebLink;
        // Taken without decoding: its escapes are part of the address, and webUrl() keeps "%" for
        // the same reason.
        m_url = main;
    } else if (main.startsWith(languageSwitchPrefix)) {
        m_type = LanguageSwitchLink;
        m_url = rest;
    } else if (main.startsWith(filePrefix)) {
        m_type = InternalFileLink;
        m_url = rest;
    } else if (main.startsWith(emailPrefix)) {
        m_type = EmailLink;
        m_url = rest;
    } else if (main.startsWith(scriptPrefix)) {
        m_type = MarketCardLink;
        m_url = rest;
    } else if (main.startsWith(blogPrefix)) {
        m_type = BlogLink;
        m_url = rest;
    } else if (main == marketCardForm) {
        // The bare word has no address to read, so the stored one is left as it was.
        m_type = MarketCardLink;
    } else if (main == blogForm) {
        m_type = BlogLink;
    }
}

// Same shape as anchorPart() but fully percent-encoded for browsers: "été" gives
// "#anchor-%C3%A9t%C3%A9".
QString HyperLink::publishedAnchorPart() const
{
    return m_anchor.isEmpty() ? QString()
                              : QLatin1Char('#') + anchorPrefix() + encodedPath(m_anchor);
}

QString HyperLink::pageAddress(const QString &htmlFileName) const
{
    // Without a file there must be no anchor either: "#anchor-top" alone would lead into the page
    // being viewed.
    if (htmlFileName.isEmpty())
        return QString();
    QString address = encodedPath(htmlFileName);
    if (!m_anchor.isEmpty())
        address += publishedAnchorPart();
    return address;
}

QString HyperLink::webUrl(bool preview, WebProject *project, const QString &currentPageName,
                          const QString &urlLanguage) const
{
    if (!isDefined())
        return QString();
    switch (m_type) {
    case InternalPageLink: {
        if (!project)
            return QString();
        // The link's own language wins, then the language of the caller, and a single-language
        // project uses none. On a site in "fr" and "en", written for "en", a link without a
        // language asks for the "en" file and one set to "fr" for the "fr" file.
        QString language = effectiveTargetLanguage(project);
        if (language.isEmpty())
            language = urlLanguage;
        if (!project->multilanguageSettings().isMultilanguage())
            language.clear();
        const QString name = project->linkedPageHtmlFileName(getUrl(), language, preview);
        return pageAddress(name);
    }
    case WebLink:
        return percentEncoded(getUrl(), "&=:/?-@#~!,%$+");
    case LanguageSwitchLink: {
        // Leads to the current page in another language. Only a link with no stored language falls
        // back on the caller's; a stored one that the project does not list gives an empty
        // language.
        const QString language
            = m_targetLanguage.isEmpty() ? urlLanguage : effectiveTargetLanguage(project);
        const QString name
            = project ? project->linkedPageHtmlFileName(currentPageName, language, preview)
                      : QString();
        return pageAddress(name);
    }
    case InternalFileLink:
        // The preview and the published site keep linked files in different folders, so the same
        // link has two relative addresses; the file name is encoded, the folder is not.
        return (preview ? QStringLiteral("../resources/tolvex_files/")
                        : ApplicationSettings::siteFilesFolderName() + QLatin1Char('/'))
               + encodedPath(getUrl());
    case EmailLink:
        return QStringLiteral("mailto:") + percentEncoded(getUrl(), "&=:/?-@#~!%$");
    case MarketCardLink:
        // A marker, not an address. attributeUrl() keeps it and "BLOG" out of HTML attributes; of
        // the two, only "BLOG" reaches the JSON members, as card links give their stored address
        // there.
        return QStringLiteral("MARKET_CARD");
    case BlogLink:
        return QStringLiteral("BLOG");
    default:
        return QString();
    }
}

QString HyperLink::genericWebUrl(const HTMLElementTemplateContext *c) const
{
    if (!c) {
        qWarning("#WARNING appel genericWebUrl avec HTMLElementTemplateContext *c=0");
        return QString();
    }
    // Only a language switch leads to the page it is on: no other address depends on that page.
    const QString page = m_type == LanguageSwitchLink ? c->pageName() : QString();
    QString url = webUrl(c->isPreview(), c->project(), page, c->urlLanguage());
    c->expandVariables(url);
    return url;
}

QString HyperLink::attributeUrl(const HTMLElementTemplateContext *c) const
{
    if (m_type == MarketCardLink || m_type == BlogLink)
        return QString();
    return genericWebUrl(c);
}

// Applies the same exclusion to an address already worked out, so callers can pass on the result
// of genericWebUrl() without checking the type.
QString HyperLink::attributeUrl(const QString &webUrl) const
{
    return m_type == MarketCardLink || m_type == BlogLink ? QString() : webUrl;
}

QString HyperLink::htmlHref(const HTMLElementTemplateContext *c) const
{
    // Written for every link of every rich text: the address is worked out once, for the
    // reference and for the click handler, and the attributes are put together in one string.
    const QString webUrl = attributeUrl(c);
    // The click handler is given the unescaped address, not this text, because it does its own
    // escaping; passing this one would escape entities twice.
    const QString url = HtmlUtil::toHtmlEntities(webUrl);
    const QString onClick = htmlOnClick(c, webUrl);
    QString href;
    // The fixed text takes at most 26 characters: 6 to open, 2 to close and 18 for the placeholder
    // used when there is no address.
    href.reserve(32 + url.size() + onClick.size());
    href += QLatin1String("href=\"");
    // Reached by card and blog links and by links with only a script: the element stays clickable
    // without loading another page.
    if (url.isEmpty())
        href += QLatin1String("javascript:void(0)");
    else
        href += url;
    href += QLatin1String("\" ");
    href += onClick;
    return href;
}

QString HyperLink::htmlOpeningTag(const HTMLElementTemplateContext *c) const
{
    QString html
        = QStringLiteral("<a ") + htmlHref(c) + QStringLiteral(" style=\"cursor:pointer;\" ");
    if (isMarketCardLink())
        html += QStringLiteral("class=\"vq-market-link vq-js-action \"");
    return html + QLatin1Char('>');
}

// The handler's arguments are JavaScript string text inside an attribute: they are escaped for
// the script first and for the attribute after, so no quote or entity in an address or script
// can end either early.
QString HyperLink::htmlOnClick(const HTMLElementTemplateContext *c) const
{
    if (!isDefined())
        return QString();
    return onClickAttribute(c, attributeUrl(c));
}

QString HyperLink::htmlOnClick(const HTMLElementTemplateContext *c, const QString &webUrl) const
{
    if (!isDefined())
        return QString();
    // An address that htmlHref() has already filtered passes through unchanged, since the rule
    // only empties it.
    return onClickAttribute(c, attributeUrl(webUrl));
}

// Builds a call to vqOnClick with the address and an options object. For target "_blank" and a
// script S the object reads {'targ':'_blank','js':function(){S}}; with neither it is {}.
QString HyperLink::onClickAttribute(const HTMLElementTemplateContext *c, const QString &url) const
{
    const QString address = url.trimmed();
    QString options;
    const QString target = targetWindow();
    // A target window has no meaning without an address to open in it, so a link with only a
    // script gets no 'targ'.
    if (!address.isEmpty() && !target.isEmpty())
        options = QStringLiteral("'targ':'") + javaScriptString(target) + QLatin1Char('\'');
    const QString script = getJsOnClick(c);
    if (!script.isEmpty()) {
        if (!options.isEmpty())
            options += QLatin1Char(',');
        // The script becomes the body of a function, not string text, so it is not escaped for
        // JavaScript; the two replacements below make it fit the attribute.
        options += QStringLiteral("'js':function(){") + script + QLatin1Char('}');
    }
    // "&" has to go first: done second, it would turn the "&quot;" of a replaced quote into
    // "&amp;quot;".
    options.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    options.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    // Written for every link of every page: grown once.
    QString attribute;
    // The fixed text is 34 characters, within the 40. The doubled address leaves room for escapes;
    // it is an estimate, and a longer result just makes the string grow.
    attribute.reserve(40 + 2 * address.size() + options.size());
    attribute += QLatin1String("onclick=\"return vqOnClick('");
    attribute += HtmlUtil::toHtmlEntities(javaScriptString(address));
    attribute += QLatin1String("',{");
    attribute += options;
    attribute += QLatin1String("})\" ");
    return attribute;
}

QString HyperLink::htmlHrefVoidClick(const HTMLElementTemplateContext *c) const
{
    if (!isDefined())
        return QString();
    return htmlHrefVoidClick(attributeUrl(c));
}

QString HyperLink::htmlHrefVoidClick(const QString &webUrl) const
{
    if (!isDefined())
        return QString();
    // Keeps the real address in the reference but does not call vqOnClick, so neither target
    // window nor script is written. Unlike in htmlHref(), an empty address stays empty.
    QString href = QStringLiteral("href=\"");
    href += HtmlUtil::toHtmlEntities(attributeUrl(webUrl));
    href += QLatin1String("\" onclick=\"void(0)\" ");
    return href;
}

// The map sorts its keys, so the JSON order is js, open, type, url whatever the order here. json()
// writes the same members by hand: a change here must be repeated there.
QVariantMap HyperLink::variant(const QString &url, const QString &script) const
{
    return {{QStringLiteral("type"), m_type},
            {QStringLiteral("open"), m_opening},
            {QStringLiteral("js"), script},
            {QStringLiteral("url"), url}};
}

QVariant HyperLink::toVariant(const GlobalHTMLGenerationContext *c) const
{
    if (!c) {
        qWarning("Error: %s", "QVariant HyperLink::toVariant(GlobalHTMLGenerationContext*) const");
        // Scripts still get all four members; type and opening come from the link, and only the
        // address and script are empty.
        return variant(QString(), QString());
    }
    return variant(globalUrl(c), getJsOnClick(c));
}

QVariant HyperLink::toVariant(const HTMLElementTemplateContext *c) const
{
    if (!c) {
        qWarning("Error: %s", "QVariant HyperLink::toVariant(HTMLElementTemplateContext*) const");
        return variant(QString(), QString());
    }
    return variant(templateUrl(c), getJsOnClick(c));
}

// The context must not be null; toVariant() and toJson() check it first. No single page is being
// written, so the page name is empty and "@lng@" takes the language's place; encodedPath() leaves
// its "@" readable.
QString HyperLink::globalUrl(const GlobalHTMLGenerationContext *c) const
{
    return m_type == MarketCardLink
               ? m_url
               : webUrl(c->isPreview(), c->project(), QString(), QStringLiteral("@lng@"));
}

QString HyperLink::templateUrl(const HTMLElementTemplateContext *c) const
{
    // Card links give the stored address, where genericWebUrl() would give the marker
    // "MARKET_CARD".
    return m_type == MarketCardLink ? m_url : genericWebUrl(c);
}

namespace {

QString jsonText(const QVariant &value)
{
    return QString::fromUtf8(
        QJsonDocument(QJsonObject::fromVariantMap(value.toMap())).toJson(QJsonDocument::Compact));
}

// A text the JSON writer writes as it is: printable ASCII without quote or backslash.
bool isPlainJsonText(QStringView text)
{
    // An empty text passes, so a link without a script can still take the short way in json().
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return c.unicode() >= 0x20 && c.unicode() < 0x7f && c != u'"' && c != u'\\';
    });
}

} // namespace

QString HyperLink::json(const QString &url, const QString &script) const
{
    // Every photo of every album writes its link: written here as the JSON writer writes the
    // members' map (keys in order, whole numbers, no blanks), without the map and the document,
    // when neither text holds a character that the writer escapes or encodes.
    if (!isPlainJsonText(url) || !isPlainJsonText(script))
        return jsonText(variant(url, script));
    // A page link opening in the same window without a script gives
    // {"js":"","open":0,"type":1,"url":"a.html"}. The fixed parts take 34 of the 48 reserved
    // characters, leaving 14 for the two numbers.
    QString text;
    text.reserve(48 + url.size() + script.size());
    text += QLatin1StringView("{\"js\":\"");
    text += script;
    text += QLatin1StringView("\",\"open\":");
    HtmlUtil::appendNumber(text, m_opening);
    text += QLatin1StringView(",\"type\":");
    HtmlUtil::appendNumber(text, m_type);
    text += QLatin1StringView(",\"url\":\"");
    text += url;
    text += QLatin1StringView("\"}");
    return text;
}

QString HyperLink::toJson(const GlobalHTMLGenerationContext *c) const
{
    // globalUrl() would read through the null context, so this case goes through toVariant(),
    // which warns and gives empty texts.
    if (!c)
        return jsonText(toVariant(c));
    const QString url = globalUrl(c);
    return json(url, getJsOnClick(c));
}

QString HyperLink::toJson(const HTMLElementTemplateContext *c) const
{
    if (!c)
        return jsonText(toVariant(c));
    const QString url = templateUrl(c);
    return json(url, getJsOnClick(c));
}

bool HyperLink::isCurrentPage(const QString &pageName, const QString &dataLanguage,
                              const QString &targetLanguage) const
{
    if (m_type == InternalPageLink) {
        if (getUrl() != pageName)
            return false;
        // An unknown language on either side counts as a match. With data in "fr", a link to this
        // page without a language is current, and one set to "en" is not.
        return dataLanguage.isEmpty() || targetLanguage.isEmpty() || dataLanguage == targetLanguage;
    }
    // A switch has no page of its own to compare, so the language alone decides, and here an empty
    // one never matches.
    if (m_type == LanguageSwitchLink)
        return !targetLanguage.isEmpty() && dataLanguage == targetLanguage;
    return false;
}

bool HyperLink::isCurrentPage(const HTMLElementTemplateContext *c) const
{
    return c && isCurrentPage(c->pageName(), c->language(), targetLanguage(c));
}

bool HyperLink::isCurrentPage(const PageHTMLGenerationContext *c) const
{
    return c && isCurrentPage(c->pageName(), c->language(), effectiveTargetLanguage(c->project()));
}

// Web addresses typed without a scheme, or with a short or malformed one, are read as http.
void HyperLink::repairWebUrl()
{
    const int colon = m_url.indexOf(QLatin1Char(':'));
    if (colon >= 0 && colon <= 5)
        m_url = QStringLiteral("http:") + m_url.mid(colon + 1);
    else
        m_url = QStringLiteral("http:") + m_url;
    // Covers the case of no slash, "http:x", and adds both at once; the next test then finds
    // nothing to do. "http:/x" skips this one and gets its missing slash there.
    if (m_url.startsWith(QLatin1String("http:")) && !m_url.startsWith(QLatin1String("http:/")))
        m_url.replace(QLatin1String("http:"), QLatin1String("http://"));
    if (m_url.startsWith(QLatin1String("http:/")) && !m_url.startsWith(QLatin1String("http://")))
        m_url.replace(QLatin1String("http:/"), QLatin1String("http://"));
}

void HyperLink::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("url"), m_url);
    xmlMap(ctx, QStringLiteral("type"), m_type);
    xmlMap(ctx, QStringLiteral("opening"), m_opening);
    xmlMap(ctx, QStringLiteral("anchor"), m_anchor);
    xmlMap(ctx, QStringLiteral("target_language"), m_targetLanguage);
    xmlMap(ctx, QStringLiteral("frm_target"), m_frameTarget);
    // Must come after the address and type are mapped, since it tests both. Writing never alters
    // the address, and one that already holds "://" is kept as stored.
    if (ctx->isReading() && m_type == WebLink && !m_url.isEmpty()
        && !m_url.contains(QLatin1String("://"))) {
        repairWebUrl();
    }
    xmlMap(ctx, QStringLiteral("js_onclick"), m_jsOnClick);
}
