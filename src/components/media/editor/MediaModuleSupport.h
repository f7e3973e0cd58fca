#pragma once

#include <QRect>

class WysiwygComponent;

// What the modules of the embedded-content components share.
namespace MediaModuleSupport {

// The program setting that turns every preview of web content off.
bool isHtmlPreviewDisabled();
// Resizing with the grips stops at 10 by 10 pixels.
void setMinimumSize(WysiwygComponent *item);
// The item's own rectangle, right and bottom inclusive; empty without an item.
QRect itemRect(const WysiwygComponent *item);

} // namespace MediaModuleSupport
