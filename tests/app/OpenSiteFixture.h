#pragma once

#include <QString>

// Copies the site of the fixture "open_site" (a home page, two more pages and a template) into
// target, with this program's version as the version that saved it; false when it fails.
bool copyOpenSiteFixture(const QString &target);
