/*
 * Checks what setupUi builds from the form color_frameClass: the objects and their order, sizes,
 * palette, texts and the connections made by slot name. The tests set up a fresh FormOwner and
 * then read the widgets through its ui member or look them up by object name. FormOwner counts
 * slot calls in a map, MarkingTranslator puts brackets round texts looked up in the form's
 * context, and collectNames flattens the object tree so that its order can be compared. The tests
 * of geometry and of slots also show the window and wait until it is exposed.
 */
#include "TestMain.h"
#include "ui_ColorCtrlFrame.h"

#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

namespace {

// Marks every text of the form's translation context.
class MarkingTranslator : public QTranslator
{
public:
    // A translator without loaded data counts as empty, and installTranslator then returns false
    // and sends no LanguageChange event.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // A null string tells Qt that this translator has no match, so texts of other contexts are
        // left alone.
        if (qstrcmp(context, "color_frameClass") != 0)
            return QString();
        return QStringLiteral("[%1]").arg(QString::fromUtf8(sourceText));
    }
};

// Collects the names of the objects below root in creation order, keeping only the given ones.
void collectNames(const QObject *root, const QStringList &wanted, QStringList *names)
{
    // Depth first, parent before children. An object with an unlisted name is skipped, but its
    // children are still visited.
    for (const QObject *child : root->children()) {
        if (wanted.contains(child->objectName()))
            names->append(child->objectName());
        collectNames(child, wanted, names);
    }
}

} // namespace

// An owner of the form with the slots that the form connects by name.
class FormOwner : public QFrame
{
    Q_OBJECT

public:
    // Keyed by object name; a slot that has not run has no entry.
    QMap<QString, int> calls;
    // Holds plain pointers; the widgets are owned through the parent chain that ends at this frame
    // and go with it.
    Ui::color_frameClass ui;

protected slots:
    // The names must spell on_, the object name, an underscore and the signal, with matching
    // arguments. setupUi connects them at run time through the meta-object, so renaming a widget
    // breaks its link without a compile error.
    void on_edit_rgb_textEdited(const QString &) { ++calls[QStringLiteral("edit_rgb")]; }
    void on_butCustom_clicked() { ++calls[QStringLiteral("butCustom")]; }
    void on_butGrabColor_clicked() { ++calls[QStringLiteral("butGrabColor")]; }
    void on_bt_theme_clicked() { ++calls[QStringLiteral("bt_theme")]; }
    void on_slider_opacity_valueChanged(int) { ++calls[QStringLiteral("slider_opacity")]; }
    void on_butTransparent_clicked() { ++calls[QStringLiteral("butTransparent")]; }
};

class tst_ColorCtrlFrameForm : public QObject
{
    Q_OBJECT

private slots:
    void objectsInCreationOrder();
    void frameNameAndSize();
    void bottomGeometries_data();
    void bottomGeometries();
    void texts();
    void slotsConnectedByName();
};

void tst_ColorCtrlFrameForm::objectsInCreationOrder()
{
    FormOwner owner;
    owner.ui.setupUi(&owner);

    // Written in tree order, each parent before its children, because the list serves both as
    // filter and as expected result. An object missing here is not checked at all.
    const QList<QPair<QString, const char *>> expected{
        {"verticalLayout_3", "QVBoxLayout"},
        {"fTop", "QFrame"},
        {"verticalLayout_2", "QVBoxLayout"},
        {"gcfColors", "ColorGradientFrame"},
        {"wThemeColors", "QWidget"},
        {"horizontalLayout_2", "QHBoxLayout"},
        {"wThemeGradient", "QWidget"},
        {"verticalLayout", "QVBoxLayout"},
        {"gcfThemeColorsTop", "ColorGradientFrame"},
        {"gcfThemeColorsBottom", "ColorGradientFrame"},
        {"bt_theme", "StylizedButtonV2"},
        {"wCustomColors", "QWidget"},
        {"horizontalLayout", "QHBoxLayout"},
        {"gcfCustomColors", "ColorGradientFrame"},
        {"butCustom", "StylizedButtonV2"},
        {"fBottom", "QFrame"},
        {"color_preview", "ColorDisplayer"},
        {"edit_rgb", "QLineEdit"},
        {"butGrabColor", "StylizedButtonV2"},
        {"slider_opacity", "TransparencySlider"},
        {"butTransparent", "StylizedButtonV2"},
        {"bt_close", "QPushButton"},
    };
    QStringList wanted;
    for (const auto &entry : expected) {
        wanted << entry.first;
        const QObject *object = owner.findChild<QObject *>(entry.first);
        QVERIFY2(object, qPrintable(entry.first));
        // className gives the exact class, so a plain QPushButton standing in for a
        // StylizedButtonV2 would fail here.
        QCOMPARE(object->metaObject()->className(), entry.second);
    }
    QStringList names;
    collectNames(&owner, wanted, &names);
    QCOMPARE(names, wanted);

    // The spacers sit between the theme grids and their button, and the custom grid and its.
    QCOMPARE(owner.ui.horizontalLayout_2->count(), 3);
    // Spacers are layout items and not QObjects, so the walk by name cannot see them; they are
    // checked by their index.
    QVERIFY(owner.ui.horizontalLayout_2->itemAt(1)->spacerItem());
    QCOMPARE(owner.ui.horizontalLayout->indexOf(owner.ui.butCustom), 2);
    QVERIFY(owner.ui.horizontalLayout->itemAt(1)->spacerItem());
    QCOMPARE(owner.ui.verticalLayout_3->contentsMargins(), QMargins(7, 5, 5, 0));
    QCOMPARE(owner.ui.horizontalLayout->contentsMargins(), QMargins(0, 0, 10, 0));
}

void tst_ColorCtrlFrameForm::frameNameAndSize()
{
    FormOwner unnamed;
    unnamed.ui.setupUi(&unnamed);
    // setupUi names its owner only if the owner has no name yet, which is why the second frame
    // below keeps its own.
    QCOMPARE(unnamed.objectName(), QStringLiteral("color_frameClass"));
    QCOMPARE(unnamed.size(), QSize(271, 150));
    QCOMPARE(unnamed.palette().color(QPalette::Active, QPalette::Window), QColor(44, 47, 46));
    QCOMPARE(unnamed.palette().color(QPalette::Active, QPalette::Base), QColor(Qt::white));
    // Only the active Base is white here; the disabled one takes the same dark colour as the
    // window.
    QCOMPARE(unnamed.palette().color(QPalette::Disabled, QPalette::Base), QColor(44, 47, 46));
    QVERIFY(unnamed.autoFillBackground());

    FormOwner named;
    named.setObjectName(QStringLiteral("mine"));
    named.ui.setupUi(&named);
    QCOMPARE(named.objectName(), QStringLiteral("mine"));

    // Set up with its label above the slider row.
    QCOMPARE(named.ui.slider_opacity->orientation(), Qt::Vertical);
}

void tst_ColorCtrlFrameForm::bottomGeometries_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    // Positions are relative to the parent widget. The lowest edge is that of bt_close at 31 + 32
    // = 63, within the height of 67 expected of fBottom.
    QTest::newRow("color_preview") << "color_preview" << QRect(0, 1, 45, 23);
    QTest::newRow("edit_rgb") << "edit_rgb" << QRect(52, 2, 81, 22);
    QTest::newRow("butGrabColor") << "butGrabColor" << QRect(139, 3, 26, 22);
    QTest::newRow("slider_opacity") << "slider_opacity" << QRect(0, 33, 131, 26);
    QTest::newRow("butTransparent") << "butTransparent" << QRect(139, 35, 26, 22);
    QTest::newRow("bt_close") << "bt_close" << QRect(170, 31, 91, 32);
}

void tst_ColorCtrlFrameForm::bottomGeometries()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);

    FormOwner owner;
    owner.ui.setupUi(&owner);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));
    QWidget *child = owner.findChild<QWidget *>(name);
    QCOMPARE(child->geometry(), geometry);
    QCOMPARE(owner.ui.fBottom->height(), 67);

    // Asks for a size larger both ways, one lower than the form's 150 and one that is only wider
    // than its 271. The top part has to take up the difference.
    for (const QSize &size : {QSize(500, 400), QSize(271, 100), QSize(300, 150)}) {
        owner.resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(owner.ui.fBottom->height(), 67);
        QCOMPARE(child->geometry(), geometry);
    }
}

void tst_ColorCtrlFrameForm::texts()
{
    MarkingTranslator translator;
    // Must be installed before setupUi, which looks the texts up once. Removing it afterwards
    // leaves the brackets in place, since FormOwner does not retranslate on a language change.
    QCoreApplication::installTranslator(&translator);
    FormOwner owner;
    owner.ui.setupUi(&owner);
    QCoreApplication::removeTranslator(&translator);

    QCOMPARE(owner.ui.bt_theme->toolTip(), QStringLiteral("[Harmony]"));
    QCOMPARE(
        owner.ui.edit_rgb->toolTip(),
        QStringLiteral("[You can enter a color manually and validate it pressing the enter key]"));
    QCOMPARE(owner.ui.butGrabColor->toolTip(), QStringLiteral("[tooltip_grab_color]"));
    QCOMPARE(owner.ui.butTransparent->toolTip(), QStringLiteral("[tooltip_make_transparency]"));
    // No brackets: unlike the tool tips, this text is set without a lookup in the form's context.
    QCOMPARE(owner.ui.bt_close->text(), QStringLiteral("Close"));
    QCOMPARE(owner.ui.bt_close->styleSheet(), QStringLiteral("*{font-size:11px;}"));
    QCOMPARE(owner.ui.slider_opacity->styleSheet(), QStringLiteral(".QLabel { color: white; }"));
    QVERIFY(owner.ui.edit_rgb->dragEnabled());
    QVERIFY(!owner.ui.bt_theme->icon().isNull());
    QVERIFY(!owner.ui.butTransparent->icon().pixmap(16, 16).isNull());
}

void tst_ColorCtrlFrameForm::slotsConnectedByName()
{
    FormOwner owner;
    owner.ui.setupUi(&owner);
    owner.show();
    QVERIFY(QTest::qWaitForWindowExposed(&owner));

    // A real key press is needed, because textEdited is not emitted when the text is set by
    // program.
    QTest::keyClick(owner.ui.edit_rgb, Qt::Key_A);
    owner.ui.butCustom->click();
    owner.ui.butGrabColor->click();
    owner.ui.bt_theme->click();
    // The value has to differ from the starting one for a change to be signalled.
    owner.ui.slider_opacity->setValue(30);
    owner.ui.butTransparent->click();

    for (const char *name :
         {"edit_rgb", "butCustom", "butGrabColor", "bt_theme", "slider_opacity", "butTransparent"})
        QCOMPARE(owner.calls.value(QLatin1String(name)), 1);
}

VELLORIA_TEST_MAIN(tst_ColorCtrlFrameForm)
#include "tst_ColorCtrlFrameForm.moc"
