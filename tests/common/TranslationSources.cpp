/*
 * Parses Qt .ts translation files into hashes keyed by context and source text, and merges the
 * catalogues of one language. readLanguage() builds each path from referencesFolder() and hands it
 * to read(), which streams the XML once. An empty hash is how a failure travels up from one to the
 * other.
 */
#include "TranslationSources.h"

#include <QDir>
#include <QFile>
#include <QXmlStreamReader>

namespace TranslationSources {

QHash<Key, Message> read(const QString &path, QString *error)
{
    QHash<Key, Message> messages;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = path + QStringLiteral(": ") + file.errorString();
        return messages;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts afresh so that no text or finished flag of the message before carries over.
            message = Message();
            message.context = context;
        } else if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
            // Any type attribute makes the entry unfinished, and so does an empty text.
            message.finished = type.isEmpty() && !message.translation.isEmpty();
            messages.insert({message.context, message.source}, message);
        }
    }
    if (xml.hasError()) {
        if (error)
            *error = QStringLiteral("%1:%2: %3")
                         .arg(path)
                         .arg(xml.lineNumber())
                         .arg(xml.errorString());
        // Messages read before the fault are dropped, so a caller never gets half a catalogue.
        return {};
    }
    return messages;
}

QString referencesFolder()
{
    return QStringLiteral(VELLORIA_SOURCE_DIR "/datas/languages/references");
}

QHash<Key, Message> readLanguage(const QString &code, QString *error)
{
    QHash<Key, Message> merged;
    for (const QString &prefix :
         {QStringLiteral("app_"), QStringLiteral("quorvel_"), QStringLiteral("web_")}) {
        const QString path
            = QDir(referencesFolder()).filePath(prefix + code + QStringLiteral(".ts"));
        const QHash<Key, Message> messages = read(path, error);
        // One catalogue without messages empties the result for the whole language, whatever was
        // merged before it.
        if (messages.isEmpty())
            return {};
        for (auto it = messages.cbegin(); it != messages.cend(); ++it) {
            const auto known = merged.constFind(it.key());
            // A text unfinished in app_ and finished in web_ takes the web_ entry; finished in
            // both, it keeps the one from app_.
            if (known == merged.cend() || (!known->finished && it->finished))
                merged.insert(it.key(), it.value());
        }
    }
    return merged;
}

} // namespace TranslationSources
