/*
 * Checks the link editing widget and the dialog around it: which link types they offer, when an
 * edit is announced, and what a link keeps when its type changes. Every test works on a current
 * project opened by openSite(), and scripted trees stand in for the page and file trees, so a test
 * can announce a chosen key and see what the widget asked of the tree. The common pattern is to
 * bind a link with setValue(), start a signal spy, pick types with chooseType() and read the
 * announced link with linkOf(). The spy is usually created late, so only the edits under test are
 * counted.
 */
#include "LinkSheetTestClasses.h"
#include "TestMain.h"

#include "TestEnvironment.h"
#include "core/util/FileSystemUtil.h"
#include "editor/ResourceKeyTree.h"
#include "editor/TlvxLinkDialog.h"
#include "editor/TlvxLinkWidget.h"
#include "project/CustomSettings.h"
#include "project/WebProject.h"
#include "widgets/StylizedButton.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

// Lets a HyperLink travel in a QVariant, which is how QSignalSpy stores signal arguments and how
// linkOf() gets them back.
Q_DECLARE_METATYPE(HyperLink)

namespace {

// A page or file tree standing for the resources area's: the test chooses its keys.
class ScriptedKeyTree : public ResourceKeyTree
{
public:
    // The view belongs to the given parent and this object becomes a child of the view, so
    // deleting the widget removes both.
    explicit ScriptedKeyTree(QWidget *parent)
        : m_view(new QTreeWidget(parent))
    {
        setParent(m_view);
    }
    QTreeWidget *view() const override { return m_view; }
    void setCurrentKey(const QString &key) override { currentKey = key; }
    void reload() override { ++reloads; }
    void setPageSaved(bool saved) override { pageSaved = saved; }
    void setRemovalAllowed(bool allowed) override { removalAllowed = allowed; }
    void setDragAllowed(bool allowed) override { dragAllowed = allowed; }
    // What a click on a page or file row announces.
    void choose(const QString &key) { emit keyChosen(key); }

    // The fields below record what the widget asks of the tree. The flags start with the opposite
    // of what a test expects for the file tree: removal begins allowed and dragging forbidden, so
    // the checks pass only if the widget really set them.
    QString currentKey;
    int reloads = 0;
    bool pageSaved = true;
    bool removalAllowed = true;
    bool dragAllowed = false;

private:
    QTreeWidget *m_view;
};

// The unchecked cast holds because initTestCase() registers ScriptedKeyTree under both tree names
// before any widget is built.
ScriptedKeyTree *scripted(ResourceKeyTree *tree)
{
    return static_cast<ScriptedKeyTree *>(tree);
}

QStringList itemTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Chooses the entry of that link type as the user does.
void chooseType(TlvxLinkWidget &widget, int type)
{
    // A type that is not offered gives -1. The check then leaves only this helper: the failure is
    // recorded, but the calling test runs on.
    const int index = widget.typeCombo()->findData(type);
    QVERIFY2(index >= 0, qPrintable(QString::number(type)));
    // Setting the index does not emit activated(), so the signal is sent by hand to make the
    // change count as the user's choice.
    widget.typeCombo()->setCurrentIndex(index);
    emit widget.typeCombo()->activated(index);
}

// Without a row the latest announcement is taken: with three recorded signals, row 2. The spy has
// to hold at least one signal, since an empty one would be read at -1.
HyperLink linkOf(const QSignalSpy &spy, int row = -1)
{
    return spy.at(row < 0 ? spy.size() - 1 : row).at(0).value<HyperLink>();
}

} // namespace

class tst_TlvxLinkWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typeList_data();
    void typeList();
    void pageLinkAnnouncedOnceChosen();
    void anchorsOfPageAndTemplate();
    void targetWindowAndFrame();
    void typedAddressKeptPerType();
    void newWebAndEmailAddresses_data();
    void newWebAndEmailAddresses();
    void blankAddressTakesTheExample_data();
    void blankAddressTakesTheExample();
    void scriptSurvivesTypeChanges();
    void unknownTypeShownAndNeverKept();
    void emptyLinkReplacedAfterASecond();
    void laterDefinedLinkKept();
    void blogIdAcceptsIdsOnly();
    void messagesAddressCarriesEncodedId();
    void fileChosenOrAdded();
    void dialogForm();
    void dialogReturnsAnnouncedLink();
    void dialogCancelled();

private:
    void openSite(bool multilanguage);
    // Shared by the whole run; openSite() keeps its site copies in here and uses them again for
    // later tests.
    QTemporaryDir m_dir;
    std::unique_ptr<WebProject> m_project;
};

void tst_TlvxLinkWidget::initTestCase()
{
    // Registration comes before any test, as the widgets look their trees up in the registry by
    // name.
    qRegisterMetaType<HyperLink>();
    registerLinkSheetTestClasses();
    for (const QString &name : {ResourceKeyTree::pagesTreeName(), ResourceKeyTree::filesTreeName()})
        ResourceKeyTree::Registry::add<ScriptedKeyTree>(name);
}

void tst_TlvxLinkWidget::init()
{
    // Tests run on a site with several languages unless they open another one themselves, as
    // typeList() does.
    openSite(true);
}

void tst_TlvxLinkWidget::cleanup()
{
    // The current project is a plain pointer, so it is cleared before the object behind it is
    // deleted.
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
    // Both callbacks are static and capture local variables of the test that set them, so they
    // must not last beyond it.
    TlvxLinkWidget::setFileChooser({});
    TlvxLinkWidget::setBlogMessagesOpener({});
}

void tst_TlvxLinkWidget::openSite(bool multilanguage)
{
    // May be called again within a test, so the project opened by init() is withdrawn and closed
    // first.
    WebProject::setCurrentProject(nullptr);
    m_project.reset();
    // The flag becomes part of the folder name, giving site1 or site0, so the two language
    // settings never share a copy.
    const QString path = m_dir.path() + QStringLiteral("/site%1/").arg(multilanguage);
    if (!QFileInfo::exists(path))
        QVERIFY(FileSystemUtil::copyFolder(
            TestEnvironment::fixture(QStringLiteral("link_editor/site")), path));
    m_project = std::make_unique<WebProject>();
    QVERIFY(m_project->open(path, true));
    // Set before the project becomes current, so a widget built afterwards finds the final
    // language setting.
    m_project->multilanguageSettings().setMultilanguage(multilanguage);
    WebProject::setCurrentProject(m_project.get());
}

void tst_TlvxLinkWidget::typeList_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<bool>("multilanguage");
    QTest::addColumn<QStringList>("types");
    const QStringList common{"No link", "Internal page link", "Internal file link", "WWW link",
                             "email link"};
    // The same options as in the next row: whether the language entry appears depends on the site
    // as well as on the mask.
    QTest::newRow("sheet, one language") << 0x6f << false << common;
    QTest::newRow("sheet, several languages")
        << 0x6f << true << common + QStringList{"Switch language link"};
    // 0x1ef is 0x6f plus 0x80 and 0x100, and two entries more than in the row above appear, the
    // market card and the blog.
    QTest::newRow("button") << 0x1ef << true
                            << common
                                   + QStringList{"Switch language link", "Link to market card",
                                                 "Link to blog"};
    // 0x19 is 0x10 on top of the 0x09 for files and web. The bit 0x10 also separates 0x7f from
    // 0x6f in the tests about replacing an empty link.
    QTest::newRow("no empty link, files and web")
        << 0x19 << true << QStringList{"Internal file link", "WWW link"};
}

void tst_TlvxLinkWidget::typeList()
{
    QFETCH(int, options);
    QFETCH(bool, multilanguage);
    QFETCH(QStringList, types);
    // Has to come before the widget is built, as it replaces the current project.
    openSite(multilanguage);
    TlvxLinkWidget widget(nullptr, options, nullptr);
    widget.setValue(HyperLink());
    QCOMPARE(itemTexts(widget.typeCombo()), types);
}

void tst_TlvxLinkWidget::pageLinkAnnouncedOnceChosen()
{
    TlvxLinkWidget widget(nullptr, 0x6f, nullptr);
    widget.setValue(HyperLink());
    QSignalSpy xml(&widget, &TlvxLinkWidget::valueXmlChanged);
    QSignalSpy values(&widget, &TlvxLinkWidget::valueChanged);
    // The two spies cannot tell which signal came first, so a shared list notes the order: the XML
    // form is announced before the value.
    QStringList order;
    connect(&widget, &TlvxLinkWidget::valueXmlChanged, this, [&] { order << "xml"; });
    connect(&widget, &TlvxLinkWidget::valueChanged, this, [&] { order << "value"; });

    chooseType(widget, HyperLink::InternalPageLink);
    // A page link without a page is not finished. The widget shows the page tree and a placeholder
    // but tells its owner nothing until a key arrives.
    QCOMPARE(values.size(), 0);
    QCOMPARE(widget.findChild<QLabel *>("label_selected_link")->text(),
             QStringLiteral("*None link*"));
    QCOMPARE(widget.pages()->currentWidget()->objectName(), QStringLiteral("page_internal_link"));

    scripted(widget.pagesTree())->choose(QStringLiteral("a.wpml"));
    QCOMPARE(order, (QStringList{"xml", "value"}));
    QCOMPARE(linkOf(values).getUrl(), QStringLiteral("a.wpml"));
    QCOMPARE(linkOf(values).type(), int(HyperLink::InternalPageLink));
    // The XML signal must carry a complete link, so its text is parsed back with the same root
    // name and compared with the value.
    HyperLink fromXml;
    QVERIFY(fromXml.fromXmlString(xml.at(0).at(0).toString(), QStringLiteral("dump")));
    QCOMPARE(fromXml.getUrl(), QStringLiteral("a.wpml"));
    QVERIFY(widget.findChild<QLabel *>("label_selected_link")->text() != "*None link*");
    QVERIFY(!widget.findChild<QLabel *>("label_selected_link")->toolTip().isEmpty());

    // A folder row or another type announces nothing.
    chooseType(widget, HyperLink::InternalFileLink);
    // Drops what was announced so far. The page tree then sends a key while the file type is
    // chosen, which has to be ignored.
    values.clear();
    scripted(widget.pagesTree())->choose(QStringLiteral("a.wpml"));
    QCOMPARE(values.size(), 0);
}

void tst_TlvxLinkWidget::anchorsOfPageAndTemplate()
{
    TlvxLinkWidget widget(nullptr, 0x6f, nullptr);
    HyperLink link;
    link.setLinkType(HyperLink::InternalPageLink);
    link.setUrl(QStringLiteral("a.wpml"));
    link.setAnchor(QStringLiteral("a2"));
    widget.setValue(link);
    // The fixed entries Top and Bottom enclose the anchors found for the page, and the anchor a2
    // of the link is shown with a leading #.
    QCOMPARE(itemTexts(widget.anchorCombo()), (QStringList{"Top", "#a1", "#a2", "#t1", "Bottom"}));
    QCOMPARE(widget.anchorCombo()->currentText(), QStringLiteral("#a2"));
    QCOMPARE(scripted(widget.pagesTree())->currentKey, QStringLiteral("a.wpml"));
    QVERIFY(!widget.anchorCombo()->isHidden());

    QSignalSpy values(&widget, &TlvxLinkWidget::valueChanged);
    // Entry 4 is Bottom in the list of five above. It is stored as the word bottom, without the #
    // that named anchors show.
    emit widget.anchorCombo()->activated(4);
    QCOMPARE(linkOf(values).anchor(), QStringLiteral("bottom"));

    link.setUrl(QStringLiteral("missing.wpml"));
    widget.setValue(link);
    // A page that cannot be found still offers the two fixed entries, and the anchors of the page
    // bound before are gone.
    QCOMPARE(itemTexts(widget.anchorCombo()), (QStringList{"Top", "Bottom"}));
}

void tst_TlvxLinkWidget::targetWindowAndFrame()
{
    TlvxLinkWidget widget(nullptr, 0x6f, nullptr);
    HyperLink link;
    link.setWebUrl(QStringLiteral("http://example.org/"));
    link.setOpening(1);
    // The link carries both an opening mode and a frame name. The frame is not among the listed
    // targets, and the opening mode decides which entry is shown.
    link.setFrameTarget(QStringLiteral("gallery"));
    widget.setValue(link);
    QVERIFY(!widget.targetCombo()->isHidden());
    QVERIFY(widget.anchorCombo()->isHidden());
    QCOMPARE(itemTexts(widget.targetCombo()), (QStringList{"New window", "current window"}));
    QCOMPARE(widget.targetCombo()->currentText(), QStringLiteral("New window"));

    QSignalSpy values(&widget, &TlvxLinkWidget::valueChanged);
    // The entry is found by its data, the text 0, which stands for the current window. Choosing it
    // sets opening to 0 and also clears the frame name, so the old frame cannot remain as a hidden
    // target.
    emit widget.targetCombo()->activated(widget.targetCombo()->findData(QStringLiteral("0")));
    QCOMPARE(values.size(), 1);
    QCOMPARE(linkOf(values).opening(), 0);
    QCOMPARE(linkOf(values).frameTarget(), QString());

    // Without the destination option no target is offered.
    TlvxLinkWidget plain(nullptr, 0x4f, nullptr);
    plain.setValue(link);
    QVERIFY(plain.targetCombo()->isHidden());
}

void tst_TlvxLinkWidget::typedAddressKeptPerType()
{
    TlvxLinkWidget widget(nullptr, 0x6f, nullptr);
    widget.setValue(HyperLink());
    chooseType(widget, HyperLink::WebLink);
    auto *address = widget.findChild<QLineEdit *>("edit_internet_url");
    address->setText(QStringLiteral("http://typed.example.org/"));
    chooseType(widget, HyperLink::EmailLink);
    // The e-mail type starts with its own example and does not take over the web address typed
    // just before.
    QCOMPARE(widget.value().getUrl(), CustomSettings::instance()->exampleEmailAddress());

    // Started after the first two changes, so the count covers only the return to the web type,
    // which brings the typed address back.
    QSignalSpy values(&widget, &TlvxLinkWidget::valueChanged);
    chooseType(widget, HyperLink::WebLink);
    QCOMPARE(values.size(), 1);
    QCOMPARE(linkOf(values).getUrl(), QStringLiteral("http://typed.example.org/"));
    QCOMPARE(linkOf(values).type(), int(HyperLink::WebLink));
}

void tst_TlvxLinkWidget::newWebAndEmailAddresses_data()
{
    QTest::addColumn<int>("options");
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("address");
    QTest::newRow("web") << 0x6f << 2 << CustomSettings::instance()->exampleWebAddress();
    // With the options 9, files and web only, a new web link starts from a different example than
    // with 0x6f.
    QTest::newRow("web, files and web only")
        << 9 << 2 << CustomSettings::instance()->exampleFileAddress();
    QTest::newRow("e-mail") << 0x6f << 5 << CustomSettings::instance()->exampleEmailAddress();
}

void tst_TlvxLinkWidget::newWebAndEmailAddresses()
{
    QFETCH(int, options);
    QFETCH(int, type);
    QFETCH(QString, address);
    TlvxLinkWidget widget(nullptr, options, nullptr);
    // Starts from a file link that has an address, to show that x.pdf is not carried over into a
    // web or e-mail link.
    HyperLink link;
    link.setLinkType(HyperLink::InternalFileLink);
    link.setUrl(QStringLiteral("x.pdf"));
    widget.setValue(link);
    QSignalSpy values(&widget, &TlvxLinkWidget::valueChanged);
    chooseType(widget, type);
    QCOMPARE(values.size(), 1);
    QCOMPARE(linkOf(values).getUrl(), address);
}

void tst_TlvxLinkWidget::blankAddressTakesTheExample_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("address");
    const QString web = CustomSettings::instance()->exampleWebAddress();
    const QString email = CustomSettings::instance()->exampleEmailAddress();
    // Spaces and tabs alone count as no address, so these two rows expect the example; the two
    // rows after them expect the text back as it was.
    QTest::newRow("web, blanks") << int(HyperLink::WebLink) << "   " << web;
    QTest::newRow("e-mail, blanks") << int(HyperLink::EmailLink) << " \t" << email;
    QTest::newRow("web, address kept") << int(HyperLink::WebLink) << "http://kept.example/"
                                       << "http://kept.example/";
    QTest::newRow("e-mail, address kept") << int(HyperLink::EmailLink) << "me@kept.example"
                                          << "me@kept.example";
}

// The address a link of the chosen type already holds stays, unless it is blank.
void tst_TlvxLinkWidget::blankAddressTakesTheExample()
{
    QFETCH(int, type);
    QFETCH(QString, held);
    QFETCH(QString, address);
    TlvxLinkWidget widget(nullptr, 0x6f, nullptr);
    widget.setValue(HyperLink());
    chooseType(widget, type);
    widget
        .findChild<QLineEdit *>(type == HyperLink::WebLink ? QStringLiteral("edit_internet_url")
                                                           : QStringLiteral("edit_email"))
        ->setText(held);
    // Goes through the empty type so that choosing the type again is a real change, with the
    // address still in its field.
    chooseType(widget, HyperLink::NoLink);
    QSignalSpy values(&widget, &TlvxLinkWidget::valueChanged);
    chooseType(widget, type);
    QCOMPARE(values.size(), 1);
    QCOMPARE(linkOf(values).getUrl(), address);
}

void tst_TlvxLinkWidget::scriptSurvivesTypeChanges()
{
    TlvxLinkWidget widget(nullptr, 0x6f, nullptr);
    HyperLink link;
    link.setJsOnClick(QStringLiteral("alert(1);"));
    widget.setValue(link);
    QSignalSpy values(&widget, &TlvxLinkWidget::valueChanged);
    chooseType(widget, HyperLink::WebLink);
    chooseType(widget, HyperLink::InternalPageLink);
    scripted(widget.pagesTree())->choose(QStringLiteral("a.wpml"));
    chooseType(widget, HyperLink::NoLink);
    // Four steps give three announcements: the web link with its example address, the chosen page
    // and the removed link. Switching to the page type stays silent until the page is chosen.
    QCOMPARE(values.size(), 3);
    for (int i = 0; i < values.size(); ++i)
        QCOMPARE(linkOf(values, i).jsOnClick(), QStringLiteral("alert(1);"));
}

void tst_TlvxLinkWidget::unknownTypeShownAndNeverKept()
{
    HyperLink link;
    // Type 12 comes from XML, as a stored page might hold it. The widget has to bind and return it
    // unchanged although its list has no such entry.
    QVERIFY(link.fromXmlString(QStringLiteral("<dump><type val=\"12\"/><url val=\"x\"/></dump>"),
                               QStringLiteral("dump")));
    QCOMPARE(link.type(), 12);
    TlvxLinkWidget widget(nullptr, 0x6f | 0x20, nullptr);
    widget.setValue(link);
    QCOMPARE(widget.value().type(), 12);
    QSignalSpy values(&widget, &TlvxLinkWidget::valueChanged);
    // An edit still reaches the owner, and switching types afterwards works as usual.
    QMetaObject::invokeMethod(&widget, "onJsOnClickChanged",
                              Q_ARG(QString, QStringLiteral("  go( ) ; ")));
    QCOMPARE(values.size(), 1);
    QCOMPARE(linkOf(values).type(), 12);
    // Blanks at both ends are removed while those inside the script stay: two leading spaces and
    // one trailing space go, the one between the brackets remains.
    QCOMPARE(linkOf(values).jsOnClick(), QStringLiteral("go( ) ;"));
    chooseType(widget, HyperLink::WebLink);
    QCOMPARE(linkOf(values).type(), int(HyperLink::WebLink));
}

void tst_TlvxLinkWidget::emptyLinkReplacedAfterASecond()
{
    // 0x7f is 0x6f plus 0x10, the option under which an undefined link does not stay empty.
    TlvxLinkWidget widget(nullptr, 0x7f, nullptr);
    QSignalSpy values(&widget, &TlvxLinkWidget::valueChanged);
    widget.setValue(HyperLink());
    // Right after binding the link is still empty; the replacement comes from a timer and needs
    // the event loop, which the next check runs for up to three seconds.
    QCOMPARE(widget.value().type(), int(HyperLink::NoLink));
    QTRY_COMPARE_WITH_TIMEOUT(widget.value().type(), int(HyperLink::InternalPageLink), 3000);
    QCOMPARE(widget.value().getUrl(), QString());
    // The replacement is only shown. Announcing it would change the owner's data although the user
    // did nothing.
    QCOMPARE(values.size(), 0);
    QCOMPARE(widget.typeCombo()->currentText(), QStringLiteral("Internal page link"));
}

void tst_TlvxLinkWidget::laterDefinedLinkKept()
{
    TlvxLinkWidget widget(nullptr, 0x7f, nullptr);
    // The timer is found by its object name, so renaming it in the widget breaks this test.
    auto *replacement = widget.findChild<QTimer *>(QStringLiteral("emptyLinkTimer"));
    QVERIFY(replacement);
    QSignalSpy replaced(replacement, &QTimer::timeout);
    widget.setValue(HyperLink());
    HyperLink web;
    web.setWebUrl(QStringLiteral("http://kept.example.org/"));
    // The second link arrives while the timer started by the empty one is still running.
    widget.setValue(web);
    // Waits for the timeout itself. Checking earlier would pass even if the late replacement
    // overwrote the web link.
    QVERIFY(replaced.wait(3000));
    QCOMPARE(widget.value().type(), int(HyperLink::WebLink));
    QCOMPARE(widget.value().getUrl(), QStringLiteral("http://kept.example.org/"));
}

void tst_TlvxLinkWidget::blogIdAcceptsIdsOnly()
{
    TlvxLinkWidget widget(nullptr, 0x1ef, nullptr);
    // Set before the type is chosen, because the default is taken when a link becomes a blog link
    // without an id of its own.
    widget.setDefaultBlogId(QStringLiteral("unid42"));
    widget.setValue(HyperLink());
    QSignalSpy values(&widget, &TlvxLinkWidget::valueChanged);
    chooseType(widget, HyperLink::BlogLink);
    QCOMPARE(linkOf(values).getUrl(), QStringLiteral("unid42"));

    auto *id = widget.findChild<QLineEdit *>("edit_blog_id");
    id->clear();
    // Typed key by key so that the field filters as it does for a user. The space and the
    // characters / & = are dropped and the rest is cut at 20 characters: myblogx1_ok.v-2 makes 15,
    // and abcde fills up the remainder.
    QTest::keyClicks(id, QStringLiteral("my blog/&x=1_ok.v-2abcdefghijklmnop"));
    QCOMPARE(id->text(), QStringLiteral("myblogx1_ok.v-2abcde"));
    QCOMPARE(linkOf(values).getUrl(), id->text());
}

void tst_TlvxLinkWidget::messagesAddressCarriesEncodedId()
{
    QString query;
    // Takes the place of opening the administration address and keeps the query that would be
    // added to it.
    TlvxLinkWidget::setBlogMessagesOpener([&](const QString &extra) { query = extra; });
    TlvxLinkWidget widget(nullptr, 0x1ef, nullptr);
    HyperLink link;
    link.setLinkType(HyperLink::BlogLink);
    // A page file may hold any id: it must not add parameters to the administration address.
    link.setUrl(QStringLiteral(" b1&page=9#x "));
    widget.setValue(link);
    QTest::mouseClick(widget.findChild<QPushButton *>("bt_manage_messages"), Qt::LeftButton);
    // The outer blanks are trimmed and the reserved characters encoded, & as %26, = as %3D and #
    // as %23, so the whole id stays one parameter value.
    QCOMPARE(query, QStringLiteral("list_id=b1%26page%3D9%23x"));
}

void tst_TlvxLinkWidget::fileChosenOrAdded()
{
    TlvxLinkWidget widget(nullptr, 0x6f, nullptr);
    ScriptedKeyTree *files = scripted(widget.filesTree());
    // The widget restricts its file tree while it is being built, before any link is bound: files
    // can be dragged but not removed.
    QVERIFY(!files->removalAllowed);
    QVERIFY(files->dragAllowed);
    widget.setValue(HyperLink());
    QSignalSpy values(&widget, &TlvxLinkWidget::valueChanged);
    chooseType(widget, HyperLink::InternalFileLink);
    QCOMPARE(values.size(), 0);
    files->choose(QStringLiteral("x.pdf"));
    QCOMPARE(linkOf(values).getUrl(), QStringLiteral("x.pdf"));
    // A chosen file comes with opening 1, the mode that the target list shows as New window.
    QCOMPARE(linkOf(values).opening(), 1);

    // The add button: a new library file becomes the link, from any type.
    QStringList filters;
    // Replaces the file dialog, which would block the test. Its return value is the key of the new
    // file, and the filters it was given are kept for the check.
    TlvxLinkWidget::setFileChooser(
        [&](QWidget *, const QString &, const QString &, const QStringList &given) {
            filters = given;
            return QStringLiteral("new.zip");
        });
    widget.setFileFilters({QStringLiteral("*.zip")});
    // Moves to the web type first, so the add button has to change the type as well as the
    // address.
    chooseType(widget, HyperLink::WebLink);
    const int reloads = files->reloads;
    // The button is looked up inside its group box, as the first StylizedButton found there.
    widget.findChild<QWidget *>("gb_button_internal_file")->findChild<StylizedButton *>()->click();
    QCOMPARE(filters, QStringList{"*.zip"});
    // The tree is read again so that the new file is listed; the count is compared with the one
    // taken before, since earlier steps may have reloaded it too.
    QVERIFY(files->reloads > reloads);
    QCOMPARE(linkOf(values).type(), int(HyperLink::InternalFileLink));
    QCOMPARE(linkOf(values).getUrl(), QStringLiteral("new.zip"));
}

void tst_TlvxLinkWidget::dialogForm()
{
    TlvxLinkDialog dialog(nullptr, HyperLink(), 0x6f, nullptr);
    // Size, margins and spacing are fixed values of the form, so a change of the layout has to be
    // made here as well.
    QCOMPARE(dialog.size(), QSize(286, 434));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit hyperlink"));
    QCOMPARE(dialog.layout()->contentsMargins(), QMargins(6, 12, 6, 12));
    QCOMPARE(dialog.layout()->spacing(), 20);
    QCOMPARE(dialog.linkWidget()->objectName(), QStringLiteral("link_widget"));
    QCOMPARE(dialog.linkWidget()->options(), 0x6f);
}

void tst_TlvxLinkWidget::dialogReturnsAnnouncedLink()
{
    HyperLink web;
    web.setWebUrl(QStringLiteral("  http://blank.example.org/ "));
    TlvxLinkDialog trimmed(nullptr, web, 0x6f, nullptr);
    // Accepted without an edit, and yet the address comes back trimmed. The XML is checked because
    // that is the form in which the link is stored.
    trimmed.accept();
    QCOMPARE(trimmed.result(), int(QDialog::Accepted));
    QVERIFY(trimmed.link()
                .toXmlString(QStringLiteral("dump"), false)
                .contains(QLatin1String("val=\"http://blank.example.org/\"")));

    // The widget replaces the empty link by a page link after a moment but never announces it, so
    // accepting the dialog still returns an undefined link.
    TlvxLinkDialog undefined(nullptr, HyperLink(), 0x7f, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(undefined.linkWidget()->value().type(),
                              int(HyperLink::InternalPageLink), 3000);
    undefined.accept();
    QVERIFY(!undefined.link().isDefined());

    // A double click on a page chooses it and closes the dialog.
    TlvxLinkDialog page(nullptr, HyperLink(), 0x6f, nullptr);
    chooseType(*page.linkWidget(), HyperLink::InternalPageLink);
    scripted(page.linkWidget()->pagesTree())->choose(QStringLiteral("a.wpml"));
    // The tree's signal alone closes the dialog, so no exec() is needed and the result can be read
    // at once.
    emit page.linkWidget()->pagesTree()->sig_keyDoubleClic();
    QCOMPARE(page.result(), int(QDialog::Accepted));
    QCOMPARE(page.link().getUrl(), QStringLiteral("a.wpml"));
}

void tst_TlvxLinkWidget::dialogCancelled()
{
    HyperLink mail;
    mail.setLinkType(HyperLink::EmailLink);
    mail.setUrl(QStringLiteral("someone@example.org"));
    TlvxLinkDialog dialog(nullptr, mail, 0x6f, nullptr);
    // A zero timer fires once exec() runs its event loop, so the edit and the rejection happen
    // while the dialog is open. Without it exec() would wait for a user.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.findChild<QLineEdit *>("edit_email")->setText(QStringLiteral("other@example.org"));
        dialog.reject();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    // The edit in the dialog must not reach the caller's link, which still holds its first address
    // after the rejection.
    QCOMPARE(mail.getUrl(), QStringLiteral("someone@example.org"));
}

VELLORIA_TEST_MAIN(tst_TlvxLinkWidget)
#include "tst_TlvxLinkWidget.moc"
