#pragma once

#include "editor/WysiwygSceneCommand.h"
#include "project/LanguageDependantDataList.h"

#include <functional>

class WebPageData;

// Switches the languages of the page shown on or off as one step. The texts the page showed
// stay: turning languages on gives the texts of no language to the default language (which
// keeps its own when it has them), turning them off gives the default language's texts to no
// language. The components' part is a property change of the step; the page's switch and its
// own items (title, description, keywords) are set and restored here.
class PageLanguageModeCommand : public WysiwygSceneCommand
{
public:
    // defaultLanguage: the language whose texts the page shows without languages (none on a
    // site without languages: the texts stay as they are). oldItems: the page's own items that
    // undo brings back. showLanguages gives the editor the page's language codes; refresh shows
    // the page again after an undo or a redo.
    PageLanguageModeCommand(WysiwygScene *scene, WebPageData *page, bool multilanguage,
                            const QString &defaultLanguage,
                            const LanguageDependantDataList &oldItems,
                            std::function<void()> showLanguages, std::function<void()> refresh);

    // Applies the step before the page is written and read again, which empties the undo
    // history; pushed afterwards, the step is not applied a second time.
    void applyBeforeReading();
    void undo() override;
    void redo() override;

private:
    void apply(bool multilanguage, const LanguageDependantDataList &items);

    WebPageData *m_page;
    bool m_multilanguage;
    bool m_applied = false;
    LanguageDependantDataList m_oldItems;
    LanguageDependantDataList m_newItems;
    std::function<void()> m_showLanguages;
    std::function<void()> m_refresh;
};
