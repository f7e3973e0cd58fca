#pragma once

#include <QList>
#include <QString>

// One place of the site where a resource is used: a component of a page (location 0), the
// page's general properties (1), its template (2) or its footer (3). An empty page stands for
// the site's own data.
struct ResourceUsage
{
    enum Location { InComponent = 0, InPageProperties = 1, AsTemplate = 2, AsFooter = 3 };

    QString page;
    int location = InPageProperties;
    QString componentClass;
    int width = -1;
    int height = -1;
};

using ResourceUsageList = QList<ResourceUsage>;
