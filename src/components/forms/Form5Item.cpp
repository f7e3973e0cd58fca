/*
 * Turns a field into JSON for a script and builds fields again from the designer page's JSON
 * reply. Reading is lenient about the shape: once the text parses, a missing or mistyped part
 * becomes an empty text or list and does not fail the call.
 */
#include "components/forms/Form5Item.h"

#include "core/util/HtmlUtil.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>

namespace {

// Texts, numbers and flags as text; anything else (null, a list, an object) as an empty text.
QString replyText(const QJsonValue &value)
{
    // A setting sent as the number 40 becomes "40" and a flag true becomes "true", since settings
    // are stored as text.
    switch (value.type()) {
    case QJsonValue::String:
    case QJsonValue::Double:
    case QJsonValue::Bool:
        return value.toVariant().toString();
    default:
        return QString();
    }
}

} // namespace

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

bool Form5Item::fieldsFromReply(const QString &reply, QVector<Form5Item> *fields, QString *error)
{
    if (reply.trimmed().isEmpty()) {
        if (error)
            *error = QCoreApplication::translate("Form5Item", "The reply is empty");
        return false;
    }
    const QByteArray text = reply.toUtf8();
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parse);
    if (document.isNull()) {
        if (error) {
            // The parser's offset counts bytes, so the line feeds before it are counted in the
            // UTF-8 bytes and not in the reply's characters.
            const int line = 1 + int(text.left(parse.offset).count('\n'));
            *error = QCoreApplication::translate("Form5Item", "%1 at line %2")
                         .arg(parse.errorString())
                         .arg(line);
        }
        return false;
    }
    // Without a list to fill, the call only checks that the reply parses.
    if (!fields)
        return true;
    const QJsonArray form = document.object().value(QStringLiteral("form")).toArray();
    for (const QJsonValue &entry : form) {
        // An entry that is no object gives a field with an empty type and no settings; fields are
        // added behind those the list already holds.
        const QJsonObject object = entry.toObject();
        Form5Item field;
        field.setType(replyText(object.value(QStringLiteral("type"))));
        const QJsonArray vars = object.value(QStringLiteral("vars")).toArray();
        for (const QJsonValue &var : vars) {
            const QJsonObject property = var.toObject();
            field.addVar(replyText(property.value(QStringLiteral("name"))),
                         replyText(property.value(QStringLiteral("value"))));
        }
        fields->append(field);
    }
    return true;
}
