#pragma once

#include <QString>

// One picture to import and, after the import, where it went. A plain value.
class InfoInsertion
{
public:
    // An identical picture was already in the site: key names it and the new copy is gone.
    bool duplicate = false;
    // The picture could not be read or written: nothing was registered.
    bool notDecoded = false;
    // A local file path or a web address; a downloaded picture's temporary file afterwards.
    QString source;
    // The picture's key: its file name in the images folder.
    QString key;
    // The source's file name as the user knows it: the name of the new tree node.
    QString fileName;
    // The tree folder that receives the node, ending with "/"; empty or "/" for the root.
    QString virtualFolder;
    // The file written into the images folder.
    QString filePath;
    // The site's images folder, with its trailing "/".
    QString imagesFolder;
    // A file whose content stands for the picture in the duplicate test; filePath when empty.
    QString checksumFile;
    // The size of the imported picture; -1 until known.
    int width = -1;
    int height = -1;

    // Imported and usable: a key, and a picture behind it.
    bool isImported() const { return !key.isEmpty() && !notDecoded; }
};
