/*
 * Keeps the two dialog functions given to install() in one shared static and forwards the editor's
 * calls to them, so the editor needs no knowledge of the code that builds the dialogs. A function
 * that is empty gives the same answer as a cancelled dialog.
 */
#include "editor/PageDialogs.h"

namespace {

struct InstalledDialogs
{
    PageDialogs::PropertiesDialog properties;
    PageDialogs::TransferDialog transfer;
};

InstalledDialogs &installed()
{
    // Built on first use, so install() does not depend on the order in which other statics are
    // initialised.
    static InstalledDialogs dialogs;
    return dialogs;
}

} // namespace

void PageDialogs::install(PropertiesDialog properties, TransferDialog transfer)
{
    // Replaces both functions together; a later call leaves nothing of the earlier pair.
    installed() = {std::move(properties), std::move(transfer)};
}

bool PageDialogs::editProperties(QWidget *parent, const QString &tab, WebPageData *page,
                                 const QString &language, PagePropertiesChoice &choice)
{
    const PropertiesDialog &dialog = installed().properties;
    return dialog && dialog(parent, tab, page, language, choice);
}

QString PageDialogs::chooseTransferSource(QWidget *parent, const QString &targetLanguage,
                                          const QStringList &languages, WebPageData *page)
{
    const TransferDialog &dialog = installed().transfer;
    return dialog ? dialog(parent, targetLanguage, languages, page) : QStringLiteral("-1");
}
