#include "components/button/editor/TlvxModuleButton.h"

#include "components/button/TlvxDataButton.h"
#include "components/button/TlvxLanguageDataButton.h"
#include "editor/WysiwygComponent.h"

namespace {

const QSize newButtonSize(130, 30);
const QSize leastButtonSize(5, 5);

} // namespace

TlvxDataButton *TlvxModuleButton::buttonData() const
{
    return dynamic_cast<TlvxDataButton *>(getData());
}

TlvxDataButton *TlvxModuleButton::boundButton(WysiwygDataGeneric *data,
                                              WysiwygModuleGeneric *module)
{
    return qobject_cast<TlvxModuleButton *>(module) ? dynamic_cast<TlvxDataButton *>(data)
                                                    : nullptr;
}

void TlvxModuleButton::refreshContent(bool newComponent)
{
    if (newComponent) {
        if (TlvxDataButton *data = buttonData()) {
            writeNewButtonDefaults(data);
            fitPicturesToSize(data);
        }
    }
    if (WysiwygComponent *item = component())
        item->setMinimumSize(leastButtonSize);
    initializingWebKitRenderer();
}

void TlvxModuleButton::fitPicturesToSize(TlvxDataButton *data)
{
    // The state pictures' size follows the button in every state the page is stored in, from the
    // new button on: an undo that brings back an earlier state then finds the size it left.
    if (data)
        data->graphicProps().setImagesSize(data->geometry().size());
}

void TlvxModuleButton::writeNewButtonDefaults(TlvxDataButton *data)
{
    // Only the language being edited gets the sample label: the site's other languages keep
    // no item until the user writes one.
    TlvxLanguageDataButton *language = data->languageData(getCurrentLangCode());
    data->setSize(newButtonSize);
    ButtonGraphicProperties &props = data->graphicProps();
    if (language) {
        const QString sample
            = props.link().isBlogLink() ? tr("Sample % comments") : tr("Sample text");
        language->setLabel(sample.trimmed());
    }
    props.setButtonStyle(ButtonGraphicProperties::AquaStyle);
    props.setEnabledOver(true);
    props.setEnabledActive(true);
    const QList<QPair<ButtonStateProperties *, QColor>> states{
        {&props.stateNormal(), QColor(QStringLiteral("#5c5c5c"))},
        {&props.stateOver(), QColor(QStringLiteral("#3d3d3d"))},
        {&props.stateActive(), QColor(QStringLiteral("#3d3d3d"))}};
    for (const auto &[state, background] : states) {
        state->setPersonalizedBg(true);
        state->setPersonalizedText(true);
        state->setChainColors(true);
        state->fontColor().setColor(QColor(QStringLiteral("#ffffff")));
        state->background().color().setColor(background);
        state->deriveColors(props.isButtonStyle2());
    }
}

void TlvxModuleButton::onPropertyChanged(const QString &property)
{
    TlvxModuleGeneric::onPropertyChanged(property);
    // A state restored from a dump (undo, redo) is exact as it stands: sizing its pictures
    // would give a button from an older file sizes it never had.
    const bool restored = !property.isEmpty() && property != QLatin1String("resizing");
    if (!restored)
        fitPicturesToSize(buttonData());
}

bool TlvxModuleButton::onInspectorValueChanged(QWidget *, WysiwygDataGeneric *,
                                               WysiwygDataGeneric *after)
{
    fitPicturesToSize(boundButton(after, this));
    return false;
}

void TlvxModuleButton::paint(QPainter *painter)
{
    paintWebKitRenderer(painter);
}

bool TlvxModuleButton::canRotate() const
{
    return true;
}

QStringList TlvxModuleButton::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorButton_general"), QStringLiteral("InspectorButton_text"),
            QStringLiteral("InspectorHyperlink"), QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleButton::inspectorTitle() const
{
    return tr("Button properties");
}
