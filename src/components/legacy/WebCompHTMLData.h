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
    // The current HTML code component that takes an oldest player's place: the player's base
    // fields and page, and its markup as active code. Null when that conversion gives none.
    static XmlMapping *convertOldestPlayer(const WebCompData &player, const QString &playerHtml);

    HtmlCodeItem &htmlData() { return m_htmlData; }

protected:
    void xmlSerializeFields(XmlMappingContext *ctx) override;

private:
    HtmlCodeItem m_htmlData;
};
