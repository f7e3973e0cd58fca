#include "components/forms/Form5Item.h"

#include "core/util/HtmlUtil.h"

#include <QStringList>

void Form5Item::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("type"), m_type);
    xmlMap(ctx, QStringLiteral("vars"), m_vars);
}

QString Form5Item::toJson() const
{
    QStringList vars;
    vars.reserve(m_vars.items.size());
    for (const Form5ItemVar &var : m_vars.items)
        vars.append(var.toJson());
    return QStringLiteral("{\"type\":\"") + HtmlUtil::escapeJavaScript(m_type)
           + QStringLiteral("\",\"vars\":[") + vars.join(QLatin1Char(',')) + QStringLiteral("]}");
}
