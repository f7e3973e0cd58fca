#pragma once

#include "app/SingleInstance.h"

#include <QApplication>

// The program's application object: a GUI application of which one instance runs per user.
// A later start hands its site folder to the running instance and ends.
class Application : public QApplication
{
    Q_OBJECT

public:
    static inline const QString launchMessage = QStringLiteral("launch_web_editor");

    Application(const QString &id, int &argc, char **argv);

    // Sends launchMessage with the arguments; NoInstance when this process becomes the
    // running instance.
    SingleInstance::SendResult sendMessage(const QStringList &arguments, int timeout);
    QString lockErrorText() const { return m_instance.lockErrorText(); }
    // From now on this instance receives the messages of later starts.
    bool initialize();

    // The site folder that an argument names: its canonical path when it is a folder holding
    // web_project.xml or that file itself; empty otherwise.
    static QString siteFolderOf(const QString &argument);
    // The first site folder named by a message of a later start; empty unless its first item
    // is exactly launchMessage.
    static QString siteFolderOfMessage(const QStringList &message);

signals:
    void siteFolderRequested(const QString &folder);

private:
    void onMessage(const QStringList &message);

    SingleInstance m_instance;
};
