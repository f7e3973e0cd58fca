#pragma once

#include "project/ReplacedOnReading.h"
#include "project/TextSettings.h"
#include "project/TlvxDataGeneric.h"
#include "widgets/TlvxColor.h"

#include <QRect>

class TlvxDataRichText;
class TlvxLanguageDataText;

// The text component of earlier versions, as their pages and pasted dumps hold it: the fields
// of the current text component and a blog option that put a comments button below the text.
// Its texts are upgraded to the current markup as soon as they are mapped. It is never placed
// or written: reading replaces it by a current text component and, with the blog option, a
// button linking to the article's comments.
class TlvxDataText : public TlvxDataGeneric, public ReplacedOnReading
{
public:
    TlvxDataText();
    TlvxDataText(const TlvxDataText &) = default;
    TlvxDataText &operator=(const TlvxDataText &) = default;
    ~TlvxDataText() override = default;

    QString className() const override { return QStringLiteral("TlvxDataText"); }
    // Assigns every field of another older text, the blog fields included.
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    void renewIdentity() override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    bool hasBackground() const override { return true; }
    // The text component, then the comments button when the blog option is on.
    XmlMapping *replacementOnReading(QList<XmlMapping *> *appended) override;

    TextSettings &settings() { return m_settings; }
    const TextSettings &settings() const { return m_settings; }
    bool isDisplayTextAsImage() const { return m_displayTextAsImage; }
    void setDisplayTextAsImage(bool on) { m_displayTextAsImage = on; }
    QString blogId() const { return m_blogId; }
    void setBlogId(const QString &id) { m_blogId = id; }
    bool isBlogEnabled() const { return m_enabledBlog; }
    void setBlogEnabled(bool on) { m_enabledBlog = on; }
    TlvxColor &blogButtonColor() { return m_blogColButBg1; }
    TlvxColor &blogButtonGlossColor() { return m_blogColButtonGloss; }
    TlvxColor &blogButtonTextColor() { return m_blogColButText; }

    // The item of the language, created when missing.
    TlvxLanguageDataText *languageData(const QString &code);

    int cornerInset() const;
    int textInset() const;
    QRect textRect() const;
    void markTextImagesModified();

    // A new text component of the current class holding every field it knows of this one
    // (identity and texts included); the caller owns it.
    TlvxDataRichText *toRichText() const;
    // A new button below the text's right edge linking to the comments of its blog article, or
    // null when the blog option is off; the caller owns it. It is made through the class
    // registry: null too when no button class is registered.
    TlvxDataGeneric *createBlogCommentsButton() const;

private:
    void upgradeTexts();

    TextSettings m_settings;
    QString m_blogId;
    bool m_enabledBlog = false;
    TlvxColor m_blogColButBg1;
    TlvxColor m_blogColButtonGloss;
    TlvxColor m_blogColButText;
    bool m_displayTextAsImage = false;
};
