/*
 * Loads, edits and writes back one plain-text document. Both ways of opening first run
 * closeFile(), which offers a save and clears the previous state, and then set the text before the
 * paths and the encoding name. An empty m_filePath marks a document without a file: closeFile()
 * then asks nothing and saveFile() refuses. Saving moves the old file aside, writes the new one
 * and moves the old one back on failure.
 */
#include "editor/TextEditor.h"

#include "widgets/CodeFont.h"
#include "widgets/StylizedMessageBox.h"

#include <QFile>
#include <QFileInfo>
#include <QScrollBar>
#include <QStringDecoder>
#include <QStringEncoder>

TextEditor::TextEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("TextEditor"));
    resize(400, 300);
    setFont(CodeFont::font());
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setTabStopDistance(40);
    connect(document(), &QTextDocument::modificationChanged, this, &TextEditor::documentModified);
}

// An empty or unknown name falls through to the next choice. saveFile() without an argument so
// reuses the encoding the document was opened with, while openFile() has m_textCodec already
// cleared by closeFile() and falls back to the system's.
QStringConverter::Encoding TextEditor::codecFor(const QString &name) const
{
    if (const auto encoding = QStringConverter::encodingForName(name.toLatin1().constData()))
        return *encoding;
    if (const auto encoding = QStringConverter::encodingForName(m_textCodec.toLatin1().constData()))
        return *encoding;
    return QStringConverter::System;
}

void TextEditor::setDocumentText(const QString &text)
{
    setPlainText(text);
    document()->setModified(false);
    // Emptying the document announces a modification, then drops the flag without a word.
    emit documentModified(false);
}

void TextEditor::setWindowFile(const QString &path)
{
    window()->setWindowFilePath(path);
}

bool TextEditor::openFile(const QString &filePath, const QString &textCodec)
{
    if (filePath.isEmpty())
        return false;
    if (!closeFile(true))
        return false;
    QFile file(filePath);
    // A missing file is no error: the document opens empty under that path, and the first save
    // creates it.
    if (file.exists()) {
        if (!file.open(QIODevice::ReadOnly))
            return false;
        QStringDecoder decoder(codecFor(textCodec));
        setDocumentText(decoder.decode(file.readAll()));
    }
    // These are set after closeFile(), which clears all three.
    m_filePath = filePath;
    m_fakeFilePath.clear();
    m_textCodec = textCodec;
    setWindowFile(m_filePath);
    emit documentOpened();
    return true;
}

bool TextEditor::openContent(const QString &content, const QString &fakeFilePath,
                             const QString &textCodec)
{
    if (!closeFile(true))
        return false;
    setDocumentText(content);
    m_filePath.clear();
    m_fakeFilePath = fakeFilePath;
    m_textCodec = textCodec;
    setWindowFile(m_filePath);
    emit documentOpened();
    return true;
}

bool TextEditor::saveFile(const QString &textCodec)
{
    if (m_filePath.isEmpty())
        return false;
    const QString backupPath = m_filePath + QStringLiteral(".bak");
    // QFile::rename() does not overwrite, so a leftover backup has to go before the current file
    // can take its name.
    if (QFile::exists(backupPath) && !QFile::remove(backupPath))
        return false;
    const bool hadFile = QFile::exists(m_filePath);
    if (hadFile && !QFile::rename(m_filePath, backupPath))
        return false;
    // The previous file takes its place again, whatever stopped the new one half-way.
    const auto restore = [&] {
        // The partly written file is removed first, because the rename back would fail while it
        // exists.
        QFile::remove(m_filePath);
        if (hadFile)
            QFile::rename(backupPath, m_filePath);
    };
    QFile file(m_filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        restore();
        return false;
    }
    QStringEncoder encoder(codecFor(textCodec));
    const QByteArray bytes = encoder.encode(toPlainText());
    bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    // Closing can still report an error, so the result is read after close() and before the backup
    // is given up.
    written = written && file.error() == QFileDevice::NoError;
    if (!written) {
        restore();
        return false;
    }
    document()->setModified(false);
    if (hadFile)
        QFile::remove(backupPath);
    return true;
}

bool TextEditor::closeFile(bool askSave)
{
    // A content document's text is read by its owner: only a file is offered a save.
    if (askSave && document()->isModified() && !m_filePath.isEmpty()) {
        const int answer = StylizedMessageBox::question(
            this, QString(), tr("Save file?"), QString(), QString(),
            QDialogButtonBox::Yes | QDialogButtonBox::No, QDialogButtonBox::NoButton);
        // Any answer but Yes drops the changes and goes on closing.
        if (answer == QDialogButtonBox::Yes && !saveFile()) {
            StylizedMessageBox::information(this, QString(), tr("The file could not be saved."),
                                            QFileInfo(m_filePath).absoluteFilePath(), QString(),
                                            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            return false;
        }
    }
    setDocumentText(QString());
    m_filePath.clear();
    m_fakeFilePath.clear();
    m_textCodec.clear();
    setWindowFile(QString());
    // Announced last, so that receivers find the text and the paths already empty.
    emit documentClosed();
    return true;
}
