/*
 * Hands PageDialogs two callbacks that run the dialogs modally, so the editor can open them
 * without including their classes. The first copies the edited values into the caller's choice
 * after OK and leaves it untouched on cancel; the second returns a language code.
 */
#include "pages/PageDialogsInstallation.h"

#include "editor/PageDialogs.h"
#include "pages/MultiLanguagesTransfertDlg.h"
#include "pages/WebPagePropertiesDlg.h"

void installPageDialogs()
{
    PageDialogs::install(
        [](QWidget *parent, const QString &tab, WebPageData *page, const QString &language,
           PagePropertiesChoice &choice) {
            WebPagePropertiesDlg dialog(parent, tab, page, choice.properties, choice.multilanguage,
                                        language, choice.languageData);
            if (dialog.exec() != QDialog::Accepted)
                return false;
            choice.multilanguage = dialog.isMultilanguage();
            choice.properties = dialog.pageProperties();
            choice.protectedPage = dialog.isProtected();
            choice.languageData = dialog.languageDataList();
            return true;
        },
        [](QWidget *parent, const QString &targetLanguage, const QStringList &languages,
           WebPageData *page) {
            MultiLanguagesTransfertDlg dialog(parent, targetLanguage, languages, page);
            // Cancelling needs its own code, since an empty string already stands for the
            // language-independent data.
            if (dialog.exec() != QDialog::Accepted)
                return QString::fromLatin1(MultiLanguagesTransfertDlg::noLanguage);
            return dialog.selectedLanguage();
        });
}
