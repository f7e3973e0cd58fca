// Builds the program's help collection from the manual's sources: one compressed help file per
// language folder, then the collection, installed into the output folder.
//
//   velloria_help_build <manual folder> <work folder> <output folder> <help generator>

#include "help/DocumentationBuilder.h"
#include "help/HelpCollectionBuilder.h"

#include <QDir>
#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // The page normalisation renders typed markup as rich text, which needs a GUI application.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
    QTextStream err(stderr);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5) {
        err << "usage: velloria_help_build <manual folder> <work folder> <output folder> "
               "<help generator>\n";
        return 2;
    }
    const QDir manual(arguments.at(1));
    const QDir work(arguments.at(2));
    const QString output = QDir(arguments.at(3)).absolutePath() + QLatin1Char('/');
    const QString generator = arguments.at(4);

    // Only the languages of this run are registered into the collection.
    QDir(work.filePath(QStringLiteral("generated"))).removeRecursively();
    const QStringList languages = manual.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &language : languages) {
        DocumentationBuilder builder(manual.filePath(language) + QLatin1Char('/'),
                                     work.filePath(QStringLiteral("tmp")), generator);
        if (!builder.build()) {
            err << "Can't generate the help of " << language << '\n';
            return 1;
        }
    }
    HelpCollectionBuilder collection(work.filePath(QStringLiteral("generated")), generator);
    if (!collection.generate() || !collection.install(output)) {
        err << "Can't generate or install the help collection into " << output << '\n';
        return 1;
    }
    return 0;
}
