#pragma once

#include <QString>

#include <functional>

class TlvxDataGeneric;

// Template frames lie in the media area, above the site model, which must still follow them to
// the template they show (the search index finds there the components a page shows through a
// frame): the media area fills this hook once at start-up. Unset, no component shows a template.
struct TemplateFrameHooks
{
    // The file name of the template the component shows in its place; empty when it is no
    // template frame or names no page file.
    std::function<QString(const TlvxDataGeneric &component)> framedTemplate;

    static TemplateFrameHooks &instance();
};
