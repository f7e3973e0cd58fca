#pragma once

#include "components/shared/RollOverImageData.h"
#include "project/HyperLink.h"
#include "project/ImageResourceReference.h"
#include "project/TlvxDataGeneric.h"

#include <QList>
#include <QRect>

class TlvxLanguageDataImage;

// The data of an image component: the library picture it shows and the one shown under the
// mouse, what a click does (follow the link, or open an enlarged copy in the lightbox), a
// reflection, and the frame look taken from the background (border, corners, shadow) with an
// opacity. The tooltip is kept per language. While the reflection is on, the image has no
// border, corners, shadow or roll-over picture.
class TlvxDataImage : public TlvxDataGeneric
{
public:
    TlvxDataImage();
    TlvxDataImage(const TlvxDataImage &) = default;
    TlvxDataImage &operator=(const TlvxDataImage &) = default;
    ~TlvxDataImage() override = default;

    QString className() const override { return QStringLiteral("TlvxDataImage"); }
    // Assigns every field of another image, the inherited ones included; other sources are
    // copied through their XML.
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    // Follows renamed and removed library pictures; in lightbox mode the lightbox copy is first
    // brought in line with the main picture and the site's lightbox size.
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    bool hasContent() const override;
    // The img element, inside the anchor of the lightbox or of the link when there is one.
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    // Publishes the main picture and the lightbox copy or the roll-over picture, then appends
    // the markup with its markers resolved when the page collects output.
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;
    HyperLink *componentLink() override { return &m_link; }
    bool usesLightbox() const override { return isLightboxActive(); }

    // The style of the img element: position, inner size, border, corners, shadow, opacity.
    QString imageStyle(HTMLElementTemplateContext *ctx) const;

    bool hasImage() const { return m_rollOver.image().isDefined(); }
    bool isLightboxActive() const { return m_useFancybox && hasImage(); }
    bool hasRollOver() const { return !m_hasReflexion && m_rollOver.imageOver().isDefined(); }
    bool hasShadow() const { return !m_hasReflexion && background().shadow().isEnabled(); }
    int effectiveBorderSize() const { return m_hasReflexion ? 0 : background().borderSize(); }
    QList<int> cornerRadii() const;
    // The picture inside the border, right and bottom inclusive.
    QRect imageRect() const;
    bool isGif() const;
    // The item of the language, created when missing.
    TlvxLanguageDataImage *languageData(const QString &code);

    RollOverImageData &rollOver() { return m_rollOver; }
    const RollOverImageData &rollOver() const { return m_rollOver; }
    HyperLink &link() { return m_link; }
    const HyperLink &link() const { return m_link; }
    ImageResourceReference &fancyboxBigImage() { return m_fancyboxBigImg; }
    const ImageResourceReference &fancyboxBigImage() const { return m_fancyboxBigImg; }
    bool hasReflexion() const { return m_hasReflexion; }
    void setHasReflexion(bool on) { m_hasReflexion = on; }
    bool isCropEnabled() const { return m_cropEnabled; }
    void setCropEnabled(bool on) { m_cropEnabled = on; }
    bool useFancybox() const { return m_useFancybox; }
    void setUseFancybox(bool on) { m_useFancybox = on; }
    int fancyboxIndex() const { return m_fancyboxIndex; }
    void setFancyboxIndex(int index) { m_fancyboxIndex = index; }
    bool isFancyboxGrouped() const { return m_fancyboxGrouped; }
    void setFancyboxGrouped(bool on) { m_fancyboxGrouped = on; }
    QString fancyboxGroupId() const { return m_fancyboxGroupId; }
    void setFancyboxGroupId(const QString &id) { m_fancyboxGroupId = id; }
    // The fields themselves, for the inspector's bindings.
    bool &hasReflexionField() { return m_hasReflexion; }
    bool &cropEnabledField() { return m_cropEnabled; }
    bool &useFancyboxField() { return m_useFancybox; }
    bool &fancyboxGroupedField() { return m_fancyboxGrouped; }
    int &fancyboxIndexField() { return m_fancyboxIndex; }
    QString &fancyboxGroupIdField() { return m_fancyboxGroupId; }

private:
    // The tooltip of the language as stored, read without adding an item: page writers of
    // several pages may read a template's component at once.
    QString tooltip(const QString &code) const;
    void updateLightboxCopy(ResourceReferenceOperation *op);
    QString lightboxOpening(HTMLElementTemplateContext *ctx, const QString &alt) const;

    bool m_hasReflexion = false;
    bool m_cropEnabled = false;
    bool m_useFancybox = false;
    ImageResourceReference m_fancyboxBigImg;
    int m_fancyboxIndex = 0;
    bool m_fancyboxGrouped = false;
    QString m_fancyboxGroupId;
    HyperLink m_link;
    RollOverImageData m_rollOver;
};
