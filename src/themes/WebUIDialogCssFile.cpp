/*
 * Builds the dialog and theme colour rules as one string and writes it to disk as UTF-8. Both ways
 * of writing the file end in the same text builder, which depends on nothing but the colour set it
 * is given. Theme colours are resolved while the text is built, so the written sheet does not
 * follow a later palette change.
 */
#include "themes/WebUIDialogCssFile.h"

#include "core/util/FileSystemUtil.h"
#include "core/util/HtmlUtil.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "themes/GlobalWebUISettingsFile.h"
#include "themes/WebUIColorSet.h"

bool WebUIDialogCssFile::buildFile(GlobalHTMLGenerationContext *ctx, const QString &path)
{
    // A null context is accepted and passed on as a null project.
    return writeStyleSheet(ctx ? ctx->project() : nullptr, ctx, path);
}

bool WebUIDialogCssFile::writeStyleSheet(const WebProject *project, GlobalHTMLGenerationContext *,
                                         const QString &path)
{
    const GlobalWebUISettingsFile *settings = GlobalWebUISettingsFile::of(project);
    // A newly made colour set already holds the defaults, so a sheet is written even when no
    // settings are found.
    const QString text = styleSheetText(settings ? settings->colorSet() : WebUIColorSet());
    return FileSystemUtil::writeFile(path, text.toUtf8());
}

QString WebUIDialogCssFile::styleSheetText(const WebUIColorSet &colors)
{
    const auto css = [&colors](WebUIColorSet::Role role) {
        return HtmlUtil::cssColor(colors.resolved(role));
    };
    QColor border(Qt::black);
    border.setAlphaF(0.6f);
    // The helpers' results are joined without separators, so this rule relies on each of them
    // ending its own declarations.
    QString text = QStringLiteral("#vq-dialog-main{background-color:")
                   + css(WebUIColorSet::Background) + QStringLiteral(";color:")
                   + css(WebUIColorSet::Text) + QLatin1Char(';')
                   + HtmlUtil::cssBoxShadow(true, 45, 2, 12, QColor(Qt::black))
                   + HtmlUtil::cssBorderRadius(4) + HtmlUtil::cssBorder(1, border)
                   + QStringLiteral("font-family:\"Helvetica\";}\n");
    // Each selector carries its opening brace; the loop adds the declaration and the closing
    // brace.
    const struct
    {
        const char *selector;
        WebUIColorSet::Role role;
    } classes[] = {
        {".vq-theme-color0{", WebUIColorSet::Background},
        {".vq-theme-color1{", WebUIColorSet::Color1},
        {".vq-theme-color2{", WebUIColorSet::Color2},
        {".vq-theme-color3{", WebUIColorSet::Color3},
        {".vq-theme-text-color{", WebUIColorSet::Text},
        {".vq-theme-text-color2{", WebUIColorSet::Text2},
    };
    for (const auto &colorClass : classes) {
        text += QLatin1String(colorClass.selector) + QStringLiteral("color:") + css(colorClass.role)
                + QStringLiteral(";}\n");
    }
    text += QStringLiteral("#vq-dialog-title-inner{font-size:20px;font-weight:bold;}\n"
                           "#vq-dialog-bt-close{position:absolute;z-index:100;width:40px;"
                           "height:22px;font-size:12px;font-weight:bold;text-align:center;")
            + HtmlUtil::cssBorderRadius(0, 0, 0, 3) + QStringLiteral("}\n");
    return text;
}
