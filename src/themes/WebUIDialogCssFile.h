#pragma once

#include "project/SynchronizedContainer.h"

#include <QString>

class WebProject;
class WebUIColorSet;

// The style sheet "vq_global_style.css" of the generated site: the dialog box of its pages and
// the theme colour classes, in the colours of the site's web interface colour set.
class WebUIDialogCssFile : public SynchronizedContainer
{
public:
    static inline const QString publishedName = QStringLiteral("vq_global_style.css");

    WebUIDialogCssFile() { setFileName(publishedName); }

    int currentVersion() const override { return 3; }
    bool buildFile(GlobalHTMLGenerationContext *ctx, const QString &path) override;

    // Writes the style sheet of the project's colours at path; false when it was not written
    // whole.
    static bool writeStyleSheet(const WebProject *project, GlobalHTMLGenerationContext *ctx,
                                const QString &path);
    static QString styleSheetText(const WebUIColorSet &colors);
};
