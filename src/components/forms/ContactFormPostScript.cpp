/*
 * Collects a contact form's shown fields, labels, recipient and title, and has FormMailScript
 * build from them the PHP that is written to the file. One language is chosen first, for the
 * labels as well as for the script's messages.
 */
#include "components/forms/ContactFormPostScript.h"

#include "components/forms/FormMailScript.h"
#include "components/forms/TlvxDataContactForm.h"
#include "components/forms/TlvxLanguageDataContactForm.h"
#include "project/PageHTMLGenerationContext.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QIODevice>
#include <QTextStream>

namespace {

// The labels are those of the site's first language when the form's page shows several
// languages: one script serves them all. The page is taken from the cache only, since the
// generation's thread must not read pages.
QString labelsLanguage(PageHTMLGenerationContext *ctx, const TlvxDataContactForm *form)
{
    WebProject *project = ctx->project();
    if (!project || !project->multilanguageSettings().isMultilanguage())
        return ctx->language();
    // A page missing from the cache counts as one without several languages, so the context's
    // language is used.
    const WebPageData *page = project->pageCache().value(form->getOwnerPageName());
    if (page && page->multilanguageSupport().isEnabled())
        return project->multilanguageSettings().firstLanguage();
    return ctx->language();
}

} // namespace

ContactFormPostScript::ContactFormPostScript()
{
    setDefinitionFileName(QStringLiteral("tlvx_form_post.php"));
    setVersion(10);
}

void ContactFormPostScript::writeContent(PageHTMLGenerationContext *ctx, QIODevice *file,
                                         TlvxDataGeneric *owner)
{
    const auto *form = dynamic_cast<const TlvxDataContactForm *>(owner);
    if (!ctx || !file || !form)
        return;
    const QString language = labelsLanguage(ctx, form);
    const TlvxLanguageDataContactForm *texts = form->storedLanguageData(language);
    // Without texts in the chosen language the labels come from the context's language, while the
    // script's messages still follow the chosen one.
    if (!texts)
        texts = form->storedLanguageData(ctx->language());
    const QStringList labels = texts ? texts->labels() : QStringList();

    QList<FormMailScript::Field> fields;
    for (int i = 0; i < form->shownFieldCount(); ++i) {
        const FormFieldItem &field = form->formItems().at(i);
        // The position ties together the field, its posted name and its label; a label list that
        // is too short gives an empty label.
        fields.append({TlvxDataContactForm::fieldName(i, form->htmlElementId()),
                       FormMailScript::partOf(field.type(), true), labels.value(i), field.maxChar(),
                       field.isMandatory(),
                       field.type() == FormFieldItem::Email && form->replyToUserEmail()});
    }
    const QString script
        = FormMailScript::script(fields, form->formEmail(), form->formEmailTitle(), language);

    QTextStream out(file);
    out.setEncoding(QStringConverter::Utf8);
    // A byte order mark before the opening PHP tag would be sent as output, ahead of the header
    // call that the script starts with.
    out.setGenerateByteOrderMark(false);
    out << script;
    out.flush();
}
