/*
 * Turns a folder of .qch help files into one Qt help collection and copies the result to an
 * install folder. Generation writes an XML project listing the .qch files, then runs an external
 * generator on it to produce manual.qhc in the same folder. Installation reads that folder again,
 * so it needs a completed generation first: without manual.qhc its copy step fails. Both steps
 * report failure by a warning or a false return.
 */
#include "help/HelpCollectionBuilder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>

namespace {

// Milliseconds, applied separately to starting and to finishing, so one run can block the caller
// for up to about 60 seconds.
constexpr int collectionGeneratorTimeout = 30000;

// Returns bare file names sorted by name, not paths, so callers must resolve them against the
// folder. A folder without .qch files gives an empty list, which is not treated as an error.
QStringList helpFiles(const QString &folder)
{
    QDir directory(folder);
    directory.setNameFilters({QStringLiteral("*.qch")});
    directory.setFilter(QDir::Files);
    directory.setSorting(QDir::Name);
    return directory.entryList();
}

void removeAll(const QStringList &files)
{
    for (const QString &file : files)
        QFile::remove(file);
}

} // namespace

const QString HelpCollectionBuilder::collectionFileEntryTemplate
    = QStringLiteral("<file>%1</file>");
// The marker stands directly before the closing tag's indentation, so the inserted text has to
// bring its own final newline.
const QString HelpCollectionBuilder::collectionProjectTemplate
    = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\" ?>\n"
                     "<QHelpCollectionProject version=\"1.0\">\n"
                     "\t<docFiles>\n"
                     "\t\t<register>\n"
                     "$$FILES\t\t</register>\n"
                     "\t</docFiles>\n"
                     "</QHelpCollectionProject>\n");

HelpCollectionBuilder::HelpCollectionBuilder(const QString &documentationFolder,
                                             const QString &generatorProgram)
    : documentationFolder(documentationFolder)
    , generatorProgram(generatorProgram)
{}

QString HelpCollectionBuilder::collectionFile() const
{
    return QStringLiteral("%1/manual.qhc").arg(documentationFolder);
}

bool HelpCollectionBuilder::generate()
{
    if (!QFileInfo(documentationFolder).isDir()) {
        qWarning("Path don't exists.");
        return false;
    }
    QStringList entries;
    const QStringList files = helpFiles(documentationFolder);
    for (const QString &file : files)
        entries << collectionFileEntryTemplate.arg(file);

    const QString projectPath = QStringLiteral("%1/manual.qhcp").arg(documentationFolder);
    QFile project(projectPath);
    if (!project.open(QIODevice::ReadWrite)) {
        qWarning("Can't read/write collection project help file: \"%s\"",
                 qUtf8Printable(project.errorString()));
        return false;
    }
    // ReadWrite keeps existing content, so without this a shorter file list would leave the tail
    // of the previous XML behind the new text.
    project.resize(0);
    QString text = collectionProjectTemplate;
    text.replace(QStringLiteral("$$FILES"), entries.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    const QByteArray data = text.toUtf8();
    // Flushing brings buffered write errors to light here, before the generator reads the file.
    if (project.write(data) != data.size() || !project.flush()) {
        qWarning("Erreur writing collection help content");
        return false;
    }
    project.close();

    const QString collectionPath
        = QString(projectPath).replace(QStringLiteral(".qhcp"), QStringLiteral(".qhc"));
    QFile collection(collectionPath);
    if (collection.exists() && !collection.remove()) {
        qWarning("Can't delete existing collection help file: \"%s\"",
                 qUtf8Printable(collection.errorString()));
        return false;
    }
    QProcess generator;
    generator.setWorkingDirectory(documentationFolder);
    // The bare names resolve against the working directory set above.
    generator.start(generatorProgram, {QFileInfo(projectPath).fileName(), QStringLiteral("-o"),
                                       QFileInfo(collectionPath).fileName()});
    if (!generator.waitForStarted(collectionGeneratorTimeout)) {
        qWarning("Can't wait for started collection creator");
        return false;
    }
    // On a timeout the QProcess destructor kills the generator that is still running.
    if (!generator.waitForFinished(collectionGeneratorTimeout)) {
        qWarning("Can't wait for finished collection creator");
        return false;
    }
    return generator.exitStatus() == QProcess::NormalExit && generator.exitCode() == 0;
}

// Every file is first copied beside its destination under a temporary name; the copies replace
// the installed files only once all of them exist, so a failed install leaves the installed
// collection whole.
bool HelpCollectionBuilder::install(const QString &target)
{
    if (!QFileInfo(documentationFolder).isDir()) {
        qWarning("Documentation source path don't exists for instaling collection");
        return false;
    }
    if (!QDir().mkpath(target)) {
        qWarning("Can't create target for instaling collection");
        return false;
    }
    QStringList sources;
    const QStringList files = helpFiles(documentationFolder);
    for (const QString &file : files)
        sources << QDir(documentationFolder).absoluteFilePath(file);
    // The collection must stay last: the loop below recognises it by that position, and it is then
    // renamed after the help files it refers to.
    sources << collectionFile();

    QStringList copies;
    QStringList destinations;
    for (const QString &source : std::as_const(sources)) {
        const bool isCollection = source == sources.last();
        // The name is appended directly, so target must end with a separator: "help/" gives
        // "help/manual.qhc".
        const QString destination = target + QFileInfo(source).fileName();
        const QString copy = destination + QStringLiteral(".installing");
        // QFile::copy refuses to overwrite, so a leftover from an interrupted run would block this
        // one.
        QFile::remove(copy);
        QFile file(source);
        if (!file.copy(copy)) {
            qWarning(isCollection ? "Can't copy collection: \"%s\"" : "Can't copy help: \"%s\"",
                     qUtf8Printable(file.errorString()));
            QFile::remove(copy);
            removeAll(copies);
            return false;
        }
        copies << copy;
        destinations << destination;
    }
    for (int i = 0; i < copies.size(); ++i) {
        if (std::rename(QFile::encodeName(copies.at(i)).constData(),
                        QFile::encodeName(destinations.at(i)).constData())
            != 0) {
            qWarning("Can't replace \"%s\"", qUtf8Printable(destinations.at(i)));
            // Copies before i already carry their final names. With three files and a failure at i
            // = 1, the temporary copies 1 and 2 are deleted.
            removeAll(copies.mid(i));
            return false;
        }
    }
    return true;
}
