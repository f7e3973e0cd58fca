#pragma once

#include "project/WebProject.h"

#include <QFile>
#include <QString>

// Marks a copied fixture site as last saved by this version of the program: loading it then
// changes nothing, so that a second generation by the driver is incremental (the driver brings
// an older site to this version for each pass without writing it back).
inline bool markSavedByThisVersion(const QString &site)
{
    QFile file(site + QStringLiteral("/web_project.xml"));
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray xml = file.readAll();
    if (!xml.contains("</web_project>"))
        return false;
    xml.replace("</web_project>", "  <version_application_used val=\""
                                      + WebProject::applicationVersionText().toUtf8()
                                      + "\"/>\n</web_project>");
    file.resize(0);
    file.seek(0);
    return file.write(xml) == xml.size();
}
