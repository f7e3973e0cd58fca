#pragma once

#include <QString>

// Registers the compiled help files (".qch") of a folder into the collection "manual.qhc" with
// the help collection generator, and installs the collection where the help window reads it.
class HelpCollectionBuilder
{
public:
    HelpCollectionBuilder(const QString &documentationFolder, const QString &generatorProgram);

    QString collectionFile() const;
    // Writes "manual.qhcp" for every ".qch" file of the folder and runs the generator on it.
    bool generate();
    // Copies the ".qch" files and the collection into the target folder (which ends with a
    // folder separator). All or nothing: on failure the installed files stay as they were.
    bool install(const QString &target);

    static const QString collectionFileEntryTemplate;
    static const QString collectionProjectTemplate;

private:
    QString documentationFolder;
    QString generatorProgram;
};
