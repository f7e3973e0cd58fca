/*
 * Turns translation source XML into messages of a MessageModel and back. Reading streams through
 * the file with one helper per level (context, message, translation, text), and each helper starts
 * on an opening tag and consumes everything up to its closing tag, so that the caller's loop goes
 * on with the next sibling. Writing builds the whole text in one string and stores it through
 * QSaveFile. Both directions have to agree on the attribute values and on the separator that packs
 * length variants into one string, or a read followed by a write would alter the file.
 */
#include "help/TsFile.h"

#include "help/MessageModel.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>

namespace {

// Joins the length variants of one translation, as the platform's translators do.
const QChar lengthVariantSeparator(0x9C);

// The text of the current element up to its end; "byte" elements stand for characters that
// XML cannot carry, and a raw control character is taken as it is.
QString readText(QXmlStreamReader &xml)
{
    QString text;
    // Text can arrive in several pieces, split by entities or "byte" elements, so it is gathered
    // until the element's own end tag. Child elements are consumed whole below, which makes the
    // first end tag seen here the right one.
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::Characters || token == QXmlStreamReader::EntityReference) {
            text += xml.text();
        } else if (token == QXmlStreamReader::StartElement) {
            if (xml.name() == QLatin1String("byte")) {
                const QString value = xml.attributes().value(QLatin1String("value")).toString();
                bool ok = false;
                // The number is hexadecimal with a leading "x" and decimal without: "x1b" and "27"
                // both give character 27. A value that is no number adds nothing.
                const uint code = value.startsWith(QLatin1Char('x')) ? value.mid(1).toUInt(&ok, 16)
                                                                     : value.toUInt(&ok, 10);
                if (ok)
                    text += QChar(char16_t(code));
            }
            // Even an empty element yields an end tag; left unread, it would end the loop and cut
            // off the text after it.
            xml.skipCurrentElement();
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        }
    }
    return text;
}

// Depends on message.numerus, which readMessage() sets from the message's own tag beforehand, to
// know whether to expect plain text or child elements. A type that is missing or unknown means
// finished.
void readTranslation(QXmlStreamReader &xml, TranslatorMessage &message)
{
    const QXmlStreamAttributes attributes = xml.attributes();
    const QStringView type = attributes.value(QLatin1String("type"));
    if (type == QLatin1String("unfinished"))
        message.type = TranslatorMessage::Unfinished;
    else if (type == QLatin1String("obsolete"))
        message.type = TranslatorMessage::Obsolete;
    else if (type == QLatin1String("vanished"))
        message.type = TranslatorMessage::Vanished;
    else
        message.type = TranslatorMessage::Finished;
    message.variants = attributes.value(QLatin1String("variants")) == QLatin1String("yes");
    message.translations.clear();
    if (!message.numerus && !message.variants) {
        message.translations.append(readText(xml));
        return;
    }
    QStringList variants;
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("numerusform"))
            message.translations.append(readText(xml));
        else if (xml.name() == QLatin1String("lengthvariant"))
            variants.append(readText(xml));
        else
            xml.skipCurrentElement();
    }
    // Variants are packed into a single entry, since further entries mean plural forms: "Open
    // file" and "Open" become one string with the separator between them, which writeMessage()
    // splits again.
    if (!message.numerus)
        message.translations.append(variants.join(lengthVariantSeparator));
}

TranslatorMessage readMessage(QXmlStreamReader &xml)
{
    TranslatorMessage message;
    const QXmlStreamAttributes attributes = xml.attributes();
    message.id = attributes.value(QLatin1String("id")).toString();
    message.numerus = attributes.value(QLatin1String("numerus")) == QLatin1String("yes");
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == QLatin1String("location")) {
            message.locations.append({xml.attributes().value(QLatin1String("filename")).toString(),
                                      xml.attributes().value(QLatin1String("line")).toString()});
            // Only attributes were read, so the reader still stands on the opening tag; without
            // this step the loop would meet the element's end tag and stop early.
            xml.skipCurrentElement();
        } else if (name == QLatin1String("source")) {
            message.sourceText = readText(xml);
        } else if (name == QLatin1String("oldsource")) {
            message.oldSourceText = readText(xml);
        } else if (name == QLatin1String("comment")) {
            message.comment = readText(xml);
        } else if (name == QLatin1String("oldcomment")) {
            message.oldComment = readText(xml);
        } else if (name == QLatin1String("extracomment")) {
            message.extraComment = readText(xml);
        } else if (name == QLatin1String("translatorcomment")) {
            message.translatorComment = readText(xml);
        } else if (name == QLatin1String("userdata")) {
            message.userData = readText(xml);
        } else if (name == QLatin1String("translation")) {
            readTranslation(xml, message);
        } else if (name.startsWith(QLatin1String("extra-"))) {
            // The name is a view into the reader's current token, and reading the text moves the
            // reader on. Braces evaluate from left to right, so the name is copied first;
            // "extra-foo" is kept as "foo", 6 characters shorter.
            message.extras.append({name.mid(6).toString(), readText(xml)});
        } else {
            xml.skipCurrentElement();
        }
    }
    return message;
}

void readContext(QXmlStreamReader &xml, MessageModel &model)
{
    TranslatorContext context;
    // Messages wait here until the whole element is read, because the context can only be looked
    // up once its name is known.
    QVector<TranslatorMessage> messages;
    while (xml.readNextStartElement()) {
        const QStringView name = xml.name();
        if (name == QLatin1String("name"))
            context.name = readText(xml);
        else if (name == QLatin1String("comment"))
            context.comment = readText(xml);
        else if (name == QLatin1String("message"))
            messages.append(readMessage(xml));
        else
            xml.skipCurrentElement();
    }
    // A second element with the same name adds its messages to the first context, and its own
    // comment is dropped.
    int index = model.findContext(context.name);
    if (index < 0)
        index = model.createContext(context.name, context.comment);
    for (const TranslatorMessage &message : std::as_const(messages))
        model.appendMessage(index, message);
}

// Text for an element or attribute: the markup characters escaped, the control characters XML
// cannot carry written as "byte" elements (attributes never hold any).
QString escaped(const QString &text, bool attribute = false)
{
    QString out;
    out.reserve(text.size() + 8);
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&apos;");
            break;
        default:
            // Tab and line feed pass unchanged. A carriage return, 13, becomes a "byte" element
            // with the value "xd", since an XML parser would turn a bare one into a line feed.
            if (c.unicode() < 0x20 && c != QLatin1Char('\t') && c != QLatin1Char('\n')) {
                if (!attribute)
                    out += QStringLiteral("<byte value=\"x%1\"/>").arg(c.unicode(), 0, 16);
            } else {
                out += c;
            }
        }
    }
    return out;
}

// Leaves out an empty element unless always is set. The name goes out unescaped, so it has to be a
// valid XML name.
void writeElement(QString &out, const QString &indent, const QString &name, const QString &text,
                  bool always = false)
{
    if (text.isEmpty() && !always)
        return;
    out += indent + QLatin1Char('<') + name + QLatin1Char('>') + escaped(text) + QLatin1String("</")
           + name + QLatin1String(">\n");
}

void writeMessage(QString &out, const TranslatorMessage &message)
{
    const QString indent = QStringLiteral("        ");
    out += QLatin1String("    <message");
    if (!message.id.isEmpty())
        out += QStringLiteral(" id=\"%1\"").arg(escaped(message.id, true));
    if (message.numerus)
        out += QLatin1String(" numerus=\"yes\"");
    out += QLatin1String(">\n");
    for (const auto &location : message.locations) {
        out += indent
               + QStringLiteral("<location filename=\"%1\"").arg(escaped(location.first, true));
        if (!location.second.isEmpty())
            out += QStringLiteral(" line=\"%1\"").arg(escaped(location.second, true));
        out += QLatin1String("/>\n");
    }
    writeElement(out, indent, QStringLiteral("source"), message.sourceText, true);
    writeElement(out, indent, QStringLiteral("oldsource"), message.oldSourceText);
    writeElement(out, indent, QStringLiteral("comment"), message.comment);
    writeElement(out, indent, QStringLiteral("oldcomment"), message.oldComment);
    writeElement(out, indent, QStringLiteral("extracomment"), message.extraComment);
    writeElement(out, indent, QStringLiteral("translatorcomment"), message.translatorComment);
    out += indent + QLatin1String("<translation");
    switch (message.type) {
    case TranslatorMessage::Unfinished:
        out += QLatin1String(" type=\"unfinished\"");
        break;
    case TranslatorMessage::Obsolete:
        out += QLatin1String(" type=\"obsolete\"");
        break;
    case TranslatorMessage::Vanished:
        out += QLatin1String(" type=\"vanished\"");
        break;
    // No attribute stands for finished, which is how readTranslation() takes a missing type.
    case TranslatorMessage::Finished:
        break;
    }
    if (message.variants)
        out += QLatin1String(" variants=\"yes\"");
    if (message.numerus) {
        out += QLatin1String(">\n");
        // A form's position tells which plural it is, so empty forms are written too: without the
        // empty element, the forms "" and "files" would come back with "files" as the first.
        for (const QString &form : message.translations)
            writeElement(out, indent + QLatin1String("    "), QStringLiteral("numerusform"), form,
                         true);
        out += indent + QLatin1String("</translation>\n");
    } else if (message.variants) {
        out += QLatin1String(">\n");
        // value(0) gives an empty string when the message has no translation, and splitting that
        // yields one empty variant.
        for (const QString &variant : message.translations.value(0).split(lengthVariantSeparator))
            writeElement(out, indent + QLatin1String("    "), QStringLiteral("lengthvariant"),
                         variant, true);
        out += indent + QLatin1String("</translation>\n");
    } else {
        out += QLatin1Char('>') + escaped(message.translations.value(0))
               + QLatin1String("</translation>\n");
    }
    writeElement(out, indent, QStringLiteral("userdata"), message.userData);
    for (const auto &extra : message.extras)
        writeElement(out, indent, QLatin1String("extra-") + extra.first, extra.second, true);
    out += QLatin1String("    </message>\n");
}

} // namespace

// Adds to the model without emptying it first. A file that will not open or has another root
// leaves the model as it was, but an XML error further on empties it, earlier content included.
bool TsFile::read(const QString &fileName, MessageModel &model)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS"))
        return false;
    model.setLanguages(xml.attributes().value(QLatin1String("language")).toString(),
                       xml.attributes().value(QLatin1String("sourcelanguage")).toString());
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("context"))
            readContext(xml, model);
        else
            xml.skipCurrentElement();
    }
    // readNextStartElement() returns false at the root's end as well as on an error, so only this
    // check tells a complete file from one cut short.
    if (xml.hasError()) {
        model.clearAll();
        return false;
    }
    return true;
}

QByteArray TsFile::toText(const MessageModel &model, const QString &language,
                          const QString &sourceLanguage)
{
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                                 "<TS version=\"2.1\" language=\"%1\"")
                      .arg(escaped(language, true));
    if (!sourceLanguage.isEmpty())
        out += QStringLiteral(" sourcelanguage=\"%1\"").arg(escaped(sourceLanguage, true));
    out += QLatin1String(">\n");
    for (int c = 0; c < model.contextCount(); ++c) {
        const TranslatorContext &context = model.context(c);
        out += QLatin1String("<context>\n");
        writeElement(out, QStringLiteral("    "), QStringLiteral("name"), context.name, true);
        writeElement(out, QStringLiteral("    "), QStringLiteral("comment"), context.comment);
        for (const MessageModel::Key key : model.contextMessageKeys(c))
            writeMessage(out, *model.message(key));
        out += QLatin1String("</context>\n");
    }
    out += QLatin1String("</TS>\n");
    return out.toUtf8();
}

bool TsFile::write(const QString &fileName, const MessageModel &model, const QString &language,
                   const QString &sourceLanguage, QString *errorText)
{
    QSaveFile file(fileName);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray text = toText(model, language, sourceLanguage);
        // Until commit() the data lies in a temporary file, so a short write or a failed commit
        // leaves the earlier target in place, and the unfinished file is discarded when the object
        // goes.
        if (file.write(text) == text.size() && file.commit())
            return true;
    }
    if (errorText)
        *errorText = file.errorString();
    return false;
}
