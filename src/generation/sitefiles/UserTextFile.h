#pragma once

#include "project/SynchronizedContainer.h"

#include <QString>

// A site file whose whole text the user writes (server access and password files): stored in
// the project file, published when it has more than white space and its text changed since the
// last publication.
class UserTextFile : public SynchronizedContainer
{
public:
    explicit UserTextFile(const QString &fileName);

    void xmlSerialize(XmlMappingContext *ctx) override;
    void updateContentValidity() override;
    int currentVersion() const override { return 1; }
    // Writes the text as UTF-8, whole or not at all.
    bool buildFile(GlobalHTMLGenerationContext *ctx, const QString &path) override;
    // The id is the text's CRC-16 in signed hexadecimal, so an unchanged text is not published
    // again.
    void updateSynchro(WebProject *project, GlobalHTMLGenerationContext *ctx) override;

    QString content() const { return m_content; }
    virtual void setContent(const QString &text) { m_content = text; }

    // The CRC-16 of the text's UTF-8 bytes as a signed 16-bit number in hexadecimal.
    static QString signedChecksum(const QString &text);

protected:
    QString m_content;
};
