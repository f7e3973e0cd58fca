#include "components/menu/TlvxDataDynMenu.h"

#include "components/menu/DynMenuHtmlWriter.h"
#include "components/menu/DynMenuLanguageDependantData.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"
#include "core/util/HtmlUtil.h"
#include "core/xml/XmlElement.h"
#include "core/xml/XmlMappingContext.h"
#include "project/MemberwiseCopy.h"
#include "project/PageHTMLGenerationContext.h"

TlvxDataDynMenu::TlvxDataDynMenu()
{
    geometry().setSize(QSize(100, 100));
}

void TlvxDataDynMenu::copyFrom(const XmlMapping &other)
{
    if (!copyMemberwise(*this, other))
        XmlMapping::copyFrom(other);
}

void TlvxDataDynMenu::copy(const WysiwygDataGeneric &other)
{
    if (dynamic_cast<const TlvxDataDynMenu *>(&other))
        copyFrom(other);
    else
        TlvxDataGeneric::copy(other);
}

void TlvxDataDynMenu::xmlSerializeData(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("background"), background());
    xmlMap(ctx, QStringLiteral("menu_data"), m_menuData);
    xmlMap(ctx, QStringLiteral("menu_graphics"), m_menuGraphics);
    if (ctx->isReading())
        adoptOlderLanguageData(ctx);
}

void TlvxDataDynMenu::adoptOlderLanguageData(XmlMappingContext *ctx)
{
    const QString olderClass = QStringLiteral("DynMenuLanguageDependantData");
    const XmlElement list = ctx->element().firstChildElement(QStringLiteral("lang_datas"));
    for (XmlElement item = list.firstChildElement(listItemTag); !item.isNull();
         item = item.nextSiblingElement(listItemTag)) {
        if (item.attribute(QStringLiteral("type")) != olderClass)
            continue;
        DynMenuLanguageDependantData older;
        xmlMap(ctx, QString(), older, item);
        if (getLanguageData(older.lang(), false, QString()))
            continue;
        if (TlvxLanguageDataDynMenu *data = languageData(older.lang()))
            data->copyFrom(older);
    }
}

void TlvxDataDynMenu::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    m_menuData.applyResourceOperation(op);
}

TlvxLanguageDataDynMenu *TlvxDataDynMenu::languageData(const QString &code)
{
    return dynamic_cast<TlvxLanguageDataDynMenu *>(
        getLanguageData(code, true, QStringLiteral("TlvxLanguageDataDynMenu")));
}

QString TlvxDataDynMenu::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx)
        return QString();
    return DynMenuHtmlWriter(*this, ctx).html();
}

void TlvxDataDynMenu::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (ctx && ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}

QString TlvxDataDynMenu::itemClassText(const HTMLElementTemplateContext *ctx,
                                       const QList<const DynMenuNode *> *items, bool rootClass)
{
    if (items) {
        QStringList scripts;
        for (const DynMenuNode *item : *items)
            scripts << item->itemScript(ctx);
        // The arrays hold no double quote (the scripts escape it); the other characters that
        // markup reads are encoded, and the browser gives the script the text back.
        return QLatin1String("class=\"vqDynmenu-root  vqDynmenu-item param[")
               + HtmlUtil::attributeValue(scripts.join(QLatin1Char(','))) + QLatin1String("]  \" ");
    }
    return rootClass ? QStringLiteral("class=\"vqDynmenu-item vqDynmenu-root \" ")
                     : QStringLiteral("class=\"vqDynmenu-item \" ");
}
