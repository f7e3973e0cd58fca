/*
 * Writes a video either from code or an address the user pasted, or as a Flash player for a video
 * file. For pasted text, findVideoUrls extracts addresses, and the first one that belongs to a
 * recognised service becomes a player address and then a script; otherwise the pasted code is kept
 * and stretched to the component's size. For a file, the built-in player settings and the user's
 * Flash variables are merged into one map and passed to swfobject. componentHtml chooses the route
 * by the source type and adds the positioned wrapper.
 */
#include "components/media/TlvxDataVideo.h"

#include "components/media/TlvxDataFlash.h"
#include "core/util/HtmlUtil.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"

#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

namespace {

// Holds the one set of player hosts shared by all videos, created on first use. It is returned by
// reference so that setPlayerHosts can replace it; player addresses built afterwards use the new
// hosts.
TlvxDataVideo::PlayerHosts &hosts()
{
    static TlvxDataVideo::PlayerHosts value{QStringLiteral("https://www.youtube.com"),
                                            QStringLiteral("https://www.dailymotion.com"),
                                            QStringLiteral("https://mediaservices.myspace.com")};
    return value;
}

QString fileName(const QString &path)
{
    // Without a slash lastIndexOf gives -1, so the cut starts at 0 and the whole text is returned;
    // a path ending in a slash gives an empty name.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

// The id of a video on a recognised service's page, with the player address it gives.
QString playerUrl(const QString &address)
{
    const QUrl url(address, QUrl::TolerantMode);
    const QString host = url.host();
    const QUrlQuery query(url);
    const QString name = fileName(url.path());
    QString base;
    QString path;
    QString id;
    if (host.contains(QLatin1String("youtube."), Qt::CaseInsensitive)
        || host.contains(QLatin1String("youtu.be"), Qt::CaseInsensitive)) {
        // The id is the v parameter of a watch page, or the last part of the path in the short
        // form: an address ending in watch?v=abc and youtu.be/abc both lead to /v/abc. The pasted
        // host only selects the branch; the player's host comes from hosts().
        id = query.queryItemValue(QStringLiteral("v"), QUrl::FullyDecoded);
        if (id.isEmpty())
            id = name;
        base = hosts().youTube;
        path = QStringLiteral("/v/");
    } else if (host.contains(QLatin1String("dailymotion."), Qt::CaseInsensitive)) {
        id = name;
        base = hosts().dailymotion;
        path = QStringLiteral("/swf/");
    } else if (host.contains(QLatin1String("myspace.com"), Qt::CaseInsensitive)) {
        id = query.queryItemValue(QStringLiteral("videoid"), QUrl::FullyDecoded);
        if (id.isEmpty()) {
            QHash<QString, QString> pieces;
            for (const QString &piece : name.split(QLatin1Char(','))) {
                // A page name may carry the id among comma-separated pairs: "x,m=12" is stored as
                // x with an empty value and m with 12, so the id is 12. Splitting gives at least
                // one part, so at(0) is valid, and value(1) is empty where there is no equals
                // sign.
                const QStringList parts = piece.split(QLatin1Char('='));
                pieces.insert(parts.at(0), parts.value(1));
            }
            id = pieces.value(QStringLiteral("m"));
        }
        base = hosts().mySpace;
        path = QStringLiteral("/services/media/embed.aspx/m=");
    }
    // Stays empty for a host that matched no branch as well as for a recognised page without an
    // id; callers take this as "no player".
    if (id.isEmpty())
        return QString();
    // The id comes from the pasted address and ends up inside a script string: encoded, it
    // cannot leave the string or the script (real ids are left as they are).
    return base + path + QString::fromLatin1(QUrl::toPercentEncoding(id));
}

QString playerScript(const QString &url)
{
    // The address is inserted unchanged into single-quoted attributes within a double-quoted
    // script string, so it must contain neither kind of quote. The encoding of the id in playerUrl
    // keeps to this.
    return QStringLiteral("\n<script>\ndocument.write(\"")
           + QStringLiteral("<object style='width:100%;height:100%'><param name='movie' value='")
           + url
           + QStringLiteral("'><param name='allowFullScreen' value='true'><param name='wmode' "
                            "value='opaque'><param name='allowscriptaccess' value='always'><embed "
                            "src='")
           + url
           + QStringLiteral("' type='application/x-shockwave-flash' allowscriptaccess='always' "
                            "allowfullscreen='true' wmode='opaque' width='100%' "
                            "height='100%'></object>")
           + QStringLiteral("\");\n</script>\n");
}

} // namespace

TlvxDataVideo::PlayerHosts TlvxDataVideo::playerHosts()
{
    return hosts();
}

void TlvxDataVideo::setPlayerHosts(const PlayerHosts &value)
{
    hosts() = value;
}

void TlvxDataVideo::copyFrom(const XmlMapping &other)
{
    if (const auto *video = dynamic_cast<const TlvxDataVideo *>(&other)) {
        if (video != this)
            *this = *video;
        return;
    }
    XmlMapping::copyFrom(other);
}

void TlvxDataVideo::copy(const WysiwygDataGeneric &other)
{
    if (dynamic_cast<const TlvxDataVideo *>(&other))
        copyFrom(other);
    else
        TlvxDataGeneric::copy(other);
}

void TlvxDataVideo::xmlSerializeData(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("flash_vars"), m_flashVars);
    xmlMap(ctx, QStringLiteral("use_fullscreen"), m_useFullscreen);
    xmlMap(ctx, QStringLiteral("data"), m_data);
}

void TlvxDataVideo::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    m_data.applyResourceOperation(op);
}

bool TlvxDataVideo::hasContent() const
{
    // What counts as content depends on the source type: pasted code that is not empty, or a file
    // that is set. Any other type reports content, although componentHtml writes just the wrapper
    // for it.
    if (m_data.type == VideoSourceV3::OnlineVideo)
        return !m_data.online_code.isEmpty();
    if (m_data.type == VideoSourceV3::FlashVideo)
        return m_data.file.isDefined();
    return true;
}

QStringList TlvxDataVideo::findVideoUrls(const QString &text)
{
    // Two forms are found: an address in double quotes anywhere in the text, or a text that is an
    // address from its first character. Pasted embed code thus gives its quoted addresses, while
    // an unquoted address in the middle of a sentence gives none.
    static const QRegularExpression address(
        QStringLiteral("\"(https?://[^\"]+?)\"|^(https?://.*)$"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList urls;
    // Simplifying turns line breaks into single blanks, so the anchors stand for the start and end
    // of the whole text.
    auto matches = address.globalMatch(text.simplified());
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        // The start of a group that took no part in the match is -1, which tells the quoted form
        // from the bare one.
        urls << (match.capturedStart(1) >= 0 ? match.captured(1) : match.captured(2));
    }
    return urls;
}

QString TlvxDataVideo::playerUrlFromPageUrl(const QString &text)
{
    // Addresses of unknown services are passed over, so in embed code with several addresses the
    // first recognised one decides.
    for (const QString &address : findVideoUrls(text)) {
        const QString url = playerUrl(address);
        if (!url.isEmpty())
            return url;
    }
    return QString();
}

QString TlvxDataVideo::onlineVideoHtml(HTMLElementTemplateContext *) const
{
    const QString object = QStringLiteral("<object ");
    QString code = m_data.online_code.trimmed();
    // Code with an object element is kept as the user's own. Other code is searched for an address
    // first, so an iframe whose quoted source is on a recognised service is replaced by the player
    // script; if none is recognised, the code goes on to the size changes below.
    if (!code.contains(object)) {
        const QString url = playerUrlFromPageUrl(code);
        if (!url.isEmpty())
            return playerScript(url);
    }
    static const QRegularExpression width(QStringLiteral("width=[\"']*[0-9]+(px)*[\"']*"));
    static const QRegularExpression height(QStringLiteral("height=[\"']*[0-9]+(px)*[\"']*"));
    // Fixed sizes would ignore the component's rectangle: width="425" or width=425px becomes
    // width="100%", and the wrapper then sets the real size. Sizes written in a style with a colon
    // are not matched.
    code.replace(width, QStringLiteral("width=\"100%\""));
    code.replace(height, QStringLiteral("height=\"100%\""));
    // Text before the object element is dropped and text after it is kept. Code without the
    // element gives -1 and, like code that starts with it, stays whole.
    const qsizetype start = code.indexOf(object);
    if (start > 0)
        code.remove(0, start);
    return code;
}

QString TlvxDataVideo::flashVideoHtml(HTMLElementTemplateContext *ctx) const
{
    const QRect rect = geometryRect();
    QString movie = m_data.file.genericWebUrl(ctx);
    // The player lies in the vq_multimedia folder, so the address of one of the site's own files
    // gets a step up to the folder above; a web address is already complete.
    if (!m_data.file.isWebLink())
        movie.prepend(QStringLiteral("../"));
    // The same id goes on the div and into the embedSWF call, which replaces that div with the
    // player.
    const QString id = flashElementId();
    QString html = QStringLiteral("<div style='width:%1px;height:%2px' id='")
                       .arg(rect.width() + 1)
                       .arg(rect.height() + 1)
                   + id + QStringLiteral("'></div>\n");

    QMap<QString, QString> params{{QStringLiteral("wmode"), QStringLiteral("transparent")}};
    if (m_useFullscreen)
        params.insert(QStringLiteral("allowFullScreen"), QStringLiteral("true"));

    const QString on = QStringLiteral("1");
    // The movie's address comes from the user's link: escaped, it cannot leave its string or
    // the script element.
    QMap<QString, QString> flashvars{{QStringLiteral("width"), QString::number(rect.width())},
                                     {QStringLiteral("height"), QString::number(rect.height())},
                                     {QStringLiteral("flv"), HtmlUtil::escapeJavaScript(movie)}};
    // Options are passed as "1" when on and left out when off, rather than sent as 0.
    if (m_data.option_autoplay)
        flashvars.insert(QStringLiteral("autoplay"), on);
    if (m_data.option_loop)
        flashvars.insert(QStringLiteral("loop"), on);
    if (m_data.navbar_graphic.nav_display_vol_control)
        flashvars.insert(QStringLiteral("showvolume"), on);
    if (m_useFullscreen)
        flashvars.insert(QStringLiteral("showfullscreen"), on);
    flashvars.insert(QStringLiteral("showtime"), on);
    // The player reads the volume on a doubled scale.
    flashvars.insert(QStringLiteral("volume"), QString::number(2 * m_data.default_volume));
    // The user's variables come last and their keys are lower-cased, so one named volume or
    // autoplay replaces the built-in value. Of two with the same key, the later one wins.
    for (const FlashVariableEntry &variable : m_flashVars.items) {
        QString value = variable.value;
        // One leading hash is removed, so a colour such as #ff0000 is passed as ff0000. This
        // happens before the expansion, so a hash that comes from a variable's value is kept.
        if (value.startsWith(QLatin1Char('#')))
            value.remove(0, 1);
        ctx->expandVariables(value);
        flashvars.insert(TlvxDataFlash::flashVariableKey(variable.name).toLower(),
                         TlvxDataFlash::flashVariableValue(value));
    }

    html += QStringLiteral("<script type=\"text/javascript\">\n<!--\n")
            + TlvxDataFlash::javascriptObject(QStringLiteral("params"), params)
            + TlvxDataFlash::javascriptObject(QStringLiteral("flashvars"), flashvars)
            + QStringLiteral("swfobject.embedSWF(\"vq_multimedia/vq_player_flv_maxi.swf\", \"") + id
            + QStringLiteral("\", \"100%\", \"100%\", \"9.0.0\", "
                             "\"vq_expressInstall.swf\",flashvars,params);\n")
            + QStringLiteral("-->\n</script>\n");
    return html;
}

QString TlvxDataVideo::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx)
        return QString();
    // Both routes fill the wrapper's full size, so the position and size set here decide how large
    // the video appears.
    QString html = QStringLiteral("<div class=\"vq-comp vq-video\" style=\"")
                   + positionSizeStyle(ctx, geometry().z()) + QStringLiteral("\">");
    if (m_data.type == VideoSourceV3::OnlineVideo)
        html += onlineVideoHtml(ctx);
    else if (m_data.type == VideoSourceV3::FlashVideo)
        html += flashVideoHtml(ctx);
    return html + QStringLiteral("</div>");
}

void TlvxDataVideo::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (ctx && ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}
