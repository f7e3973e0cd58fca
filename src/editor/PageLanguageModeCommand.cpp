/*
 * Prepares, applies and reverts a page's switch between texts without a language and texts per
 * language. The constructor only prepares: it recodes a copy of the page's own items and, for the
 * components, builds a child command from recoded dumps. redo() and undo() then set the page's
 * mode and items through apply(), hand over to the base class, and refresh last, when everything
 * is in its new state.
 */
#include "editor/PageLanguageModeCommand.h"

#include "editor/WysiwygComponent.h"
#include "editor/WysiwygPropertyChangeCommand.h"
#include "editor/WysiwygScene.h"
#include "project/WebPageData.h"
#include "project/WysiwygDataGeneric.h"

#include <QCoreApplication>

#include <memory>

PageLanguageModeCommand::PageLanguageModeCommand(WysiwygScene *scene, WebPageData *page,
                                                 bool multilanguage, const QString &defaultLanguage,
                                                 const LanguageDependantDataList &oldItems,
                                                 std::function<void()> showLanguages,
                                                 std::function<void()> refresh)
    : WysiwygSceneCommand(scene)
    , m_page(page)
    , m_multilanguage(multilanguage)
    , m_oldItems(oldItems)
    , m_newItems(page->list())
    , m_showLanguages(std::move(showLanguages))
    , m_refresh(std::move(refresh))
{
    setText(QCoreApplication::translate("WebPagePropertiesDlgClass", "Multilanguage"));
    const QString from = multilanguage ? QString() : defaultLanguage;
    const QString to = multilanguage ? defaultLanguage : QString();
    // Turning languages on keeps a default language's item already there (an older page's).
    const bool keepExisting = multilanguage;
    // With the default language "en", turning languages on recodes "" to "en" and turning them off
    // recodes "en" to "".
    m_newItems.recode(from, to, keepExisting);
    QStringList ids;
    QStringList dumps;
    for (WysiwygComponent *item : scene->allComponents()) {
        WysiwygDataGeneric *data = item->getData();
        if (!data || !item->isActive())
            continue;
        // The recoding is done on a clone that lives for this round only; what the step keeps is
        // its XML dump. A component for which recode() returns false gets no entry.
        std::unique_ptr<XmlMapping> copy(data->clone());
        auto *changed = dynamic_cast<WysiwygDataGeneric *>(copy.get());
        if (!changed || !changed->languageDataList().recode(from, to, keepExisting))
            continue;
        ids.append(item->getComponentId());
        dumps.append(changed->toXmlString(QStringLiteral("dump"), true));
    }
    // Without a recoded component there is no child command, and the step covers just the page's
    // mode and items.
    if (!ids.isEmpty()) {
        auto *components = new WysiwygPropertyChangeCommand(scene, ids, dumps, this);
        components->setSelectOnApply(false);
    }
}

void PageLanguageModeCommand::apply(bool multilanguage, const LanguageDependantDataList &items)
{
    m_page->multilanguageSupport().setEnabled(multilanguage);
    m_page->setList(items);
    if (m_showLanguages)
        m_showLanguages();
}

// The page's mode comes first: the components then show their items in the language the mode
// gives, and reading an item of another language would make one.
void PageLanguageModeCommand::applyBeforeReading()
{
    apply(m_multilanguage, m_newItems);
    WysiwygSceneCommand::redo();
    // QUndoStack::push() calls redo() at once; this flag makes that one call return early. redo()
    // clears it, so a redo after a later undo applies the step in full.
    m_applied = true;
}

void PageLanguageModeCommand::redo()
{
    if (m_applied) {
        m_applied = false;
        return;
    }
    apply(m_multilanguage, m_newItems);
    WysiwygSceneCommand::redo();
    if (m_refresh)
        m_refresh();
}

void PageLanguageModeCommand::undo()
{
    // The old mode is not stored but taken as the opposite of the new one, so the command fits
    // only a real change of mode.
    apply(!m_multilanguage, m_oldItems);
    WysiwygSceneCommand::undo();
    if (m_refresh)
        m_refresh();
}
