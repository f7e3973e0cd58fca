/*
 * Gives a search box its starting look, its least size and its rendered picture. For a new box the
 * defaults go into the data first, then the minimum size is worked out from that data, then the
 * renderer is set up. Later property changes only pass through the base class and renew the
 * minimum size.
 */
#include "components/media/editor/TlvxModuleSearchEngine.h"

#include "components/media/TlvxDataSearchEngine.h"
#include "components/media/TlvxLanguageDataSearchEngine.h"
#include "editor/WysiwygComponent.h"

#include <QColor>

namespace {

// The least size of the box without its border, in pixels; updateMinimumSize() adds the border on
// both sides.
const int leastSearchBoxWidth = 70;
const int leastSearchBoxHeight = 20;

} // namespace

TlvxDataSearchEngine *TlvxModuleSearchEngine::searchData() const
{
    return dynamic_cast<TlvxDataSearchEngine *>(getData());
}

void TlvxModuleSearchEngine::refreshContent(bool newComponent)
{
    TlvxModuleGeneric::refreshContent(newComponent);
    // Existing boxes skip this, or the user's own colours, size and label would be overwritten at
    // each refresh.
    if (newComponent) {
        if (TlvxDataSearchEngine *data = searchData())
            writeNewBoxDefaults(data);
    }
    updateMinimumSize();
    initializingWebKitRenderer();
}

void TlvxModuleSearchEngine::writeNewBoxDefaults(TlvxDataSearchEngine *data)
{
    data->setButtonWidth(70);
    ButtonGraphicProperties &props = data->buttonGraphics();
    props.textStyle().setSize(11);
    props.textStyle().setBold(false);
    props.setCorner(50);
    props.setButtonStyle(ButtonGraphicProperties::AquaStyle);
    props.setEnabledOver(true);
    const struct
    {
        ButtonStateProperties *state;
        const char *background;
        const char *text;
    } states[] = {{&props.stateNormal(), "#a1a1a1", "#3d3d3d"},
                  {&props.stateOver(), "#848484", "#ffffff"}};
    // The normal and over states take the same steps and differ only in their two colours.
    // deriveColors() comes last so that it runs on the colours and flags just set, and with the
    // button style chosen before the loop.
    for (const auto &look : states) {
        look.state->background().color().setColor(QColor(QLatin1String(look.background)));
        look.state->fontColor().setColor(QColor(QLatin1String(look.text)));
        look.state->setPersonalizedBg(true);
        look.state->setPersonalizedText(true);
        look.state->setChainColors(true);
        look.state->deriveColors(props.isButtonStyle2());
    }
    // Only the language being edited gets the label: the others keep no item until the user
    // writes one.
    TlvxLanguageDataSearchEngine *language = data->languageData(getCurrentLangCode(), true);
    data->setSize(QSize(260, 20));
    if (language)
        language->setLabel(tr("Search"));
}

void TlvxModuleSearchEngine::onPropertyChanged(const QString &property)
{
    TlvxModuleGeneric::onPropertyChanged(property);
    updateMinimumSize();
}

void TlvxModuleSearchEngine::updateMinimumSize()
{
    const TlvxDataSearchEngine *data = searchData();
    WysiwygComponent *item = component();
    if (!data || !item)
        return;
    // The border counts twice, for left and right as for top and bottom: a border of 3 gives 6, so
    // the minimum becomes 76 by 26 pixels.
    const int border = 2 * data->background().borderSize();
    item->setMinimumSize(QSize(leastSearchBoxWidth + border, leastSearchBoxHeight + border));
}

bool TlvxModuleSearchEngine::onInspectorValueChanged(QWidget *, WysiwygDataGeneric *,
                                                     WysiwygDataGeneric *)
{
    return false;
}

void TlvxModuleSearchEngine::paint(QPainter *painter)
{
    paintWebKitRenderer(painter);
}

// The geometry is brought up to date before the reload, so the page is loaded for the current
// size.
void TlvxModuleSearchEngine::updateLiveStyle()
{
    updateGeometryWekitRenderer();
    reloadWebKitRenderer();
}

QStringList TlvxModuleSearchEngine::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorButton_general"), QStringLiteral("InspectorButton_text"),
            QStringLiteral("InspectorSearchEngine_general"),
            QStringLiteral("InspectorDialogCustomization"), QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleSearchEngine::inspectorTitle() const
{
    return tr("SearchEngine properties");
}
