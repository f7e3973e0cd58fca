#include "core/util/HtmlUtil.h"

namespace {

// Control characters and unassigned code points are dropped from generated strings; everything
// else is kept. QChar::isPrint is not used: it also rejects surrogates, private-use and format
// characters, which would drop emoji and soft hyphens.
bool isPrintable(QChar unit)
{
    const QChar::Category category = unit.category();
    return category != QChar::Other_Control && category != QChar::Other_NotAssigned;
}

} // namespace

namespace HtmlUtil {

QString escapeJavaScript(const QString &text)
{
    QString result;
    result.reserve(text.size());
    for (const QChar unit : text) {
        const ushort code = unit.unicode();
        if (code == '\n') {
            result += QLatin1String("\\n");
        } else if (!isPrintable(unit)) {
            continue;
        } else if (code >= 32 && code <= 126 && code != '"' && code != '\'' && code != '\\') {
            result += unit;
        } else {
            result += QLatin1String("\\u") + QString::number(code, 16).rightJustified(4, u'0');
        }
    }
    return result;
}

} // namespace HtmlUtil
