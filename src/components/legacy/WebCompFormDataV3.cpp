#include "components/legacy/WebCompFormDataV3.h"

#include "components/forms/TlvxDataForm.h"

void WebCompFormDataV3::mapFormItems(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("form_items"), m_formItems);
}

XmlMapping *WebCompFormDataV3::migrateComponent(double formatVersion)
{
    auto *form = convertInto<TlvxDataForm>(formatVersion, QStringLiteral("TlvxLanguageDataForm"));
    if (form)
        form->formItems() = m_formItems.items;
    return form;
}
