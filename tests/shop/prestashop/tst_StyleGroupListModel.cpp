/*
 * Drives a two-level tree model of property groups the way a view would and checks rows, roles,
 * edits and signals. A root row is a group and its child rows are properties, with the name in
 * column 0 and the value in column 1; children hang under column 0 of the group. Lists go in
 * through setGroups, are changed through setData and come back out through groups. Most expected
 * texts and row numbers come from the default cart list, so a change to those defaults shows up
 * here as well. The thumbnail test also depends on the current project, which is global state.
 */
#include "OpenSite.h"
#include "TestMain.h"
#include "project/shop/PSExposablePropertyGroupList.h"
#include "shop/prestashop/style/editor/PSExposablePropertyGroupListModel.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QPixmapCache>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

const char *const searchIcon = ":/images/actions/image-search.png";

// Draws the icon at a fixed 16 by 16, so that icons are compared by their pixels. A variant that
// holds no icon gives a null image.
QImage iconImage(const QVariant &decoration)
{
    return decoration.value<QIcon>().pixmap(16, 16).toImage();
}

// Has to use the same size as iconImage, because images of different sizes never compare equal.
QImage searchIconImage()
{
    return QIcon(QString::fromLatin1(searchIcon)).pixmap(16, 16).toImage();
}

// Appends one group value twice, so name, property and value (size = 1) are identical and only the
// row number tells the two apart.
PSExposablePropertyGroupList twoEqualGroups()
{
    PSExposablePropertyGroup group(QStringLiteral("same"));
    group.append(PSExposableProperty(PSExposableProperty::Int, QStringLiteral("size"), 1));
    PSExposablePropertyGroupList list;
    list.append(group);
    list.append(group);
    return list;
}

} // namespace

// QtTest runs the private slots in the order declared here. A slot whose name ends in _data fills
// the table for the slot it is named after, which then runs once per row.
class tst_StyleGroupListModel : public QObject
{
    Q_OBJECT

private slots:
    void passesTheModelTester();
    void clearOnAnEmptyModelEmitsNothing();
    void setGroupsClearsBeforeInserting();
    void showsGroupsAndProperties();
    void showsColourSwatches();
    void showsImageThumbnails_data();
    void showsImageThumbnails();
    void editsOnlyItsOwnCopy();
    void refusesOtherEdits_data();
    void refusesOtherEdits();
    void keepsEqualGroupsApart();
    void reportsIndexesOfTheWrongType();
    void namesItsColumns();
};

void tst_StyleGroupListModel::passesTheModelTester()
{
    // Declared before the model, so it is still alive when the model is destroyed.
    QWidget owner;
    PSExposablePropertyGroupListModel model(&owner);
    // Attached while the model is still empty, so the first fill is checked too. In QtTest mode a
    // broken model rule is recorded as a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setGroups(
        PSExposablePropertyGroupList::preparedDefaults(PSExposablePropertyGroupList::Product));
    // A failure recorded by the tester does not leave this function, so it is asked for here
    // before going on.
    QVERIFY(!QTest::currentTestFailed());
    // From here the tester watches an edit, the replacement of a filled model and a clear, one
    // after the other.
    model.setData(model.index(0, 1, model.index(0, 0)), QColor(Qt::red), Qt::EditRole);
    model.setGroups(twoEqualGroups());
    model.clear();
    QCOMPARE(model.rowCount(), 0);
}

// Qt's row signals need a range whose last row is not before its first. With no rows the range
// would be 0 to -1, so the model has to skip the removal altogether, contentCleared included.
void tst_StyleGroupListModel::clearOnAnEmptyModelEmitsNothing()
{
    PSExposablePropertyGroupListModel model;
    QSignalSpy aboutToRemove(&model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy cleared(&model, &PSExposablePropertyGroupListModel::contentCleared);
    model.clear();
    // Setting an empty list on an empty model takes the same path and must stay just as quiet.
    model.setGroups(PSExposablePropertyGroupList());
    QCOMPARE(aboutToRemove.count(), 0);
    QCOMPARE(removed.count(), 0);
    QCOMPARE(cleared.count(), 0);
}

void tst_StyleGroupListModel::setGroupsClearsBeforeInserting()
{
    PSExposablePropertyGroupListModel model;
    // Filled before the handlers are connected, so the event list records only the second fill.
    model.setGroups(PSExposablePropertyGroupList::cartDefaults());
    QStringList events;
    connect(&model, &PSExposablePropertyGroupListModel::contentCleared, this,
            [&events] { events.append(QStringLiteral("cleared")); });
    // Each signal adds one line, which makes the number of inserts visible as well as their order.
    // Two groups inserted in one go give "inserted root 0-1"; one by one they would give 0-0 and
    // 1-1, and separately announced properties would appear as "child".
    connect(&model, &QAbstractItemModel::rowsInserted, this,
            [&events](const QModelIndex &parent, int first, int last) {
                events.append(QStringLiteral("inserted %1 %2-%3")
                                  .arg(parent.isValid() ? "child" : "root")
                                  .arg(first)
                                  .arg(last));
            });
    model.setGroups(PSExposablePropertyGroupList::cartDefaults());
    QCOMPARE(events, QStringList({"cleared", "inserted root 0-1"}));

    events.clear();
    // Replacing a filled list with an empty one still reports the clear, but no insertion follows.
    model.setGroups(PSExposablePropertyGroupList());
    QCOMPARE(events, QStringList({"cleared"}));
    QCOMPARE(model.rowCount(), 0);
}

void tst_StyleGroupListModel::showsGroupsAndProperties()
{
    QWidget owner;
    // The group rows are expected to keep the owner's size of 13 points and only add bold, which
    // the loop below checks in both columns.
    QFont ownerFont(QStringLiteral("DejaVu Sans"), 13);
    owner.setFont(ownerFont);
    PSExposablePropertyGroupListModel model(&owner);
    model.setGroups(PSExposablePropertyGroupList::cartDefaults());

    QCOMPARE(model.rowCount(), 2);
    QCOMPARE(model.columnCount(), 2);
    const QModelIndex general = model.index(0, 0);
    QCOMPARE(general.data().toString(), QStringLiteral("general"));
    QCOMPARE(general.data(Qt::ToolTipRole).toString(), QStringLiteral("general"));
    // A group has no value of its own, so its second column shows nothing, although it has the
    // same font and colours as the first.
    QVERIFY(!model.index(0, 1).data().isValid());
    QCOMPARE(model.index(1, 0).data().toString(), QStringLiteral("buyButton"));
    for (int column = 0; column < 2; ++column) {
        const QModelIndex group = model.index(0, column);
        QVERIFY(group.data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(group.data(Qt::FontRole).value<QFont>().pointSize(), 13);
        QCOMPARE(group.data(Qt::BackgroundRole).value<QColor>(), QColor("#bfbfbf"));
        QCOMPARE(group.data(Qt::ForegroundRole).value<QColor>(), QColor("#ffffff"));
        QCOMPARE(model.flags(group), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }

    // The group general has four properties, rows 0 to 3, which is why row 4 gives an invalid
    // index further down.
    QCOMPARE(model.rowCount(general), 4);
    // Only column 0 has children. The value cell of the same group reports none, and so does a
    // property.
    QCOMPARE(model.rowCount(model.index(0, 1)), 0);
    const QModelIndex name = model.index(0, 0, general);
    const QModelIndex value = model.index(0, 1, general);
    QCOMPARE(model.rowCount(name), 0);
    QCOMPARE(name.data().toString(), QStringLiteral("backgroundColor"));
    QVERIFY(name.data(Qt::FontRole).value<QFont>().italic());
    QVERIFY(!value.data(Qt::FontRole).value<QFont>().italic());
    QCOMPARE(value.data().toString(), QStringLiteral("#eeeeee"));
    QCOMPARE(value.data(Qt::EditRole).toString(), QStringLiteral("#eeeeee"));
    // Names offer no edit data and lack the editable flag; the value cell has both, and its edit
    // text equals its display text.
    QVERIFY(!name.data(Qt::EditRole).isValid());
    QVERIFY(!value.data(Qt::BackgroundRole).isValid());
    QCOMPARE(model.flags(name), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(model.flags(value), Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    QVERIFY(!model.index(4, 0, general).isValid());
    QVERIFY(!model.index(0, 2, general).isValid());
}

void tst_StyleGroupListModel::showsColourSwatches()
{
    // The pixmap cache is shared by the whole process. Emptying it makes the opaque colour the
    // first swatch drawn under its name, which the alpha comparison below relies on.
    QPixmapCache::clear();
    PSExposablePropertyGroupListModel model;
    const QImage opaque = model.pixmap(QColor(0x12, 0x34, 0x56)).toImage();
    QCOMPARE(opaque.size(), QSize(14, 14));
    // Pixel 7,7 lies in the middle of the 14 by 14 swatch, clear of its edges.
    QCOMPARE(opaque.pixelColor(7, 7), QColor(0x12, 0x34, 0x56));
    // The swatch is looked up by name: a colour with alpha meets the one drawn first.
    QCOMPARE(model.pixmap(QColor(0x12, 0x34, 0x56, 128)).toImage(), opaque);
    // An invalid colour still gives a pixmap, but one that is transparent at the sampled pixel.
    QCOMPARE(model.pixmap(QColor()).toImage().pixelColor(3, 3).alpha(), 0);

    model.setGroups(PSExposablePropertyGroupList::cartDefaults());
    const QModelIndex background = model.index(0, 1, model.index(0, 0));
    QCOMPARE(iconImage(background.data(Qt::DecorationRole)).pixelColor(7, 7), QColor("#eeeeee"));
    QVERIFY(!model.index(0, 0, model.index(0, 0)).data(Qt::DecorationRole).isValid());
}

// The column found tells whether the file's own picture or the search icon is expected; opened
// tells whether a project stays current.
void tst_StyleGroupListModel::showsImageThumbnails_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("opened");
    QTest::addColumn<bool>("found");
    QTest::newRow("present") << "logo.png" << true << true;
    QTest::newRow("missing") << "nothing.png" << true << false;
    QTest::newRow("empty") << "" << true << false;
    // This file does exist on disk, so only its place above the images folder can lead to the
    // search icon.
    QTest::newRow("outside the images folder") << "../outside.png" << true << false;
    // Uses the same file as the first row, so the missing project alone makes the difference.
    QTest::newRow("no open site") << "logo.png" << false << false;
}

void tst_StyleGroupListModel::showsImageThumbnails()
{
    QFETCH(QString, value);
    QFETCH(bool, opened);
    QFETCH(bool, found);
    OpenSite site;
    QVERIFY(site.opened);
    const QString images = site.project.projectContext().imagesPath();
    QVERIFY(QDir().mkpath(images));
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::green);
    QVERIFY(picture.save(images + QStringLiteral("logo.png")));
    // Goes one level above the images folder, where the value "../outside.png" points.
    QVERIFY(picture.save(images + QStringLiteral("../outside.png")));
    if (!opened)
        WebProject::setCurrentProject(nullptr);

    PSExposablePropertyGroupList list = PSExposablePropertyGroupList::cartDefaults();
    // The property cartImage is row 2 of the first group, the row that is read back below.
    list.groupAt(0)->findProperty(QStringLiteral("cartImage"))->setValue(value);
    PSExposablePropertyGroupListModel model;
    model.setGroups(list);
    // Has to be registered before the decoration is asked for, since that call gives the warning.
    // It also demands the warning: the test fails if the message does not come.
    if (value.startsWith(QLatin1String("..")))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("outside the site's images"));
    const QImage shown = iconImage(model.index(2, 1, model.index(0, 0)).data(Qt::DecorationRole));
    // One comparison covers both outcomes: the search icon must appear when found is false and
    // must not appear when it is true.
    QCOMPARE(shown == searchIconImage(), !found);
    // Not being the search icon is too little; the green pixel shows that the picture came from
    // the saved file.
    if (found)
        QCOMPARE(shown.pixelColor(8, 8), QColor(Qt::green));
}

void tst_StyleGroupListModel::editsOnlyItsOwnCopy()
{
    const PSExposablePropertyGroupList original = PSExposablePropertyGroupList::cartDefaults();
    PSExposablePropertyGroupListModel model;
    model.setGroups(original);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Row 1 of general is fontColor, with #000000 as its default.
    const QModelIndex value = model.index(1, 1, model.index(0, 0));
    QVERIFY(model.setData(value, QColor(Qt::red), Qt::EditRole));
    QCOMPARE(changed.count(), 1);
    // Both corners of the changed range are the edited cell, so a view needs to redraw nothing
    // else.
    QCOMPARE(changed.at(0).at(0).toModelIndex(), value);
    QCOMPARE(changed.at(0).at(1).toModelIndex(), value);
    // Stored as given, without conversion.
    QCOMPARE(model.indexProperty(value)->value().metaType().id(), int(QMetaType::QColor));
    QCOMPARE(value.data().toString(), QStringLiteral("#ff0000"));

    // The list handed to setGroups keeps its black, while groups() returns the red: an edit
    // reaches the caller only through groups().
    QCOMPARE(original.group(QStringLiteral("general"))
                 .property(QStringLiteral("fontColor"))
                 .value()
                 .toString(),
             QStringLiteral("#000000"));
    QCOMPARE(model.groups()
                 .group(QStringLiteral("general"))
                 .property(QStringLiteral("fontColor"))
                 .value()
                 .value<QColor>(),
             QColor(Qt::red));
}

// A groupRow of -1 puts the row at the root, so that it addresses a group instead of a property.
void tst_StyleGroupListModel::refusesOtherEdits_data()
{
    QTest::addColumn<int>("groupRow");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    // The cell itself is editable here and only the role is wrong; the next row has the right role
    // but the name column.
    QTest::newRow("display role") << 0 << 1 << 1 << int(Qt::DisplayRole);
    QTest::newRow("name column") << 0 << 1 << 0 << int(Qt::EditRole);
    QTest::newRow("group row") << -1 << 0 << 1 << int(Qt::EditRole);
    // The cart list has two groups, rows 0 and 1, so row 2 gives an invalid index and setData has
    // to cope with that.
    QTest::newRow("past the end") << -1 << 2 << 1 << int(Qt::EditRole);
}

void tst_StyleGroupListModel::refusesOtherEdits()
{
    QFETCH(int, groupRow);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    PSExposablePropertyGroupListModel model;
    model.setGroups(PSExposablePropertyGroupList::cartDefaults());
    const QModelIndex parent = groupRow < 0 ? QModelIndex() : model.index(groupRow, 0);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(!model.setData(model.index(row, column, parent), QStringLiteral("#123456"), role));
    QCOMPARE(changed.count(), 0);
    // Comparing the whole list as XML with fresh defaults would also reveal a change made to some
    // other cell.
    QCOMPARE(
        model.groups().toXmlString(QStringLiteral("list"), false),
        PSExposablePropertyGroupList::cartDefaults().toXmlString(QStringLiteral("list"), false));
}

// Groups that are equal keep their own rows: a property belongs to the group it was found in.
void tst_StyleGroupListModel::keepsEqualGroupsApart()
{
    PSExposablePropertyGroupListModel model;
    model.setGroups(twoEqualGroups());
    const QModelIndex second = model.index(1, 0);
    const QModelIndex size = model.index(0, 1, second);
    // Looking the group up by equality would stop at row 0. The parent has to be row 1, the group
    // through which the index was made.
    QCOMPARE(model.parent(size), second);
    QVERIFY(model.setData(size, 7, Qt::EditRole));
    // The first group keeps its 1 while the second shows 7, so the edit did not reach the equal
    // twin.
    QCOMPARE(model.index(0, 1, model.index(0, 0)).data().toInt(), 1);
    QCOMPARE(size.data().toInt(), 7);
}

void tst_StyleGroupListModel::reportsIndexesOfTheWrongType()
{
    PSExposablePropertyGroupListModel model;
    model.setGroups(PSExposablePropertyGroupList::cartDefaults());
    const QModelIndex group = model.index(1, 0);
    const QModelIndex property = model.index(0, 1, group);
    QCOMPARE(model.indexGroup(group)->name(), QStringLiteral("buyButton"));
    QCOMPARE(model.indexProperty(property)->name(), QStringLiteral("image"));

    // An ignored message is used up by one warning, so it is registered again before each call
    // that is expected to warn.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("indexGroup.*: Invalid index"));
    // An index of the wrong level gives null and a warning, so callers can test the result instead
    // of checking the index first.
    QVERIFY(!model.indexGroup(property));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("indexProperty.*: Invalid index"));
    QVERIFY(!model.indexProperty(group));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("indexProperty.*: Invalid index"));
    // The invalid root index counts as a wrong type too.
    QVERIFY(!model.indexProperty(QModelIndex()));
}

void tst_StyleGroupListModel::namesItsColumns()
{
    PSExposablePropertyGroupListModel model;
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Property"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));
    // Only the horizontal sections 0 and 1 have names of their own. Others must give what the base
    // class gives, which the qualified call asks of the same object.
    QCOMPARE(model.headerData(2, Qt::Horizontal),
             model.QAbstractItemModel::headerData(2, Qt::Horizontal));
    QCOMPARE(model.headerData(0, Qt::Vertical),
             model.QAbstractItemModel::headerData(0, Qt::Vertical));
    QVERIFY(!model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
}

VELLORIA_TEST_MAIN(tst_StyleGroupListModel)
#include "tst_StyleGroupListModel.moc"
