/*
 * Sets up a bare sheet with a starting size, a width cap and an 11-pixel font.
 */
#include "components/text/editor/InspectorRichText.h"

InspectorRichText::InspectorRichText(QWidget *parent)
    : WysiwygInspectorSheet(parent)
{
    setObjectName(QStringLiteral("inspect_richtextClass"));
    resize(200, 379);
    setMaximumWidth(250);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    setWindowTitle(tr("inspect_richtextClass"));
}
