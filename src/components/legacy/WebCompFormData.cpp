/*
 * Maps an older contact form to XML and converts it into a current one. The settings common to the
 * form classes are carried over by convertInto, while the field records go through the virtual
 * mapFormItems and are assigned by migrateComponent, because their type differs between this class
 * and WebCompFormDataV3.
 */
#include "components/legacy/WebCompFormData.h"

#include "components/forms/TlvxDataContactForm.h"
#include "project/ResourceReferenceOperation.h"

WebCompFormData::WebCompFormData()
{
    m_formButtonProps.setEnabledOver(true);
}

void WebCompFormData::xmlSerializeFields(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("nb_form_fields"), m_nbFormFields);
    // A virtual call in the middle of the sequence lets a derived form map its own record type
    // under the same key and at the same place among the others.
    mapFormItems(ctx);
    xmlMap(ctx, QStringLiteral("file_form_post"), m_fileFormPost);
    xmlMap(ctx, QStringLiteral("field_text_style"), m_fieldTextStyle);
    xmlMap(ctx, QStringLiteral("field_edit_text_style"), m_fieldEditTextStyle);
    xmlMap(ctx, QStringLiteral("field_bg_color"), m_fieldBgColor);
    xmlMap(ctx, QStringLiteral("field_border_color"), m_fieldBorderColor);
    xmlMap(ctx, QStringLiteral("form_email_title"), m_formEmailTitle);
    xmlMap(ctx, QStringLiteral("form_email"), m_formEmail);
    xmlMap(ctx, QStringLiteral("form_button_props"), m_formButtonProps);
    xmlMap(ctx, QStringLiteral("has_reset_field"), m_hasResetField);
}

void WebCompFormData::applyResourceOperation(ResourceReferenceOperation *op)
{
    WebCompData::applyResourceOperation(op);
    op->processReference(&m_fileFormPost, op->currentPageName());
}

void WebCompFormData::mapFormItems(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("form_items"), m_formItems);
}

XmlMapping *WebCompFormData::migrateComponent(double formatVersion)
{
    // The form post file and the edit text style are stored with the older form, but convertInto
    // does not carry them over.
    auto *form = convertInto<TlvxDataContactForm>(formatVersion,
                                                  QStringLiteral("TlvxLanguageDataContactForm"));
    if (!form)
        return nullptr;
    form->formItems() = m_formItems.items;
    // Its script was named after the id the form was made with, before the conversion gave it
    // the older form's.
    form->updateFileName();
    return form;
}
