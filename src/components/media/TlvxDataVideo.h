#pragma once

#include "components/media/VideoSourceV3.h"
#include "core/xml/XmlMappingVector.h"
#include "project/FlashVariableEntry.h"
#include "project/TlvxDataGeneric.h"

#include <QString>
#include <QStringList>

// The older video component: an online video (pasted embed code, or the address of a video
// page turned into the service's Flash player) or a Flash Video file played by the site's FLV
// player with the user's player variables.
class TlvxDataVideo : public TlvxDataGeneric
{
public:
    // The bases of the services' Flash player addresses, one place for all of them.
    struct PlayerHosts
    {
        QString youTube;
        QString dailymotion;
        QString mySpace;
    };

    QString className() const override { return QStringLiteral("TlvxDataVideo"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    // Writes no background: the component has none.
    void xmlSerializeData(XmlMappingContext *ctx) override;
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    bool hasContent() const override;
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;

    // The HTML of the online video inside the component element.
    QString onlineVideoHtml(HTMLElementTemplateContext *ctx) const;
    // The Flash player address of the first recognised video page address in the text; empty
    // when there is none.
    static QString playerUrlFromPageUrl(const QString &text);
    // The web addresses of a text: the text itself when it is one, else those between double
    // quotes, in text order.
    static QStringList findVideoUrls(const QString &text);

    static PlayerHosts playerHosts();
    static void setPlayerHosts(const PlayerHosts &hosts);

    QString flashElementId() const { return QStringLiteral("flash-comp-") + unid(); }

    VideoSourceV3 &source() { return m_data; }
    const VideoSourceV3 &source() const { return m_data; }
    FlashVariableEntryList &flashVariables() { return m_flashVars; }
    const FlashVariableEntryList &flashVariables() const { return m_flashVars; }
    bool usesFullscreen() const { return m_useFullscreen; }
    void setUsesFullscreen(bool on) { m_useFullscreen = on; }
    bool &fullscreenField() { return m_useFullscreen; }

private:
    QString flashVideoHtml(HTMLElementTemplateContext *ctx) const;

    FlashVariableEntryList m_flashVars;
    bool m_useFullscreen = false;
    VideoSourceV3 m_data;
};
