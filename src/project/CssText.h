#pragma once

#include <QRect>
#include <QString>

// Short CSS texts of generated pages.
namespace CssText {

// "left:..px;top:..px;width:..px;height:..px;" of a rectangle whose right and bottom are inclusive.
QString geometry(const QRect &rect);
// The three opacity syntaxes that generated pages carry; the null text for 100 and above.
QString opacity(int percent);

} // namespace CssText
