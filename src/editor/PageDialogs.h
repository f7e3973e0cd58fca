#pragma once

#include "project/LanguageDependantDataList.h"
#include "project/PageBkProperties.h"

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;
class WebPageData;

// What the page properties dialog starts from and, once accepted, what the user chose.
struct PagePropertiesChoice
{
    bool multilanguage = false;
    PageBkProperties properties;
    bool protectedPage = false;
    LanguageDependantDataList languageData;
};

// The page dialogs of the pages area, which lies above the page editor: it installs them at
// start-up. Without them the editor's page commands do nothing.
namespace PageDialogs {

// Runs the properties dialog of page on the tab ("" for the first); true when accepted, choice
// then holding the result.
using PropertiesDialog = std::function<bool(QWidget *parent, const QString &tab, WebPageData *page,
                                            const QString &language, PagePropertiesChoice &choice)>;
// Asks which language's content the page takes over into targetLanguage: the code ("" for the
// language-independent data), "-1" when nothing was chosen or the dialog was cancelled.
using TransferDialog = std::function<QString(QWidget *parent, const QString &targetLanguage,
                                             const QStringList &languages, WebPageData *page)>;

void install(PropertiesDialog properties, TransferDialog transfer);
bool editProperties(QWidget *parent, const QString &tab, WebPageData *page, const QString &language,
                    PagePropertiesChoice &choice);
QString chooseTransferSource(QWidget *parent, const QString &targetLanguage,
                             const QStringList &languages, WebPageData *page);

} // namespace PageDialogs
