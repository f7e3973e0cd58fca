#pragma once

#include "components/menu/DynMenuDesign.h"
#include "components/menu/DynMenuTree.h"
#include "project/TlvxDataGeneric.h"

#include <QList>

class TlvxLanguageDataDynMenu;

// A multi-level site menu: its items with their links, shared by every language, the labels of
// each language in the per-language list, and its design.
class TlvxDataDynMenu : public TlvxDataGeneric
{
public:
    TlvxDataDynMenu();

    QString className() const override { return QStringLiteral("TlvxDataDynMenu"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    // The base's references and labels, then every item's link.
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    // Leaves the items as they are: the pages of a master, each in its language, write its menu
    // at once.
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;

    // The language's labels, made when the language has none yet; null only when the class is
    // unknown to the registry.
    TlvxLanguageDataDynMenu *languageData(const QString &code);

    DynMenuTree &menuTree() { return m_menuData; }
    const DynMenuTree &menuTree() const { return m_menuData; }
    DynMenuDesign &design() { return m_menuGraphics; }
    const DynMenuDesign &design() const { return m_menuGraphics; }

    // The class attribute of a top-level element, appended to out: with items, their arrays as
    // the sub-menu the site script opens; without, the root class only when rootClass is set.
    static void appendItemClassText(QString &out, const HTMLElementTemplateContext *ctx,
                                    const QList<const DynMenuNode *> *items, bool rootClass);

private:
    // Entries saved in the older per-language class become entries of the current one.
    void adoptOlderLanguageData(XmlMappingContext *ctx);

    DynMenuTree m_menuData;
    DynMenuDesign m_menuGraphics;
};
