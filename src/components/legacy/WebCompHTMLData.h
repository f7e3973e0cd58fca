#pragma once

#include "components/shared/HtmlCodeItem.h"
#include "project/WebCompData.h"

// The HTML code component of the older page format. Reading a page turns it into a current one.
class WebCompHTMLData : public WebCompData
{
public:
    QString className() const override { return QStringLiteral("WebCompHTMLData"); }
    QString conversionClassName() const override { return QStringLiteral("TlvxDataHtml"); }
    XmlMapping *migrateComponent(double formatVersion) override;

    HtmlCodeItem &htmlData() { return m_htmlData; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    HtmlCodeItem m_htmlData;
};
