#pragma once

#include "../../../generation/GenerationTestSite.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

class InspectorDynMenu_design;
class InspectorDynMenu_general;
class TlvxDataDynMenu;
class WysiwygComponent;
class WysiwygTlvxScene;
class WysiwygTolvexView;

// The generation fixture site (languages fr and en) as the current project, its page "0.wpml"
// shown in a page editor whose inspector holds the menu sheets, the page edited in language.
class MenuEditorSite : public GenerationTestSite
{
public:
    explicit MenuEditorSite(const QString &editedLanguage = QStringLiteral("en"));
    ~MenuEditorSite();

    WysiwygTolvexView *view() const { return m_view.get(); }
    WysiwygTlvxScene *scene() const;
    // Places a copy of the menu on the page; the menu is deleted.
    WysiwygComponent *addMenu(TlvxDataDynMenu *menu);
    void select(const QList<WysiwygComponent *> &items);
    InspectorDynMenu_general *general() const;
    InspectorDynMenu_design *design() const;

    static TlvxDataDynMenu *live(WysiwygComponent *item);

    QString language;

private:
    std::unique_ptr<WysiwygTolvexView> m_view;
};

// A menu of 300 × 30 with the entries A (sub-entries A1, A2) and B, labelled in en as their
// names and in fr with the suffix " fr"; A links to http://a.example/.
TlvxDataDynMenu *sampleMenu();
// The labels of the language's list.
QStringList labelsOf(TlvxDataDynMenu *menu, const QString &code);
// The entries of the menu's structure in pre-order, each as its depth in dots and its link
// ("..http://x/" for a second-level entry).
QStringList structureOf(TlvxDataDynMenu *menu);
