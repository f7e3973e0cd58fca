#pragma once

#include <QString>

class MessageModel;

// The translation source format (".ts" XML): reads a file into a model and writes a model back,
// keeping every part of each message.
class TsFile
{
public:
    TsFile() = delete;

    // False when the file cannot be opened or is no well-formed translation source.
    static bool read(const QString &fileName, MessageModel &model);
    // The whole source text of the model, with the languages on its root (an empty source
    // language is left out).
    static QByteArray toText(const MessageModel &model, const QString &language,
                             const QString &sourceLanguage);
    // Replaces the file whole; false, with the reason, when it cannot be written.
    static bool write(const QString &fileName, const MessageModel &model, const QString &language,
                      const QString &sourceLanguage, QString *errorText);
};
