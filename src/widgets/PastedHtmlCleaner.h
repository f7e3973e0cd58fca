#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QTextDocument;

// Makes rich text from the clipboard or a drop safe to insert into a document. The text layout
// reads every file an image or a background names, on the GUI thread and whatever kind of file
// it is: a private file would end up in the document and a FIFO would block the program. Images
// given as data: URLs, compiled-in resources or regular files inside the open site's folders
// are kept; any other image becomes a placeholder and any other background is dropped.
class PastedHtmlCleaner
{
public:
    using FolderProvider = std::function<QStringList()>;

    // The folders whose pictures pasted text may show; the site model fills them in.
    static void setAllowedFolders(const FolderProvider &provider);
    static QStringList allowedFolders();

    // The cleaned text as HTML, written with the target's default font and style sheet.
    static QString clean(const QString &html, const QTextDocument *target);
    static bool isAllowedImage(const QString &name, const QStringList &folders);
    // A small grey picture as a data: URL, which every reader shows without a file.
    static QString placeholder();
};
