/*
 * Keeps the editor's rendering of a menu in step with its data. A new component first gets sample
 * entries; creation, property changes and live style updates then all go through
 * refreshMenuLayout(), which measures the fonts and lays out the top menu for each language. The
 * renderer is started or reloaded after that layout, and paint() only draws it.
 */
#include "components/menu/editor/TlvxModuleDynMenu.h"

#include "components/menu/TlvxDataDynMenu.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"
#include "editor/WysiwygComponent.h"

#include <QFont>
#include <QFontMetrics>

namespace {

// Resizing with the grips stops here.
const QSize leastMenuSize(25, 25);
const QSize sampleMenuSize(200, 30);

// The height of one line in the style's font, independent of any label text.
int textHeight(const TextStyle &style)
{
    QFont font;
    style.applyToFont(font);
    return QFontMetrics(font).height();
}

} // namespace

TlvxDataDynMenu *TlvxModuleDynMenu::menuData() const
{
    return dynamic_cast<TlvxDataDynMenu *>(getData());
}

void TlvxModuleDynMenu::refreshContent(bool newComponent)
{
    TlvxModuleGeneric::refreshContent(newComponent);
    if (newComponent)
        addSampleMenu();
    refreshMenuLayout();
    initializingWebKitRenderer();
}

void TlvxModuleDynMenu::onPropertyChanged(const QString &property)
{
    TlvxModuleGeneric::onPropertyChanged(property);
    if (WysiwygComponent *item = component())
        item->setMinimumSize(leastMenuSize);
    refreshMenuLayout();
    reloadWebKitRenderer();
}

bool TlvxModuleDynMenu::onInspectorValueChanged(QWidget *, WysiwygDataGeneric *,
                                                WysiwygDataGeneric *)
{
    return false;
}

void TlvxModuleDynMenu::paint(QPainter *painter)
{
    paintWebKitRenderer(painter);
}

void TlvxModuleDynMenu::updateLiveStyle()
{
    refreshMenuLayout();
}

QStringList TlvxModuleDynMenu::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorDynMenu_general"), QStringLiteral("InspectorDynMenu_design"),
            QStringLiteral("InspectorGeometry")};
}

QString TlvxModuleDynMenu::inspectorTitle() const
{
    return tr("DynMenu properties");
}

void TlvxModuleDynMenu::addSampleMenu()
{
    TlvxDataDynMenu *data = menuData();
    if (!data)
        return;
    TlvxLanguageDataDynMenu *languageData = data->languageData(getCurrentLangCode());
    // The size is set before the language data is checked, so a new menu gets it even when no
    // entries can be added.
    data->setSize(sampleMenuSize);
    if (!languageData)
        return;
    DynMenuTree &tree = data->menuTree();
    tree.applyLanguageData(languageData);
    // Gives three top entries, the first with three sub-entries. The children are attached before
    // their node goes into the tree.
    for (int i = 1; i <= 3; ++i) {
        DynMenuNode node;
        node.setNodeData(DynMenuNodeData(tr("sample_menu %1").arg(i)));
        if (i == 1) {
            for (int j = 1; j <= 3; ++j) {
                DynMenuNode child;
                child.setNodeData(DynMenuNodeData(tr("sample_sub_menu %1").arg(j)));
                node.appendChild(child);
            }
        }
        tree.appendRoot(node);
    }
    tree.storeLanguageData(languageData);
}

void TlvxModuleDynMenu::refreshMenuLayout()
{
    TlvxDataDynMenu *data = menuData();
    if (!data)
        return;
    DynMenuDesign &design = data->design();
    design.setHeightRootMenu(textHeight(design.rootStyle().textStyle()));
    design.setHeightSubMenu(textHeight(design.submenuStyle().textStyle()));
    // The scene asks for the first layout before it gives the item its size: until then the
    // menu is measured against its stored size.
    const WysiwygComponent *item = component();
    // A default QSize is -1 by -1, so a missing item also falls through to the stored size below,
    // whereas a size of 0 is kept.
    QSize size = item ? item->geometry().size() : QSize();
    if (size.width() < 0 || size.height() < 0)
        size = data->geometry().size();
    QStringList languages = getLanguageList();
    const QString current = getCurrentLangCode();
    // The tree is shared by the languages and keeps the data applied last, so the current language
    // goes to the end: fr, en, de with en current becomes fr, de, en.
    if (!current.isEmpty()) {
        languages.removeAll(current);
        languages.append(current);
    }
    DynMenuTree &tree = data->menuTree();
    for (const QString &code : std::as_const(languages)) {
        TlvxLanguageDataDynMenu *languageData = data->languageData(code);
        tree.applyLanguageData(languageData);
        tree.computeVisibleTopMenu(design, size, languageData);
        tree.storeLanguageData(languageData);
    }
}
