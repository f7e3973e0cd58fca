/*
 * Drives the font chooser from outside and checks what its inner box lists, which item a font
 * request selects, which signals go out, and how typing, resizing and a change of type are
 * handled. The fixture catalogue is written once, before the other slots, into a folder that lives
 * as long as the test object. The slots after that build their own chooser over it and compare
 * what the chooser reports with the inner box reached through webBox. Slots with a _data partner
 * run once per row of its table.
 */
#include "SettingsSandbox.h"
#include "WebFontTestCatalog.h"
#include "project/TextStyle.h"
#include "themes/FontComboBox.h"
#include "themes/InternalFontComboBox.h"
#include "themes/WebFontCatalog.h"

#include <QApplication>
#include <QFontComboBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The chooser over the fixture catalogue, which offers the installed "DejaVu Sans" and
// "Liberation Sans" and the uninstalled "Open Sans".
class tst_FontComboBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sections();
    void setCurrentFont_data();
    void setCurrentFont();
    void blockedSetEmitsNothing_data();
    void blockedSetEmitsNothing();
    void typedNames_data();
    void typedNames();
    void sizeAndTypes();

private:
    static InternalFontComboBox *webBox(FontComboBox &chooser);

    QTemporaryDir m_root;
};

void tst_FontComboBox::initTestCase()
{
    QVERIFY(m_root.isValid());
    // An expected message that never arrives fails the slot, so this also proves that the refused
    // catalogue family is reported.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("family ignored")));
    QVERIFY(WebFontTestCatalog::install(m_root.path()));
    // A failure in initTestCase keeps the test slots from running, so a machine without DejaVu
    // Sans stops here and not in the middle of sections.
    QVERIFY(TextStyle::fontFamilies().contains(QStringLiteral("DejaVu Sans")));
    QVERIFY(!WebFontCatalog::googleFamilies().isEmpty());
}

InternalFontComboBox *tst_FontComboBox::webBox(FontComboBox &chooser)
{
    // The cast gives null when the inner box is of another class or there is none, so the result
    // doubles as a check of the current type.
    return qobject_cast<InternalFontComboBox *>(chooser.innerComboBox());
}

void tst_FontComboBox::sections()
{
    FontComboBox chooser;
    InternalFontComboBox *box = webBox(chooser);
    QVERIFY(box);
    QCOMPARE(box->maxVisibleItems(), 20);
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts.append(box->itemText(i));
    // The web-safe fonts first, installed or not, without icon or tool tip.
    QCOMPARE(texts.mid(0, 5), WebFontCatalog::webSafeFamilies());
    // The five families compared above take the indexes 0 to 4, so every other entry starts at 5.
    for (int i = 0; i < 5; ++i) {
        QVERIFY(box->itemIcon(i).isNull());
        QVERIFY(box->itemData(i, Qt::ToolTipRole).isNull());
    }
    // Without a role, findData searches the user role, so the items must carry the family name as
    // data besides showing it.
    const int dejaVu = box->findData(QStringLiteral("DejaVu Sans"));
    QVERIFY(dejaVu >= 5);
    // The icon marks a family that the catalogue offers and the machine has. DejaVu Sans Mono
    // below is only installed and has none.
    QVERIFY(!box->itemIcon(dejaVu).isNull());
    QCOMPARE(box->itemData(dejaVu, Qt::ToolTipRole).toString(), QStringLiteral("DejaVu Sans"));
    // Every catalogue font comes before the installed fonts the catalogue does not offer.
    const int mono = box->findData(QStringLiteral("DejaVu Sans Mono"));
    QVERIFY(mono > dejaVu);
    QVERIFY(box->itemIcon(mono).isNull());
    QCOMPARE(box->itemData(mono, Qt::ToolTipRole).toString(), QStringLiteral("DejaVu Sans Mono"));
    QVERIFY(!texts.contains(QStringLiteral("Open Sans")));
    // Liberation Sans may be missing from a machine. Where present it qualifies twice, by the
    // catalogue and by the installed fonts, and must still be listed once.
    if (TextStyle::fontFamilies().contains(QStringLiteral("Liberation Sans")))
        QCOMPARE(texts.count(QStringLiteral("Liberation Sans")), 1);
    // Qt can add a foundry in square brackets to a family name, as in "Helvetica [Cronyx]". Such a
    // suffix must not reach the list.
    for (const QString &text : qAsConst(texts))
        QVERIFY2(!text.contains(QLatin1Char('[')), qPrintable(text));
}

void tst_FontComboBox::setCurrentFont_data()
{
    QTest::addColumn<QString>("family");
    // An empty value means that nothing is selected: a negative index, no text and an empty
    // family.
    QTest::addColumn<QString>("selected");
    QTest::newRow("listed") << "DejaVu Sans"
                            << "DejaVu Sans";
    QTest::newRow("style word") << "DejaVu Sans Bold"
                                << "DejaVu Sans";
    QTest::newRow("version number") << "DejaVu Sans 2.015"
                                    << "DejaVu Sans";
    // Arial is listed, so the empty result shows that a font request is matched with its case.
    // Typed text is not, as typedNames expects.
    QTest::newRow("other case") << "arial"
                                << "";
    QTest::newRow("not listed") << "Nofont"
                                << "";
}

void tst_FontComboBox::setCurrentFont()
{
    QFETCH(QString, family);
    QFETCH(QString, selected);
    FontComboBox chooser;
    // Verdana is in none of the rows, so each row makes a real change. It is set before the spy
    // exists and is not counted.
    chooser.setCurrentFont(QFont(QStringLiteral("Verdana")));
    QSignalSpy spy(&chooser, &FontComboBox::currentFontChanged);
    chooser.setCurrentFont(QFont(family));
    InternalFontComboBox *box = webBox(chooser);
    QCOMPARE(box->currentIndex() >= 0, !selected.isEmpty());
    QCOMPARE(box->currentText(), selected);
    QCOMPARE(chooser.currentFont().family(), selected);
    // Leaving Verdana is signalled, an empty family included.
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).value<QFont>().family(), selected);
}

void tst_FontComboBox::blockedSetEmitsNothing_data()
{
    QTest::addColumn<bool>("innerBlocked");
    QTest::newRow("inner box free") << false;
    QTest::newRow("inner box blocked") << true;
}

void tst_FontComboBox::blockedSetEmitsNothing()
{
    QFETCH(bool, innerBlocked);
    FontComboBox chooser;
    InternalFontComboBox *box = webBox(chooser);
    // The box's own blocking is varied to catch a setter that blocks the box and then unblocks it
    // whatever its state was before.
    box->blockSignals(innerBlocked);
    QSignalSpy chooserSpy(&chooser, &FontComboBox::currentFontChanged);
    // In the row with the blocked box this count is zero anyway. The free row shows that blocking
    // the chooser alone keeps the box silent too.
    QSignalSpy boxSpy(box, &InternalFontComboBox::currentFontChanged);
    chooser.blockSignals(true);
    chooser.setCurrentFont(QFont(QStringLiteral("Georgia")));
    chooser.blockSignals(false);
    QCOMPARE(box->currentText(), QStringLiteral("Georgia"));
    QCOMPARE(chooserSpy.count(), 0);
    QCOMPARE(boxSpy.count(), 0);
    QCOMPARE(box->signalsBlocked(), innerBlocked);
}

void tst_FontComboBox::typedNames_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("selected");
    QTest::newRow("listed name in other case") << "verdana"
                                               << "Verdana";
    QTest::newRow("unknown name") << "Nofont"
                                  << "Georgia";
}

void tst_FontComboBox::typedNames()
{
    QFETCH(QString, typed);
    QFETCH(QString, selected);
    FontComboBox chooser;
    chooser.resize(200, 30);
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    chooser.setCurrentFont(QFont(QStringLiteral("Georgia")));
    InternalFontComboBox *box = webBox(chooser);
    const int count = box->count();
    QSignalSpy spy(&chooser, &FontComboBox::currentFontChanged);
    // Only the shown text is emptied. Georgia stays the current item, which is what an unknown
    // name falls back to.
    box->lineEdit()->clear();
    QTest::keyClicks(box->lineEdit(), typed);
    // Return commits the text. A plain editable QComboBox would by default add an unknown name as
    // a new item here, hence the comparison of counts.
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    // An unknown name adds nothing, signals nothing and gives way to the current item's text.
    QCOMPARE(box->count(), count);
    QCOMPARE(box->currentText(), selected);
    QCOMPARE(box->lineEdit()->text(), selected);
    QCOMPARE(chooser.currentFont().family(), selected);
    // Georgia was already selected before the typing, so the row that ends on it has changed
    // nothing and must not signal.
    if (selected == QLatin1String("Georgia")) {
        QCOMPARE(spy.count(), 0);
    } else {
        QCOMPARE(spy.count(), 1);
        QCOMPARE(spy.at(0).at(0).value<QFont>().family(), selected);
    }
}

void tst_FontComboBox::sizeAndTypes()
{
    FontComboBox chooser;
    QCOMPARE(chooser.type(), FontComboBox::WebFontBox);
    QCOMPARE(chooser.sizeHint().width(), 100);
    QCOMPARE(chooser.minimumSizeHint().width(), 100);
    QCOMPARE(chooser.sizeHint().height(), chooser.innerComboBox()->sizeHint().height());
    // A hidden widget gets its resize event only when shown, so the window is exposed before the
    // inner box's geometry is compared.
    chooser.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chooser));
    chooser.resize(240, 40);
    QCOMPARE(chooser.innerComboBox()->geometry(), QRect(0, 0, 240, 40));
    chooser.setCurrentFont(QFont(QStringLiteral("DejaVu Sans")));

    // The standard box shows the family shown before, and the web list comes back with it.
    QSignalSpy spy(&chooser, &FontComboBox::currentFontChanged);
    // The spy stays in place to the end of the slot, so none of the three type changes may signal,
    // even though the inner box is replaced.
    chooser.setType(FontComboBox::SystemFontBox);
    QVERIFY(qobject_cast<QFontComboBox *>(chooser.innerComboBox()));
    QCOMPARE(chooser.currentFont().family(), QStringLiteral("DejaVu Sans"));
    chooser.setType(FontComboBox::WebFontBox);
    QVERIFY(webBox(chooser));
    QCOMPARE(chooser.currentFont().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(spy.count(), 0);

    // Another type: no inner box, the default font, a height left open.
    chooser.setType(FontComboBox::Type(5));
    QVERIFY(!chooser.innerComboBox());
    QCOMPARE(chooser.currentFont(), QFont());
    QCOMPARE(chooser.sizeHint(), QSize(100, -1));
    // With no inner box to take the font, the call must pass quietly.
    chooser.setCurrentFont(QFont(QStringLiteral("Georgia")));
    QCOMPARE(spy.count(), 0);
    QVERIFY(chooser.inherits("FontComboBox"));
}

SETTINGS_TEST_MAIN(tst_FontComboBox)
#include "tst_FontComboBox.moc"
