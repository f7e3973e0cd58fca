#include "project/PageHTMLGenerationContext.h"

#include "core/util/FileSystemUtil.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"

#include <QFile>

#include <cstdio>

PageHTMLGenerationContext::PageHTMLGenerationContext(GlobalHTMLGenerationContext *global,
                                                     const QString &pageName)
    : m_pageName(pageName)
    , m_global(global)
{}

namespace {

QString temporaryPagePath(const QString &path)
{
    return path + QStringLiteral(".part");
}

// Page files use CR LF: every line feed not already after a carriage return gets one.
QByteArray withCrLf(const QByteArray &text)
{
    QByteArray result;
    result.reserve(text.size() + text.size() / 16);
    char previous = 0;
    for (const char c : text) {
        if (c == '\n' && previous != '\r')
            result.append('\r');
        result.append(c);
        previous = c;
    }
    return result;
}

} // namespace

// An unfinished page is discarded with its temporary file: the earlier page stays.
PageHTMLGenerationContext::~PageHTMLGenerationContext()
{
    if (m_file)
        m_file->remove();
}

GenerationServices *PageHTMLGenerationContext::generator() const
{
    return m_global ? m_global->generator() : nullptr;
}

WebProject *PageHTMLGenerationContext::project() const
{
    if (!m_global)
        return nullptr;
    GenerationServices *pass = m_global->generator();
    return pass ? pass->project() : m_global->project();
}

bool PageHTMLGenerationContext::isPreview() const
{
    return m_global && m_global->isPreview();
}

void PageHTMLGenerationContext::setLanguages(const QString &language, const QString &urlLanguage)
{
    m_language = language;
    m_urlLanguage = urlLanguage;
}

bool PageHTMLGenerationContext::open(const QString &path)
{
    m_fileName = path;
    if (m_file)
        m_file->remove();
    m_file.reset();
    if (!m_outputEnabled)
        return false;
    FileSystemUtil::makePath(path);
    // Written beside the page and renamed over it at close: the earlier page stays whole until
    // then, without the cost of a flush to the disk per page.
    auto file = std::make_unique<QFile>(temporaryPagePath(path));
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_errorString = file->errorString();
        return false;
    }
    m_file = std::move(file);
    m_output.clear();
    return true;
}

void PageHTMLGenerationContext::append(const QString &text)
{
    if (m_outputEnabled)
        m_output += text;
}

void PageHTMLGenerationContext::replaceInOutput(const QString &placeholder,
                                                const QString &replacement)
{
    if (m_outputEnabled)
        m_output.replace(placeholder, replacement, Qt::CaseSensitive);
}

bool PageHTMLGenerationContext::close()
{
    if (!m_file)
        return true;
    const std::unique_ptr<QFile> file = std::move(m_file);
    // A short write (full disk, size limit) is not always reported as an error: the count is
    // checked, and the earlier page stays unless the whole text reached the disk.
    const QByteArray bytes = withCrLf(m_output.toUtf8());
    const bool written = file->write(bytes) == bytes.size() && file->flush();
    const QString writeError = file->errorString();
    file->close();
    if (!written) {
        file->remove();
        m_errorString = QStringLiteral("cannot write %1: %2").arg(m_fileName, writeError);
        return false;
    }
    // rename() replaces the page in one step, where QFile::rename would refuse an existing one.
    if (std::rename(QFile::encodeName(file->fileName()).constData(),
                    QFile::encodeName(m_fileName).constData())
        != 0) {
        file->remove();
        m_errorString = QStringLiteral("cannot replace %1").arg(m_fileName);
        return false;
    }
    return true;
}

void PageHTMLGenerationContext::addModule(const QString &id)
{
    m_modules.insert(id, true);
    if (m_global)
        m_global->addModule(id);
}

void PageHTMLGenerationContext::addNonEmptyModule(const QString &id)
{
    if (!id.isEmpty())
        addModule(id);
}

void PageHTMLGenerationContext::addComponentModules(TlvxDataGeneric *)
{}
