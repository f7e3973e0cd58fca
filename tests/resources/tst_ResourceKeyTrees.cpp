/*
 * Checks that the resource trees inside the link widget turn a chosen row into a HyperLink. The
 * trees are registered once, before either test builds a widget. Both tests then make a site,
 * build the widget over it, pick a link type in the combo box and make a row current. A QSignalSpy
 * on valueChanged carries the resulting link back to the comparisons.
 */
#include "TestMain.h"
#include "editor/ResourceKeyTree.h"
#include "editor/TlvxLinkWidget.h"
#include "resources/ResourceKeyTrees.h"
#include "resources/ResourcesFilesTreeView.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/VirtualTreeViewItem.h"

#include "ResourceSite.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTest>

Q_DECLARE_METATYPE(HyperLink)

class tst_ResourceKeyTrees : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fileRowBecomesTheLink();
    void pageRowBecomesTheLink();
};

void tst_ResourceKeyTrees::initTestCase()
{
    // The spies keep signal arguments as QVariant, so the type has to be registered before
    // valueChanged is first recorded.
    qRegisterMetaType<HyperLink>();
    registerResourceKeyTrees();
}

void tst_ResourceKeyTrees::fileRowBecomesTheLink()
{
    ResourceSite site;
    QVERIFY(site.isValid());
    TlvxLinkWidget widget(nullptr, 0x6f, nullptr);
    widget.setValue(HyperLink());
    auto *files = qobject_cast<ResourcesFilesTreeView *>(widget.filesTree()->view());
    QVERIFY(files);
    QVERIFY(files->dragEnabled());
    QVERIFY(files->isColumnHidden(1) && files->isColumnHidden(3));
    QVERIFY(!files->isColumnHidden(0));
    QVERIFY(files->findItem(QStringLiteral("doc.pdf")));

    QSignalSpy values(&widget, &TlvxLinkWidget::valueChanged);
    const int fileType = widget.typeCombo()->findData(int(HyperLink::InternalFileLink));
    widget.typeCombo()->setCurrentIndex(fileType);
    // setCurrentIndex() does not emit activated(), which Qt keeps for choices made by the user, so
    // the test emits it itself. Switching the type alone must report no value; the row made
    // current below gives the first one.
    emit widget.typeCombo()->activated(fileType);
    QCOMPARE(values.size(), 0);
    files->setCurrentItem(files->findItem(QStringLiteral("doc.pdf")));
    QCOMPARE(values.size(), 1);
    QCOMPARE(values.at(0).at(0).value<HyperLink>().getUrl(), QStringLiteral("doc.pdf"));

    // Shown again, the file's row is current; no row is current for another type.
    HyperLink web;
    web.setWebUrl(QStringLiteral("http://example.org/"));
    widget.setValue(web);
    QVERIFY(!files->currentItem());
    widget.setValue(values.at(0).at(0).value<HyperLink>());
    QCOMPARE(files->currentVirtualItem(), files->findItem(QStringLiteral("doc.pdf")));
}

void tst_ResourceKeyTrees::pageRowBecomesTheLink()
{
    ResourceSite site(QStringLiteral("pages_tree/site"));
    QVERIFY(site.isValid());
    TlvxLinkWidget widget(nullptr, 0x6f, nullptr);
    HyperLink none;
    widget.setValue(none);
    auto *pages = qobject_cast<ResourcesPagesTreeView *>(widget.pagesTree()->view());
    QVERIFY(pages);
    QVERIFY(pages->findItem(QStringLiteral("a.wpml")));

    QSignalSpy values(&widget, &TlvxLinkWidget::valueChanged);
    const int pageType = widget.typeCombo()->findData(int(HyperLink::InternalPageLink));
    widget.typeCombo()->setCurrentIndex(pageType);
    emit widget.typeCombo()->activated(pageType);
    // Unlike the file test, this one does not count what the type switch reports: it empties the
    // spy and looks at the last value after the row is chosen.
    values.clear();
    pages->setCurrentItem(pages->findItem(QStringLiteral("a.wpml")));
    QVERIFY(!values.isEmpty());
    const HyperLink chosen = values.last().at(0).value<HyperLink>();
    QVERIFY(chosen.isInternalPageLink());
    QCOMPARE(chosen.getUrl(), QStringLiteral("a.wpml"));
}

VELLORIA_TEST_MAIN(tst_ResourceKeyTrees)
#include "tst_ResourceKeyTrees.moc"
