#include "editor/PaintDoneMark.h"

#include <QImage>

namespace {

// Six levels a channel, far apart, so that a colour a little off after blending is still
// told from the others.
constexpr int levels = 6;
constexpr int levelStep = 51;
constexpr int tolerance = 8;

bool near(const QColor &a, const QColor &b)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance && a.alpha() == 255;
}

} // namespace

PaintDoneMark PaintDoneMark::next(const QSize &pictureSize)
{
    static int counter = 0;
    counter = (counter + 1) % (levels * levels * levels);
    return PaintDoneMark(QColor(levelStep * (counter % levels),
                                levelStep * (counter / levels % levels),
                                levelStep * (counter / (levels * levels))),
                         pictureSize);
}

QString PaintDoneMark::message() const
{
    return QStringLiteral("velloria-painted ") + m_colour.name();
}

// Pictures stay hidden until every one is decoded, so that each is drawn from its full decode:
// drawn before that, a shrunk JPEG may be decoded at a reduced scale instead, and the same page
// would give one of two pictures. The strip goes on top of everything the page shows, below the
// picture; the report waits for the frame that paints the strip and the one after it.
QString PaintDoneMark::script() const
{
    return QStringLiteral(
               "(function () {\n"
               "  function report() { console.log('%1'); }\n"
               "  function mark() {\n"
               "    var strip = document.createElement('div');\n"
               "    strip.setAttribute('style', 'all:initial;display:block;position:fixed;"
               "left:0;right:0;top:%3px;bottom:0;margin:0;padding:0;border:0;opacity:1;"
               "z-index:2147483647;pointer-events:none;background:%2;');\n"
               "    document.documentElement.appendChild(strip);\n"
               "    requestAnimationFrame(function () { requestAnimationFrame(report); });\n"
               "  }\n"
               "  var hidden = new CSSStyleSheet();\n"
               "  hidden.replaceSync('img{visibility:hidden !important;}');\n"
               "  document.adoptedStyleSheets = document.adoptedStyleSheets.concat([hidden]);\n"
               "  function settled() {\n"
               "    var waits = [document.fonts ? document.fonts.ready : Promise.resolve()];\n"
               "    Array.prototype.forEach.call(document.images, function (image) {\n"
               "      waits.push(image.decode().catch(function () {}));\n"
               "    });\n"
               "    Promise.all(waits).then(function () {\n"
               "      document.adoptedStyleSheets = document.adoptedStyleSheets.filter(\n"
               "          function (sheet) { return sheet !== hidden; });\n"
               "      requestAnimationFrame(mark);\n"
               "    });\n"
               "  }\n"
               "  if (document.readyState === 'complete') settled();\n"
               "  else window.addEventListener('load', settled);\n"
               "})();\n")
        .arg(message(), m_colour.name())
        .arg(m_pictureSize.height());
}

bool PaintDoneMark::isShownIn(const QImage &viewPicture) const
{
    const qreal ratio = viewPicture.devicePixelRatio();
    if (isNull() || viewPicture.size() != finalViewSize() * ratio)
        return false;
    const int row = viewPicture.height() - 1;
    const int last = viewPicture.width() - 1;
    return near(viewPicture.pixelColor(0, row), m_colour)
           && near(viewPicture.pixelColor(last / 2, row), m_colour)
           && near(viewPicture.pixelColor(last, row), m_colour);
}

QPixmap PaintDoneMark::picture(const QPixmap &viewPicture) const
{
    return viewPicture.copy(QRect(QPoint(0, 0), m_pictureSize * viewPicture.devicePixelRatio()));
}
