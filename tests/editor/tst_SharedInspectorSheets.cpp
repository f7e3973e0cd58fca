/*
 * Drives the background, hyperlink and dialog sheets of the inspector through a real editor view
 * on a copied site. One project serves the whole run, while init() and cleanup() build and destroy
 * a view around each test, so selection and sheet state do not leak between tests. The usual path
 * is to fill a data object, hand it to select(), which turns it into a component and selects it,
 * and then read the sheet's widgets. Tests that edit work the widgets as a user would and compare
 * the component's live data and the length of the undo stack.
 */
#include "LinkSheetTestClasses.h"
#include "TestMain.h"

#include "TestEnvironment.h"
#include "core/util/FileSystemUtil.h"
#include "editor/InspectorBackground.h"
#include "editor/InspectorDialogCustomization.h"
#include "editor/InspectorHyperlink.h"
#include "editor/TlvxLinkWidget.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/BlogMailHooks.h"
#include "project/WebProject.h"
#include "widgets/TransparencySlider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

class tst_SharedInspectorSheets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void sheetsOfTheEditor();
    void borderSizes();
    void backgroundKindFollowsImage_data();
    void backgroundKindFollowsImage();
    void opacityOfOtherComponentsRestoredWithNextEdit();
    void colourZoneKeepsOpacity();
    void mapBackgroundIsColoursOnly();
    void linkOfImageBoundAsOneUndoStep();
    void linkOptionsOfColourZoneAndButton();
    void displayEmailIsSiteWide();
    void customizationOpensInstalledDialog();

private:
    WysiwygComponent *add(const QString &className, const LinkTestData &data);
    WysiwygComponent *select(const QString &className, const LinkTestData &data);
    // The cast is unchecked: the name and T have to describe the same sheet, since a mismatch
    // compiles and fails only in use.
    template<class T> T *sheet(const char *name) const
    {
        return static_cast<T *>(m_view->inspector()->sheet(QLatin1String(name)));
    }
    QUndoStack *undoStack() const { return m_view->pageScene()->undoStack(); }

    // Declared before the project and the view, so the directory is removed after both of them are
    // gone.
    QTemporaryDir m_dir;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<WysiwygTolvexView> m_view;
    // The view is given the address of this string, so it has to stay alive as long as a view
    // exists; cleanup() ends each view well before that.
    QString m_language = QStringLiteral("fr");
};

void tst_SharedInspectorSheets::initTestCase()
{
    registerLinkSheetTestClasses();
    const QString path = m_dir.path() + QStringLiteral("/site/");
    // The project works on a copy, so whatever it writes to its folder leaves the fixture as it
    // was for other runs.
    QVERIFY(FileSystemUtil::copyFolder(TestEnvironment::fixture(QStringLiteral("link_editor/site")),
                                       path));
    m_project = std::make_unique<WebProject>();
    QVERIFY(m_project->open(path, true));
    // The current project is set as a plain pointer; m_project keeps the ownership.
    WebProject::setCurrentProject(m_project.get());
}

void tst_SharedInspectorSheets::init()
{
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->initialize(nullptr);
    m_view->setSelectedLanguage(&m_language);
}

void tst_SharedInspectorSheets::cleanup()
{
    m_view.reset();
    // The opener and the hooks set by tests capture local variables by reference. Those variables
    // are gone once the test function has returned, so both are put back to their empty state
    // here, before the next test can reach them.
    InspectorDialogCustomization::setDialogOpener({});
    BlogMailHooks::instance() = BlogMailHooks();
}

WysiwygComponent *tst_SharedInspectorSheets::add(const QString &className, const LinkTestData &data)
{
    // The data travels as XML, so a component under test has gone through the same writing and
    // reading of its fields as any dump, and the test's own data object stays separate from it.
    WysiwygScene *scene = m_view->pageScene();
    const QString id = scene->createComponentFromDump(
        className, data.toXmlString(QStringLiteral("dump"), true), true, QString(), false);
    return scene->componentById(id);
}

WysiwygComponent *tst_SharedInspectorSheets::select(const QString &className,
                                                    const LinkTestData &data)
{
    WysiwygComponent *item = add(className, data);
    // When no component came out of the dump, the earlier selection stays and null is returned;
    // tests that go on to use the component depend on it being there.
    if (item)
        m_view->pageScene()->selectComponents({item});
    return item;
}

void tst_SharedInspectorSheets::sheetsOfTheEditor()
{
    const struct
    {
        const char *name;
        const char *icon;
        bool several;
    } sheets[] = {{"InspectorBackground", "background.png", true},
                  {"InspectorHyperlink", "link.png", false},
                  {"InspectorDialogCustomization", "inspect_theme.png", false}};
    // Passing the sheet's name to QVERIFY2 tells which row failed, as the three rows share one
    // test function.
    for (const auto &expected : sheets) {
        auto *found = sheet<WysiwygInspectorSheet>(expected.name);
        QVERIFY2(found, expected.name);
        QCOMPARE(found->iconName(), QLatin1String(expected.icon));
        QCOMPARE(found->acceptsMultipleSelection(), expected.several);
        QCOMPARE(found->minimumSheetHeight(), 0);
        // The icon is looked up in the source tree, so a renamed or deleted image fails here
        // rather than showing as an empty tab.
        QVERIFY(QFileInfo::exists(
            QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/")
            + QLatin1String(expected.icon)));
    }
}

void tst_SharedInspectorSheets::borderSizes()
{
    QComboBox *sizes = sheet<InspectorBackground>("InspectorBackground")->borderSizeCombo();
    QList<int> values;
    for (int i = 0; i < sizes->count(); ++i)
        values << sizes->itemData(i).toInt();
    // Sizes run one by one up to 10 and then in steps of five up to 45. The order counts too,
    // since the lists are compared entry by entry.
    QCOMPARE(values, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 35, 40, 45}));

    TlvxDataRichText listed;
    listed.background().setBorderSize(15);
    select(QStringLiteral("TlvxDataRichText"), listed);
    QCOMPARE(sizes->currentText(), QStringLiteral("15"));
    TlvxDataRichText unlisted;
    // 12 falls between the entries 10 and 15. The combo then shows no entry at all, instead of the
    // nearest one or the 15 left over from the component selected before.
    unlisted.background().setBorderSize(12);
    select(QStringLiteral("TlvxDataRichText"), unlisted);
    QCOMPARE(sizes->currentIndex(), -1);
}

void tst_SharedInspectorSheets::backgroundKindFollowsImage_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("page");
    QTest::newRow("image key") << "back.png"
                               << "Image" << 1;
    QTest::newRow("no key") << ""
                            << "Couleur(s)" << 0;
}

void tst_SharedInspectorSheets::backgroundKindFollowsImage()
{
    QFETCH(QString, image);
    QFETCH(QString, kind);
    QFETCH(int, page);
    auto *background = sheet<InspectorBackground>("InspectorBackground");
    // Starts from the opposite entry, so the expected one can only come from the selection: for
    // page 1 the combo is first put on 0, for page 0 on 1.
    background->backgroundKindCombo()->setCurrentIndex(1 - page);
    TlvxDataRichText text;
    text.background().setImage(image);
    select(QStringLiteral("TlvxDataRichText"), text);
    QCOMPARE(background->backgroundKindCombo()->currentText(), kind);
    QCOMPARE(background->backgroundStack()->currentIndex(), page);
    QVERIFY(background->backgroundKindCombo()->isEnabled());
}

// A rich text shows no opacity control, yet its data may hold an opacity. Selecting it must leave
// the 50 alone; the next edit of any background value, here the border size, sets it back to 100
// within the same undo step.
void tst_SharedInspectorSheets::opacityOfOtherComponentsRestoredWithNextEdit()
{
    TlvxDataRichText text;
    text.background().setOpacity(50);
    WysiwygComponent *item = select(QStringLiteral("TlvxDataRichText"), text);
    QVERIFY(item);
    auto *background = sheet<InspectorBackground>("InspectorBackground");
    QVERIFY(background->opacityGroup()->isHidden());
    // Fetches the data from the module at each call, so no pointer is kept across an edit or an
    // undo that might replace the data object.
    const auto liveOpacity = [item] {
        return static_cast<TlvxDataGeneric *>(item->module()->getData())->background().opacity();
    };
    // Taken after the selection, so only steps made by the edit below are counted.
    const int steps = undoStack()->count();
    QCOMPARE(liveOpacity(), 50);

    QComboBox *sizes = background->borderSizeCombo();
    const int three = sizes->findData(3);
    sizes->setCurrentIndex(three);
    // Setting the index from code does not emit activated(), which Qt keeps for choices made by
    // the user, so the test emits it itself.
    emit sizes->activated(three);
    // The border size and the opacity change together as one step; two steps would let a single
    // undo leave the component half restored.
    QCOMPARE(undoStack()->count(), steps + 1);
    auto *live = static_cast<TlvxDataGeneric *>(item->module()->getData());
    QCOMPARE(live->background().borderSize(), 3);
    QCOMPARE(liveOpacity(), 100);

    undoStack()->undo();
    QCOMPARE(liveOpacity(), 50);
    QCOMPARE(static_cast<TlvxDataGeneric *>(item->module()->getData())->background().borderSize(),
             0);
}

// The counterpart for a component that does show the opacity control: the slider takes over the
// stored 40 and the value is not reset to 100.
void tst_SharedInspectorSheets::colourZoneKeepsOpacity()
{
    TlvxDataColorZone zone;
    zone.background().setOpacity(40);
    WysiwygComponent *item = select(QStringLiteral("TlvxDataColorZone"), zone);
    auto *background = sheet<InspectorBackground>("InspectorBackground");
    QVERIFY(!background->opacityGroup()->isHidden());
    QCOMPARE(background->opacitySlider()->value(), 40);
    QCOMPARE(
        static_cast<TlvxDataGeneric *>(item->module()->getDataSnapshot())->background().opacity(),
        40);
}

void tst_SharedInspectorSheets::mapBackgroundIsColoursOnly()
{
    auto *background = sheet<InspectorBackground>("InspectorBackground");
    select(QStringLiteral("TlvxDataGoogleMap"), TlvxDataGoogleMap());
    QVERIFY(!background->backgroundKindCombo()->isEnabled());
    QVERIFY(!background->backgroundStack()->isEnabled());
    // Selecting a rich text after the map shows that the disabled state belongs to the selection
    // and does not stick to the sheet.
    select(QStringLiteral("TlvxDataRichText"), TlvxDataRichText());
    QVERIFY(background->backgroundKindCombo()->isEnabled());
}

void tst_SharedInspectorSheets::linkOfImageBoundAsOneUndoStep()
{
    TlvxDataImage image;
    image.link.setWebUrl(QStringLiteral("http://before.example.org/"));
    WysiwygComponent *item = select(QStringLiteral("TlvxDataImage"), image);
    TlvxLinkWidget *editor = sheet<InspectorHyperlink>("InspectorHyperlink")->linkWidget();
    QCOMPARE(editor->value().getUrl(), QStringLiteral("http://before.example.org/"));
    QCOMPARE(editor->typeCombo()->currentText(), QStringLiteral("WWW link"));

    const int steps = undoStack()->count();
    // The index is looked up by link type, because the position of an entry depends on the options
    // and on the site's languages.
    const int email = editor->typeCombo()->findData(int(HyperLink::EmailLink));
    editor->typeCombo()->setCurrentIndex(email);
    emit editor->typeCombo()->activated(email);
    QCOMPARE(undoStack()->count(), steps + 1);
    auto *live = static_cast<LinkTestData *>(item->module()->getData());
    QCOMPARE(live->link.type(), int(HyperLink::EmailLink));
    undoStack()->undo();
    // The data is fetched again after the undo, as the earlier pointer may no longer be the
    // component's current data.
    live = static_cast<LinkTestData *>(item->module()->getData());
    QCOMPARE(live->link.getUrl(), QStringLiteral("http://before.example.org/"));
}

void tst_SharedInspectorSheets::linkOptionsOfColourZoneAndButton()
{
    auto *hyperlink = sheet<InspectorHyperlink>("InspectorHyperlink");
    TlvxLinkWidget *editor = hyperlink->linkWidget();
    // The options are a bit mask. A colour zone turns 0x6f into 0xef, which adds the bit 0x80 and
    // with it the market card entry; 0x1ef further down adds 0x100 as well.
    QCOMPARE(editor->options(), 0x6f);
    select(QStringLiteral("TlvxDataColorZone"), TlvxDataColorZone());
    QCOMPARE(editor->options(), 0xef);
    QVERIFY(editor->typeCombo()->findText(QStringLiteral("Link to market card")) >= 0);

    hyperlink->setLinkOptions(0x1ef);
    WysiwygComponent *button = select(QStringLiteral("TlvxDataButton"), TlvxDataButton());
    QVERIFY(
        !editor->findChild<QLabel *>("label_link_to_market_card_about_special_char")->isHidden());
    const int blog = editor->typeCombo()->findData(int(HyperLink::BlogLink));
    QVERIFY(blog >= 0);
    editor->typeCombo()->setCurrentIndex(blog);
    emit editor->typeCombo()->activated(blog);
    const auto *live = static_cast<LinkTestData *>(button->module()->getData());
    // A component that has just become a blog link gets its own unid as the blog id.
    QCOMPARE(live->link.getUrl(), live->unid());
}

void tst_SharedInspectorSheets::displayEmailIsSiteWide()
{
    // The site's flag as the themes area keeps it.
    bool siteFlag = false;
    QList<bool> stored;
    BlogMailHooks &hooks = BlogMailHooks::instance();
    hooks.hasMail = [&](const WebProject &project) -> std::optional<bool> {
        // Other projects get no answer, so a call made with the wrong project cannot pass for a
        // reading of this site's flag.
        if (&project != m_project.get())
            return std::nullopt;
        return siteFlag;
    };
    hooks.setHasMail = [&](WebProject &project, bool on) {
        if (&project != m_project.get())
            return false;
        siteFlag = on;
        stored.append(on);
        return true;
    };

    auto *box = sheet<InspectorHyperlink>("InspectorHyperlink")
                    ->linkWidget()
                    ->findChild<QCheckBox *>("cb_has_email");
    QVERIFY(box);
    // The box is checked first so that finding it unchecked after the binding proves the flag was
    // read. Checking it may itself reach the hook, which is why the flag and the record are reset
    // before the selection.
    box->setChecked(true);
    siteFlag = false;
    stored.clear();
    // Binding shows the site's flag and writes nothing back.
    WysiwygComponent *button = select(QStringLiteral("TlvxDataButton"), TlvxDataButton());
    QVERIFY(!box->isChecked());
    QVERIFY(stored.isEmpty());

    // Dump and step count are taken between the binding and the click, so a difference afterwards
    // could only come from the click.
    const QString dump = button->module()->getData()->toXmlString(QStringLiteral("dump"), true);
    const int steps = undoStack()->count();
    box->click();
    QCOMPARE(stored, QList<bool>{true});
    QVERIFY(siteFlag);
    // The component is not changed.
    QCOMPARE(undoStack()->count(), steps);
    QCOMPARE(button->module()->getData()->toXmlString(QStringLiteral("dump"), true), dump);

    // Another binding reads the flag again.
    siteFlag = false;
    // The click left the box checked while the flag is now off. An unchecked box therefore shows a
    // fresh reading, and the unchanged record shows that this reading stored nothing.
    select(QStringLiteral("TlvxDataImage"), TlvxDataImage());
    QVERIFY(!box->isChecked());
    QCOMPARE(stored, QList<bool>{true});
}

void tst_SharedInspectorSheets::customizationOpensInstalledDialog()
{
    QWidget *parent = nullptr;
    // The opener stands in for the real dialog and keeps the widget it was given. click() runs its
    // slots before returning, so the pointer can be compared right away.
    InspectorDialogCustomization::setDialogOpener([&](QWidget *given) { parent = given; });
    auto *customization = sheet<InspectorDialogCustomization>("InspectorDialogCustomization");
    customization->customizationButton()->click();
    QCOMPARE(parent, customization->window());
}

VELLORIA_TEST_MAIN(tst_SharedInspectorSheets)
#include "tst_SharedInspectorSheets.moc"
