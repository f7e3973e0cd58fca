#pragma once

#include "project/CustomConnexionSettings.h"

#include <QString>

// Helpers of the web space tests, which all read the catalogue of the fixture "web_spaces".
namespace WebSpaceTestFiles {

// Makes the fixture folder current, so that the first catalogue lookup reads its
// "datas/products/host_config.xml"; false when it cannot.
bool enterCatalogueFolder();
// Connection settings of a host with an FTP login and password.
CustomConnexionSettings connexion(const QString &hostCode, const QString &login = QString(),
                                  const QString &password = QString());

} // namespace WebSpaceTestFiles
