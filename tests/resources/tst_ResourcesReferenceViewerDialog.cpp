/*
 * Tests how the uses of an image, a file or a page template are found across a site's pages, how a
 * use is put into words and how the dialog lists the uses. The search returns page names and, on
 * request, a usage record for each use; such records are what the text builder and the dialog take
 * as input. A new site object is built before each test function and data row and dropped after
 * it. The translator and the component classes are set up once, before the first test, because the
 * expected texts contain component names.
 */
#include "TestMain.h"
#include "project/FileResourceReference.h"
#include "project/ImageResourceReference.h"
#include "project/MultilangResourceReference.h"
#include "project/WebProject.h"
#include "resources/ResourcesReferenceViewerDialog.h"
#include "resources/ResourcesReferenceViewerItemDelegate.h"

#include "ResourceSite.h"
#include "ResourceTestClasses.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

// Gives each component module its display name, as the component subsystems do.
class ComponentNames : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(sourceText) == "Component Name")
            return QStringLiteral("name of ") + QString::fromLatin1(context);
        // A null string tells Qt that this translator has no entry, so the lookup goes on and ends
        // at the source text. That keeps the dialog's own wording in English, as the expected
        // texts need it.
        return QString();
    }
};

class tst_ResourcesReferenceViewerDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void findReferences_data();
    void findReferences();
    void templateUses();
    void usageTexts_data();
    void usageTexts();
    void dialog();

private:
    std::unique_ptr<ResourceSite> m_site;
    // Stays installed in the application after initTestCase, so it must live as long as the tests
    // run.
    ComponentNames m_names;
};

void tst_ResourcesReferenceViewerDialog::initTestCase()
{
    registerResourceTestClasses();
    QCoreApplication::installTranslator(&m_names);
}

void tst_ResourcesReferenceViewerDialog::init()
{
    m_site = std::make_unique<ResourceSite>(QStringLiteral("site_usage/site"));
    QVERIFY(m_site->isValid());
}

void tst_ResourcesReferenceViewerDialog::cleanup()
{
    m_site.reset();
}

void tst_ResourcesReferenceViewerDialog::findReferences_data()
{
    // Kind 1 is searched as an image; any other number is searched as a multilingual reference. An
    // empty page list means that the resource exists in no page's content.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QStringList>("pages");
    QTest::newRow("image in a page") << 1 << "A.jpg" << QStringList({"a.wpml"});
    QTest::newRow("image on a hidden layer") << 1 << "B.jpg" << QStringList({"index.wpml"});
    QTest::newRow("image of a template") << 1 << "C.jpg" << QStringList({"3.wtml"});
    QTest::newRow("unused image") << 1 << "F.jpg" << QStringList();
    QTest::newRow("file held as a reference") << 3 << "E.pdf" << QStringList({"e.wpml"});
    QTest::newRow("unused file") << 3 << "G.pdf" << QStringList();
}

void tst_ResourcesReferenceViewerDialog::findReferences()
{
    QFETCH(int, kind);
    QFETCH(QString, key);
    QFETCH(QStringList, pages);
    std::unique_ptr<ResourceReference> reference;
    if (kind == 1)
        reference = std::make_unique<ImageResourceReference>(key);
    else
        reference = std::make_unique<MultilangResourceReference>(key);
    ResourceUsageList usages;
    const QStringList found = ResourcesReferenceViewerDialog::findReferences(
        m_site->project(), reference.get(), &usages);
    // The usage list is an optional output: the same pages must come back with it and without it.
    QCOMPARE(found, pages);
    QCOMPARE(ResourcesReferenceViewerDialog::findReferences(m_site->project(), reference.get()),
             pages);
    // An unused resource leaves the usage list empty, and first() may not be called on an empty
    // list.
    if (pages.isEmpty())
        return;
    QVERIFY(!usages.isEmpty());
    QCOMPARE(usages.first().location, int(ResourceUsage::InComponent));
    QCOMPARE(usages.first().componentClass, "TlvxDataRichText");
}

void tst_ResourcesReferenceViewerDialog::templateUses()
{
    WebProject *project = m_site->project();
    // e.wpml takes 3.wtml as its footer, a.wpml as its template, index.wpml both ways.
    QFile::remove(project->projectContext().webPagesPath() + "e.wpml");
    project->clearPageCache();
    const QString pages = project->projectContext().webPagesPath();
    for (const auto &[name, fields] :
         {std::pair<QString, QString>{"e.wpml", "<page_footer val=\"3.wtml\"/>"},
          std::pair<QString, QString>{"index.wpml", "<template_name val=\"3.wtml\"/>\n    "
                                                    "<page_footer val=\"3.wtml\"/>"}}) {
        // The file object ends with each pass of the loop, which flushes and closes it, so both
        // pages are complete on disk before the search reads them.
        QFile file(pages + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_page>\n  "
                                  "<bk_properties>\n    %1\n  </bk_properties>\n  <version "
                                  "val=\"4.1\"/>\n</web_page>\n")
                       .arg(fields)
                       .toUtf8());
    }
    FileResourceReference reference("3.wtml");
    ResourceUsageList usages;
    // The result has one entry per use, not per page: index.wpml names 3.wtml twice and is
    // therefore listed twice.
    QCOMPARE(ResourcesReferenceViewerDialog::findReferences(project, &reference, &usages),
             QStringList({"a.wpml", "e.wpml", "index.wpml", "index.wpml"}));
    QStringList places;
    for (const ResourceUsage &usage : std::as_const(usages))
        places.append(usage.page + ":" + QString::number(usage.location));
    // Location 2 is the page template and 3 the page footer. Within index.wpml the footer comes
    // before the template, although the template is written first in the file.
    QCOMPARE(places, QStringList({"a.wpml:2", "e.wpml:3", "index.wpml:3", "index.wpml:2"}));
    // Cutting at the first line break drops the page title, so that only the location line is
    // compared.
    QStringList texts;
    for (const ResourceUsage &usage : std::as_const(usages))
        texts.append(ResourcesReferenceViewerDialog::usageText(project, usage).section('\n', 1));
    QCOMPARE(texts,
             QStringList({"Resource location : Page template", "Resource location : Page footer",
                          "Resource location : Page footer", "Resource location : Page template"}));
}

void tst_ResourcesReferenceViewerDialog::usageTexts_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("componentClass");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("text");
    const QString head = "Page container title : Page A\nResource location : ";
    QTest::newRow("rich text") << "a.wpml" << 0 << "TlvxDataRichText" << 120 << 80
                               << head + "name of TlvxModuleText\nSize of element : 120px x 80px";
    QTest::newRow("image") << "a.wpml" << 0 << "TlvxDataImage" << 5 << 0
                           << head + "name of TlvxModuleImage\nSize of element : 5px x 0px";
    // A width of -1 suppresses the size line even though the height is 30, while the row above, 5
    // by 0, still gets one.
    QTest::newRow("no size") << "a.wpml" << 0 << "TlvxDataImage" << -1 << 30
                             << head + "name of TlvxModuleImage";
    // With no class there is no component name to show, so the text stops right after the location
    // label.
    QTest::newRow("component without class") << "a.wpml" << 0 << "" << 5 << 5 << head;
    QTest::newRow("page properties")
        << "a.wpml" << 1 << "" << -1 << -1 << head + "General page properties";
    // An empty page name stands for the site itself, so there is no title line either.
    QTest::newRow("site's own data") << "" << 1 << "" << -1 << -1 << "General site properties";
    // A page that cannot be loaded gives an empty text; the dialog test relies on such a use
    // getting no row.
    QTest::newRow("page that does not load") << "gone.wpml" << 1 << "" << -1 << -1 << "";
}

void tst_ResourcesReferenceViewerDialog::usageTexts()
{
    QFETCH(QString, page);
    QFETCH(int, location);
    QFETCH(QString, componentClass);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, text);
    const ResourceUsage usage{page, location, componentClass, width, height};
    QCOMPARE(ResourcesReferenceViewerDialog::usageText(m_site->project(), usage), text);
}

void tst_ResourcesReferenceViewerDialog::dialog()
{
    // The middle use names a page that does not load. Three uses therefore give two rows, and row
    // 1 is index.wpml.
    const ResourceUsageList usages{{"a.wpml", 0, "TlvxDataRichText", 120, 80},
                                   {"gone.wpml", 1, "", -1, -1},
                                   {"index.wpml", 1, "", -1, -1}};
    ResourcesReferenceViewerDialog viewer(nullptr, m_site->project(), usages);
    QCOMPARE(viewer.size(), QSize(637, 482));
    QCOMPARE(viewer.windowTitle(), "Website resources localisation");
    auto *list = viewer.findChild<QListWidget *>("listWidget");
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->iconSize(), QSize(60, 60));
    QVERIFY(qobject_cast<ResourcesReferenceViewerItemDelegate *>(list->itemDelegate()));
    // Only the height is fixed by the delegate: 70 pixels, which leaves room around the 60 pixel
    // icon. The width of -1 sets no value.
    QCOMPARE(list->itemDelegate()->sizeHint(QStyleOptionViewItem(), list->model()->index(0, 0)),
             QSize(-1, 70));
    QCOMPARE(list->item(1)->text(),
             "Page container title : Home\nResource location : General page properties");
    QVERIFY(viewer.findChild<QLabel *>("label")->wordWrap());

    viewer.show();
    QVERIFY(QTest::qWaitForWindowExposed(&viewer));
    // Grabbed only once the window is exposed. Both sample points lie in the first row, 8 pixels
    // from its top and, at 62 of 70, 8 pixels from its bottom.
    const QImage card = list->viewport()->grab().toImage();
    // The card's gradient, lighter at the top than at the bottom.
    QVERIFY(card.pixelColor(200, 8).lightness() > card.pixelColor(200, 62).lightness());

    auto *box = viewer.findChild<QDialogButtonBox *>("buttonBox");
    box->button(QDialogButtonBox::Yes)->click();
    QCOMPARE(viewer.result(), int(QDialog::Accepted));
    // Accepting has hidden the dialog, and QDialog turns a close into a rejection only while it is
    // visible, so it is shown again first.
    viewer.show();
    viewer.close();
    QCOMPARE(viewer.result(), int(QDialog::Rejected));
}

// The Q_OBJECT class is defined in a source file, so its moc output has to be included after the
// class.
VELLORIA_TEST_MAIN(tst_ResourcesReferenceViewerDialog)
#include "tst_ResourcesReferenceViewerDialog.moc"
