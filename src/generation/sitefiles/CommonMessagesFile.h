#pragma once

#include "project/SynchronizedContainer.h"

#include <QString>

// The script of the texts that the generated site's own scripts show to visitors, with the
// country names: one file "vq_common_messages_<language>.js" per site language, each with its
// own id (the container's id followed by the language), so that a file is written again only
// when the container is touched or its language is new.
class CommonMessagesFile : public SynchronizedContainer
{
public:
    static inline const QString baseName = QStringLiteral("vq_common_messages.js");

    CommonMessagesFile() { setFileName(baseName); }

    int currentVersion() const override { return 53; }
    // Written only per language by publish.
    bool buildFile(GlobalHTMLGenerationContext *, const QString &) override { return false; }
    void publish(GlobalHTMLGenerationContext *ctx, GenerationServices *generation) override;

    // The file name of a language: "vq_common_messages_" + language + ".js".
    static QString languageFileName(const QString &language);
    // The whole file of a language.
    static QString fileContent(const QString &language);
    // Every message row of a language, in order.
    static QString messageRows(const QString &language);
    // ["key","translation"], and a line feed: the key is the text with its line feeds as
    // blanks; the translation is escaped for a JavaScript string.
    static QString messageRow(const char *context, const char *text, const QString &language);
};
