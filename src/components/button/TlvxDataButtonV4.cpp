/*
 * Gives the fourth-generation button its own rule for the active look. The static
 * generateButtonHtml names the rule itself, while activeRule() supplies it to the inherited
 * componentHtml and writeIntoPage, so a change must be made in both.
 */
#include "components/button/TlvxDataButtonV4.h"

#include "components/shared/ButtonHtmlWriter.h"

QString TlvxDataButtonV4::generateButtonHtml(HTMLElementTemplateContext *ctx,
                                             const ButtonGraphicProperties &gp, const QSize &size,
                                             const QString &label, const QString &tooltip,
                                             const QString &extraStyle, const QString &cssClass)
{
    return ButtonHtmlWriter(ctx, gp, size, ButtonGraphicProperties::ActiveOnLinkedPageWithoutAnchor)
        .html(label, tooltip, extraStyle, cssClass);
}

ButtonGraphicProperties::ActiveRule TlvxDataButtonV4::activeRule() const
{
    return ButtonGraphicProperties::ActiveOnLinkedPageWithoutAnchor;
}
