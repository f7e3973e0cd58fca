/*
 * Works the menu's tree editor, general sheet and design sheet the way a user would and checks the
 * menu data behind them. An edit goes from a widget or sheet slot into the live data of the
 * selected menus and onto the scene's undo stack; the tests read both ends. The sample menu has an
 * entry A with sub-entries A1 and A2, then an entry B, labelled in en and, with " fr" added, in
 * fr. Neighbouring property changes can merge into one undo step, so tests that count steps call
 * endStep first. Live data is fetched again after an undo, and each test gets a site of its own.
 */
#include "MenuEditorSite.h"
#include "ModalAnswerer.h"
#include "SiteProgramFolder.h"
#include "TestMain.h"

#include "components/menu/TlvxDataDynMenu.h"
#include "components/menu/TlvxLanguageDataDynMenu.h"
#include "components/menu/editor/DynMenuTreeItem.h"
#include "components/menu/editor/DynMenuTreeView.h"
#include "components/menu/editor/InspectorDynMenu_design.h"
#include "components/menu/editor/InspectorDynMenu_general.h"
#include "editor/PickerBoolGroupWidget.h"
#include "editor/PickerColorWidget.h"
#include "editor/PickerGradientWidget.h"
#include "editor/TlvxLinkDialog.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QComboBox>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>
#include <QUndoStack>

#include <memory>

namespace {

// The entries of the tree in pre-order, each as its depth in dots and its en label.
QStringList shownEntries(DynMenuTreeView *tree)
{
    // The climb ends at the root item, which adds no dot: A stays "A" and A1 becomes ".A1". Every
    // item in the list therefore has to hang below the root.
    QStringList entries;
    const QList<DynMenuTreeItem *> items = tree->preOrderItems();
    for (const DynMenuTreeItem *item : items) {
        QString depth;
        for (QTreeWidgetItem *up = item->parent(); up != tree->rootItem(); up = up->parent())
            depth += QLatin1Char('.');
        entries << depth + item->nodeData(QStringLiteral("en")).label();
    }
    return entries;
}

// Looks an entry up by its en label, not by the text shown. With equal labels the first in
// pre-order wins, which matters once two entries are called "new menu". ROOT needs its own case
// because preOrderItems leaves it out.
QTreeWidgetItem *entryNamed(DynMenuTreeView *tree, const QString &label)
{
    if (label == QLatin1String("ROOT"))
        return tree->rootItem();
    const QList<DynMenuTreeItem *> items = tree->preOrderItems();
    for (DynMenuTreeItem *item : items) {
        if (item->nodeData(QStringLiteral("en")).label() == label)
            return item;
    }
    qWarning("no entry %s", qPrintable(label));
    return nullptr;
}

QStringList comboTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

// Selects by item data, not by row or text. A QVERIFY that fails here leaves only this helper; the
// calling test goes on.
void choose(QComboBox *box, int data)
{
    const int index = box->findData(data);
    QVERIFY(index >= 0);
    box->setCurrentIndex(index);
    // Setting the index from code does not emit activated, which Qt keeps for choices made by the
    // user, so it is sent by hand.
    emit box->activated(index);
}

} // namespace

// The menu's tree editor, its general sheet and its design sheet on a page editor: what they
// show of the selected menus, what each edit writes and the undo steps it makes.
class tst_MenuSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs before each test and before each row of a data-driven test, so the seven drops all
    // start from an unchanged sample.
    void init();
    void cleanup();

    void labelsMatchedInPreOrder();
    void addingEntries();
    void removingEntries();
    void drops_data();
    void drops();
    void writeBackFollowsDisplayOrder();
    void typingIsOneStep();
    void movingWithTheButtons();
    void rootItemDisablesTheEntryFields();
    void linkDialog();
    void menusWithDifferentEntries();
    void deleteKeyWhereTheFocusIs();

    void cornerItems();
    void cornerItemsInFrench();
    void sizesAndCorners();
    void subMenuBackgroundAndOverStyle();

private:
    WysiwygComponent *selectSample();
    DynMenuTreeView *tree() const;
    // The two lookups warn with the name and return null when no child has both that name and type
    // T.
    template<typename T> T *generalChild(const char *name) const;
    template<typename T> T *designChild(const char *name) const;
    QUndoStack *undoStack() const { return m_site->scene()->undoStack(); }
    // Ends the merging of property changes, as a save does.
    void endStep() { undoStack()->setClean(); }
    // A drag of the entry that enters the tree, moves over the target and is dropped there;
    // answers whether the move was accepted.
    bool dragOnto(QTreeWidgetItem *dragged, QTreeWidgetItem *target);

    // Declared before the site, so the program folder outlives it.
    SiteProgramFolder m_program;
    std::unique_ptr<MenuEditorSite> m_site;
};

void tst_MenuSheets::initTestCase()
{
    QVERIFY(m_program.makeCurrent());
}

void tst_MenuSheets::init()
{
    m_site = std::make_unique<MenuEditorSite>();
    // A constructor cannot report failure through a return value, so the flag is checked before
    // any test uses the site.
    QVERIFY(m_site->opened);
}

void tst_MenuSheets::cleanup()
{
    // Page, selection, sheets' bindings and undo history must not reach the next test.
    m_site.reset();
}

// Common start of most tests: one sample menu, selected, with the general sheet in front. The
// component is returned so that its live data can be looked up after each edit.
WysiwygComponent *tst_MenuSheets::selectSample()
{
    WysiwygComponent *item = m_site->addMenu(sampleMenu());
    m_site->select({item});
    m_site->view()->inspector()->showSheet(m_site->general());
    return item;
}

DynMenuTreeView *tst_MenuSheets::tree() const
{
    return generalChild<DynMenuTreeView>("treeWidget_menu");
}

template<typename T> T *tst_MenuSheets::generalChild(const char *name) const
{
    T *child = m_site->general()->findChild<T *>(QLatin1String(name));
    // The tests use the result at once, so this warning is what tells which widget was missing.
    if (!child)
        qWarning("no child %s", name);
    return child;
}

template<typename T> T *tst_MenuSheets::designChild(const char *name) const
{
    T *child = m_site->design()->findChild<T *>(QLatin1String(name));
    if (!child)
        qWarning("no child %s", name);
    return child;
}

// Plays a whole drag without a mouse. The three events go to the viewport, which is where an item
// view receives its drag events.
bool tst_MenuSheets::dragOnto(QTreeWidgetItem *dragged, QTreeWidgetItem *target)
{
    DynMenuTreeView *view = tree();
    // The entry is made current first, as pressing the mouse on it would do; the mime data carries
    // no more than its text.
    view->setCurrentItem(dragged);
    // In viewport coordinates, like the events. The centre of the row means a drop onto the target
    // and not between two entries.
    const QPoint at = view->visualItemRect(target).center();
    QMimeData mime;
    mime.setText(dragged->text(0));
    QDragEnterEvent enter(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &enter);
    QDragMoveEvent move(at, Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &move);
    // Read before the drop is sent. The drop follows even after a refusal, so the refused rows of
    // drops_data also prove that such a drop changes nothing.
    const bool accepted = move.isAccepted();
    QDropEvent drop(QPointF(at), Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(view->viewport(), &drop);
    return accepted;
}

void tst_MenuSheets::labelsMatchedInPreOrder()
{
    TlvxDataDynMenu *menu = sampleMenu();
    // The French list is short: only the first two entries get a French label.
    TlvxLanguageDataDynMenu *fr = menu->languageData("fr");
    // Labels are matched by position in pre-order, so the two that remain go to A and A1, while A2
    // and B have no French label.
    fr->nodeDataList().resize(2);
    WysiwygComponent *item = m_site->addMenu(menu);
    m_site->select({item});
    DynMenuTreeView *view = tree();
    // ROOT is the only top-level item of the widget; the menu's own top-level entries are its
    // children.
    QCOMPARE(view->topLevelItemCount(), 1);
    QCOMPARE(view->rootItem()->text(0), QStringLiteral("ROOT"));
    QVERIFY(view->rootItem()->icon(0).isNull());
    QCOMPARE(shownEntries(view), (QStringList{"A", ".A1", ".A2", "B"}));
    QStringList shown;
    QStringList french;
    for (const DynMenuTreeItem *entry : view->preOrderItems()) {
        shown << entry->text(0);
        french << entry->nodeData("fr").label();
        QVERIFY(!entry->icon(0).isNull());
    }
    QCOMPARE(shown, (QStringList{"A", "A1", "A2", "B"}));
    QCOMPARE(french, (QStringList{"A fr", "A1 fr", "", ""}));
    QVERIFY(!view->currentItem());
    QVERIFY(!generalChild<QLineEdit>("editLabelMenu")->isEnabled());

    // Any change gives every language one entry per item again.
    view->setCurrentItem(entryNamed(view, "B"));
    // Setting the text is enough to write the label, without Return or a change of focus.
    generalChild<QLineEdit>("editLabelMenu")->setText("B2");
    TlvxDataDynMenu *live = MenuEditorSite::live(item);
    QCOMPARE(labelsOf(live, "en"), (QStringList{"A", "A1", "A2", "B2"}));
    QCOMPARE(labelsOf(live, "fr"), (QStringList{"A fr", "A1 fr", "", ""}));
    // One string for each entry: its depth in dots followed by the address of its link. A has a
    // link, A1 and A2 are sub-entries without one, B is a top-level entry without one.
    QCOMPARE(structureOf(live), (QStringList{"http://a.example/", ".", ".", ""}));
}

void tst_MenuSheets::addingEntries()
{
    WysiwygComponent *item = selectSample();
    DynMenuTreeView *view = tree();
    // With nothing current the entry goes to the end of the top level and ROOT becomes current.
    QMetaObject::invokeMethod(m_site->general(), "onNewFolder");
    QCOMPARE(view->currentItem(), view->rootItem());
    TlvxDataDynMenu *live = MenuEditorSite::live(item);
    QCOMPARE(labelsOf(live, "en"), (QStringList{"A", "A1", "A2", "B", "new menu"}));
    // The new entry has a label in en alone. The fr list still grows by an empty one, which keeps
    // both lists in step with the tree.
    QCOMPARE(labelsOf(live, "fr"), (QStringList{"A fr", "A1 fr", "A2 fr", "B fr", ""}));
    QCOMPARE(shownEntries(view), (QStringList{"A", ".A1", ".A2", "B", "new menu"}));
    QCOMPARE(view->rootItem()->child(view->rootItem()->childCount() - 1)->text(0),
             QStringLiteral("new menu"));

    // With an entry current it becomes that entry's last sub-entry; the entry stays current.
    QTreeWidgetItem *b = entryNamed(view, "B");
    view->setCurrentItem(b);
    QMetaObject::invokeMethod(m_site->general(), "onNewFolder");
    QCOMPARE(view->currentItem(), b);
    // In pre-order the new sub-entry of B comes fifth, ahead of the top-level entry added before
    // it, which is now sixth.
    QCOMPARE(structureOf(live), (QStringList{"http://a.example/", ".", ".", "", ".", ""}));
    QCOMPARE(labelsOf(live, "en"), (QStringList{"A", "A1", "A2", "B", "new menu", "new menu"}));
}

void tst_MenuSheets::removingEntries()
{
    WysiwygComponent *item = selectSample();
    TlvxDataDynMenu *live = MenuEditorSite::live(item);
    DynMenuTreeView *view = tree();
    auto *sheet = m_site->general();

    // An entry with sub-entries asks first; Cancel, the default, keeps it.
    QStringList asked;
    // Captured by reference, so the answer can be switched from Cancel to Yes in the middle of the
    // test.
    bool answerYes = false;
    // Has to be in place before the first removal: the question is modal, so the call that removes
    // the entry does not return until something answers it.
    ModalAnswerer answerer([&](QWidget *widget) {
        // Any other widget, and a box not yet on screen, is passed over, so one question is not
        // recorded before it is shown.
        auto *box = qobject_cast<StylizedMessageBox *>(widget);
        if (!box || !box->isVisible())
            return;
        asked << box->text();
        QCOMPARE(box->windowTitle(), QString());
        QDialogButtonBox *buttons = box->buttonBox();
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Yes | QDialogButtonBox::Cancel);
        QVERIFY(buttons->button(QDialogButtonBox::Cancel)->isDefault());
        buttons->button(answerYes ? QDialogButtonBox::Yes : QDialogButtonBox::Cancel)->click();
    });
    view->setCurrentItem(entryNamed(view, "A"));
    // The result is false when nothing was removed, here because the question was cancelled.
    QVERIFY(!view->removeCurrentItem());
    QCOMPARE(asked, QStringList{"Do you want to remove no empty element"});
    QCOMPARE(shownEntries(view).size(), 4);

    // The first of its siblings: removed without asking, the next one current.
    view->setCurrentItem(entryNamed(view, "A1"));
    QMetaObject::invokeMethod(sheet, "onRemoveItem");
    QCOMPARE(asked.size(), 1);
    QCOMPARE(view->currentItem(), entryNamed(view, "A2"));
    // The French label at the same position went with the entry, so the remaining ones still
    // match.
    QCOMPARE(labelsOf(live, "fr"), (QStringList{"A fr", "A2 fr", "B fr"}));
    // An only child leaves nothing current.
    QMetaObject::invokeMethod(sheet, "onRemoveItem");
    QVERIFY(!view->currentItem());
    QCOMPARE(labelsOf(live, "en"), (QStringList{"A", "B"}));
    // The root cannot be removed; a confirmed removal takes the sub-entries too.
    view->setCurrentItem(view->rootItem());
    QVERIFY(!view->removeCurrentItem());
    // ROOT is current, so this entry goes to the end of the top level; the next one becomes a
    // sub-entry of B, which makes B ask before it is removed.
    QMetaObject::invokeMethod(sheet, "onNewFolder");
    view->setCurrentItem(entryNamed(view, "B"));
    QMetaObject::invokeMethod(sheet, "onNewFolder");
    answerYes = true;
    QMetaObject::invokeMethod(sheet, "onRemoveItem");
    QCOMPARE(asked.size(), 2);
    // The "new menu" that is left is the top-level one; the sub-entry of the same name went with
    // B.
    QCOMPARE(labelsOf(live, "en"), (QStringList{"A", "new menu"}));
    QCOMPARE(labelsOf(live, "fr"), (QStringList{"A fr", ""}));
    // B had a neighbour on each side, and the one above becomes current. The next sibling is taken
    // only when the removed entry was the first, as with A1.
    QCOMPARE(view->currentItem(), entryNamed(view, "A"));
}

// Each row names the entry dragged, the entry under the pointer, whether the move is accepted and
// the tree expected afterwards.
void tst_MenuSheets::drops_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("allowed");
    QTest::addColumn<QStringList>("entries");
    const QStringList unchanged{"A", ".A1", ".A2", "B"};
    // A dropped entry becomes the first child of its target, ahead of the existing ones: B lands
    // before A1.
    QTest::newRow("B onto A") << "B"
                              << "A" << true << QStringList{"A", ".B", ".A1", ".A2"};
    QTest::newRow("A1 onto ROOT") << "A1"
                                  << "ROOT" << true << QStringList{"A1", "A", ".A2", "B"};
    // B had no sub-entries; the drop gives it its first.
    QTest::newRow("A2 onto B") << "A2"
                               << "B" << true << QStringList{"A", ".A1", "B", ".A2"};
    QTest::newRow("A1 onto its parent") << "A1"
                                        << "A" << false << unchanged;
    QTest::newRow("A onto its child") << "A"
                                      << "A1" << false << unchanged;
    QTest::newRow("A onto itself") << "A"
                                   << "A" << false << unchanged;
    QTest::newRow("ROOT onto B") << "ROOT"
                                 << "B" << false << unchanged;
}

void tst_MenuSheets::drops()
{
    QFETCH(QString, dragged);
    QFETCH(QString, target);
    QFETCH(bool, allowed);
    QFETCH(QStringList, entries);
    WysiwygComponent *item = selectSample();
    TlvxDataDynMenu *live = MenuEditorSite::live(item);
    // Closes the current step before counting, so the drop cannot merge into the changes made
    // while the menu was set up.
    endStep();
    const int steps = undoStack()->count();
    DynMenuTreeView *view = tree();
    QCOMPARE(dragOnto(entryNamed(view, dragged), entryNamed(view, target)), allowed);
    QCOMPARE(shownEntries(view), entries);
    QCOMPARE(undoStack()->count(), steps + (allowed ? 1 : 0));
    // Labels of every language travel with their entries; the root is in no list.
    QStringList en;
    QStringList fr;
    // The expected labels come from the expected tree: ".B" gives "B" in en and "B fr" in fr.
    for (const QString &entry : entries) {
        en << QString(entry).remove('.');
        fr << QString(entry).remove('.') + " fr";
    }
    QCOMPARE(labelsOf(live, "en"), en);
    QCOMPARE(labelsOf(live, "fr"), fr);
    // Four entries before and after: a drop moves an entry and neither copies nor loses one.
    QCOMPARE(structureOf(live).size(), 4);
    if (allowed) {
        undoStack()->undo();
        // The menu and the tree are both looked up again, since the undo may have replaced the
        // data and refilled the tree.
        QCOMPARE(labelsOf(MenuEditorSite::live(item), "fr"),
                 (QStringList{"A fr", "A1 fr", "A2 fr", "B fr"}));
        QCOMPARE(shownEntries(tree()), (QStringList{"A", ".A1", ".A2", "B"}));
    }
}

void tst_MenuSheets::writeBackFollowsDisplayOrder()
{
    WysiwygComponent *item = selectSample();
    DynMenuTreeView *view = tree();
    // With ROOT current the new entry goes to the end of the top level, after B.
    view->setCurrentItem(view->rootItem());
    QMetaObject::invokeMethod(m_site->general(), "onNewFolder");
    // Indexes with gaps, B after the new entry.
    static_cast<DynMenuTreeItem *>(entryNamed(view, "B"))->setIndex(3);
    static_cast<DynMenuTreeItem *>(entryNamed(view, "new menu"))->setIndex(2);
    // Items sort by their index: "new menu" with 2 now comes before B with 3, and the unused
    // numbers do no harm.
    view->sortItems(0, Qt::AscendingOrder);
    // Called by hand to write the order on display back to the menu, labels included.
    view->emitXmlValue();
    QCOMPARE(labelsOf(MenuEditorSite::live(item), "en"),
             (QStringList{"A", "A1", "A2", "new menu", "B"}));
    QCOMPARE(view->rootItem()->child(1)->text(0), QStringLiteral("new menu"));
}

void tst_MenuSheets::typingIsOneStep()
{
    WysiwygComponent *item = selectSample();
    DynMenuTreeView *view = tree();
    endStep();
    const int steps = undoStack()->count();
    view->setCurrentItem(entryNamed(view, "A"));
    auto *label = generalChild<QLineEdit>("editLabelMenu");
    QVERIFY(label->isEnabled());
    QCOMPARE(label->text(), QStringLiteral("A"));
    // With everything selected, the first letter typed replaces the old label.
    label->selectAll();
    QTest::keyClicks(label, "Ho");
    // Already written after two letters: each key press reaches the menu's data, not just the
    // final Return.
    QCOMPARE(labelsOf(MenuEditorSite::live(item), "en").first(), QStringLiteral("Ho"));
    QTest::keyClicks(label, "me");
    QTest::keyClick(label, Qt::Key_Return);
    TlvxDataDynMenu *live = MenuEditorSite::live(item);
    QCOMPARE(labelsOf(live, "en"), (QStringList{"Home", "A1", "A2", "B"}));
    // Typing changes the label of the edited language alone.
    QCOMPARE(labelsOf(live, "fr"), (QStringList{"A fr", "A1 fr", "A2 fr", "B fr"}));
    QCOMPARE(view->currentItem()->text(0), QStringLiteral("Home"));
    // Four letters and Return make one step, because nothing ends the merging in between. A single
    // undo therefore goes from Home straight back to A.
    QCOMPARE(undoStack()->count(), steps + 1);
    undoStack()->undo();
    QCOMPARE(labelsOf(MenuEditorSite::live(item), "en"), (QStringList{"A", "A1", "A2", "B"}));
}

void tst_MenuSheets::movingWithTheButtons()
{
    WysiwygComponent *item = selectSample();
    DynMenuTreeView *view = tree();
    auto *sheet = m_site->general();
    endStep();
    const int steps = undoStack()->count();
    // The buttons are the group's, in the order add, remove, up, down.
    view->setCurrentItem(entryNamed(view, "A"));
    QMetaObject::invokeMethod(sheet, "onItemUp");
    // A is already the first entry, so moving it up does nothing and leaves no step behind.
    QCOMPARE(undoStack()->count(), steps);
    QMetaObject::invokeMethod(sheet, "onItemDown");
    QCOMPARE(undoStack()->count(), steps + 1);
    TlvxDataDynMenu *live = MenuEditorSite::live(item);
    // The sub-entries move with their parent, and so do the French labels and the link checked
    // below.
    QCOMPARE(shownEntries(view), (QStringList{"B", "A", ".A1", ".A2"}));
    QCOMPARE(labelsOf(live, "fr"), (QStringList{"B fr", "A fr", "A1 fr", "A2 fr"}));
    QCOMPARE(structureOf(live), (QStringList{"", "http://a.example/", ".", "."}));
    QCOMPARE(view->currentItem(), entryNamed(view, "A"));
    // The last entry cannot move down; a sub-entry moves among its siblings.
    endStep();
    QMetaObject::invokeMethod(sheet, "onItemDown");
    QCOMPARE(undoStack()->count(), steps + 1);
    view->setCurrentItem(entryNamed(view, "A2"));
    QMetaObject::invokeMethod(sheet, "onItemUp");
    // A2 changes places with A1 inside A; the move stays within the same parent.
    QCOMPARE(shownEntries(view), (QStringList{"B", "A", ".A2", ".A1"}));
    // The second real move counts on its own only because endStep was called after the first.
    QCOMPARE(undoStack()->count(), steps + 2);
    undoStack()->undo();
    undoStack()->undo();
    QCOMPARE(labelsOf(MenuEditorSite::live(item), "en"), (QStringList{"A", "A1", "A2", "B"}));
}

void tst_MenuSheets::rootItemDisablesTheEntryFields()
{
    selectSample();
    DynMenuTreeView *view = tree();
    // The buttons are told apart by their position in this list: 0 adds, 1 removes, 2 moves up, 3
    // moves down. Another button on the sheet, or another order, would shift what is checked
    // below.
    const QList<StylizedButton *> buttons = m_site->general()->findChildren<StylizedButton *>();
    QCOMPARE(buttons.size(), 4);
    // The current entry and the states expected with it: fields covers the label, the link
    // description and the link button.
    struct Case
    {
        const char *current;
        bool fields, remove, up, down;
    };
    // Moving depends on the place among siblings: A is the first of two, so it can only go down,
    // while A2 and B are the last of theirs and can only go up.
    for (const Case &c :
         {Case{"ROOT", false, false, false, false}, Case{"A", true, true, false, true},
          Case{"A2", true, true, true, false}, Case{"B", true, true, true, false}}) {
        view->setCurrentItem(entryNamed(view, c.current));
        for (const char *name : {"editLabelMenu", "editLinkDescription"})
            QVERIFY2(generalChild<QWidget>(name)->isEnabled() == c.fields, c.current);
        QCOMPARE(generalChild<QWidget>("buttonChooseLink")->isEnabled(), c.fields);
        QCOMPARE(buttons.at(1)->isEnabled(), c.remove);
        QCOMPARE(buttons.at(2)->isEnabled(), c.up);
        QCOMPARE(buttons.at(3)->isEnabled(), c.down);
    }
    // Checked with B, the last case, still current.
    QVERIFY(buttons.at(0)->isEnabled());
}

void tst_MenuSheets::linkDialog()
{
    WysiwygComponent *item = selectSample();
    DynMenuTreeView *view = tree();
    view->setCurrentItem(entryNamed(view, "B"));
    endStep();
    const int steps = undoStack()->count();
    // The answerer runs while the click below is still being handled, so what it sees and what it
    // should do pass through these captured variables.
    int options = 0;
    bool accept = false;
    HyperLink chosen;
    chosen.setWebUrl(QStringLiteral("http://b.example/"));
    ModalAnswerer answerer([&](QWidget *widget) {
        auto *dialog = qobject_cast<TlvxLinkDialog *>(widget);
        if (!dialog || !dialog->isVisible())
            return;
        // Read while the dialog is open and compared after it has closed.
        options = dialog->linkWidget()->options();
        if (accept) {
            // The link is handed over before accepting, so it is already in the dialog when the
            // sheet asks for the result.
            dialog->onValueChanged(chosen);
            dialog->accept();
        } else {
            dialog->reject();
        }
    });
    // Cancelled: the link stays, but a property change is still recorded.
    generalChild<QPushButton>("buttonChooseLink")->click();
    QCOMPARE(options, 0x6F);
    // B is the last entry and still has no link.
    QCOMPARE(structureOf(MenuEditorSite::live(item)).last(), QString());
    QCOMPARE(undoStack()->count(), steps + 1);
    accept = true;
    generalChild<QPushButton>("buttonChooseLink")->click();
    QCOMPARE(structureOf(MenuEditorSite::live(item)).last(), QStringLiteral("http://b.example/"));
    QVERIFY(!generalChild<QLineEdit>("editLinkDescription")->text().isEmpty());
    // A new link must leave the labels alone, in the other language too.
    QCOMPARE(labelsOf(MenuEditorSite::live(item), "fr").last(), QStringLiteral("B fr"));
}

void tst_MenuSheets::menusWithDifferentEntries()
{
    WysiwygComponent *first = m_site->addMenu(sampleMenu());
    TlvxDataDynMenu *other = sampleMenu();
    // Takes B out of the tree, so this menu has three entries against the four of the first and
    // the two no longer match.
    other->menuTree().childs().removeLast();
    WysiwygComponent *second = m_site->addMenu(other);
    // Joins the tree's XML and the labels of both languages into one string, so a single
    // comparison shows whether anything about the entries changed.
    const auto entriesOf = [](WysiwygComponent *item) {
        TlvxDataDynMenu *menu = MenuEditorSite::live(item);
        return menu->menuTree().toXmlString("dump", true) + labelsOf(menu, "en").join('|')
               + labelsOf(menu, "fr").join('|');
    };
    const QString firstEntries = entriesOf(first);
    const QString secondEntries = entriesOf(second);
    m_site->select({first, second});
    QVERIFY(m_site->general()->isShown());
    DynMenuTreeView *view = tree();
    // Not even ROOT is there: menus whose entries differ leave the tree empty and disabled.
    QCOMPARE(view->topLevelItemCount(), 0);
    QVERIFY(!view->isEnabled());
    for (StylizedButton *button : m_site->general()->findChildren<StylizedButton *>())
        QVERIFY(!button->isEnabled());
    QVERIFY(!generalChild<QWidget>("editLabelMenu")->isEnabled());
    QVERIFY(!generalChild<QWidget>("buttonChooseLink")->isEnabled());
    // False means that the sheet does not take the key, so Delete is left to others.
    QVERIFY(!m_site->general()->handleKeySequence(QKeySequence(QKeySequence::Delete)));

    endStep();
    const int steps = undoStack()->count();
    choose(generalChild<QComboBox>("cb_main_menu_orientation"), 1);
    // One choice made for two menus is one undo step, not one for each.
    QCOMPARE(undoStack()->count(), steps + 1);
    for (WysiwygComponent *item : {first, second})
        QVERIFY(MenuEditorSite::live(item)->design().isVertical());
    // The tree on the sheet is empty at this point. Writing a design property must not write that
    // empty tree into the menus.
    QCOMPARE(entriesOf(first), firstEntries);
    QCOMPARE(entriesOf(second), secondEntries);

    // Menus with the same entries share the tree.
    WysiwygComponent *third = m_site->addMenu(sampleMenu());
    m_site->select({first, third});
    // The first menu is vertical by now and the third is not, so only the entries decide whether
    // the tree can be shared, not the design.
    QVERIFY(tree()->isEnabled());
    QCOMPARE(shownEntries(tree()), (QStringList{"A", ".A1", ".A2", "B"}));
}

void tst_MenuSheets::deleteKeyWhereTheFocusIs()
{
    // The removed component's sheets are not bound again to it, off the page.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("dev error")));
    WysiwygTolvexView *editor = m_site->view();
    // Keyboard focus needs a window that is really on screen, unlike in the other tests.
    editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    WysiwygComponent *item = selectSample();
    DynMenuTreeView *view = tree();
    view->setCurrentItem(entryNamed(view, "B"));
    // setFocus only takes effect in the active window. Activation can take a moment, hence the
    // check that keeps trying.
    QApplication::setActiveWindow(view->window());
    view->setFocus();
    QTRY_VERIFY(view->hasFocus());
    WysiwygScene *scene = m_site->scene();
    // The scene's delete action is the same here and at the end of the test; where the focus is
    // decides what it removes. In the tree it takes the current entry, and B has no sub-entries,
    // so no question is asked.
    scene->action_global_Delete();
    QCOMPARE(labelsOf(MenuEditorSite::live(item), "en"), (QStringList{"A", "A1", "A2"}));
    // The menu itself must still be on the page.
    QVERIFY(scene->componentById(item->getComponentId()));
    // Backspace in the tree removes too.
    view->setCurrentItem(entryNamed(view, "A2"));
    QTest::keyClick(view, Qt::Key_Backspace);
    QCOMPARE(labelsOf(MenuEditorSite::live(item), "en"), (QStringList{"A", "A1"}));

    // Moves the focus from the tree to the page, where the same action removes the selected
    // component.
    QApplication::setActiveWindow(editor);
    editor->setFocus();
    QTRY_VERIFY(!view->hasFocus());
    QVERIFY(!m_site->general()->handleKeySequence(QKeySequence(QKeySequence::Delete)));
    // Copied beforehand, since the component must not be used once it has been deleted.
    const QString id = item->getComponentId();
    scene->action_global_Delete();
    QVERIFY(!scene->componentById(id));
}

void tst_MenuSheets::cornerItems()
{
    // No menu is selected here: the choices belong to the sheet itself.
    auto *corner = designChild<QComboBox>("cb_menu_corner_size_1");
    QCOMPARE(comboTexts(corner), (QStringList{"No", "1 px", "2 px", "3 px", "4 px", "5 px"}));
    for (int i = 0; i < corner->count(); ++i) {
        // The data of each row is its number of pixels, which equals its position, so choosing 3
        // px stores 3.
        QCOMPARE(corner->itemData(i).toInt(), i);
        QVERIFY(corner->itemIcon(i).isNull());
    }
    QCOMPARE(comboTexts(designChild<QComboBox>("cb_menu_corner_size_2")), comboTexts(corner));
    auto *tabs = designChild<QTabWidget>("tabWidget_2");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("tab:Main menu"));
}

void tst_MenuSheets::cornerItemsInFrench()
{
    QTranslator qt;
    // This is Qt's own catalogue, so the French word expected below comes from Qt and not from the
    // program.
    QVERIFY(
        qt.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qt);
    // Built while the translator is installed, which is when it takes its texts. The translator is
    // removed straight after, so a failing check cannot leave it in place.
    InspectorDynMenu_design sheet;
    QCoreApplication::removeTranslator(&qt);
    auto *corner = sheet.findChild<QComboBox *>(QStringLiteral("cb_menu_corner_size_2"));
    QCOMPARE(corner->itemText(0), QStringLiteral("Non"));
    // The translated row keeps its data 0; the stored size does not depend on the text shown.
    QCOMPARE(corner->itemData(0).toInt(), 0);
}

void tst_MenuSheets::sizesAndCorners()
{
    TlvxDataDynMenu *stored = sampleMenu();
    // 30 is not among the sizes offered, which go from 28 to 36.
    stored->design().rootStyle().textStyle().sizeField() = 30;
    WysiwygComponent *first = m_site->addMenu(stored);
    WysiwygComponent *second = m_site->addMenu(sampleMenu());
    m_site->select({first});
    auto *size = designChild<QComboBox>("comboSize_1");
    QStringList sizes;
    // Every size from 8 to 28, which makes 21 rows, followed by ten wider steps.
    for (int pixels = 8; pixels <= 28; ++pixels)
        sizes << QString::number(pixels);
    sizes << QStringList{"36", "40", "44", "48", "54", "60", "63", "72", "84", "96"};
    QCOMPARE(comboTexts(size), sizes);
    // With no row for 30 the box shows its first one. Showing it must not write it: the menu still
    // has its 30.
    QCOMPARE(size->currentText(), QStringLiteral("8"));
    QCOMPARE(MenuEditorSite::live(first)->design().rootStyle().textStyle().size(), 30.0);
    auto *corner = designChild<QComboBox>("cb_menu_corner_size_1");
    QCOMPARE(corner->currentIndex(), 0);

    // The boxes are refilled at every binding, and a choice goes to every selected menu.
    m_site->select({first, second});
    // Refilling replaces the rows; a second binding that appended them would give a longer list.
    QCOMPARE(comboTexts(size), sizes);
    // Both boxes are chosen by data, so 3 and 14 are values in pixels, not row numbers.
    choose(corner, 3);
    choose(size, 14);
    for (WysiwygComponent *item : {first, second}) {
        QCOMPARE(MenuEditorSite::live(item)->design().mainMenuCornerSize(), 3);
        QCOMPARE(MenuEditorSite::live(item)->design().rootStyle().textStyle().size(), 14.0);
    }
}

void tst_MenuSheets::subMenuBackgroundAndOverStyle()
{
    TlvxDataDynMenu *stored = sampleMenu();
    // A full gradient is set up, so that changing one colour can be seen to leave the rest alone.
    GradientValue &sub = stored->design().gradientBgSubMenu();
    sub.setHasGradient(true);
    sub.setPoints(QPointF(10, 20), QPointF(90, 80));
    sub.col1().setColor(QColor("#112233"));
    sub.col2().setColor(QColor("#445566"));
    DynMenuTextStyle &over = stored->design().rootStyle().overStyle();
    over.setEnabled(true);
    over.setUnderline(true);
    over.setTextColor(TlvxColor(QColor("#abcdef")));
    WysiwygComponent *item = m_site->addMenu(stored);
    m_site->select({item});

    // Emitting the picker's signal stands in for a colour picked by the user, with no popup
    // involved.
    emit designChild<ColorControlPicker>("bt_color_bg_menu_2")->colorChanged(QColor("#ff0000"));
    const GradientValue &changed = MenuEditorSite::live(item)->design().gradientBgSubMenu();
    QCOMPARE(changed.col1().toQColor(), QColor("#ff0000"));
    // Just the first colour is replaced. The second colour, the gradient flag and both points have
    // to survive, so the edit must start from the stored value and not from a fresh one.
    QCOMPARE(changed.col2().toQColor(), QColor("#445566"));
    QVERIFY(changed.hasGradient());
    QCOMPARE(changed.pt1(), QPointF(10, 20));
    QCOMPARE(changed.pt2(), QPointF(90, 80));

    auto *overBox = designChild<PickerBoolGroupWidget>("cb_over_style_box_1");
    QVERIFY(overBox->isChecked());
    // Unticking the box turns the over style off but keeps its underline and colour, so they are
    // still there when it is turned on again.
    overBox->setChecked(false);
    const DynMenuTextStyle &after = MenuEditorSite::live(item)->design().rootStyle().overStyle();
    QVERIFY(!after.isEnabled());
    QVERIFY(after.isUnderline());
    QCOMPARE(after.textColor().toQColor(), QColor("#abcdef"));
    QVERIFY(designChild<PickerGradientWidget>("gradient_bg_menu_1"));
}

// As the test class is declared in this source file, its moc output is included at the end, after
// the class.
VELLORIA_TEST_MAIN(tst_MenuSheets)
#include "tst_MenuSheets.moc"
