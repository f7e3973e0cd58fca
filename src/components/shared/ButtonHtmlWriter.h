#pragma once

#include "components/shared/ButtonGraphicProperties.h"

#include <QColor>
#include <QSize>
#include <QString>

class HTMLElementTemplateContext;

// Writes the markup of one graphic button: an outer div carrying the link and the hover look as
// class parameters, the inner border and gloss layers, and the button face with its resting look,
// pictogram and label. The same markup serves generated pages and the editor's rendering, which
// differ in a few declarations. Reads the look and the context only.
class ButtonHtmlWriter
{
public:
    ButtonHtmlWriter(HTMLElementTemplateContext *ctx, const ButtonGraphicProperties &gp,
                     const QSize &size, ButtonGraphicProperties::ActiveRule rule);

    // Empty without a context.
    QString html(const QString &label, const QString &tooltip, const QString &extraStyle,
                 const QString &cssClass) const;

private:
    // What one state slot (resting or under the mouse) shows, the active look applied.
    struct Look
    {
        ColorImageFill fill;
        QColor border;
        QColor innerBorder;
        QColor color3d;
        ImageResourceReference picto;
        int pictoPercent = 0;
        bool hasPicto = false;
        TextStyle textStyle;
        QColor gradientEnd;
    };

    Look look(bool over) const;
    // The pictogram's size inside its square (a percentage of the smaller side), from the
    // picture file's header; invalid when the file cannot be read.
    QSize pictureSize(const ImageResourceReference &picture, int percent) const;
    // The helpers append to the button's markup, which is written in one piece.
    void appendHoverParameters(QString &out, bool *hoverPicture) const;
    void appendInnerBorderLayer(QString &out) const;
    void appendGlossLayer(QString &out) const;
    void appendFaceStyle(QString &out, const QString &faceUrl) const;
    void appendFaceParameters(QString &out) const;
    // textCss: the normal look's text style as CSS.
    void appendLabel(QString &out, const QString &text, bool inTable, const QString &textCss) const;

    HTMLElementTemplateContext *m_ctx;
    const ButtonGraphicProperties &m_gp;
    int m_width;
    int m_height;
    int m_textMargin;
    int m_radius;
    bool m_active;
    Look m_normal;
    Look m_over;
};
