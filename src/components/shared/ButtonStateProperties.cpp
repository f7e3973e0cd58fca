/*
 * Holds the images and colours of one button state and prepares them for output. Border and relief
 * colours can be derived from the fill colour, and the two images are sized, published, collected
 * as resources and stored as a pair. setImagesSize() belongs before publishImages(), since it sets
 * the dimensions for publication.
 */
#include "components/shared/ButtonStateProperties.h"

#include "project/GenerationServices.h"
#include "project/ImagePublishOptions.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/ResourceReferenceOperation.h"


ButtonStateProperties::ButtonStateProperties()
{
    QColor halfBlack(Qt::black);
    halfBlack.setAlphaF(0.5f);
    m_bg3dColor.setColor(halfBlack);
}

void ButtonStateProperties::deriveColors(bool aqua)
{
    const QColor base = m_bg.color().toQColor();
    if (aqua) {
        // A factor of 100 leaves the colour's brightness unchanged, while darker(150) divides it
        // by 1.5, so a value of 240 becomes 160. A black base stays black under lighter() too,
        // because its value of zero is multiplied.
        m_borderColor.setColor(base.darker(100));
        QColor white(Qt::white);
        white.setAlphaF(0.4f);
        m_innerBorderColor.setColor(white);
        m_bg3dColor.setColor(base.lighter(150));
    } else {
        m_borderColor.setColor(base.darker(150));
        m_innerBorderColor.setColor(base.lighter(120));
        m_bg3dColor.setColor(base.darker(150));
    }
}

void ButtonStateProperties::setImagesSize(const QSize &size)
{
    const int percent = m_pictoPercentSize;
    // 60 percent of 200 by 40 gives a box of 120 by 24.
    const QSize pictoSize(qRound(qRound(double(percent) * size.width()) / 100.0),
                          qRound(qRound(double(percent) * size.height()) / 100.0));

    // Works on a copy and writes it back, so the picture's other transformation settings survive.
    ImageTransformation pictoTransformation = m_picto.transformation();
    pictoTransformation.setKeepRatio(true);
    m_picto.setTransformation(pictoTransformation);

    ImageTransformation backgroundTransformation = m_bg.image().transformation();
    backgroundTransformation.setSize(size);
    backgroundTransformation.setLimitMaxIsRealSize(false);
    // The background is stretched to exactly the given size, unlike the pictogram, which keeps its
    // proportions.
    backgroundTransformation.setKeepRatio(false);
    m_bg.image().setTransformation(backgroundTransformation);

    m_picto.setSize(pictoSize);
    m_bg.image().setSize(size);
}

bool ButtonStateProperties::publishImages(PageHTMLGenerationContext *ctx)
{
    GenerationServices *generator = ctx ? ctx->generator() : nullptr;
    if (!generator)
        return false;
    // Both calls are made before the results are combined, so a background that fails does not
    // keep the pictogram from being published.
    const bool background = generator->publishImage(ctx, &m_bg.image(), ImagePublishOptions());
    const bool picto = generator->publishImage(ctx, &m_picto, ImagePublishOptions());
    return background && picto;
}

void ButtonStateProperties::collectResources(ResourceReferenceOperation *op)
{
    op->processImageReference(&m_bg.image(), op->currentPageName());
    op->processImageReference(&m_picto, op->currentPageName());
}

void ButtonStateProperties::xmlSerialize(XmlMappingContext *ctx)
{
    // These names are the stored form of the fields; data written under an old name is no longer
    // found after a rename.
    xmlMap(ctx, QStringLiteral("bg"), m_bg);
    xmlMap(ctx, QStringLiteral("picto"), m_picto);
    xmlMap(ctx, QStringLiteral("picto_percent_size"), m_pictoPercentSize);
    xmlMap(ctx, QStringLiteral("border_color"), m_borderColor);
    xmlMap(ctx, QStringLiteral("bg_3d_color"), m_bg3dColor);
    xmlMap(ctx, QStringLiteral("inner_border_color"), m_innerBorderColor);
    xmlMap(ctx, QStringLiteral("chain_colors"), m_chainColors);
    xmlMap(ctx, QStringLiteral("font_color"), m_fontColor);
    xmlMap(ctx, QStringLiteral("font_shadow"), m_fontShadow);
    xmlMap(ctx, QStringLiteral("font_underline"), m_fontUnderline);
    xmlMap(ctx, QStringLiteral("personalized_bg"), m_personalizedBg);
    xmlMap(ctx, QStringLiteral("personalized_picto"), m_personalizedPicto);
    xmlMap(ctx, QStringLiteral("personalized_text"), m_personalizedText);
}
