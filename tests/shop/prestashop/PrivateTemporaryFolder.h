#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// Stands in for the shared temporary folder while it lives: other programs change that one at
// any time, so what a step leaves there could not be told apart.
class PrivateTemporaryFolder
{
public:
    PrivateTemporaryFolder()
        : m_earlier(qgetenv("TMPDIR"))
    {
        qputenv("TMPDIR", QFile::encodeName(m_folder.path()));
    }
    ~PrivateTemporaryFolder() { qputenv("TMPDIR", m_earlier); }

    QStringList entries() const
    {
        return QDir(m_folder.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir m_folder;
    QByteArray m_earlier;
};
