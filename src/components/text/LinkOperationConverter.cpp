#include "components/text/LinkOperationConverter.h"

#include "project/HyperLink.h"
#include "project/ResourceReferenceOperation.h"

LinkOperationConverter::LinkOperationConverter(ResourceReferenceOperation *operation,
                                               const QString &source)
    : RichTextConverterContext(source)
    , m_operation(operation)
{}

namespace {

// The one-line form of a link of the type without target is the prefix of every link of it.
QString linkPrefix(int type)
{
    HyperLink link;
    link.setType(type);
    const QString text = link.toLinkString();
    return text.left(text.indexOf(QLatin1Char('|')));
}

} // namespace

QStringView LinkOperationConverter::actedOnPrefix(const ResourceReferenceOperation *operation)
{
    static const QString filePrefix = linkPrefix(HyperLink::InternalFileLink);
    static const QString pagePrefix = linkPrefix(HyperLink::InternalPageLink);
    switch (operation ? operation->type() : ResourceReferenceOperation::UNDEFINED) {
    case ResourceReferenceOperation::RETRIEVE_INTERNAL_FILES:
        return filePrefix;
    case ResourceReferenceOperation::RETRIEVE_ALL_INTERNAL_PAGES:
        return pagePrefix;
    default:
        return {};
    }
}

bool LinkOperationConverter::mayConcern(const ResourceReferenceOperation *operation,
                                        QStringView markup)
{
    // The naming of a page's pictures, as it is read, passes every text through here: one that
    // looks at no link need not read any.
    if (!operation || !operation->looksAtLinks())
        return false;
    // A link value is the tag's text after "lnk=", maybe quoted; its escapes never touch a
    // prefix. So a markup without the prefix holds no link of that form.
    const QStringView prefix = actedOnPrefix(operation);
    return prefix.isEmpty() ? mayHoldLinks(markup) : markup.contains(prefix);
}

bool LinkOperationConverter::isRewriting() const
{
    const int type = m_operation ? m_operation->type() : ResourceReferenceOperation::UNDEFINED;
    return type == ResourceReferenceOperation::REMOVE_ALL_INTERNAL_LINKS
           || type == ResourceReferenceOperation::REMOVE_LINK_INTERNAL_PAGES
           || type == ResourceReferenceOperation::REMOVE_REF_LINK_INTERNAL_FILES;
}

QString LinkOperationConverter::header()
{
    return isRewriting() ? versionTag : QString();
}

void LinkOperationConverter::run(QStringView text, QString &out)
{
    if (text.isEmpty())
        return;
    const bool rewriting = isRewriting();
    if (rewriting) {
        const QMap<QString, QString> all = attributes();
        out += QLatin1Char('<');
        out += formatAttributes(all);
        // The weight and the web-font variant of the run are kept as well.
        for (const char *key : {"w", "tt"}) {
            if (all.contains(QLatin1String(key)))
                out += formatAttribute(all, QLatin1String(key));
        }
    }
    const QString value = linkString();
    const QStringView prefix = actedOnPrefix(m_operation);
    if (!value.isEmpty() && m_operation && (prefix.isEmpty() || value.startsWith(prefix))) {
        HyperLink link;
        link.fromLinkString(value);
        if (m_operation->processLink(&link, m_operation->currentPageName()))
            m_changed = true;
        if (rewriting && link.isDefined())
            out += QLatin1String("lnk=") + encodeLinkValue(link.toLinkString()) + QLatin1Char(' ');
    }
    if (rewriting) {
        out += QLatin1Char('>');
        out += text;
    }
}

void LinkOperationConverter::paragraph(QStringView content, QString &out)
{
    out += content;
    out += lineSeparator;
}

QString LinkOperationConverter::emptyLines(int count)
{
    return lineSeparator.repeated(count);
}
