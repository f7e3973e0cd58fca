/*
 * Finds the markers in the HTML code with one shared pattern, so that listing, replacing and
 * checking them agree on what a marker is. The names are then tested against the attached file
 * links. Those links must therefore be filled in before checkInternalUrls runs: with none
 * attached, it turns every marker into the invalid one.
 */
#include "components/shared/HtmlCodeItem.h"

#include "core/util/FileSystemUtil.h"
#include "core/xml/XmlMappingContext.h"
#include "project/ResourceReferenceOperation.h"

#include <QFileInfo>

const QRegularExpression &HtmlCodeItem::internUrlPattern()
{
    static const QRegularExpression pattern(QRegularExpression::escape(internUrlMarker)
                                            + QStringLiteral("\\[([^)]+?)\\]"));
    return pattern;
}

bool HtmlCodeItem::isUsableMarkerName(const QString &name)
{
    return FileSystemUtil::isBareName(name);
}

QStringList HtmlCodeItem::markerNames(const QString &code)
{
    QStringList names;
    QRegularExpressionMatchIterator it = internUrlPattern().globalMatch(code);
    while (it.hasNext()) {
        const QString name = it.next().captured(1);
        if (isUsableMarkerName(name))
            names.append(name);
    }
    return names;
}

void HtmlCodeItem::addAttachedFile(const QString &name)
{
    HyperLink link;
    link.setType(HyperLink::InternalFileLink);
    link.setUrl(name);
    m_attachedFiles.items.append(link);
}

bool HtmlCodeItem::isAttached(const QString &name, bool checkFiles,
                              const QString &filesFolder) const
{
    if (!isUsableMarkerName(name))
        return false;
    for (const HyperLink &link : m_attachedFiles.items) {
        if (!link.isInternalFileLink() || link.getUrl() != name)
            continue;
        if (!checkFiles || QFileInfo::exists(filesFolder + name))
            return true;
    }
    return false;
}

void HtmlCodeItem::checkInternalUrls(bool checkFiles, const QString &filesFolder)
{
    // The invalid marker matches the pattern too; unless a file of that name is attached, it is
    // replaced by itself, so a second check changes nothing more.
    m_code = replaceMarkers(m_code, [&](const QString &name) {
        return isAttached(name, checkFiles, filesFolder)
                   ? internUrlMarker + QLatin1Char('[') + name + QLatin1Char(']')
                   : invalidMarker;
    });
}

QString HtmlCodeItem::replaceMarkers(const QString &code,
                                     const std::function<QString(const QString &)> &replacement)
{
    QString result;
    // End of the last match within code. For "a VQ_INTERN_URL[x] b" the match covers 2 to 18: "a "
    // is copied, the replacement added, and the tail copied from 18. The matches run over code and
    // not over result, so a replacement that holds a marker is not expanded again.
    qsizetype copied = 0;
    QRegularExpressionMatchIterator it = internUrlPattern().globalMatch(code);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        result += QStringView(code).mid(copied, match.capturedStart() - copied);
        result += replacement(match.captured(1));
        copied = match.capturedEnd();
    }
    result += QStringView(code).mid(copied);
    return result;
}

void HtmlCodeItem::applyResourceOperation(ResourceReferenceOperation *op)
{
    for (HyperLink &link : m_attachedFiles.items) {
        if (!link.isInternalFileLink() || isUsableMarkerName(link.getUrl()))
            op->processLink(&link, op->currentPageName());
    }
}

void HtmlCodeItem::xmlSerialize(XmlMappingContext *ctx)
{
    if (ctx->isReading()) {
        // Code of older versions, whose marker had another word.
        QString legacy;
        // The old key is only read, and before "code_html", so a value found under the new key has
        // the last word.
        if (xmlMap(ctx, QStringLiteral("code"), legacy) && !legacy.isEmpty())
            m_code = legacy.replace(QStringLiteral("TOLVEX_URL"), internUrlMarker);
    }
    xmlMap(ctx, QStringLiteral("code_html"), m_code);
    xmlMap(ctx, QStringLiteral("active"), m_active);
    xmlMap(ctx, QStringLiteral("attached_files"), m_attachedFiles);
}
