#include "core/xml/XmlMappingContext.h"

#include "core/xml/XmlCharacterFilter.h"

#include <QDebug>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringConverter>
#include <QTextStream>

XmlMappingContext::XmlMappingContext() = default;

XmlMappingContext::XmlMappingContext(const XmlElement &element)
    : m_mode(Read)
    , m_element(element)
{}

XmlMappingContext::~XmlMappingContext()
{
    delete m_stream;
    // A file that was not committed is discarded here: the previous file stays as it was.
    delete m_file;
}

QString XmlMappingContext::xmlDeclaration()
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>");
}

bool XmlMappingContext::openString(QString *out, bool withDeclaration)
{
    m_depth = 0;
    m_removedCharacters = 0;
    m_mode = WriteString;
    m_output = out;
    if (withDeclaration)
        writeLine(xmlDeclaration());
    return true;
}

bool XmlMappingContext::openFile(const QString &fileName, QString *error)
{
    m_depth = 0;
    m_removedCharacters = 0;
    m_mode = WriteFile;
    m_output = nullptr;
    delete m_stream;
    m_stream = nullptr;
    delete m_file;
    m_file = new QSaveFile(fileName);

    const QFileInfo info(fileName);
    const QString shortName = info.fileName();
    if (info.exists() && !info.isWritable()) {
        if (error)
            *error = QStringLiteral("no write access on %1").arg(shortName);
        return false;
    }
    if (!m_file->open(QIODevice::WriteOnly)) {
        if (error) {
            *error = info.exists() ? fileErrorText(m_file->errorString())
                                   : QStringLiteral("can't create %1!!").arg(shortName);
        }
        return false;
    }
    m_stream = new QTextStream(m_file);
    m_stream->setEncoding(QStringConverter::Utf8);
    m_stream->setGenerateByteOrderMark(false);
    writeLine(xmlDeclaration());
    return true;
}

bool XmlMappingContext::commitFile(QString *error)
{
    if (!m_file || !m_stream)
        return false;
    m_stream->flush();
    // A failed write must not reach commit(), which would put the incomplete text in place.
    bool written = m_stream->status() == QTextStream::Ok;
    if (written)
        written = m_file->commit();
    if (written && m_removedCharacters > 0) {
        qDebug().noquote() << QStringLiteral("XmlMapping: %1 characters that XML cannot hold were "
                                             "left out of %2")
                                  .arg(m_removedCharacters)
                                  .arg(m_file->fileName());
    }
    if (!written && error)
        *error = fileErrorText(m_file->errorString());
    return written;
}

bool XmlMappingContext::restrictToOwner(QString *error)
{
    if (!m_file)
        return false;
    if (m_file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return true;
    if (error)
        *error = fileErrorText(m_file->errorString());
    return false;
}

QString XmlMappingContext::fileErrorText(const QString &systemText) const
{
    return systemText + QStringLiteral(" (") + QFileInfo(m_file->fileName()).fileName()
           + QLatin1Char(')');
}

void XmlMappingContext::write(const QString &text)
{
    // Every line of a document passes here: what XML cannot hold never reaches a file that
    // the mapping could not read back.
    const QString allowed = XmlCharacterFilter::allowedText(text, &m_removedCharacters);
    if (m_stream)
        *m_stream << allowed;
    if (m_output)
        m_output->append(allowed);
}

void XmlMappingContext::writeLine(const QString &text)
{
    write(text + QLatin1Char('\n'));
}

void XmlMappingContext::writeIndent()
{
    if (m_depth > 0)
        write(QString(2 * m_depth, QLatin1Char(' ')));
}

void XmlMappingContext::writeIndentedLine(const QString &text)
{
    writeIndent();
    writeLine(text);
}

void XmlMappingContext::writeIndented(const QString &text)
{
    writeIndent();
    write(text);
}
