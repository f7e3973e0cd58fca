#include "project/PageHTMLGenerationContext.h"

#include "core/util/FileSystemUtil.h"
#include "project/GenerationServices.h"
#include "project/GlobalHTMLGenerationContext.h"
#include "project/HTMLElementTemplateContext.h"
#include "project/HyperLink.h"
#include "project/TlvxDataGeneric.h"
#include "project/shop/MarketOptions.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include <unistd.h>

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

// Page files use CR LF: copies text to out with a carriage return before every line feed not
// already after one, and returns the end of the copy. Copied a line at a time: a page runs to
// hundreds of kilobytes.
char *copyWithCrLf(char *out, const char *outBegin, QByteArrayView text)
{
    const char *from = text.data();
    const char *const end = from + text.size();
    while (from < end) {
        const auto *newline = static_cast<const char *>(std::memchr(from, '\n', end - from));
        const char *const stop = newline ? newline : end;
        std::memcpy(out, from, stop - from);
        out += stop - from;
        if (!newline)
            break;
        if (out == outBegin || out[-1] != '\r')
            *out++ = '\r';
        *out++ = '\n';
        from = newline + 1;
    }
    return out;
}

// Writes the page in one go to the file, past the buffering and checks of a device that a
// single write does not need. A short write (full disk, size limit) is not always reported as
// an error: the count is checked, and the earlier page stays unless the whole text reached the
// disk. False, with errno set, when some bytes did not reach the file.
bool writeWhole(int handle, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t count = ::write(handle, data, size_t(left));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            if (count == 0)
                errno = EIO;
            return false;
        }
        data += count;
        left -= count;
    }
    return true;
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
    // A page new to its folder is written in place: there is no earlier page to keep, and one
    // that fails or is left unfinished is removed as the temporary file would be. Over an
    // earlier page, it is written beside and renamed over it at close: the earlier page stays
    // whole until then, without the cost of a flush to the disk per page.
    auto file = std::make_unique<QFile>(path);
    m_inPlace = file->open(QIODevice::WriteOnly | QIODevice::NewOnly);
    if (!m_inPlace) {
        file->setFileName(temporaryPagePath(path));
        if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            m_errorString = file->errorString();
            return false;
        }
    }
    m_file = std::move(file);
    m_output.clear();
    m_parts.clear();
    if (m_global)
        m_output.reserve(m_global->pageSizeHint());
    return true;
}

void PageHTMLGenerationContext::append(const QString &text)
{
    if (m_outputEnabled)
        m_output += text;
}

void PageHTMLGenerationContext::appendComponent(QStringView html, int z)
{
    if (m_outputEnabled)
        HTMLElementTemplateContext::appendResolvingPageMarkers(m_output, html, z);
}

int PageHTMLGenerationContext::appendPart()
{
    if (!m_outputEnabled)
        return -1;
    m_parts.append({m_output.size(), QString()});
    return int(m_parts.size() - 1);
}

void PageHTMLGenerationContext::fillPart(int part, const QString &text)
{
    if (part >= 0 && part < m_parts.size())
        m_parts[part].text = text;
}

QByteArray PageHTMLGenerationContext::fileBytes() const
{
    // A UTF-16 unit takes at most three bytes, a line feed with its carriage return two.
    qsizetype size = m_output.size();
    for (const Part &part : m_parts)
        size += part.text.size();
    QByteArray bytes(size * 3, Qt::Uninitialized);
    char *const begin = bytes.data();
    char *end = begin;
    qsizetype from = 0;
    for (const Part &part : m_parts) {
        end = copyWithCrLf(end, begin, QStringView(m_output).mid(from, part.at - from).toUtf8());
        end = copyWithCrLf(end, begin, part.text.toUtf8());
        from = part.at;
    }
    end = copyWithCrLf(end, begin, QStringView(m_output).mid(from).toUtf8());
    bytes.truncate(end - begin);
    return bytes;
}

QString PageHTMLGenerationContext::output() const
{
    if (m_parts.isEmpty())
        return m_output;
    qsizetype size = m_output.size();
    for (const Part &part : m_parts)
        size += part.text.size();
    QString text;
    text.reserve(size);
    qsizetype from = 0;
    for (const Part &part : m_parts) {
        text += QStringView(m_output).mid(from, part.at - from);
        text += part.text;
        from = part.at;
    }
    text += QStringView(m_output).mid(from);
    return text;
}

bool PageHTMLGenerationContext::close()
{
    if (!m_file)
        return true;
    const std::unique_ptr<QFile> file = std::move(m_file);
    if (m_global)
        m_global->notePageSize(m_output.size());
    const QByteArray bytes = fileBytes();
    const bool written = writeWhole(file->handle(), bytes);
    // Put into words only for a failure: every page of a pass passes here.
    const int writeError = written ? 0 : errno;
    file->close();
    if (!written) {
        file->remove();
        m_errorString
            = QStringLiteral("cannot write %1: %2").arg(m_fileName, qt_error_string(writeError));
        return false;
    }
    if (m_inPlace)
        return true;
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

bool PageHTMLGenerationContext::claimElementId(const QString &id)
{
    if (m_elementIds.contains(id))
        return false;
    m_elementIds.insert(id);
    return true;
}

void PageHTMLGenerationContext::addModule(const QString &id)
{
    // Every component of a kind asks for the same ids: the pass has heard of this one already.
    if (m_modules.contains(id))
        return;
    m_modules.insert(id, true);
    if (m_global)
        m_global->addModule(id);
}

void PageHTMLGenerationContext::addNonEmptyModule(const QString &id)
{
    if (!id.isEmpty())
        addModule(id);
}

namespace {

// The ids of one component's own needs, from its class and settings.
QSet<QString> componentNeeds(TlvxDataGeneric *data, const QString &className, WebProject *project)
{
    QSet<QString> ids;
    const auto has = [&className](std::initializer_list<const char *> names) {
        for (const char *name : names) {
            if (className == QLatin1String(name))
                return true;
        }
        return false;
    };
    const HyperLink *link = data->componentLink();
    const int linkType = link ? link->type() : HyperLink::NoLink;
    if (has({"TlvxDataPrestaShop", "TlvxDataPrestaShopAccount", "TlvxDataPrestaShopCart",
             "TlvxDataPrestaShopCurrency"}))
        ids.unite({QStringLiteral("PRESTASHOP"), QStringLiteral("FANCYBOX")});

    if (has({"TlvxDataImage", "TlvxDataColorZone", "TlvxDataButton"})) {
        if (className == QLatin1String("TlvxDataImage") && data->usesLightbox())
            ids.insert(QStringLiteral("FANCYBOX"));
        if (linkType == HyperLink::MarketCardLink)
            ids.insert(QStringLiteral("MARKETWELL"));
        if (linkType == HyperLink::BlogLink)
            ids.insert(QStringLiteral("BLOG"));
    } else if (has({"TlvxDataButtonV4"})) {
        if (linkType == HyperLink::BlogLink)
            ids.insert(QStringLiteral("BLOG"));
    } else if (has({"TlvxDataPhotoAlbum"})) {
        ids.insert(QStringLiteral("GALLERY"));
    } else if (has({"TlvxDataMarketPlace"})) {
        ids.insert(QStringLiteral("MARKETWELL"));
        // Payments in reais go through the PagSeguro scripts.
        if (project && MarketOptions::options(project)->currencyCode() == QLatin1String("BRL"))
            ids.insert(QStringLiteral("MARKET_PAGSEGURO"));
    } else if (has({"TlvxDataContactForm5"})) {
        ids.insert(QStringLiteral("FORM5"));
    } else if (has({"TlvxDataContactForm", "TlvxDataForm"})) {
        ids.insert(QStringLiteral("FORM"));
    } else if (has({"TlvxDataVideoV4", "TlvxDataVideo", "TlvxDataSound"})) {
        ids.insert(QStringLiteral("MULTIMEDIA"));
    } else if (has({"TlvxDataSearchEngine"})) {
        ids.insert(QStringLiteral("SEARCH"));
    } else if (has({"TlvxDataDynMenu"})) {
        ids.insert(QStringLiteral("DYNMENU"));
    } else if (has({"TlvxDataFlash"})) {
        ids.insert(QStringLiteral("FLASH"));
    }
    return ids;
}

// What the component's own ids bring along, each rule seeing what the earlier ones added.
void addDerivedNeeds(QSet<QString> &ids)
{
    if (ids.isEmpty())
        return;
    // The set holds an id or two: compared as they are, without making a string per name.
    const auto any = [&ids](std::initializer_list<const char *> names) {
        return std::any_of(ids.cbegin(), ids.cend(), [names](const QString &id) {
            return std::any_of(names.begin(), names.end(),
                               [&id](const char *name) { return id == QLatin1StringView(name); });
        });
    };
    if (any({"MARKETWELL", "BLOG", "SEARCH", "FORM", "FORM5"}))
        ids.insert(QStringLiteral("DIALOG"));
    if (any({"MARKETWELL", "GALLERY"}))
        ids.insert(QStringLiteral("FANCYBOX"));
    if (any({"MARKETWELL", "BLOG"}))
        ids.insert(QStringLiteral("CRITICAL_PHP"));
    if (any({"FORM", "CRITICAL_PHP"}))
        ids.insert(QStringLiteral("COMMON_PHP"));
    if (any({"MULTIMEDIA"}))
        ids.insert(QStringLiteral("FLASH"));
    if (any({"BLOG"}))
        ids.insert(QStringLiteral("ADMIN"));
}

} // namespace

void PageHTMLGenerationContext::addComponentModules(TlvxDataGeneric *data)
{
    if (!data)
        return;
    const QString className = data->className();
    addNonEmptyModule(className);
    QSet<QString> ids = componentNeeds(data, className, project());
    addDerivedNeeds(ids);
    for (const QString &id : std::as_const(ids))
        addNonEmptyModule(id);
}
