/*
 * Stores a setting under its two XML names and writes it as a JSON object, escaping both texts so
 * that a quote in one does not end its string.
 */
#include "components/forms/Form5ItemVar.h"

#include "core/util/HtmlUtil.h"

void Form5ItemVar::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("name"), m_name);
    xmlMap(ctx, QStringLiteral("value"), m_value);
}

QString Form5ItemVar::toJson() const
{
    return QStringLiteral("{\"name\":\"") + HtmlUtil::escapeJavaScript(m_name)
           + QStringLiteral("\",\"value\":\"") + HtmlUtil::escapeJavaScript(m_value)
           + QStringLiteral("\"}");
}
