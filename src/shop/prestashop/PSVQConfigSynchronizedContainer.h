#pragma once

#include "project/SynchronizedContainer.h"

#include <QByteArray>
#include <QString>

// The site file "_.config.php", published into the store's "vq" folder as ".config.php": it
// gives the store the absolute address of the site page chosen as the shop's link, so that the
// store's pages can lead back to the site.
class PSVQConfigSynchronizedContainer : public SynchronizedContainer
{
public:
    static inline const QString publishedName = QStringLiteral("_.config.php");

    PSVQConfigSynchronizedContainer();

    int currentVersion() const override { return 1; }
    // Replaces the file at path whole; false, with a warning, when it could not be written.
    bool buildFile(GlobalHTMLGenerationContext *context, const QString &path) override;

    QByteArray buildContent(GlobalHTMLGenerationContext *context) const;
};
