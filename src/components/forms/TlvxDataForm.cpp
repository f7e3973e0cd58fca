/*
 * Holds the data of a mail form and carries it through copying, XML mapping, resource passes and
 * page generation. The script's name is built from the page name and the form's id, so the
 * constructor and renewIdentity set the name and renew the reference, while a resource pass
 * refreshes the name alone. The field count and the record list are stored separately and may
 * differ, which is why shownFieldCount takes the smaller one before records are indexed.
 */
#include "components/forms/TlvxDataForm.h"

#include "components/forms/FormFileNames.h"
#include "components/forms/FormV3Html.h"
#include "components/forms/TlvxLanguageDataForm.h"
#include "core/xml/XmlMappingContext.h"
#include "project/MemberwiseCopy.h"
#include "project/PageHTMLGenerationContext.h"

#include <algorithm>

namespace {

const QString formLanguageClass = QStringLiteral("TlvxLanguageDataForm");

} // namespace

TlvxDataForm::TlvxDataForm()
{
    m_fieldTextStyle.setAlignment(1);
    m_formButtonProps.setEnabledOver(true);
    setSize(QSize(390, 300));
    updatePhpFile();
}

void TlvxDataForm::copyFrom(const XmlMapping &other)
{
    if (!copyMemberwise(*this, other))
        XmlMapping::copyFrom(other);
}

void TlvxDataForm::copy(const WysiwygDataGeneric &other)
{
    if (!copyMemberwise(*this, other))
        TlvxDataGeneric::copy(other);
}

void TlvxDataForm::renewIdentity()
{
    // The base goes first because the script name contains unid(): named earlier, the record would
    // keep the old id.
    TlvxDataGeneric::renewIdentity();
    updatePhpFile();
}

void TlvxDataForm::xmlSerializeData(XmlMappingContext *ctx)
{
    // The same calls serve reading and writing, so a changed key would no longer find the values
    // of forms already stored.
    xmlMap(ctx, QStringLiteral("background"), background());
    xmlMap(ctx, QStringLiteral("nb_form_fields"), m_nbFormFields);
    xmlMap(ctx, QStringLiteral("form_items"), m_formItems);
    xmlMap(ctx, QStringLiteral("php_file_form_post"), m_phpFileFormPost);
    xmlMap(ctx, QStringLiteral("field_text_style"), m_fieldTextStyle);
    xmlMap(ctx, QStringLiteral("field_bg_color"), m_fieldBgColor);
    xmlMap(ctx, QStringLiteral("field_border_color"), m_fieldBorderColor);
    xmlMap(ctx, QStringLiteral("form_email_title"), m_formEmailTitle);
    xmlMapTrimmed(ctx, QStringLiteral("form_email"), m_formEmail);
    xmlMap(ctx, QStringLiteral("form_button_props"), m_formButtonProps);
    xmlMap(ctx, QStringLiteral("has_reset_field"), m_hasResetField);
}

void TlvxDataForm::applyResourceOperation(ResourceReferenceOperation *op)
{
    TlvxDataGeneric::applyResourceOperation(op);
    m_formButtonProps.collectResources(op);
    // The page name may have changed since the record was named, so the name is refreshed before
    // the record takes part in the operation.
    refreshPhpFileName();
    m_phpFileFormPost.applyResourceOperation(op);
}

void TlvxDataForm::writeIntoPage(PageHTMLGenerationContext *ctx, int z)
{
    if (!ctx)
        return;
    TlvxDataGeneric::writeIntoPage(ctx, z);
    // The script and the button pictures are handled even when the page collects no markup; only
    // the HTML depends on the output switch.
    m_phpFileFormPost.publish(ctx, this);
    m_formButtonProps.generateImages(ctx);
    if (ctx->isOutputEnabled())
        appendComponentHtml(ctx, z);
}

QString TlvxDataForm::componentHtml(HTMLElementTemplateContext *ctx)
{
    return FormV3Html(*this, ctx).html();
}

TlvxLanguageDataForm *TlvxDataForm::languageData(const QString &code)
{
    // A stored item of another class gives null here.
    return dynamic_cast<TlvxLanguageDataForm *>(getLanguageData(code, true, formLanguageClass));
}

const TlvxLanguageDataForm *TlvxDataForm::storedLanguageData(const QString &code) const
{
    for (const ComponentLanguageData *item : languageDataList().items()) {
        // The first match decides: if it is of another class, the search ends with null.
        if (item->matchesLanguage(code))
            return dynamic_cast<const TlvxLanguageDataForm *>(item);
    }
    return nullptr;
}

QString TlvxDataForm::phpFileName() const
{
    return FormFileNames::fileName(QStringLiteral("vq_form_post_"), getOwnerPageName(), unid(),
                                   QStringLiteral(".php"));
}

void TlvxDataForm::refreshPhpFileName()
{
    FormFileNames::rename(m_phpFileFormPost, phpFileName());
}

void TlvxDataForm::updatePhpFile()
{
    refreshPhpFileName();
    m_phpFileFormPost.updateReference();
}

bool TlvxDataForm::hasSameFields(const TlvxDataForm *other, const QStringList &languages) const
{
    if (!other || m_nbFormFields != other->m_nbFormFields)
        return false;
    for (const QString &code : languages) {
        // Looked up without creating, so a comparison adds no texts to either form; a language
        // missing on either side counts as a difference.
        const TlvxLanguageDataForm *mine = storedLanguageData(code);
        const TlvxLanguageDataForm *theirs = other->storedLanguageData(code);
        if (!mine || !theirs || mine->labels() != theirs->labels())
            return false;
    }
    // The smaller shown count keeps at() within both record lists.
    const int count = std::min(shownFieldCount(), other->shownFieldCount());
    for (int i = 0; i < count; ++i) {
        if (m_formItems.items.at(i) != other->m_formItems.items.at(i))
            return false;
    }
    return true;
}

int TlvxDataForm::shownFieldCount() const
{
    // A count of 5 with 3 records gives 3, and a negative count gives 0.
    return std::max(0, std::min<int>(m_nbFormFields, m_formItems.items.size()));
}
