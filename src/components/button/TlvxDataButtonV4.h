#pragma once

#include "components/button/TlvxDataButton.h"

// The fourth-generation button: the same data and output as the older one, except that a link
// to an anchor of the page being written keeps the resting and hover looks there.
class TlvxDataButtonV4 : public TlvxDataButton
{
public:
    QString className() const override { return QStringLiteral("TlvxDataButtonV4"); }

    // generateButtonHtml with the active look only for a link without an anchor.
    static QString generateButtonHtml(HTMLElementTemplateContext *ctx,
                                      const ButtonGraphicProperties &gp, const QSize &size,
                                      const QString &label, const QString &tooltip,
                                      const QString &extraStyle, const QString &cssClass);

protected:
    ButtonGraphicProperties::ActiveRule activeRule() const override;
};
