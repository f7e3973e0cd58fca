#include "project/WebSpaceHolder.h"

#include "project/ApplicationSettings.h"
#include "project/UserSettings.h"

WebSpaceHolder &WebSpaceHolder::instance()
{
    static WebSpaceHolder holder;
    return holder;
}

bool WebSpaceHolder::restore(const QString &userName)
{
    const UserSettings *user = ApplicationSettings::instance()->userSettings(userName, false);
    if (!user)
        return false;
    CustomConnexionSettings settings = user->customConnexionSettings();
    WebSpace webSpace;
    if (!webSpace.buildFromConnexionSettings(settings)) {
        settings.setHostCode(QStringLiteral("custom"));
        if (!webSpace.buildFromConnexionSettings(settings))
            return false;
    }
    m_webSpace = webSpace;
    return true;
}
