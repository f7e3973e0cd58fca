/*
 * Opens a page of the fixture site in a real page view and gives tests short ways to place, select
 * and inspect menus there. The constructor connects project, page, language and view; addMenu()
 * then puts a menu on the scene, and live() returns the data behind the placed item. structureOf()
 * and labelsOf() turn such a menu into string lists, since links sit in the tree while labels sit
 * in one flat list per language.
 */
#include "MenuEditorSite.h"

#include "components/menu/MenuXmlClasses.h"
#include "components/menu/TlvxDataDynMenu.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"
#include "components/menu/editor/InspectorDynMenu_design.h"
#include "components/menu/editor/InspectorDynMenu_general.h"
#include "components/menu/editor/MenuEditorClasses.h"
#include "editor/ComponentRenderService.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/MultilanguageSupport.h"

namespace {

void appendStructure(const QVector<DynMenuNode> &nodes, const QString &depth, QStringList *out)
{
    for (const DynMenuNode &node : nodes) {
        out->append(depth + node.link().hyperLink().getUrl());
        appendStructure(node.childs(), depth + QLatin1Char('.'), out);
    }
}

} // namespace

MenuEditorSite::MenuEditorSite(const QString &editedLanguage)
    : language(editedLanguage)
{
    // A static initialised by a lambda registers the classes once per process, however many sites
    // are made.
    static const bool registered = [] {
        registerMenuXmlClasses();
        registerMenuEditorClasses();
        return true;
    }();
    Q_UNUSED(registered);
    WebPageData *page = project.page(QStringLiteral("0.wpml"));
    // When the site or its page is missing, opened is false and no view exists. Callers have to
    // check opened before using scene() or the sheets.
    if (!opened || !page) {
        opened = false;
        return;
    }
    page->multilanguageSupport().setEnabled(true);
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->initialize(nullptr);
    // The view receives the address of the language member, so a test can assign a new code and
    // call applyLanguage().
    m_view->setSelectedLanguage(&language);
    m_view->onWebProject_reading_page(page);
    m_view->pageScene()->setSceneRect(QRectF(0, 0, 1000, 800));
    m_view->inspector()->show();
}

MenuEditorSite::~MenuEditorSite()
{
    // The view goes first, while the render service and the base class's project still exist.
    m_view.reset();
    ComponentRenderService::shutdown();
}

WysiwygTlvxScene *MenuEditorSite::scene() const
{
    return m_view->pageScene();
}

WysiwygComponent *MenuEditorSite::addMenu(TlvxDataDynMenu *menu)
{
    // Takes ownership, so the passed menu is deleted on return; the scene builds its own component
    // from the XML dump.
    std::unique_ptr<TlvxDataDynMenu> owned(menu);
    const QString id = scene()->createComponentFromDump(
        menu->className(), menu->toXmlString(QStringLiteral("dump"), true), true, QString(), false);
    return scene()->componentById(id);
}

void MenuEditorSite::select(const QList<WysiwygComponent *> &items)
{
    scene()->selectComponents(items);
}

InspectorDynMenu_general *MenuEditorSite::general() const
{
    // Gives null when the inspector has no sheet of this name and type.
    return qobject_cast<InspectorDynMenu_general *>(
        m_view->inspector()->sheet(QStringLiteral("InspectorDynMenu_general")));
}

InspectorDynMenu_design *MenuEditorSite::design() const
{
    return qobject_cast<InspectorDynMenu_design *>(
        m_view->inspector()->sheet(QStringLiteral("InspectorDynMenu_design")));
}

TlvxDataDynMenu *MenuEditorSite::live(WysiwygComponent *item)
{
    // Points at the data of the placed component, not at the menu once passed to addMenu().
    return dynamic_cast<TlvxDataDynMenu *>(item->getData());
}

TlvxDataDynMenu *sampleMenu()
{
    auto *menu = new TlvxDataDynMenu;
    menu->geometry().setPos(QPoint(20, 40));
    menu->setSize(QSize(300, 30));
    DynMenuNode a;
    a.link().hyperLink().setWebUrl(QStringLiteral("http://a.example/"));
    a.appendChild(DynMenuNode());
    a.appendChild(DynMenuNode());
    menu->menuTree().appendRoot(a);
    menu->menuTree().appendRoot(DynMenuNode());
    for (const QString &code : {QStringLiteral("en"), QStringLiteral("fr")}) {
        TlvxLanguageDataDynMenu *data = menu->languageData(code);
        // Emptied first, so that the list holds exactly the four labels below.
        data->clearNodeData();
        const QString suffix = code == QLatin1String("fr") ? QStringLiteral(" fr") : QString();
        // The labels match the tree by position in pre-order: A, its children A1 and A2, then B.
        for (const char *name : {"A", "A1", "A2", "B"})
            data->appendNodeData(DynMenuNodeData(QLatin1String(name) + suffix));
    }
    return menu;
}

QStringList labelsOf(TlvxDataDynMenu *menu, const QString &code)
{
    QStringList labels;
    for (const DynMenuNodeData &entry : menu->languageData(code)->nodeDataList())
        labels << entry.label();
    return labels;
}

QStringList structureOf(TlvxDataDynMenu *menu)
{
    QStringList entries;
    appendStructure(menu->menuTree().childs(), QString(), &entries);
    return entries;
}
