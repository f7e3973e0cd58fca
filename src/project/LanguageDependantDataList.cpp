/*
 * Finds, creates and updates the per-language items of an owner. A lookup goes through item, and
 * data falls back to creating an item when the caller asks for it. Resource operations are handed
 * on to the items, except the copy from one language to another, which works on the list itself.
 */
#include "project/LanguageDependantDataList.h"

#include "project/LanguageDependantData.h"
#include "project/ResourceReferenceOperation.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QThread>

namespace {

// A message box may only be shown by the GUI thread; lists are also read by the page loader.
bool onGuiThread()
{
    // The cast gives null when there is no application or one without widgets, and the message
    // then goes to the log.
    const QCoreApplication *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread();
}

} // namespace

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
    // An existing item wins even with create set, so a code does not get a second item here.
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
    LanguageDependantData *created = createItem(QString::fromLatin1(className));
    if (!created)
        return nullptr;
    // The code is set before the item joins the list, because item finds it by that code; a failed
    // creation above leaves the list unchanged.
    created->setLang(code);
    m_items.append(created);
    return created;
}

void LanguageDependantDataList::applyResourceOperation(ResourceReferenceOperation *op)
{
    switch (op->type()) {
    case ResourceReferenceOperation::TYPE_OP_COPY_LANG_DATAS:
        // A language without an item is passed on as null, which is why the second code goes along
        // separately.
        replaceByCopy(item(op->nameArgument()), item(op->secondNameArgument()),
                      op->secondNameArgument());
        break;
    case ResourceReferenceOperation::OP_INDEXATION_SEARCH_ENGINE: {
        const QString code = op->nameArgument();
        // An empty code stands for all languages here, not for the item with the empty code, so it
        // is tested before hasLang.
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
