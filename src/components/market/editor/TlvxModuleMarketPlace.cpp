/*
 * Connects the catalogue data to the page editor: it fills a new module with sample articles,
 * paints it through the WebKit renderer and passes property and style changes on to the data. Most
 * steps fetch the data through marketData(), which casts the module's generic data and gives null
 * for another type, so they test it first.
 */
#include "components/market/editor/TlvxModuleMarketPlace.h"

#include "components/market/TlvxDataMarketPlace.h"
#include "components/market/TlvxLanguageDataMarketPlace.h"
#include "editor/WysiwygComponent.h"
#include "project/ApplicationSettings.h"
#include "project/WebProject.h"

#include <QDir>
#include <QPainter>

namespace {

const int marketSampleCount = 4;
const QSize marketNewSize(550, 330);
const QSize marketMinimumSize(150, 100);

} // namespace

TlvxModuleMarketPlace::TlvxModuleMarketPlace() = default;

TlvxDataMarketPlace *TlvxModuleMarketPlace::marketData() const
{
    return dynamic_cast<TlvxDataMarketPlace *>(getData());
}

TlvxDataMarketPlace *TlvxModuleMarketPlace::boundMarket(WysiwygDataGeneric *data,
                                                        WysiwygModuleGeneric *module)
{
    // Both casts must succeed; a module of another class gives null even when the data is a
    // catalogue.
    return qobject_cast<TlvxModuleMarketPlace *>(module) ? dynamic_cast<TlvxDataMarketPlace *>(data)
                                                         : nullptr;
}

QString TlvxModuleMarketPlace::samplePicture(int index)
{
    QString folder = ApplicationSettings::resourcesProjectFolder();
    if (ApplicationSettings::runsFromSourceTree()) {
        folder = QDir::currentPath() + QLatin1Char('/');
        // Cuts the bundle part out of the working directory to reach the source root; a path
        // without that part stays whole, and the data folder is then sought directly below it.
        folder.remove(QStringLiteral("bin/darwin/Velloria4.app/Contents/Resources"));
        folder += QStringLiteral("data/all/resources_project/");
    }
    return folder + QStringLiteral("web_resources/market/vq-market-def") + QString::number(index)
           + QStringLiteral(".jpg");
}

void TlvxModuleMarketPlace::refreshContent(bool isNew)
{
    TlvxModuleGeneric::refreshContent(isNew);
    TlvxDataMarketPlace *data = marketData();
    // Samples go in before the renderer is initialized, and only for a new module, so refreshing
    // an existing one adds no articles.
    if (isNew && data)
        addSampleArticles(data);
    initializingWebKitRenderer();
}

void TlvxModuleMarketPlace::addSampleArticles(TlvxDataMarketPlace *data)
{
    WebProject *project = WebProject::currentProject();
    TlvxLanguageDataMarketPlace *texts = data->languageData(getCurrentLangCode());
    // Set before the check on the texts: without texts for the current language the module still
    // gets its size, but no articles.
    data->setSize(marketNewSize);
    if (!texts)
        return;
    for (int i = 0; i < marketSampleCount; ++i) {
        MarketItem item;
        item.renewUniqueId();
        item.ind_def_img = i;
        if (project) {
            const QString key
                = project->importImageFile(samplePicture(i), QStringLiteral("img market"));
            // Thumbnail and large picture share the one imported key.
            item.th_img.setRef(key);
            item.th_img.updateSyncModification();
            item.big_img.setRef(key);
            item.big_img.updateSyncModification();
        }
        MarketItemLanguageData itemTexts;
        itemTexts.title = tr("New item %1").arg(i + 1);
        // The stored prices run from 1000 for i = 0 to 1300 for i = 3.
        item.price = qint64(i + 10) * 100;
        data->marketItems().items.items.append(item);
        // Article and texts are appended in the same pass, one each, to keep the two lists in
        // step.
        texts->items.items.append(itemTexts);
    }
}

void TlvxModuleMarketPlace::onPropertyChanged(const QString &property)
{
    TlvxModuleGeneric::onPropertyChanged(property);
    if (TlvxDataMarketPlace *data = marketData())
        data->marketItems().updateImageTransformations(*data);
    if (WysiwygComponent *item = component())
        item->setMinimumSize(marketMinimumSize);
}

bool TlvxModuleMarketPlace::onInspectorValueChanged(QWidget *, WysiwygDataGeneric *,
                                                    WysiwygDataGeneric *)
{
    // The border-width handling of the base does not apply to a catalogue.
    return false;
}

void TlvxModuleMarketPlace::paint(QPainter *painter)
{
    TlvxDataMarketPlace *data = marketData();
    if (!data)
        return;
    // Taken before the clip is replaced, so that the painter can be handed back as it came.
    const QRegion clip = painter->clipRegion();
    const bool clipping = painter->hasClipping();
    painter->setClipRect(data->innerRect(), Qt::ReplaceClip);
    if (data->marketItems().count() == 0)
        paintComponentIconInside(painter, tr("No articles !"));
    paintWebKitRenderer(painter);
    painter->setClipRegion(clip, Qt::ReplaceClip);
    // Must follow setClipRegion, which switches clipping on even if the painter came without it.
    painter->setClipping(clipping);
}

void TlvxModuleMarketPlace::updateLiveStyle()
{
    TlvxModuleGeneric::updateLiveStyle();
    if (TlvxDataMarketPlace *data = marketData())
        data->updateDefinitionReference();
}

QStringList TlvxModuleMarketPlace::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorMarketPlace_general"),
            QStringLiteral("InspectorMarketPlace_design"),
            QStringLiteral("InspectorDialogCustomization"), QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleMarketPlace::inspectorTitle() const
{
    return tr("MarketPlace properties");
}
