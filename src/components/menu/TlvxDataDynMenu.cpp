#include "components/menu/TlvxDataDynMenu.h"

#include "components/menu/DynMenuHtmlWriter.h"
#include "components/menu/DynMenuLanguageDependantData.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"
#include "core/util/HtmlUtil.h"
#include "core/xml/XmlElement.h"
#include "core/xml/XmlMappingContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/MemberwiseCopy.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/WebProject.h"

#include <mutex>
#include <optional>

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
    // The writer reads the menu in turn with the walks of the site's pages, which other threads
    // make through the menu's master, and then writes from its own copy of the items: with the
    // whole writing in their turn, the threads of a pass queued for the walks.
    std::optional<DynMenuHtmlWriter> writer;
    {
        std::unique_lock<ResourceOperationLock> walking;
        if (WebProject *project = ctx->project())
            walking = std::unique_lock(project->resourceOperationMutex());
        writer.emplace(*this, ctx);
    }
    return writer->html();
}

void TlvxDataDynMenu::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (ctx && ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}

void TlvxDataDynMenu::appendItemClassText(QString &out, const HTMLElementTemplateContext *ctx,
                                          const QList<const DynMenuNode *> *items, bool rootClass)
{
    if (!items) {
        out += rootClass ? QLatin1String("class=\"vqDynmenu-item vqDynmenu-root \" ")
                         : QLatin1String("class=\"vqDynmenu-item \" ");
        return;
    }
    QString scripts;
    scripts.reserve(128 * items->size());
    for (qsizetype i = 0; i < items->size(); ++i) {
        if (i > 0)
            scripts += QLatin1Char(',');
        items->at(i)->appendItemScript(scripts, ctx);
    }
    // The arrays hold no double quote (the scripts escape it); the other characters that
    // markup reads are encoded, and the browser gives the script the text back.
    out += QLatin1String("class=\"vqDynmenu-root  vqDynmenu-item param[");
    out += HtmlUtil::attributeValue(scripts);
    out += QLatin1String("]  \" ");
}
