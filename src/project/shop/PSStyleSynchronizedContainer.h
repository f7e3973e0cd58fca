#pragma once

#include "project/ImageResourceReferenceV2.h"
#include "project/SynchronizedContainer.h"
#include "project/shop/PSExposablePropertyGroupList.h"

#include <QByteArray>
#include <QColor>
#include <QList>
#include <QString>

#include <functional>

class GlobalHTMLGenerationContext;
class WebProject;

// "vq-ps-style-customization.js": the shop blocks' style values as the arrays the shop's
// scripts read (customCart, customAccount, customCurrency, customProducts) and the overlay
// colour of the site's pop-ups (customFancyBox). The published file holds only what differs
// from the defaults; the editor asks for every value with the pictures embedded.
class PSStyleSynchronizedContainer : public SynchronizedContainer
{
public:
    static inline const QString styleFileName = QStringLiteral("vq-ps-style-customization.js");
    // The site's pop-up overlay colour comes from the site-wide look, which the themes give.
    using OverlayColorSource = std::function<QColor(const WebProject *project)>;

    PSStyleSynchronizedContainer();

    static void setOverlayColorSource(OverlayColorSource source);
    // The overlay colour of the project; half-transparent black without a source.
    static QColor overlayColor(const WebProject *project);

    int currentVersion() const override { return 2; }
    // Replaces the file whole; false, with a warning, when it cannot be written.
    bool buildFile(GlobalHTMLGenerationContext *ctx, const QString &path) override;

    // The array name of a style kind; null for another number.
    static QString blockVariableName(int styleKind);
    // The text made safe inside a single- or double-quoted script string.
    static QString escapeQuotes(const QString &text);
    // The defaults of a style kind, with that kind's limits, as the project holds them.
    static PSExposablePropertyGroupList defaultGroups(int styleKind);
    // The lines of one block; a null string when it has no entry.
    static QString blockScript(const PSExposablePropertyGroupList &groups, int styleKind, bool all);
    static QByteArray fileContent(const WebProject *project, bool all);
    static QString styleScript(const WebProject *project, bool all);
    // The style pictures to publish, at their block's size.
    static QList<ImageResourceReferenceV2> imageReferences(const GlobalHTMLGenerationContext *ctx);
};
