/*
 * Checks the background settings panels for masters and for pages, and the size lists they use. A
 * panel keeps a pointer to a PageBkProperties and writes each change into it at once, so the tests
 * act on named child widgets and read the properties back. Sizes below the minimum are shown as
 * stored but raised when read or edited. Every panel test opens a PagesDockSite before building
 * its panel, which makes a loaded project current.
 */
#include "TestMain.h"
#include "pages/GenericWebPagePickerControl.h"
#include "pages/ImagePreview.h"
#include "pages/PageSizeCombo.h"
#include "pages/PreviewPagesWidget.h"
#include "pages/TemplatePageBgPropertiesWidget.h"
#include "pages/WebPageStandardBgPropsWidget.h"
#include "project/PageBkProperties.h"
#include "project/PageSize.h"
#include "project/ProjectContext.h"
#include "project/VirtualDirectory.h"
#include "project/WebProject.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/VirtualTreeViewItem.h"

#include "ModalAnswerer.h"
#include "NamedChild.h"
#include "PagesDockSite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Gives the sizes held as row data, or an empty list as soon as one row's text differs from its
// number, so a mislabelled row fails the caller's comparison.
QList<int> listed(const QComboBox *combo)
{
    QList<int> sizes;
    for (int row = 0; row < combo->count(); ++row) {
        sizes.append(combo->itemData(row).toInt());
        if (combo->itemText(row) != QString::number(sizes.last()))
            return {};
    }
    return sizes;
}

// The end is exclusive: steps(100, 1000) stops at 900, so ranges can be joined without listing the
// boundary twice.
QList<int> steps(int from, int below)
{
    QList<int> sizes;
    for (int size = from; size < below; size += 100)
        sizes.append(size);
    return sizes;
}

} // namespace

class tst_PageBackgroundPanels : public QObject
{
    Q_OBJECT

private slots:
    void sizeList_data();
    void sizeList();
    void typedSizes_data();
    void typedSizes();
    void masterPanelHeights();
    void masterPanelHeightBelowMinimum();
    void masterPanelChoosesMaster();
    void warnings_data();
    void warnings();
    void alignment();
    void workspace();
    void footerPage();
};

void tst_PageBackgroundPanels::sizeList_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("expected");
    // The value is no multiple of the step, so it gets a row of its own between 900 and 1000. The
    // list ends at 30000.
    QTest::newRow("950 between steps")
        << 100 << 950
        << steps(100, 1000) + QList<int>({950}) + steps(1000, 30000) + QList<int>({30000});
    // A value under the minimum is still listed, as the first row, so that the stored size can be
    // shown.
    QTest::newRow("40 below the minimum")
        << 100 << 40 << QList<int>({40}) + steps(100, 30000) + QList<int>({30000});
    // A value above 30000 moves the end of the list up to itself: the steps run on through 31900
    // and close with 32000.
    QTest::newRow("32000 is the upper bound")
        << 100 << 32000 << steps(100, 32000) + QList<int>({32000});
    QTest::newRow("a step is listed once") << 300 << 600 << steps(300, 30000) + QList<int>({30000});
}

void tst_PageBackgroundPanels::sizeList()
{
    QFETCH(int, minimum);
    QFETCH(int, value);
    QFETCH(QList<int>, expected);
    std::sort(expected.begin(), expected.end());
    QComboBox combo;
    PageSizeCombo::fill(&combo, minimum, value);
    QVERIFY(combo.isEditable());
    // An editable combo box has a completer by default, which could complete typed digits to a
    // listed size, so fill() has to remove it.
    QVERIFY(!combo.completer());
    QCOMPARE(listed(&combo), expected);
    QCOMPARE(combo.currentText(), QString::number(value));
    // The text shows the value as given while value() raises it to the minimum: 40 is displayed
    // but 100 is returned.
    QCOMPARE(PageSizeCombo::value(&combo), std::max(value, minimum));
}

void tst_PageBackgroundPanels::typedSizes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    // Text that is empty or below the minimum while someone is still typing must give a usable
    // size, here the minimum.
    QTest::newRow("cleared") << "" << 100;
    QTest::newRow("one digit") << "1" << 100;
    QTest::newRow("1200") << "1200" << 1200;
    // The cap is the end of the list filled for 950. A list filled for 32000 returns 32000, as
    // sizeList() shows.
    QTest::newRow("above the bound") << "99999" << 30000;
}

void tst_PageBackgroundPanels::typedSizes()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QComboBox combo;
    PageSizeCombo::fill(&combo, 100, 950);
    // Setting the text does not select a row, so value() has to read the line edit and not the
    // current row's data.
    combo.lineEdit()->setText(typed);
    QCOMPARE(PageSizeCombo::value(&combo), stored);
}

void tst_PageBackgroundPanels::masterPanelHeights()
{
    PagesDockSite site;
    QVERIFY(site.open());
    PageBkProperties properties;
    TemplatePageBgPropertiesWidget panel(nullptr, &properties);
    auto *height = namedChild<QComboBox>(&panel, "cb_height");
    QCOMPARE(height->currentText(), "600");
    // Masters start at 300, whereas the page width in workspace() goes down to 100.
    QCOMPARE(listed(height).mid(0, 4), QList<int>({300, 400, 500, 600}));
    QCOMPARE(properties.templatePageHeight(), 600);
    // The digit is appended to "600", and the resulting 6000 is stored without leaving the field.
    QTest::keyClicks(height->lineEdit(), "0");
    QCOMPARE(properties.templatePageHeight(), 6000);
    height->lineEdit()->clear();
    QCOMPARE(properties.templatePageHeight(), 300);
}

void tst_PageBackgroundPanels::masterPanelHeightBelowMinimum()
{
    PagesDockSite site;
    QVERIFY(site.open());
    PageBkProperties properties;
    properties.setTemplatePageHeight(250);
    TemplatePageBgPropertiesWidget panel(nullptr, &properties);
    auto *height = namedChild<QComboBox>(&panel, "cb_height");
    QCOMPARE(height->currentText(), "250");
    QCOMPARE(height->itemData(0).toInt(), 250);
    // Opening the panel changes nothing; choosing the stored value clamps it.
    QCOMPARE(properties.templatePageHeight(), 250);
    // Row 0 is already current, and selecting it again would emit nothing. Going to row 1, which
    // holds 300, and back makes the 250 row a real choice.
    height->setCurrentIndex(1);
    height->setCurrentIndex(0);
    QCOMPARE(properties.templatePageHeight(), 300);
}

void tst_PageBackgroundPanels::masterPanelChoosesMaster()
{
    PagesDockSite site;
    QVERIFY(site.open());
    // Added before the panel is built so that its tree has a folder row to select.
    site.project()->templatesVirtualDir()->makePath("Older/");
    PageBkProperties properties;
    properties.setTemplateName("2.wtml");
    TemplatePageBgPropertiesWidget panel(nullptr, &properties);
    auto *tree = namedChild<ResourcesPagesTreeView>(&panel, "page_view");
    auto *preview = namedChild<PreviewPagesWidget>(&panel, "page_preview");
    QVERIFY(tree->isTemplateMode());
    QVERIFY(tree->isReadOnly());
    QCOMPARE(tree->currentVirtualItem()->key(), "2.wtml");
    QCOMPARE(preview->selectedKeys(), QStringList({"2.wtml"}));
    QCOMPARE(preview->resizeMode(), QListView::Adjust);

    tree->setCurrentItem(tree->findItem("1.wtml"));
    // Making a row current is enough to store its key; no confirmation is needed.
    QCOMPARE(properties.templateName(), "1.wtml");
    tree->setCurrentItem(tree->findFolderItem("Older/"));
    // A folder is no master, so the stored name is emptied instead of keeping "1.wtml".
    QCOMPARE(properties.templateName(), "");

    // A stored name no row holds leaves the tree without a current row.
    PageBkProperties gone;
    gone.setTemplateName("9.wtml");
    TemplatePageBgPropertiesWidget other(nullptr, &gone);
    QVERIFY(!namedChild<ResourcesPagesTreeView>(&other, "page_view")->currentItem());
    // Failing to find the name must not erase it, so opening the panel does not lose the setting.
    QCOMPARE(gone.templateName(), "9.wtml");
}

void tst_PageBackgroundPanels::warnings_data()
{
    QTest::addColumn<QSize>("image");
    QTest::addColumn<bool>("staticBackground");
    QTest::addColumn<QString>("expected");
    // The limit is exclusive: 2000 x 1000 is exactly 2 000 000 and gives no warning, while 2001 x
    // 1000 is 2 001 000 and does.
    const QString size = "-Size (2001 x 1000 = 2001000) of your bg image > 2 000 000 px can cause "
                         "troubleshooting under ios devices (iphone/ipad) see doc";
    const QString fixed
        = "-Static option may cause decrease interface reactivity in VQ and in navigator";
    QTest::newRow("2000 x 1000") << QSize(2000, 1000) << false << "";
    QTest::newRow("2001 x 1000") << QSize(2001, 1000) << false << size;
    // Without an image there is nothing to keep fixed, so the option alone gives no warning.
    QTest::newRow("static without image") << QSize() << true << "";
    QTest::newRow("static small image") << QSize(20, 10) << true << fixed;
    // Both warnings can apply at once; the size comes first and a line break separates them.
    QTest::newRow("static large image") << QSize(2001, 1000) << true << size + "\n" + fixed;
}

void tst_PageBackgroundPanels::warnings()
{
    QFETCH(QSize, image);
    QFETCH(bool, staticBackground);
    QFETCH(QString, expected);
    PagesDockSite site;
    QVERIFY(site.open());
    PageBkProperties properties;
    // The default QSize is invalid and stands for a row without an image.
    if (image.isValid()) {
        QImage picture(image, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // The picture must be on disk before the panel is built, and save() does not create
        // missing folders.
        QVERIFY(QDir().mkpath(site.project()->projectContext().imagesPath()));
        QVERIFY(picture.save(site.project()->projectContext().imagesPath() + "bg.png"));
        properties.setImage("bg.png");
    }
    WebPageStandardBgPropsWidget panel(nullptr, &properties);
    namedChild<QCheckBox>(&panel, "cb_static_bg")->setChecked(staticBackground);
    QCOMPARE(properties.bgImgStatic(), staticBackground);
    auto *warning = namedChild<QLabel>(&panel, "label_warning_bg_image");
    QCOMPARE(warning->text(), expected);
    // The panel is never shown, so isVisible() would be false in every row; isHidden() tells
    // whether the label itself was hidden.
    QCOMPARE(warning->isHidden(), expected.isEmpty());
}

void tst_PageBackgroundPanels::alignment()
{
    PagesDockSite site;
    QVERIFY(site.open());
    PageBkProperties properties;
    properties.setTypeBgImg(1);
    WebPageStandardBgPropsWidget panel(nullptr, &properties);
    auto *alignments = namedChild<QComboBox>(&panel, "cbBackgroundType");
    // No row stands for the stored value 1, so nothing is selected.
    QCOMPARE(alignments->currentIndex(), -1);
    QCOMPARE(alignments->count(), 3);
    QCOMPARE(alignments->itemData(1).toInt(), 2);
    // Setting the index from code does not emit activated(), so the user's choice is imitated. The
    // row's data is stored, not its number: row 2 gives 3.
    emit alignments->activated(2);
    QCOMPARE(properties.typeBgImg(), 3);

    properties.setTypeBgImg(2);
    WebPageStandardBgPropsWidget other(nullptr, &properties);
    // The way back also goes through the data: the stored 2 selects row 1.
    QCOMPARE(namedChild<QComboBox>(&other, "cbBackgroundType")->currentIndex(), 1);
}

void tst_PageBackgroundPanels::workspace()
{
    PagesDockSite site;
    QVERIFY(site.open());
    PageBkProperties properties;
    PageSize size;
    size.setSize(QSize(950, 700));
    size.setCentered(true);
    properties.setWorkspace(size);
    WebPageStandardBgPropsWidget panel(nullptr, &properties);
    auto *width = namedChild<QComboBox>(&panel, "cb_width");
    QCOMPARE(width->currentText(), "950");
    QCOMPARE(namedChild<QComboBox>(&panel, "cb_height")->currentText(), "700");
    QVERIFY(namedChild<QCheckBox>(&panel, "checkbox_centered")->isChecked());

    width->lineEdit()->clear();
    // The emptied width falls to the minimum of 100, and the height of 700 must survive an edit of
    // the other field.
    QCOMPARE(properties.workspace()->size(), QSize(100, 700));
    QTest::keyClicks(width->lineEdit(), "1200");
    QCOMPARE(properties.workspace()->size(), QSize(1200, 700));
    namedChild<QCheckBox>(&panel, "checkbox_centered")->setChecked(false);
    QVERIFY(!properties.workspace()->isCentered());
    QCOMPARE(properties.workspace()->size(), QSize(1200, 700));
}

void tst_PageBackgroundPanels::footerPage()
{
    PagesDockSite site;
    QVERIFY(site.open());
    PageBkProperties properties;
    WebPageStandardBgPropsWidget panel(nullptr, &properties);
    auto *remove = namedChild<QPushButton>(&panel, "but_RemoveFooterPage");
    QVERIFY(!remove->isEnabled());
    QVERIFY(!panel.findChild<QFrame *>("preview_footerPage"));
    QCOMPARE(panel.footerPreview()->sizeHint(), QSize(111, 91));

    // Stays 0 if no chooser opens, so the later comparison also proves that one did; 2 stands for
    // a chooser listing masters and 1 for one listing pages.
    int kind = 0;
    // Set up before the click, because the click returns only after the modal chooser has closed.
    // The handler selects a master and reports a double click, which accepts the dialog.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *chooser = qobject_cast<GenericWebPagePickerControl *>(modal)) {
            kind = chooser->pageView()->isTemplateMode() ? 2 : 1;
            ResourcesPagesTreeView *tree = chooser->pageView();
            tree->setCurrentItem(tree->findItem("2.wtml"));
            emit tree->itemDoubleClicked(tree->currentItem(), 0);
        }
    });
    namedChild<QPushButton>(&panel, "but_ChooseFooterPage")->click();
    QCOMPARE(kind, 2);
    QCOMPARE(properties.pageFooter(), "2.wtml");
    QVERIFY(remove->isEnabled());
    // The picture arrives after the click has returned, hence the wait. The size compared next is
    // the picture's own and not the 111 x 91 of the size hint.
    QTRY_VERIFY(panel.footerPreview()->hasImage());
    QCOMPARE(panel.footerPreview()->sourceSize(), QSize(80, 60));

    remove->click();
    QCOMPARE(properties.pageFooter(), "");
    QVERIFY(!remove->isEnabled());
    QVERIFY(!panel.footerPreview()->hasImage());
}

VELLORIA_TEST_MAIN(tst_PageBackgroundPanels)
#include "tst_PageBackgroundPanels.moc"
