/*
 * Checks the inspector's fixed settings and what its button does with and without a main window.
 * The tests share no state: each builds its own sheet, and the click test first creates a window
 * object that records the blocks it is asked for.
 */
#include "MainWindowStandIn.h"
#include "TestMain.h"
#include "shop/prestashop/blocks/editor/PrestaShopCustomizationInspector.h"

#include <QPushButton>
#include <QTest>

class tst_CustomizationInspector : public QObject
{
    Q_OBJECT

private slots:
    void sheetSettings();
    void editPropertiesAsksTheMainWindow();
    void withoutMainWindowOnlyAWarning();
};

void tst_CustomizationInspector::sheetSettings()
{
    PrestaShopCustomizationInspector sheet;
    QCOMPARE(sheet.objectName(), QStringLiteral("PrestaShopCustomizationInspector"));
    QCOMPARE(sheet.windowTitle(), QStringLiteral("PrestaShopCustomizationInspector"));
    QCOMPARE(sheet.minimumSheetHeight(), 0);
    QVERIFY(sheet.acceptsMultipleSelection());
    QCOMPARE(sheet.iconName(), QStringLiteral("prestashop_customization.png"));
}

void tst_CustomizationInspector::editPropertiesAsksTheMainWindow()
{
    MainWindow window;
    PrestaShopCustomizationInspector sheet;
    auto *button = sheet.findChild<QPushButton *>(QStringLiteral("pbCustomization"));
    QVERIFY(button);
    QCOMPARE(button->text(), QStringLiteral("Edit properties"));
    button->click();
    // Comparing the whole list also fails a click that asks twice or passes another number.
    QCOMPARE(window.requestedBlocks, QList<int>{-1});
}

void tst_CustomizationInspector::withoutMainWindowOnlyAWarning()
{
    PrestaShopCustomizationInspector sheet;
    // The message has to be announced before the click, and QTest fails the test if it never
    // arrives.
    QTest::ignoreMessage(QtWarningMsg,
                         "The main window cannot open the shop blocks' style customisation");
    sheet.findChild<QPushButton *>(QStringLiteral("pbCustomization"))->click();
}

VELLORIA_TEST_MAIN(tst_CustomizationInspector)
#include "tst_CustomizationInspector.moc"
