#include "project/WysiwygClipboardData.h"

#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "project/WysiwygDataGeneric.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeData>

#include <algorithm>

namespace {

const QString dumpRoot = QStringLiteral("dump");

} // namespace

const QString &WysiwygClipboardData::mimeType()
{
    static const QString format
        = QStringLiteral("application/x-qt-windows-mime;version='2.5';value='tolvex_components'");
    return format;
}

WysiwygClipboardData::~WysiwygClipboardData()
{
    qDeleteAll(m_components);
}

void WysiwygClipboardData::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("context"), m_context);
    xmlMap(ctx, QStringLiteral("list_components"), m_components);
}

QMimeData *WysiwygClipboardData::toMimeData() const
{
    auto *mime = new QMimeData;
    mime->setData(mimeType(), toXmlString(dumpRoot, true).toUtf8());
    return mime;
}

bool WysiwygClipboardData::read(const QMimeData *mime)
{
    if (!hasComponents(mime))
        return false;
    if (fromXmlString(QString::fromUtf8(mime->data(mimeType())), dumpRoot))
        return true;
    qDeleteAll(m_components);
    m_components.clear();
    m_context = WysiwygClipboardItem();
    return false;
}

bool WysiwygClipboardData::hasComponents(const QMimeData *mime)
{
    return mime && mime->hasFormat(mimeType());
}

WysiwygClipboardItem WysiwygClipboardData::trustedSource() const
{
    WysiwygClipboardItem source = m_context;
    const QFileInfo projectFile(m_context.key());
    const QString resources = projectFile.absolutePath() + QStringLiteral("/resources/");
    const bool trusted
        = projectFile.isAbsolute() && projectFile.isFile()
          && QDir::cleanPath(m_context.pathResources()) == QDir::cleanPath(resources);
    source.set(m_context.key(), trusted ? resources : QString(), m_context.keyPage());
    return source;
}

QList<WysiwygDataGeneric *> WysiwygClipboardData::takeForPaste(const WysiwygClipboardItem &target)
{
    const bool sameSite = m_context.key() == target.key();
    const bool samePage = sameSite && m_context.keyPage() == target.keyPage();
    if (!sameSite) {
        s_pasteOffset = QPoint();
        WebProject *project = WebProject::currentProject();
        if (WebPageData *page = project ? project->page(target.keyPage(), true) : nullptr)
            page->migrateComponents(m_components);
    }

    // Only component data is pasted: any other registered class named by the dump would be
    // taken for one.
    QList<WysiwygDataGeneric *> datas;
    for (XmlMapping *object : std::as_const(m_components)) {
        if (auto *data = dynamic_cast<WysiwygDataGeneric *>(object))
            datas.append(data);
        else
            delete object;
    }
    m_components.clear();
    std::stable_sort(datas.begin(), datas.end(), WysiwygDataGeneric::lessThanZ);

    if (samePage)
        s_pasteOffset += QPoint(10, 10);
    const WysiwygClipboardItem source = trustedSource();
    for (WysiwygDataGeneric *data : std::as_const(datas)) {
        data->adoptAfterPaste(source, target);
        if (samePage)
            data->geometry().setPos(data->geometry().pos() + s_pasteOffset);
        data->renewIdentity();
    }
    return datas;
}
