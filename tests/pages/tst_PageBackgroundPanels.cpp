#include "pages/PageSizeCombo.h"
#include "pages/PreviewPagesWidget.h"
#include "pages/TemplatePageBgPropertiesWidget.h"
#include "project/PageBkProperties.h"
#include "project/VirtualDirectory.h"
#include "project/WebProject.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/VirtualTreeViewItem.h"

#include "NamedChild.h"
#include "PagesDockSite.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace {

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
};

void tst_PageBackgroundPanels::sizeList_data()
{
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("expected");
    QTest::newRow("950 between steps")
        << 100 << 950
        << steps(100, 1000) + QList<int>({950}) + steps(1000, 30000) + QList<int>({30000});
    QTest::newRow("40 below the minimum")
        << 100 << 40 << QList<int>({40}) + steps(100, 30000) + QList<int>({30000});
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
    QVERIFY(!combo.completer());
    QCOMPARE(listed(&combo), expected);
    QCOMPARE(combo.currentText(), QString::number(value));
    QCOMPARE(PageSizeCombo::value(&combo), std::max(value, minimum));
}

void tst_PageBackgroundPanels::typedSizes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("cleared") << "" << 100;
    QTest::newRow("one digit") << "1" << 100;
    QTest::newRow("1200") << "1200" << 1200;
    QTest::newRow("above the bound") << "99999" << 30000;
}

void tst_PageBackgroundPanels::typedSizes()
{
    QFETCH(QString, typed);
    QFETCH(int, stored);
    QComboBox combo;
    PageSizeCombo::fill(&combo, 100, 950);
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
    QCOMPARE(listed(height).mid(0, 4), QList<int>({300, 400, 500, 600}));
    QCOMPARE(properties.templatePageHeight(), 600);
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
    height->setCurrentIndex(1);
    height->setCurrentIndex(0);
    QCOMPARE(properties.templatePageHeight(), 300);
}

void tst_PageBackgroundPanels::masterPanelChoosesMaster()
{
    PagesDockSite site;
    QVERIFY(site.open());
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
    QCOMPARE(properties.templateName(), "1.wtml");
    tree->setCurrentItem(tree->findFolderItem("Older/"));
    QCOMPARE(properties.templateName(), "");

    // A stored name no row holds leaves the tree without a current row.
    PageBkProperties gone;
    gone.setTemplateName("9.wtml");
    TemplatePageBgPropertiesWidget other(nullptr, &gone);
    QVERIFY(!namedChild<ResourcesPagesTreeView>(&other, "page_view")->currentItem());
    QCOMPARE(gone.templateName(), "9.wtml");
}

QTEST_MAIN(tst_PageBackgroundPanels)
#include "tst_PageBackgroundPanels.moc"
