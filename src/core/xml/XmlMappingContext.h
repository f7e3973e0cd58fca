#pragma once

#include "core/xml/XmlElement.h"

#include <QString>

#include <utility>

class QSaveFile;
class QTextStream;

// The state of one write or read pass of an XmlMapping: which way the pass goes, the indentation
// of the lines written, the element whose children are read, and where the text goes.
class XmlMappingContext
{
public:
    enum Mode { Idle = 0, Read = 1, WriteFile = 2, WriteString = 3 };

    XmlMappingContext();
    explicit XmlMappingContext(const XmlElement &element);
    virtual ~XmlMappingContext();

    XmlMappingContext(const XmlMappingContext &) = delete;
    XmlMappingContext &operator=(const XmlMappingContext &) = delete;

    // Appends to out (not cleared first); the declaration line comes first when asked.
    bool openString(QString *out, bool withDeclaration);
    // Starts writing a file whole: nothing replaces the file before commitFile() succeeds.
    bool openFile(const QString &fileName, QString *error);
    // Flushes the text and replaces the file by it. On failure the previous file is left as it
    // was and error (when not null) receives the system's text and the file name.
    bool commitFile(QString *error);
    // Makes the file being written readable and writable by its owner only, before anything is
    // written into it.
    bool restrictToOwner(QString *error);

    void write(const QString &text);
    void writeLine(const QString &text);
    void writeIndent();
    void writeIndentedLine(const QString &text);
    void writeIndented(const QString &text);
    void indent() { ++m_depth; }
    void unindent() { --m_depth; }

    void setElement(const XmlElement &element) { m_element = element; }
    const XmlElement &element() const { return m_element; }
    // Makes element the one whose children are read and gives back the one it replaces, for
    // leave() to restore once the element is read.
    XmlElement enter(XmlElement element)
    {
        std::swap(m_element, element);
        return element;
    }
    void leave(XmlElement previous) { m_element = std::move(previous); }

    Mode mode() const { return m_mode; }
    // Characters left out of what was written because XML 1.0 cannot hold them.
    qsizetype removedCharacters() const { return m_removedCharacters; }
    int depth() const { return m_depth; }
    bool isReading() const { return m_mode == Read; }
    bool isWriting() const { return m_mode != Read; }

    static QString xmlDeclaration();

private:
    QString fileErrorText(const QString &systemText) const;

    Mode m_mode = Idle;
    int m_depth = 0;
    XmlElement m_element;
    QSaveFile *m_file = nullptr;
    QTextStream *m_stream = nullptr;
    QString *m_output = nullptr;
    qsizetype m_removedCharacters = 0;
};
