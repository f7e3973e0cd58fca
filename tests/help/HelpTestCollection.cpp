/*
 * Copies the help fixtures into a test's folder with the server's port filled in, then has the
 * help generator turn three collection projects there into collections. pageUrl() gives the
 * addresses under which their pages are found.
 */
#include "HelpTestCollection.h"

#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace HelpTestCollection {

bool build(const QString &folder, quint16 port)
{
    const QDir source(TestEnvironment::fixture(QStringLiteral("help")));
    const QStringList files = source.entryList(QDir::Files);
    for (const QString &name : files) {
        QFile input(source.filePath(name));
        if (!input.open(QIODevice::ReadOnly))
            return false;
        QByteArray data = input.readAll();
        // Done on bytes, so the encoding of a file does not matter. A file without the placeholder
        // is copied unchanged.
        data.replace("@PORT@", QByteArray::number(port));
        QFile output(QDir(folder).filePath(name));
        if (!output.open(QIODevice::WriteOnly) || output.write(data) != data.size())
            return false;
    }
    // Runs after the copying is complete, because the projects name their input files relative to
    // the working folder.
    for (const char *collection : {"manual", "fronly", "nofilter"}) {
        const QString name = QString::fromLatin1(collection);
        QProcess generator;
        generator.setWorkingDirectory(folder);
        generator.start(
            QStringLiteral(VELLORIA_QHELPGENERATOR),
            {name + QStringLiteral(".qhcp"), QStringLiteral("-o"), name + QStringLiteral(".qhc")});
        // A timeout, a crash and a non-zero exit code all end the build.
        if (!generator.waitForFinished(60000) || generator.exitStatus() != QProcess::NormalExit
            || generator.exitCode() != 0) {
            qWarning("help generator failed: %s", generator.readAllStandardError().constData());
            return false;
        }
    }
    return true;
}

QString pageUrl(const QString &page, const QString &language)
{
    return QStringLiteral("qthelp://com.quorvel.velloria4.%1/qdoc/%2").arg(language, page);
}

} // namespace HelpTestCollection
