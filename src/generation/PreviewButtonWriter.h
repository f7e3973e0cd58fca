#pragma once

#include <QColor>
#include <QSize>
#include <QString>

#include <functional>

// A sample button in the site's look, for the previews of areas that cannot reach the button
// component (the web interface colours): a plain button of one size with its colours.
struct PreviewButton
{
    QSize size;
    QString label;
    QString tooltip;
    // CSS declarations added to the button's own (its position in the preview).
    QString extraStyle;
    QColor background;
    QColor border;
    QColor text;
};

// The button component installs its writer at start-up; without one a preview shows no button.
namespace PreviewButtonWriter {

void setWriter(std::function<QString(const PreviewButton &)> writer);
QString html(const PreviewButton &button);

} // namespace PreviewButtonWriter
