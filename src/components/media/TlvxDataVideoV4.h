#pragma once

#include "components/media/VideoEmbedCodeV4.h"
#include "project/TlvxDataGeneric.h"

// A video of an online service: pasted embed code stretched to the component's box, or a
// YouTube address or key turned into the service's embed element.
class TlvxDataVideoV4 : public TlvxDataGeneric
{
public:
    QString className() const override { return QStringLiteral("TlvxDataVideoV4"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    bool hasContent() const override { return !m_data.online_code.isEmpty(); }
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;

    // The HTML inside the component's element: nothing while no code is given or no video can
    // be taken from it.
    QString embedCodeHtml(HTMLElementTemplateContext *ctx) const;
    // No code given yet (blanks count as none): the page shows nothing of the video.
    bool isUnset() const { return m_data.online_code.trimmed().isEmpty(); }
    // Whether a video can be taken from code: pasted embed code, a YouTube address or a bare
    // video key. No code at all counts as understood.
    static bool isUnderstoodCode(const QString &code);
    bool isCodeUnderstood() const { return isUnderstoodCode(m_data.online_code); }

    QString onlineCode() const { return m_data.online_code; }
    void setOnlineCode(const QString &code) { m_data.online_code = code; }
    QString &onlineCodeField() { return m_data.online_code; }

    // The host that serves the embedded YouTube player.
    static QString youTubeEmbedHost();
    static void setYouTubeEmbedHost(const QString &host);

private:
    static QString youTubeKey(const QString &code);

    VideoEmbedCodeV4 m_data;
};
