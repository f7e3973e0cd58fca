/*
 * Moves the test process into the catalogue fixture and builds connection settings.
 */
#include "WebSpaceTestFiles.h"

#include "TestEnvironment.h"

#include <QDir>

namespace WebSpaceTestFiles {

bool enterCatalogueFolder()
{
    // The current folder belongs to the whole process, so relative paths used later start here
    // too.
    return QDir::setCurrent(TestEnvironment::fixture(QStringLiteral("web_spaces")));
}

CustomConnexionSettings connexion(const QString &hostCode, const QString &login,
                                  const QString &password)
{
    CustomConnexionSettings settings;
    settings.setHostCode(hostCode);
    settings.ftpSettings().login = login;
    settings.ftpSettings().password.setValue(password);
    return settings;
}

} // namespace WebSpaceTestFiles
