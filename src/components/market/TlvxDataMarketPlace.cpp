#include "components/market/TlvxDataMarketPlace.h"

#include "components/market/MarketItemLayout.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "project/ApplicationSettings.h"
#include "project/MemberwiseCopy.h"
#include "project/ResourceReference.h"
#include "project/ResourceReferenceOperation.h"
#include "project/SynchronizedContainer.h"
#include "project/WebFontGlyphIndex.h"
#include "project/WebProject.h"
#include "project/shop/MarketOptions.h"

#include <QDebug>

#include <atomic>

namespace {

const QString languageClass = QStringLiteral("TlvxLanguageDataMarketPlace");
const QString siteSettingsFile = QStringLiteral("vq_site_global_settings.js");

// Modification ids carry milliseconds only: the counter keeps two renewals of one millisecond
// apart, so that visitors' carts notice every change of the article order.
std::atomic<quint64> criticalIdCounter{0};

// The page's own file name, whatever a page file says: the folder stays inside the site.
QString barePageName(const QString &name)
{
    const qsizetype slash
        = qMax(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return name.mid(slash + 1);
}

} // namespace

TlvxDataMarketPlace::TlvxDataMarketPlace()
{
    setSize(QSize(400, 300));
}

void TlvxDataMarketPlace::copyFrom(const XmlMapping &other)
{
    if (!copyMemberwise(*this, other))
        XmlMapping::copyFrom(other);
}

void TlvxDataMarketPlace::copy(const WysiwygDataGeneric &other)
{
    if (!copyMemberwise(*this, other))
        TlvxDataGeneric::copy(other);
}

void TlvxDataMarketPlace::renewIdentity()
{
    TlvxDataGeneric::renewIdentity();
    for (MarketItem &item : market_items.items.items)
        item.renewUniqueId();
}

void TlvxDataMarketPlace::xmlSerializeData(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("market_items"), market_items);
    xmlMap(ctx, QStringLiteral("design"), m_design);
    xmlMap(ctx, QStringLiteral("xml_definition"), xml_definition);
    xmlMap(ctx, QStringLiteral("crit_id_modif"), crit_id_modif);
    xmlMap(ctx, QStringLiteral("img_max_resolution"), img_max_resolution);
}

void TlvxDataMarketPlace::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    const int type = op->type();
    if (type == ResourceReferenceOperation::GENERATE_ID_IMAGE_IN_REFERENTIAL)
        market_items.updateImageTransformations(*this);
    market_items.applyResourceOperation(op, this);
    const QString folder = componentFolder();
    if (xml_definition.folder() != folder && DefinitionFileResource::isSafeFolder(folder))
        xml_definition.setFolder(folder);
    xml_definition.applyResourceOperation(op);
    if (type == ResourceReferenceOperation::RESET_ALL_ID_MODIFICATION)
        market_items.updateImageTransformations(*this);
    if (type == ResourceReferenceOperation::OP_INDEXATION_FONT_GLYPH && op->fontGlyphIndex()
        && fontGlyphIndexationEnabled()) {
        // A web font subset of the site must hold the currency symbol of the prices.
        op->fontGlyphIndex()->addText(currencyFormat(), false, false, m_design.desc_font_family,
                                      QString());
    }
}

void TlvxDataMarketPlace::refreshData()
{
    if (WebProject *project = WebProject::currentProject())
        project->setSiteFileModified(siteSettingsFile);
    updateDefinitionReference();
}

TlvxLanguageDataMarketPlace *TlvxDataMarketPlace::languageData(const QString &code, bool create)
{
    return dynamic_cast<TlvxLanguageDataMarketPlace *>(
        getLanguageData(code, create, languageClass));
}

QString TlvxDataMarketPlace::componentFolder() const
{
    QString folder = QStringLiteral("vq_") + barePageName(getOwnerPageName())
                     + QStringLiteral("/market_") + unid() + QLatin1Char('/');
    folder.replace(QLatin1String(".wpml"), QLatin1String("_p"));
    folder.replace(QLatin1String(".wtml"), QLatin1String("_t"));
    return folder;
}

QString TlvxDataMarketPlace::componentId() const
{
    QString id = componentFolder();
    id.chop(1);
    return id;
}

QString TlvxDataMarketPlace::searchLocation(const ResourceReferenceOperation *op, int index) const
{
    return op->currentPageName() + QLatin1Char('/') + unid() + QLatin1Char('-')
           + QString::number(index);
}

bool TlvxDataMarketPlace::renewCriticalIdModif()
{
    crit_id_modif = ResourceReference::newModificationId(quintptr(this))
                    + QString::number(++criticalIdCounter, 36);
    WebProject *project = WebProject::currentProject();
    SynchronizedContainer *stock = project ? project->siteFileAt(stockFileKey) : nullptr;
    if (!stock) {
        qWarning() << "dev error on_pbStock_clicked";
        return false;
    }
    stock->setModified();
    return true;
}

void TlvxDataMarketPlace::computeLayout(MarketItemLayout &layout) const
{
    layout.compute(*this);
}

int TlvxDataMarketPlace::imageQuality()
{
    return ApplicationSettings::instance()->defaultImageQuality();
}

QString TlvxDataMarketPlace::currencyFormat()
{
    return MarketOptions::options()->currencyFormat();
}

MarketItem TlvxDataMarketPlace::itemAt(int index) const
{
    if (index < 0 || index >= market_items.count())
        return MarketItem();
    return market_items.items.items.at(index);
}
