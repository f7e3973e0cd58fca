/*
 * Holds an older text component just long enough to read it and turn it into its replacements.
 * Mapping fills the fields and then upgrades the texts, which needs the settings, background and
 * geometry already in place. replacementOnReading then builds the optional comments button from
 * the blog fields and the text component from an XML round trip. Insets, text area and upgraded
 * markup are worked out by a TextComponentBox made afresh from the present state, so nothing
 * derived is cached.
 */
#include "components/text/legacy/TlvxDataText.h"

#include "components/shared/ButtonComponent.h"
#include "components/shared/ButtonGraphicProperties.h"
#include "components/text/TextComponentBox.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/legacy/TlvxLanguageDataText.h"
#include "core/xml/XmlMappingContext.h"
#include "project/MemberwiseCopy.h"

#include <QDebug>

#include <memory>

namespace {

const QString olderTextItemClass = QStringLiteral("TlvxLanguageDataText");
// Writing and reading in toRichText must name the same root tag.
const QString dumpTag = QStringLiteral("dump");

} // namespace

TlvxDataText::TlvxDataText()
{
    setSize(QSize(100, 100));
}

void TlvxDataText::copyFrom(const XmlMapping &other)
{
    // When the memberwise copy reports that it did not take the source, the base class's copy is
    // used instead.
    if (!copyMemberwise(*this, other))
        XmlMapping::copyFrom(other);
}

void TlvxDataText::copy(const WysiwygDataGeneric &other)
{
    if (!copyMemberwise(*this, other))
        TlvxDataGeneric::copy(other);
}

void TlvxDataText::renewIdentity()
{
    TlvxDataGeneric::renewIdentity();
    // The picture file names carry the id.
    markTextImagesModified();
}

void TlvxDataText::xmlSerializeData(XmlMappingContext *ctx)
{
    TlvxDataGeneric::xmlSerializeData(ctx);
    xmlMap(ctx, QStringLiteral("data"), m_settings);
    xmlMap(ctx, QStringLiteral("blog_id"), m_blogId);
    xmlMap(ctx, QStringLiteral("enabled_blog"), m_enabledBlog);
    xmlMap(ctx, QStringLiteral("blog_col_but_bg1"), m_blogColButBg1);
    xmlMap(ctx, QStringLiteral("blog_col_button_gloss"), m_blogColButtonGloss);
    xmlMap(ctx, QStringLiteral("blog_col_but_text"), m_blogColButText);
    xmlMap(ctx, QStringLiteral("display_text_as_image"), m_displayTextAsImage);
    // Must stay last, because the upgrade works from the values mapped above. The mapping
    // direction is not tested, so it runs at every mapping.
    upgradeTexts();
}

TlvxLanguageDataText *TlvxDataText::languageData(const QString &code)
{
    // The cast gives null for an item of another class, so callers check the result.
    return dynamic_cast<TlvxLanguageDataText *>(getLanguageData(code, true, olderTextItemClass));
}

int TlvxDataText::cornerInset() const
{
    return TextComponentBox(background(), m_settings, geometry().size()).cornerInset();
}

int TlvxDataText::textInset() const
{
    return TextComponentBox(background(), m_settings, geometry().size()).textInset();
}

QRect TlvxDataText::textRect() const
{
    return TextComponentBox(background(), m_settings, geometry().size()).textRect();
}

void TlvxDataText::markTextImagesModified()
{
    for (const QString &code : getLanguages()) {
        if (TlvxLanguageDataText *item = languageData(code)) {
            item->imageReference().setModified(true);
            item->imageReference().updateSyncModification();
        }
    }
}

void TlvxDataText::upgradeTexts()
{
    // One box serves all languages, since background, settings and size belong to the component
    // and not to a language.
    const TextComponentBox box(background(), m_settings, geometry().size());
    for (const QString &code : getLanguages()) {
        if (TlvxLanguageDataText *item = languageData(code))
            item->setText(box.upgradedText(item->text()));
    }
}

TlvxDataRichText *TlvxDataText::toRichText() const
{
    // Through the stored form: the text component takes every key it knows, and its reading
    // converts the language items to its own class.
    auto *rich = new TlvxDataRichText;
    // A failed reading is only logged; the component is returned with whatever it took, so the
    // result is never null.
    if (!rich->fromXmlString(toXmlString(dumpTag, true), dumpTag))
        qWarning().noquote() << "older text: incomplete conversion of" << unid();
    for (const QString &code : rich->getLanguages())
        rich->languageData(code, false);
    return rich;
}

TlvxDataGeneric *TlvxDataText::createBlogCommentsButton() const
{
    if (!m_enabledBlog)
        return nullptr;
    // The smart pointer owns the new object until the end, so the early return below also frees
    // it.
    std::unique_ptr<XmlMapping> created(
        XmlMapping::createInstance(QStringLiteral("TlvxDataButton")));
    // Both pointers view the same object: one for geometry and the return value, the other for
    // label and graphics. Both casts have to succeed.
    auto *data = dynamic_cast<TlvxDataGeneric *>(created.get());
    auto *button = dynamic_cast<ButtonComponent *>(created.get());
    if (!data || !button) {
        qWarning().noquote() << "older text: no button class for the comments of" << m_blogId;
        return nullptr;
    }
    ButtonGraphicProperties &props = button->graphicProps();
    props.link().setLinkType(HyperLink::BlogLink);
    props.link().setUrl(m_blogId);
    props.setButtonStyle(ButtonGraphicProperties::AquaStyle);
    props.setEnabledOver(false);
    props.stateNormal().background().color() = m_blogColButBg1;
    props.stateNormal().fontColor() = m_blogColButText;
    props.stateNormal().deriveColors(true);

    // Below the text, right edges aligned.
    const WysiwygComponentGeometricData &text = geometry();
    WysiwygComponentGeometricData &place = data->geometry();
    const QSize size(100, 25);
    // For a text at (50, 20) of size 300 by 80, x is 50 + 300 - 100 = 250 and y is 20 + 80 = 100.
    // A text narrower than 100 gets a button that starts to the left of it.
    place.setPos(QPoint(text.pos().x() + text.size().width() - size.width(),
                        text.pos().y() + text.size().height()));
    place.setSize(size);
    place.setZ(text.z());
    place.setRot(0);
    place.setKeepRatio(false);
    place.setKeptRatioSize(QSize(100, 100));
    place.setLayer(-1);
    // The site's blog script writes the article's number of comments in place of "%".
    for (const QString &code : getLanguages())
        button->setLabel(code, QStringLiteral("% comments"));
    // Ownership passes to the caller through data, which points into the same object; without the
    // release it would be destroyed on return.
    created.release();
    return data;
}

XmlMapping *TlvxDataText::replacementOnReading(QList<XmlMapping *> *appended)
{
    // Null means there is no button to add, and the list is then left as it was.
    if (TlvxDataGeneric *button = createBlogCommentsButton())
        appended->append(button);
    return toRichText();
}
