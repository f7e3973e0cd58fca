#pragma once

#include <QPlainTextEdit>

#include <QStringConverter>

// A plain-text editor for small configuration files. Its document comes either from a file,
// saved back with a backup copy, or from a text the program holds (a content document, shown
// under a name of its own, whose owner reads the text back).
class TextEditor : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextEditor(QWidget *parent = nullptr);

    QString filePath() const { return m_filePath; }
    QString fakeFilePath() const { return m_fakeFilePath; }
    QString textCodec() const { return m_textCodec; }
    QString displayFilePath() const { return m_filePath.isEmpty() ? m_fakeFilePath : m_filePath; }

    // The encoding of that name, else the document's own, else the system's.
    QStringConverter::Encoding codecFor(const QString &name) const;

public slots:
    bool openFile(const QString &filePath, const QString &textCodec = QStringLiteral("UTF-8"));
    bool openContent(const QString &content, const QString &fakeFilePath,
                     const QString &textCodec = QStringLiteral("UTF-8"));
    // A failed save leaves the previous file in place and the document modified.
    bool saveFile(const QString &textCodec = QString());
    // False when the user wanted the file saved and the save failed: the document stays open.
    bool closeFile(bool askSave = true);

signals:
    void documentOpened();
    void documentModified(bool modified);
    void documentClosed();

private:
    void setDocumentText(const QString &text);
    void setWindowFile(const QString &path);

    QString m_filePath;
    QString m_fakeFilePath;
    QString m_textCodec;
};
