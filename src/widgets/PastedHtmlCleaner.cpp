#include "widgets/PastedHtmlCleaner.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

namespace {

PastedHtmlCleaner::FolderProvider &folderProvider()
{
    static PastedHtmlCleaner::FolderProvider provider;
    return provider;
}

// A document that reads no resource: parsing the pasted text (a style sheet link among it)
// opens no file.
class InertDocument : public QTextDocument
{
protected:
    QVariant loadResource(int, const QUrl &) override { return QByteArray(); }
};

bool isInside(const QString &canonicalPath, const QStringList &folders)
{
    for (const QString &folder : folders) {
        const QString root = QFileInfo(folder).canonicalFilePath();
        if (!root.isEmpty() && canonicalPath.startsWith(root + QLatin1Char('/')))
            return true;
    }
    return false;
}

// A regular file inside one of the folders, by an absolute path.
bool isAllowedFile(const QString &path, const QStringList &folders)
{
    const QFileInfo info(path);
    return info.isAbsolute() && info.isFile() && isInside(info.canonicalFilePath(), folders);
}

// Puts the placeholder in place of a refused image and drops a refused background; true when
// the format changed.
bool cleanFormat(QTextFormat &format, const QStringList &folders)
{
    bool changed = false;
    if (format.isImageFormat()) {
        QTextImageFormat image = format.toImageFormat();
        if (!PastedHtmlCleaner::isAllowedImage(image.name(), folders)) {
            image.setName(PastedHtmlCleaner::placeholder());
            format = image;
            changed = true;
        }
    }
    if (format.hasProperty(QTextFormat::BackgroundImageUrl)
        && !PastedHtmlCleaner::isAllowedImage(
            format.stringProperty(QTextFormat::BackgroundImageUrl), folders)) {
        format.clearProperty(QTextFormat::BackgroundImageUrl);
        changed = true;
    }
    return changed;
}

void cleanFrames(QTextFrame *frame, const QStringList &folders)
{
    auto *table = qobject_cast<QTextTable *>(frame);
    QTextFormat format = frame->frameFormat();
    if (cleanFormat(format, folders)) {
        if (table)
            table->setFormat(format.toTableFormat());
        else
            frame->setFrameFormat(format.toFrameFormat());
    }
    if (table) {
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextFormat cellFormat = cell.format();
                if (cleanFormat(cellFormat, folders))
                    cell.setFormat(cellFormat.toCharFormat());
            }
        }
    }
    const QList<QTextFrame *> children = frame->childFrames();
    for (QTextFrame *child : children)
        cleanFrames(child, folders);
}

void cleanBlocks(QTextDocument &document, const QStringList &folders)
{
    QTextCursor cursor(&document);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextFormat blockFormat = block.blockFormat();
        if (cleanFormat(blockFormat, folders)) {
            cursor.setPosition(block.position());
            cursor.setBlockFormat(blockFormat.toBlockFormat());
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            QTextFormat format = fragment.charFormat();
            if (!cleanFormat(format, folders))
                continue;
            cursor.setPosition(fragment.position());
            cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
            cursor.setCharFormat(format.toCharFormat());
        }
    }
}

} // namespace

void PastedHtmlCleaner::setAllowedFolders(const FolderProvider &provider)
{
    folderProvider() = provider;
}

QStringList PastedHtmlCleaner::allowedFolders()
{
    return folderProvider() ? folderProvider()() : QStringList();
}

QString PastedHtmlCleaner::clean(const QString &html, const QTextDocument *target)
{
    InertDocument document;
    if (target) {
        document.setDefaultFont(target->defaultFont());
        document.setDefaultStyleSheet(target->defaultStyleSheet());
    }
    document.setHtml(html);
    const QStringList folders = allowedFolders();
    cleanFrames(document.rootFrame(), folders);
    cleanBlocks(document, folders);
    // Written out again even when nothing changed: style sheets the text links to or imports
    // were read (as nothing) by the document above and must not be read by the target.
    return document.toHtml();
}

bool PastedHtmlCleaner::isAllowedImage(const QString &name, const QStringList &folders)
{
    // Without a name the layout shows its own picture.
    if (name.isEmpty())
        return true;
    const QUrl url(name);
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("data") || scheme == QLatin1String("qrc")
        || name.startsWith(QLatin1String(":/")))
        return true;
    // The layout reads the file the address names; only when that fails does it try the name
    // itself as a path, which cannot happen to a readable file.
    if (url.isLocalFile())
        return isAllowedFile(url.toLocalFile(), folders);
    return scheme.isEmpty() && isAllowedFile(url.path(QUrl::FullyDecoded), folders);
}

QString PastedHtmlCleaner::placeholder()
{
    static const QString url = [] {
        QImage image(16, 16, QImage::Format_RGB32);
        image.fill(QColor(0xE0, 0xE0, 0xE0));
        QPainter painter(&image);
        painter.setPen(QColor(0x90, 0x90, 0x90));
        painter.drawRect(0, 0, 15, 15);
        painter.drawLine(0, 0, 15, 15);
        painter.drawLine(0, 15, 15, 0);
        painter.end();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
    }();
    return url;
}
