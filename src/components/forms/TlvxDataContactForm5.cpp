/*
 * Builds the markup of a designer-made form and keeps the script and style sheet that go with it
 * in step with the form's identity. Both file names derive from the owner page and the id, so a
 * change of either calls for new names before the records are used. Rendering looks up a template
 * for each item by its type, fills in the item's vars and wraps the result in one form element.
 * Page output publishes the two files first and adds the markup afterwards.
 */
#include "components/forms/TlvxDataContactForm5.h"

#include "components/forms/Form5Declaration.h"
#include "components/forms/FormFileNames.h"
#include "components/forms/TlvxLanguageDataContactForm5.h"
#include "core/util/HtmlUtil.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/PageHTMLGenerationContext.h"

namespace {

const QString form5LanguageClass = QStringLiteral("TlvxLanguageDataContactForm5");

// The field's template with each var's value, as HTML text, in place of its placeholders; the
// first var of a name fills them all.
QString fieldHtml(const QString &fieldTemplate, const Form5Item &item)
{
    // Works on a copy, so the shared template stays intact for the next item of the same type. A
    // placeholder that no var names stays in the result as it is.
    QString html = fieldTemplate;
    for (const Form5ItemVar &var : item.vars())
        html.replace(QStringLiteral("<?vars[") + var.name() + QStringLiteral("]?>"),
                     HtmlUtil::toHtmlEntities(var.value()));
    return html;
}

} // namespace

TlvxDataContactForm5::TlvxDataContactForm5()
{
    setSize(QSize(390, 300));
}

void TlvxDataContactForm5::copyFrom(const XmlMapping &other)
{
    // Between two forms of this type the whole object is assigned, file records included, so a
    // copy that must live beside its source needs renewIdentity() afterwards. Other sources go
    // through the generic mapping copy.
    if (const auto *form = dynamic_cast<const TlvxDataContactForm5 *>(&other)) {
        if (form != this)
            *this = *form;
        return;
    }
    XmlMapping::copyFrom(other);
}

void TlvxDataContactForm5::copy(const WysiwygDataGeneric &other)
{
    if (dynamic_cast<const TlvxDataContactForm5 *>(&other))
        copyFrom(other);
    else
        TlvxDataGeneric::copy(other);
}

void TlvxDataContactForm5::renewIdentity()
{
    // The base call comes first because the file names contain the id; renaming before it would
    // keep the old one.
    TlvxDataGeneric::renewIdentity();
    updateDefinitionFiles();
}

void TlvxDataContactForm5::xmlSerializeData(XmlMappingContext *ctx)
{
    TlvxDataGeneric::xmlSerializeData(ctx);
    xmlMap(ctx, QStringLiteral("items"), m_items);
    xmlMap(ctx, QStringLiteral("php_file_form_post"), m_phpFileFormPost);
    xmlMap(ctx, QStringLiteral("css_file_form"), m_cssFileForm);
}

void TlvxDataContactForm5::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    // Names are refreshed before the records see the operation, so that it works with the names
    // for the current page and id.
    updateFileNames();
    m_phpFileFormPost.applyResourceOperation(op);
    m_cssFileForm.applyResourceOperation(op);
}

TlvxLanguageDataContactForm5 *TlvxDataContactForm5::languageData(const QString &code)
{
    // The cast gives null when the stored item is of another class, so callers should check the
    // result.
    return dynamic_cast<TlvxLanguageDataContactForm5 *>(
        getLanguageData(code, true, form5LanguageClass));
}

QVariant TlvxDataContactForm5::getFormDeJsDeclaration()
{
    return Form5Declaration::value();
}

QString TlvxDataContactForm5::phpFileName() const
{
    // For page "index" and id "12.3" this gives "vq_form5_post_index_12_3.php".
    return FormFileNames::fileName(QStringLiteral("vq_form5_post_"), getOwnerPageName(), unid(),
                                   QStringLiteral(".php"));
}

QString TlvxDataContactForm5::cssFileName() const
{
    return FormFileNames::fileName(QStringLiteral("vq_form5_"), getOwnerPageName(), unid(),
                                   QStringLiteral(".css"));
}

void TlvxDataContactForm5::updateFileNames()
{
    FormFileNames::rename(m_phpFileFormPost, phpFileName());
    FormFileNames::rename(m_cssFileForm, cssFileName());
}

void TlvxDataContactForm5::updateDefinitionFiles()
{
    updateFileNames();
    m_phpFileFormPost.updateReference();
    m_cssFileForm.updateReference();
}

QString TlvxDataContactForm5::componentHtml(HTMLElementTemplateContext *ctx)
{
    if (!ctx)
        return QString();
    const QHash<QString, QString> templates
        = Form5Declaration::htmlTemplates(getFormDeJsDeclaration());
    // The editor uses one fixed class for all forms, while a page gets a class with the form's id.
    // The class attribute also carries the script's name inside "param[url(...)]", taken from the
    // stored record.
    const QString formClass = (ctx->isEditorRendering() ? QStringLiteral("vq_form5-default")
                                                        : QStringLiteral("vq_form5-") + unid())
                              + QStringLiteral(" param[url(")
                              + m_phpFileFormPost.definitionFileName() + QStringLiteral(")] ");
    QString html
        = QStringLiteral("<div class=\"vq-comp\" style=\"") + positionSizeStyle(ctx, geometry().z())
          + QStringLiteral("\"><form enctype=\"multipart/form-data\" class=\"") + formClass
          + QStringLiteral("\" style=\"background-color:#FFFFFF;font-size:14px;"
                           "font-family:Arial;color:#666666;width:")
          + QString::number(geometry().size().width()) + QStringLiteral("px\" id='vq-form5-")
          + unid() + QStringLiteral("' method=\"post\">");
    // Pages of a master write its form on several threads: reading must not make the list
    // its own.
    for (const Form5Item &item : std::as_const(m_items.items))
        html += QStringLiteral("<div style=\"\">") + fieldHtml(templates.value(item.type()), item)
                + QStringLiteral("</div>");
    html += QStringLiteral("<div style='text-align:center;width:100%;' "
                           "class=\"vq-form5-button-submit  \" >"
                           "<a href=\"javascript:void(0)\">Envoyer</a></div></form></div>");
    return html;
}

void TlvxDataContactForm5::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (!ctx)
        return;
    TlvxDataGeneric::writeIntoPage(ctx, z);
    // Publishing precedes the output check, so both files are handled even when the page collects
    // no markup.
    m_phpFileFormPost.publish(ctx, this);
    m_cssFileForm.publish(ctx, this);
    if (!ctx->isOutputEnabled())
        return;
    ctx->addCssFile(cssFileName());
    appendComponentHtml(ctx, z);
}
