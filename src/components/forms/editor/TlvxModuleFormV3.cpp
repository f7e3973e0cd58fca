#include "components/forms/editor/TlvxModuleFormV3.h"

#include "components/forms/TlvxDataForm.h"
#include "components/forms/TlvxLanguageDataForm.h"
#include "components/forms/editor/FormSampleContent.h"
#include "editor/WysiwygComponent.h"
#include "project/BackgroundProperties.h"

#include <QtDebug>

#include <algorithm>

namespace {

const int sampleLabelCount = 5;

void setStateColors(ButtonStateProperties &state, const char *background, const char *text)
{
    state.setChainColors(true);
    state.setPersonalizedBg(true);
    state.setPersonalizedText(true);
    state.background().color().setColor(QColor(QLatin1String(background)));
    state.fontColor().setColor(QColor(QLatin1String(text)));
}

} // namespace

TlvxDataForm *TlvxModuleFormV3::formData() const
{
    return dynamic_cast<TlvxDataForm *>(getData());
}

TlvxDataForm *TlvxModuleFormV3::boundForm(WysiwygDataGeneric *data, WysiwygModuleGeneric *module)
{
    return qobject_cast<TlvxModuleFormV3 *>(module) ? dynamic_cast<TlvxDataForm *>(data) : nullptr;
}

QSize TlvxModuleFormV3::minimumFormSize(const TlvxDataForm *form)
{
    if (!form)
        return QSize();
    const int edge = form->background().maxCornerSize() + form->background().borderSize();
    const int margin = edge <= 4 ? 18 : 2 * edge + 8;
    int fields = 25;
    for (int i = 0; i < form->shownFieldCount(); ++i)
        fields += form->formItems().at(i).height() + 4;
    return QSize(margin + (form->hasResetField() ? 210 : 100), margin + fields);
}

bool TlvxModuleFormV3::onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                               WysiwygDataGeneric *after)
{
    const bool changed = TlvxModuleGeneric::onInspectorValueChanged(widget, before, after);
    auto *form = dynamic_cast<TlvxDataForm *>(after);
    if (!form)
        return changed;
    const QSize size = form->geometry().size();
    const QSize least = size.expandedTo(minimumFormSize(form));
    if (least == size)
        return changed;
    form->geometry().setSize(least);
    return true;
}

void TlvxModuleFormV3::applyMinimumSize()
{
    if (WysiwygComponent *item = component())
        item->setMinimumSize(minimumFormSize(formData()));
}

void TlvxModuleFormV3::refreshContent(bool isNew)
{
    if (isNew) {
        if (TlvxDataForm *form = formData())
            writeSampleContent(form);
    }
    applyMinimumSize();
    initializingWebKitRenderer();
}

void TlvxModuleFormV3::writeSampleContent(TlvxDataForm *form)
{
    form->setSize(newFormSize);
    form->fieldBgColor().setColor(QColor(255, 255, 255, 125));
    form->fieldBorderColor().setColor(QColor(QStringLiteral("#dbdbdb")));
    TextStyle &labels = form->fieldTextStyle();
    labels.setFamily(QStringLiteral("Arial"));
    labels.setSize(12);
    labels.setColor(TlvxColor(QColor(QStringLiteral("#3d3d3d"))));

    ButtonGraphicProperties &buttons = form->buttonProperties();
    buttons.setButtonStyle(0);
    buttons.textStyle().setSize(12);
    setStateColors(buttons.stateNormal(), "#c9c9c9", "#3d3d3d");
    setStateColors(buttons.stateOver(), "#848484", "#ffffff");
    buttons.stateNormal().deriveColors(buttons.isButtonStyle2());
    buttons.stateOver().deriveColors(buttons.isButtonStyle2());

    BackgroundProperties &background = form->background();
    background.setCornerSize(5);
    background.setBorderSize(0);
    background.borderColor().setColor(QColor(QStringLiteral("#a9a9a9")));
    GradientValue &gradient = background.gradient();
    gradient.setHasGradient(true);
    gradient.setPoints(QPointF(0, 25), QPointF(0, 100));
    gradient.col1().setColor(QColor(QStringLiteral("#ebebee")));
    gradient.col2().setColor(QColor(QStringLiteral("#e6e6e6")));

    if (TlvxLanguageDataForm *texts = form->languageData(getCurrentLangCode())) {
        FormSampleContent::fillTexts(texts, sampleLabelCount, "TlvxModuleForm",
                                     getCurrentLangCodeOrDefault());
        form->setFormEmailTitle(
            FormSampleContent::mailTitle("TlvxModuleForm", getCurrentLangCodeOrDefault()));
    }

    const QList<int> &types = FormSampleContent::fieldTypes();
    form->setNbFormFields(int(types.size()));
    for (int type : types) {
        FormV3FieldItem field;
        field.setType(type);
        if (type == FormFieldItem::TextArea) {
            field.setHeight(100);
            field.setMaxChar(10000);
        }
        form->formItems().append(field);
    }
    form->updatePhpFile();
}

void TlvxModuleFormV3::onPropertyChanged(const QString &previous)
{
    TlvxModuleGeneric::onPropertyChanged(previous);
    applyMinimumSize();
    TlvxDataForm *form = formData();
    if (!form || previous.isEmpty())
        return;
    // A text that is no dump of a form (a property name) leaves the default form to compare
    // with, which renews the script once more at worst.
    TlvxDataForm before;
    before.fromXmlString(previous, QStringLiteral("dump"));
    qWarning() << "b_have_to_be_build 0";
    bool rebuild = false;
    if (form->formEmailTitle() != before.formEmailTitle()) {
        qWarning() << "b_have_to_be_build 0";
        rebuild = true;
    }
    if (form->formEmail() != before.formEmail()) {
        qWarning() << "b_have_to_be_build 1";
        rebuild = true;
    }
    if (!form->hasSameFields(&before, getLanguageList())) {
        qWarning() << "b_have_to_be_build 2";
        rebuild = true;
    }
    if (!rebuild)
        return;
    form->updatePhpFile();
    // The working copy of the inspector takes the new record too: its next edit would else
    // bring the old one back, and the changed script would not be published again.
    if (auto *copy = dynamic_cast<TlvxDataForm *>(getDataSnapshot()))
        copy->postFile() = form->postFile();
}

void TlvxModuleFormV3::paint(QPainter *painter)
{
    // The preview is written in the edited language, whose texts the form then holds.
    if (TlvxDataForm *form = formData())
        form->languageData(getCurrentLangCode());
    paintWebKitRenderer(painter);
}

QStringList TlvxModuleFormV3::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorForm_generalV3"),
            QStringLiteral("InspectorForm_text_designV3"),
            QStringLiteral("InspectorButton_general"), QStringLiteral("InspectorBackground"),
            QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleFormV3::inspectorTitle() const
{
    return tr("Form properties");
}

int TlvxModuleFormV3::borderWidth(const WysiwygDataGeneric *data) const
{
    const auto *form = dynamic_cast<const TlvxDataForm *>(data);
    return form ? form->background().borderSize() : 0;
}
