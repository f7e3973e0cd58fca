#include "components/forms/editor/TlvxModuleForm.h"

#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "components/forms/editor/FormSampleContent.h"
#include "editor/WysiwygComponent.h"
#include "project/BackgroundProperties.h"
#include "project/ProjectFileResources.h"
#include "project/WebProject.h"

namespace {

const int sampleFieldCount = 6;

TlvxColor hexColor(const char *name)
{
    return TlvxColor(QColor(QLatin1String(name)));
}

void setStateColors(ButtonStateProperties &state, const char *background, const char *border,
                    const QColor &innerBorder)
{
    state.setPersonalizedBg(true);
    state.setPersonalizedText(true);
    state.background().color().setColor(QColor(QLatin1String(background)));
    state.borderColor().setColor(QColor(QLatin1String(border)));
    state.innerBorderColor().setColor(innerBorder);
    state.bg3dColor().setColor(Qt::transparent);
    state.fontColor().setColor(QColor(QStringLiteral("#5c5c5c")));
}

} // namespace

TlvxDataContactForm *TlvxModuleForm::formData() const
{
    return dynamic_cast<TlvxDataContactForm *>(getData());
}

TlvxDataContactForm *TlvxModuleForm::boundForm(WysiwygDataGeneric *data,
                                               WysiwygModuleGeneric *module)
{
    return qobject_cast<TlvxModuleForm *>(module) ? dynamic_cast<TlvxDataContactForm *>(data)
                                                  : nullptr;
}

void TlvxModuleForm::refreshContent(bool isNew)
{
    if (isNew) {
        if (TlvxDataContactForm *form = formData())
            writeSampleContent(form);
    }
    if (WysiwygComponent *item = component())
        item->setMinimumSize(minimumFormSize);
    initializingWebKitRenderer();
}

void TlvxModuleForm::writeSampleContent(TlvxDataContactForm *form)
{
    form->setSize(newFormSize);

    BackgroundProperties &background = form->background();
    background.setCornerSize(0);
    background.setBorderSize(0);
    background.borderColor().setColor(Qt::transparent);
    GradientValue &gradient = background.gradient();
    gradient.setHasGradient(false);
    gradient.setPoints(QPointF(0, 0), QPointF(0, 0));
    gradient.col1().setColor(QColor(255, 255, 255, 178));
    gradient.col2().setColor(Qt::transparent);

    form->fieldBgColor() = hexColor("#f9f9f9");
    form->fieldBorderColor() = hexColor("#cccccc");
    TextStyle &labels = form->fieldTextStyle();
    labels.setFamily(QStringLiteral("Arial"));
    labels.setSize(12);
    labels.setColor(hexColor("#666666"));

    ButtonGraphicProperties &buttons = form->buttonProperties();
    TextStyle &buttonText = buttons.textStyle();
    buttonText.setFamily(QStringLiteral("Arial"));
    buttonText.setSize(12);
    buttonText.setColor(hexColor("#5c5c5c"));
    buttons.setButtonStyle(0);
    buttons.shadow().setEnabled(false);
    setStateColors(buttons.stateNormal(), "#f9f9f9", "#c7c7c7", Qt::transparent);
    buttons.stateNormal().setChainColors(false);
    setStateColors(buttons.stateOver(), "#e0e0e0", "#959595", QColor(QStringLiteral("#ffffff")));
    buttons.stateOver().setChainColors(true);

    if (TlvxLanguageDataContactForm *texts = form->languageData(getCurrentLangCode()))
        FormSampleContent::fillTexts(texts, sampleFieldCount, "TlvxModuleForm",
                                     getCurrentLangCodeOrDefault());
    form->setFormEmailTitle(
        FormSampleContent::mailTitle("TlvxModuleForm", getCurrentLangCodeOrDefault()));

    form->setNbFormFields(sampleFieldCount);
    for (int type : FormSampleContent::fieldTypes()) {
        FormFieldItem field;
        field.setType(type);
        if (type == FormFieldItem::TextArea) {
            field.setMaxChar(1000);
            field.setHeight(100);
        }
        form->formItems().append(field);
    }
    form->updateDefinitionFile();
}

void TlvxModuleForm::onPropertyChanged(const QString &previous)
{
    TlvxModuleGeneric::onPropertyChanged(previous);
    if (WysiwygComponent *item = component())
        item->setMinimumSize(minimumFormSize);
    TlvxDataContactForm *form = formData();
    if (!form || previous.isEmpty())
        return;
    // A text that is no dump of a form (a property name) leaves the default form to compare
    // with, which renews the script once more at worst.
    TlvxDataContactForm before;
    before.fromXmlString(previous, QStringLiteral("dump"));
    const bool mailChanged = form->formEmail() != before.formEmail()
                             || form->formEmailTitle() != before.formEmailTitle()
                             || form->replyToUserEmail() != before.replyToUserEmail();
    if (!mailChanged && form->hasSameFields(&before, comparedLanguages(form, &before)))
        return;
    form->updateDefinitionFile();
    // The working copy of the inspector takes the new record too: its next edit would else
    // bring the old one back, and the changed script would not be published again.
    if (auto *copy = dynamic_cast<TlvxDataContactForm *>(getDataSnapshot()))
        copy->postScript() = form->postScript();
}

bool TlvxModuleForm::onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                             WysiwygDataGeneric *after)
{
    const bool changed = TlvxModuleGeneric::onInspectorValueChanged(widget, before, after);
    const auto *previous = dynamic_cast<const TlvxDataContactForm *>(before);
    auto *form = dynamic_cast<TlvxDataContactForm *>(after);
    if (!previous || !form || form->hasSameFields(previous, comparedLanguages(form, previous)))
        return changed;
    const int needed = form->contentHeight();
    const QSize size = form->geometry().size();
    if (needed <= size.height())
        return changed;
    form->geometry().setSize(QSize(size.width(), needed));
    return true;
}

QStringList TlvxModuleForm::comparedLanguages(const TlvxDataContactForm *form,
                                              const TlvxDataContactForm *previous) const
{
    QStringList languages = getLanguageList();
    languages += form->getLanguages();
    languages += previous->getLanguages();
    languages.removeDuplicates();
    return languages;
}

void TlvxModuleForm::paint(QPainter *painter)
{
    // The preview is written in the edited language, whose texts the form then holds.
    if (TlvxDataContactForm *form = formData())
        form->languageData(getCurrentLangCode());
    paintWebKitRenderer(painter);
}

QStringList TlvxModuleForm::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorForm_general"), QStringLiteral("InspectorForm_text_design"),
            QStringLiteral("InspectorButton_general"), QStringLiteral("InspectorBackground"),
            QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleForm::inspectorTitle() const
{
    return tr("Contact Form properties");
}

int TlvxModuleForm::borderWidth(const WysiwygDataGeneric *data) const
{
    const auto *form = dynamic_cast<const TlvxDataContactForm *>(data);
    return form ? form->background().borderSize() : 0;
}

QString TlvxModuleForm::previewHeadHtml() const
{
    const WebProject *project = WebProject::currentProject();
    const ProjectFileResources *files = project ? project->staticFiles() : nullptr;
    return files ? files->includeTag(QStringLiteral("velloria.css"), true) : QString();
}
