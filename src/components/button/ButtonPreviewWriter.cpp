/*
 * Builds a sample button from a caller's colours by filling a fresh ButtonGraphicProperties and
 * passing it to the static writer of TlvxDataButton, so a sample takes the same path to HTML as
 * other calls of that writer. Samples are drawn through PreviewButtonWriter once
 * installButtonPreviewWriter has handed it this function.
 */
#include "components/button/ButtonPreviewWriter.h"

#include "components/button/TlvxDataButton.h"
#include "components/shared/ButtonGraphicProperties.h"
#include "generation/PreviewButtonWriter.h"
#include "project/HTMLElementTemplateContext.h"

QString previewButtonHtml(const PreviewButton &button)
{
    ButtonGraphicProperties props;
    props.textStyle().setBold(true);
    props.textStyle().setSize(10);
    ButtonStateProperties &normal = props.stateNormal();
    normal.background().color() = TlvxColor(button.background);
    normal.borderColor() = TlvxColor(button.border);
    // Alpha 0 makes the inner border fully transparent.
    normal.innerBorderColor() = TlvxColor(QColor(0, 0, 0, 0));
    normal.fontColor() = TlvxColor(button.text);
    // Rendered for a preview: no page, as inside the editor.
    HTMLElementTemplateContext context;
    return TlvxDataButton::generateButtonHtml(&context, props, button.size, button.label,
                                              button.tooltip, button.extraStyle, QString());
}

void installButtonPreviewWriter()
{
    PreviewButtonWriter::setWriter(&previewButtonHtml);
}
