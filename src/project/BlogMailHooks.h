#pragma once

#include <functional>
#include <optional>

class WebProject;

// Whether the site's blog shows the writers' e-mail addresses is a setting of the site's look,
// kept in the themes area above the editor sheet that offers it: the themes area fills these
// hooks once at start-up. Unset, the flag is unknown and cannot be changed.
struct BlogMailHooks
{
    // The site's flag; empty when the site has no look settings.
    std::function<std::optional<bool>(const WebProject &project)> hasMail;
    // Stores the flag for the whole site, so that the site's settings script is published
    // again, and saves the site; false when nothing was stored.
    std::function<bool(WebProject &project, bool on)> setHasMail;

    static BlogMailHooks &instance();
};
