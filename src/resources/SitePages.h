#pragma once

#include <QString>

class WebProject;

namespace SitePages {

// The first page or template file of the site that does not load, or empty when all do. A use
// held by such a page cannot be seen, so nothing may be deleted while one exists.
QString firstUnreadablePage(WebProject *project);

} // namespace SitePages
