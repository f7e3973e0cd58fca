/*
 * Turns the arguments of a later start into the folder of a site to open. A message received by
 * m_instance goes through onMessage and siteFolderOfMessage, which tests the arguments in order
 * with siteFolderOf, and a folder found leaves as siteFolderRequested.
 */
#include "app/Application.h"

#include "project/WebProject.h"

#include <QFileInfo>

Application::Application(const QString &id, int &argc, char **argv)
    : QApplication(argc, argv)
    , m_instance(id)
{
    connect(&m_instance, &SingleInstance::messageReceived, this, &Application::onMessage);
}

SingleInstance::SendResult Application::sendMessage(const QStringList &arguments, int timeout)
{
    return m_instance.sendMessage(QStringList{launchMessage} + arguments, timeout);
}

bool Application::initialize()
{
    return m_instance.listen();
}

QString Application::siteFolderOf(const QString &argument)
{
    const QFileInfo info(argument);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a path that does not exist, so such an argument names no
    // site.
    if (canonical.isEmpty())
        return QString();
    if (info.isDir()) {
        return QFileInfo(canonical + QLatin1Char('/') + WebProject::defaultProjectFileName).isFile()
                   ? canonical
                   : QString();
    }
    // The canonical name is tested, so a link to the project file counts under the file it leads
    // to.
    if (info.isFile() && QFileInfo(canonical).fileName() == WebProject::defaultProjectFileName)
        return QFileInfo(canonical).absolutePath();
    return QString();
}

QString Application::siteFolderOfMessage(const QStringList &message)
{
    if (message.value(0) != launchMessage)
        return QString();
    for (qsizetype i = 1; i < message.size(); ++i) {
        const QString folder = siteFolderOf(message.at(i));
        if (!folder.isEmpty())
            return folder;
    }
    return QString();
}

void Application::onMessage(const QStringList &message)
{
    const QString folder = siteFolderOfMessage(message);
    if (!folder.isEmpty())
        emit siteFolderRequested(folder);
}
