#include "project/PageHTMLGenerationContext.h"

#include "core/util/FileSystemUtil.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"

#include <QSaveFile>

PageHTMLGenerationContext::PageHTMLGenerationContext(GlobalHTMLGenerationContext *global,
                                                     const QString &pageName)
    : m_pageName(pageName)
    , m_global(global)
{}

// An unfinished page is discarded with the save file: the earlier page stays.
PageHTMLGenerationContext::~PageHTMLGenerationContext() = default;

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
    m_file.reset();
    if (!m_outputEnabled)
        return false;
    FileSystemUtil::makePath(path);
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly)) {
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
    const std::unique_ptr<QSaveFile> file = std::move(m_file);
    // A short write (full disk, size limit) is not always reported as an error: the count is
    // checked, and the earlier page stays unless the whole text reached the disk.
    const QByteArray bytes = m_output.toUtf8();
    const bool written = file->write(bytes) == bytes.size();
    const QString writeError = file->errorString();
    if (!written)
        file->cancelWriting();
    if (!file->commit()) {
        m_errorString = QStringLiteral("cannot write %1: %2")
                            .arg(m_fileName, written ? file->errorString() : writeError);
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
