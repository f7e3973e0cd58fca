#include "components/legacy/WebCompFormDataV3.h"

#include "components/forms/TlvxDataForm.h"

void WebCompFormDataV3::mapFormItems(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("form_items"), m_formItems);
}

XmlMapping *WebCompFormDataV3::migrateComponent(double formatVersion)
{
    auto *form = convertInto<TlvxDataForm>(formatVersion, QStringLiteral("TlvxLanguageDataForm"));
    if (!form)
        return nullptr;
    form->formItems() = m_formItems.items;
    // Its script was named after the id the form was made with, before the conversion gave it
    // the older form's.
    form->refreshPhpFileName();
    return form;
}
