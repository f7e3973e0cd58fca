/*
 * Stores, checks, writes and fingerprints one text, which subclasses may alter before it is used.
 */
#include "generation/sitefiles/UserTextFile.h"

#include "core/util/FileSystemUtil.h"

UserTextFile::UserTextFile(const QString &fileName)
{
    setFileName(fileName);
    setContentValid(false);
}

void UserTextFile::xmlSerialize(XmlMappingContext *ctx)
{
    SynchronizedContainer::xmlSerialize(ctx);
    xmlMap(ctx, QStringLiteral("content"), m_content);
}

void UserTextFile::updateContentValidity()
{
    // simplified drops white space at both ends, so a text of blanks and line breaks counts as
    // empty.
    setContentValid(!m_content.simplified().isEmpty());
}

bool UserTextFile::buildFile(GlobalHTMLGenerationContext *, const QString &path)
{
    return !path.isEmpty() && FileSystemUtil::writeFile(path, m_content.toUtf8());
}

void UserTextFile::updateSynchro(WebProject *, GlobalHTMLGenerationContext *)
{
    synchroModification().setId(signedChecksum(m_content));
}

QString UserTextFile::signedChecksum(const QString &text)
{
    // From 0x8000 up the cast makes the number negative; dropping it would change the ids of
    // unchanged texts.
    return QString::number(qint16(qChecksum(QByteArrayView(text.toUtf8()))), 16);
}
