#pragma once

#include "project/TlvxDataGeneric.h"

#include <QString>

class WebProject;

// A map of the provider's JavaScript API centred on one place with a marker. The page draws it
// from the stored coordinates; the editor's address lookup stores them.
class TlvxDataGoogleMap : public TlvxDataGeneric
{
public:
    TlvxDataGoogleMap();

    QString className() const override { return QStringLiteral("TlvxDataGoogleMap"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    // The drawing script and the empty element it fills; empty without a context.
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    // Publishes the background picture, then appends the markup when the page collects output.
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;

    // The address of the provider's script for the project's API key, after prefix.
    static QString apiScriptUrl(const QString &prefix, const WebProject *project);
    // The id of the element the map is drawn in.
    QString mapElementId() const { return QStringLiteral("vq-gmap-") + unid(); }

    QString adress = QStringLiteral("Eiffel Tower, 75007 Paris, France");
    double longitude = 2.29425;
    double latitude = 48.8583;
};
