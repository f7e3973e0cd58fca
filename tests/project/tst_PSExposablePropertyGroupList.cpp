/*
 * Tests the groups of style properties behind the shop blocks, from a single group up to a project
 * that stores them. Reading XML into an empty group or list takes what is stored and sorts it by
 * name, whereas reading into the defaults only fills in values and keeps the default set, order,
 * types and constraints. The later tests write small site folders, then open, save and reopen them
 * through WebProject to see that values survive in the file and do not pass from one site to
 * another. As the style script and project code may rely on the current project, those tests set
 * it before opening and clear it at the end.
 */
#include "TestFiles.h"
#include "TestMain.h"
#include "core/xml/XmlMappingContext.h"
#include "project/WebProject.h"
#include "project/shop/PSExposablePropertyGroupList.h"
#include "project/shop/PSStyleSynchronizedContainer.h"

#include <QColor>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using Property = PSExposableProperty;
using Group = PSExposablePropertyGroup;
using GroupList = PSExposablePropertyGroupList;

namespace {

// The names come in stored order, so comparisons with this list check the order as well as the
// content.
QStringList propertyNames(const Group &group)
{
    QStringList names;
    for (const Property &property : group.properties())
        names.append(property.name());
    return names;
}

QStringList groupNames(const GroupList &list)
{
    QStringList names;
    for (const Group &group : list)
        names.append(group.name());
    return names;
}

// The texts go into the XML unescaped, so callers have to pass strings that are already valid in
// an attribute.
QString storedProperty(int type, const QString &name, const QString &value)
{
    return QStringLiteral(
               "<OBJECT><type val=\"%1\"/><name val=\"%2\"/><value val=\"%3\"/></OBJECT>")
        .arg(type)
        .arg(name, value);
}

// Groups and properties share the element name OBJECT; only the nesting inside the properties
// element tells them apart.
QString storedGroup(const QString &name, const QString &properties)
{
    return QStringLiteral("<OBJECT><name val=\"%1\"/><properties>%2</properties></OBJECT>")
        .arg(name, properties);
}

// A site folder whose project file holds the given elements.
QString makeSite(const QString &root, const QString &name, const QString &elements)
{
    // The closing slash is part of the result, since callers append file names directly to it.
    const QString site = root + '/' + name + '/';
    // mkpath creates the missing parents too, so the site folder exists by the time the project
    // file is written.
    QDir().mkpath(site + "web_pages");
    TestFiles::writeFile(site + "web_project.xml",
                         ("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<web_project>" + elements
                          + "</web_project>\n")
                             .toUtf8());
    return site;
}

} // namespace

class tst_PSExposablePropertyGroupList : public QObject
{
    Q_OBJECT

private slots:
    void groupAccess();
    void readIntoEmptyGroupSorts();
    void mergeIntoDefaultGroup();
    void listMerge();
    void readIntoEmptyListSorts();
    void defaultsWritten();
    void constraintsPerKind();
    void projectKinds();
    void secondSiteStartsFromDefaults();
    void productBackgroundAlpha();
};

void tst_PSExposablePropertyGroupList::groupAccess()
{
    Group group(QStringLiteral("general"));
    group.append(Property(Property::Color, QStringLiteral("fontColor"), QColor(Qt::black)));
    group.append(Property(Property::Image, QStringLiteral("cartImage")));
    QCOMPARE(group.property(QStringLiteral("none")).type(), Property::Undefined);
    QCOMPARE(group.property(QStringLiteral("none")).name(), QString());
    QVERIFY(!group.findProperty(QStringLiteral("none")));
    QVERIFY(!group.propertyAt(-1));
    // count() is one past the last valid index, so both ends of the range are checked. The pointer
    // getters answer null there.
    QVERIFY(!group.propertyAt(group.count()));
    // This getter returns a property by value, so a bad index gives a default one of kind
    // Undefined instead of null. The group holds two, at 0 and 1.
    QCOMPARE(group.propertyCopyAt(2).type(), Property::Undefined);

    // A copy edited in place leaves the original as it was.
    Group copy = group;
    // The pointer leads into the copy's own data. If the two groups still shared it after this
    // call, the original would turn red as well.
    copy.findProperty(QStringLiteral("fontColor"))->setValue(QColor(Qt::red));
    QCOMPARE(group.property(QStringLiteral("fontColor")).value().value<QColor>(),
             QColor(Qt::black));

    GroupList list = GroupList::cartDefaults();
    QVERIFY(!list.groupAt(-1));
    QVERIFY(!list.groupAt(list.count()));
    QVERIFY(!list.findGroup(QStringLiteral("none")));
    // The lookup by value gives an empty group for an unknown name, where findGroup gives null.
    QCOMPARE(list.group(QStringLiteral("none")).count(), 0);
}

void tst_PSExposablePropertyGroupList::readIntoEmptyGroupSorts()
{
    // The group starts with neither name nor properties, so both come from the XML. fontColor is
    // stored first but ends up second, after backgroundColor.
    Group group;
    QVERIFY(group.fromXmlString(
        storedGroup("general", storedProperty(5, "fontColor", "#ff0000")
                                   + storedProperty(5, "backgroundColor", "#00ff00")),
        QStringLiteral("OBJECT")));
    QCOMPARE(group.name(), QStringLiteral("general"));
    QCOMPARE(propertyNames(group), (QStringList{"backgroundColor", "fontColor"}));
}

void tst_PSExposablePropertyGroupList::mergeIntoDefaultGroup()
{
    // Starting from the defaults, the four known names and their order are fixed, and the stored
    // XML can only change values.
    Group group = GroupList::cartDefaults().group(QStringLiteral("general"));
    QVERIFY(group.fromXmlString(
        storedGroup("general", storedProperty(5, "fontColor", "#0000ff")
                                   + storedProperty(5, "fontColor", "#ff0000")
                                   + storedProperty(5, "oldName", "#ffffff")
                                   + storedProperty(7, "separatorColor", "#00ff00")),
        QStringLiteral("OBJECT")));
    QCOMPARE(propertyNames(group),
             (QStringList{"backgroundColor", "fontColor", "cartImage", "separatorColor"}));
    // The later of two stored values wins; unknown names are dropped.
    QCOMPARE(group.property("fontColor").value().value<QColor>(), QColor(Qt::red));
    QCOMPARE(group.property("backgroundColor").value().value<QColor>(), QColor(0xee, 0xee, 0xee));
    // A stored type differing from the default's: the value is taken, the type stays.
    const Property separator = group.property("separatorColor");
    QCOMPARE(separator.type(), Property::Color);
    // The rgb() form shows that the stored text "#00ff00" was turned into a colour by the
    // default's kind, although it was stored under kind 7.
    QCOMPARE(separator.cssValues(0, false).value("separatorColor"),
             QStringLiteral("rgb( 0, 255, 0 )"));
}

void tst_PSExposablePropertyGroupList::listMerge()
{
    GroupList list = GroupList::cartDefaults();
    // The limits are set before reading, so that the check further down can tell whether merging
    // preserves them.
    list.setCartConstraints();
    // Two groups named "general" are stored with different properties. They are not combined: the
    // background #000001 from the first is lost, and the default #eeeeee stays in place.
    const QString xml
        = "<s>" + storedGroup("general", storedProperty(5, "backgroundColor", "#000001"))
          + storedGroup("general", storedProperty(5, "fontColor", "#ff0000"))
          + storedGroup("unknown", storedProperty(5, "fontColor", "#ff0000")) + "</s>";
    QVERIFY(list.fromXmlString(xml, QStringLiteral("s")));
    QCOMPARE(groupNames(list), (QStringList{"general", "buyButton"}));
    const Group general = list.group("general");
    QCOMPARE(propertyNames(general),
             (QStringList{"backgroundColor", "fontColor", "cartImage", "separatorColor"}));
    // The later stored "general" is the one merged.
    QCOMPARE(general.property("fontColor").value().value<QColor>(), QColor(Qt::red));
    QCOMPARE(general.property("backgroundColor").value().value<QColor>(), QColor(0xee, 0xee, 0xee));
    QCOMPARE(general.property("separatorColor").value().value<QColor>(), QColor(0x99, 0x99, 0x99));
    // Limits are kept.
    QCOMPARE(general.property("fontColor").constraint(), QVariant(false));
    QVERIFY(!list.toXmlString("s", false).contains("unknown"));
}

void tst_PSExposablePropertyGroupList::readIntoEmptyListSorts()
{
    GroupList list;
    QVERIFY(list.fromXmlString("<s>" + storedGroup("general", storedProperty(5, "a", "#000000"))
                                   + storedGroup("buyButton", storedProperty(10, "image", "b.png"))
                                   + "</s>",
                               QStringLiteral("s")));
    // With no defaults to follow, the groups are sorted by name, although "general" was stored
    // first.
    QCOMPARE(groupNames(list), (QStringList{"buyButton", "general"}));
}

void tst_PSExposablePropertyGroupList::defaultsWritten()
{
    QDomDocument cart;
    // The output is parsed again instead of being compared as text, so the checks hold whatever
    // the spacing between the elements.
    QVERIFY(cart.setContent(GroupList::cartDefaults().toXmlString("cart_style_properties", false)));
    const QDomElement cartRoot = cart.documentElement();
    // Counting all child nodes, not just those named OBJECT, also catches anything unexpected
    // written beside the groups.
    QCOMPARE(cartRoot.childNodes().size(), 2);
    const QDomElement general = cartRoot.firstChildElement("OBJECT");
    QCOMPARE(general.firstChildElement("name").attribute("val"), QStringLiteral("general"));
    QCOMPARE(general.firstChildElement("properties").childNodes().size(), 4);
    const QDomElement buy = general.nextSiblingElement("OBJECT");
    QCOMPARE(buy.firstChildElement("name").attribute("val"), QStringLiteral("buyButton"));
    QCOMPARE(buy.firstChildElement("properties").childNodes().size(), 3);
    QCOMPARE(groupNames(GroupList::productDefaults()),
             (QStringList{"general", "seeLink", "buyButton"}));
    QCOMPARE(GroupList::accountDefaults().group("general").count(), 3);
    QCOMPARE(GroupList::currencyDefaults().group("general").property("fontColor").value(),
             QVariant(QColor(0xcc, 0xcc, 0xcc)));
}

void tst_PSExposablePropertyGroupList::constraintsPerKind()
{
    GroupList product = GroupList::productDefaults();
    product.setProductConstraints();
    // For a colour, true lets the alpha into the published CSS. Here the product background has
    // it, while the border and the button colour do not.
    QCOMPARE(product.group("general").property("backgroundColor").constraint(), QVariant(true));
    QCOMPARE(product.group("general").property("borderColor").constraint(), QVariant(false));
    QCOMPARE(product.group("buyButton").property("color").constraint(), QVariant(false));
    // An image has no constraint at all, which is a null QVariant and not the same as false.
    QVERIFY(product.group("buyButton").property("image").constraint().isNull());

    GroupList cart = GroupList::cartDefaults();
    cart.setCartConstraints();
    QCOMPARE(cart.group("buyButton").property("backgroundColor").constraint(), QVariant(false));
}

void tst_PSExposablePropertyGroupList::projectKinds()
{
    WebProject project;
    // The valid kinds run from 0 to 3; the numbers just outside give null.
    QVERIFY(!project.shopBlockStyleProperties(-1));
    QVERIFY(!project.shopBlockStyleProperties(4));
    QCOMPARE(groupNames(*project.shopBlockStyleProperties(3)),
             (QStringList{"general", "seeLink", "buyButton"}));
    // The project hands out its lists with the constraints already applied, with no call to
    // setProductConstraints here.
    QCOMPARE(project.shopBlockStyleProperties(3)
                 ->group("general")
                 .property("backgroundColor")
                 .constraint(),
             QVariant(true));
}

// What one site stored never stands in for the next site's missing elements.
void tst_PSExposablePropertyGroupList::secondSiteStartsFromDefaults()
{
    QTemporaryDir dir;
    const QString siteA
        = makeSite(dir.path(), "a",
                   "<cart_style_properties>"
                       + storedGroup("general", storedProperty(5, "backgroundColor", "#ff0000"))
                       + "</cart_style_properties>");
    // The second site's project file has no style elements at all, so each value found after
    // opening it has to be a default.
    const QString siteB = makeSite(dir.path(), "b", QString());

    // One project object is used for both sites on purpose: values left over from the first could
    // only show up this way.
    WebProject project;
    WebProject::setCurrentProject(&project);
    QVERIFY(project.open(siteA));
    QCOMPARE(project.shopBlockStyleProperties(0)
                 ->group("general")
                 .property("backgroundColor")
                 .value()
                 .value<QColor>(),
             QColor(Qt::red));
    QVERIFY(project.close(WebProject::CloseWithoutSaving));
    QVERIFY(project.open(siteB));
    // Saving writes out the lists held in memory, so a red background left from the first site
    // would end up in the second site's file.
    QVERIFY(project.save());
    const QByteArray saved = TestFiles::readFile(siteB + "web_project.xml");
    QVERIFY(!saved.contains("#ff0000"));
    QDomDocument document;
    QVERIFY(document.setContent(saved));
    const QDomElement cart = document.documentElement().firstChildElement("cart_style_properties");
    // Both default groups are written, even though the file that was opened had neither.
    QCOMPARE(cart.childNodes().size(), 2);
    QVERIFY(saved.contains("<value val=\"#eeeeee\"/>"));
    QVERIFY(!document.documentElement().firstChildElement("product_style_properties").isNull());
    project.close(WebProject::CloseDiscarding);
    WebProject::setCurrentProject(nullptr);
}

void tst_PSExposablePropertyGroupList::productBackgroundAlpha()
{
    QTemporaryDir dir;
    const QString site = makeSite(dir.path(), "s", QString());
    WebProject project;
    WebProject::setCurrentProject(&project);
    QVERIFY(project.open(site));
    // Untouched, the product background publishes nothing.
    QVERIFY(!PSStyleSynchronizedContainer::styleScript(&project, false).contains("customProducts"));
    // The find methods return pointers into the project's own list, so the edit is there when the
    // project is saved.
    project.shopBlockStyleProperties(3)
        ->findGroup("general")
        ->findProperty("backgroundColor")
        ->setValue(QColor(10, 20, 30, 128));
    QVERIFY(project.save());
    // Closing and opening again forces the colour through the file, so the script below is built
    // from what was read and not from the edit in memory.
    QVERIFY(project.close(WebProject::CloseWithoutSaving));
    QVERIFY(TestFiles::readFile(site + "web_project.xml")
                .contains("<value val=\"#0a141e\" alpha=\"128\"/>"));

    QVERIFY(project.open(site));
    const QString script = PSStyleSynchronizedContainer::styleScript(&project, false);
    // The key joins the group and property names with an underscore. The alpha of 128 / 255 comes
    // out as 0.5, and the rgba() form follows from the product background's true constraint.
    QVERIFY2(
        script.contains("customProducts[ 'general_backgroundColor' ] = 'rgba( 10, 20, 30, 0.5)';"),
        qPrintable(script));
    project.close(WebProject::CloseDiscarding);
    WebProject::setCurrentProject(nullptr);
}

VELLORIA_TEST_GUILESS_MAIN(tst_PSExposablePropertyGroupList)
#include "tst_PSExposablePropertyGroupList.moc"
