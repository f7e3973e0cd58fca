#include "project/LanguageDependantDataList.h"

#include "core/xml/XmlMappingContext.h"

#include "project/LanguageDependantData.h"
#include "project/ResourceReferenceOperation.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QThread>

namespace {

LanguageDependantData *cloneItem(const LanguageDependantData *item)
{
    XmlMapping *copy = item->clone();
    auto *data = dynamic_cast<LanguageDependantData *>(copy);
    if (!data)
        delete copy;
    return data;
}

// A message box may only be shown by the GUI thread; lists are also read by the page loader.
bool onGuiThread()
{
    const QCoreApplication *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

} // namespace

LanguageDependantDataList::LanguageDependantDataList(const LanguageDependantDataList &other)
    : XmlMapping(other)
{
    *this = other;
}

LanguageDependantDataList &
LanguageDependantDataList::operator=(const LanguageDependantDataList &other)
{
    if (this == &other)
        return *this;
    clear();
    for (const LanguageDependantData *item : other.m_items) {
        if (LanguageDependantData *copy = cloneItem(item))
            m_items.append(copy);
    }
    return *this;
}

LanguageDependantDataList::~LanguageDependantDataList()
{
    clear();
}

LanguageDependantData *LanguageDependantDataList::item(const QString &code) const
{
    for (LanguageDependantData *data : m_items) {
        if (data->hasLang(code))
            return data;
    }
    return nullptr;
}

LanguageDependantData *LanguageDependantDataList::data(const QString &code, bool create,
                                                       const char *className)
{
    if (LanguageDependantData *found = item(code))
        return found;
    if (!create)
        return nullptr;
    if (!className) {
        const QString text = QStringLiteral("technical problem (LanguageDependantDataList)");
        if (onGuiThread())
            StylizedMessageBox::information(nullptr, QString(), text, QString(), QString(),
                                            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
        else
            qWarning("%s", qPrintable(text));
        return nullptr;
    }
    XmlMapping *object = XmlMapping::createInstance(QString::fromLatin1(className));
    auto *created = dynamic_cast<LanguageDependantData *>(object);
    if (!created) {
        delete object;
        return nullptr;
    }
    created->setLang(code);
    m_items.append(created);
    return created;
}

void LanguageDependantDataList::clear()
{
    qDeleteAll(m_items);
    m_items.clear();
}

void LanguageDependantDataList::applyResourceOperation(ResourceReferenceOperation *op)
{
    switch (op->type()) {
    case ResourceReferenceOperation::TYPE_OP_COPY_LANG_DATAS: {
        LanguageDependantData *source = item(op->nameArgument());
        LanguageDependantData *target = item(op->secondNameArgument());
        LanguageDependantData *copy = source ? cloneItem(source) : nullptr;
        if (copy)
            copy->setLang(op->secondNameArgument());
        if (target) {
            m_items.removeOne(target);
            delete target;
        }
        if (copy)
            m_items.append(copy);
        break;
    }
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE: {
        const QString code = op->nameArgument();
        for (LanguageDependantData *data : std::as_const(m_items)) {
            if (code.isEmpty() || data->hasLang(code))
                data->applyResourceOperation(op);
        }
        break;
    }
    default:
        for (LanguageDependantData *data : std::as_const(m_items))
            data->applyResourceOperation(op);
        break;
    }
}

void LanguageDependantDataList::xmlSerialize(XmlMappingContext *ctx)
{
    QList<XmlMapping *> objects;
    if (ctx->isReading()) {
        clear();
        xmlMap(ctx, QString(), objects);
        for (XmlMapping *object : std::as_const(objects)) {
            if (auto *data = dynamic_cast<LanguageDependantData *>(object))
                m_items.append(data);
            else
                delete object;
        }
    } else {
        objects.reserve(m_items.size());
        for (LanguageDependantData *data : std::as_const(m_items))
            objects.append(data);
        xmlMap(ctx, QString(), objects);
    }
}
