#pragma once

#include "project/TlvxDataGeneric.h"

#include <QString>

class PrestaShopSynchronizer;

// The account, cart and currency blocks: they store nothing of their own (no background
// either) and show what one renderer of the store draws. In a generated page a block is a
// hidden container carrying the renderer's address, or the painter's picture in a preview made
// while the store was unreachable.
class PrestaShopServiceBlockData : public TlvxDataGeneric
{
public:
    // What sets one block of the family apart.
    struct Family
    {
        int painterKind;
        const char *containerPrefix;
        const char *placeholderPrefix;
        QString (PrestaShopSynchronizer::*rendererUrl)(const QString &language,
                                                       bool exactScheme) const;
        // The cart floats above the page whatever its own stacking order.
        bool aboveThePage;
    };

    explicit PrestaShopServiceBlockData(const Family &family);

    // Member-wise from a block of the same class.
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    // Nothing of its own: a stored "background" is not read.
    void xmlSerializeData(XmlMappingContext *ctx) override;
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    // Appends the block to a page that collects output; the block publishes no picture.
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;
    // Whether the block writes the painter's picture in place of its container, and which.
    bool writesPlaceholder(const HTMLElementTemplateContext *ctx) const;
    int painterKind() const { return m_family.painterKind; }

private:
    const Family &m_family;
};
