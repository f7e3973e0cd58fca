/*
 * Checks the about dialog from outside: its fixed size and labels, its Close button, and the
 * picture it paints. Child widgets are found by object name, and the painting is judged by single
 * pixels of a grabbed image, so renamed widgets or a moved layout show up here.
 */
#include "TestMain.h"
#include "project/WebProject.h"
#include "users/UIAbout.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

class tst_UIAbout : public QObject
{
    Q_OBJECT

private slots:
    void fixedSizeWithVersionAndBuild();
    void closeRejects();
    void paintsWhiteAboveTheButtonRow();
};

void tst_UIAbout::fixedSizeWithVersionAndBuild()
{
    UIAbout dialog;
    QCOMPARE(dialog.size(), QSize(497, 441));
    // Equal minimum and maximum sizes are what keep the user from resizing the dialog.
    QCOMPARE(dialog.minimumSize(), QSize(497, 441));
    QCOMPARE(dialog.maximumSize(), QSize(497, 441));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("About"));

    // Without an installed version list, the version the program was built as.
    const QString version = dialog.findChild<QLabel *>(QStringLiteral("lVersion"))->text();
    QCOMPARE(version, QStringLiteral("Version : ") + WebProject::applicationVersionText());
    QVERIFY(version.size() > QStringLiteral("Version : ").size());
    // The version text is shared by the whole program, so a second dialog is built to show the new
    // one, and the text is cleared again afterwards for the other tests.
    WebProject::setApplicationVersionText(QStringLiteral("4.2.1"));
    UIAbout installed;
    QCOMPARE(installed.findChild<QLabel *>(QStringLiteral("lVersion"))->text(),
             QStringLiteral("Version : 4.2.1"));
    WebProject::setApplicationVersionText(QString());

    // The identifier of a default configuration.
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lBuild"))->text(),
             QStringLiteral(" (build: b204684)"));
    QVERIFY(!dialog.findChild<QLabel *>(QStringLiteral("lLogo"))->pixmap().isNull());
}

void tst_UIAbout::closeRejects()
{
    UIAbout dialog;
    // Must exist before the click, as a spy records only what is emitted after its creation.
    QSignalSpy rejected(&dialog, &QDialog::rejected);
    dialog.show();
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
        ->button(QDialogButtonBox::Close)
        ->click();
    QCOMPARE(rejected.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.isVisible());
}

void tst_UIAbout::paintsWhiteAboveTheButtonRow()
{
    UIAbout dialog;
    const QImage image = dialog.grab().toImage();
    // The coordinates below rely on one image pixel for each unit of the dialog, which this size
    // confirms.
    QCOMPARE(image.size(), QSize(497, 441));
    const QRgb white = qRgb(255, 255, 255);
    // Below the picture, beside the texts, down to the grey band.
    for (int y : {160, 200, 300, 390})
        QCOMPARE(image.pixel(10, y), white);
    // Row 390 is still white and row 391 already grey, so a shift by a single row is noticed.
    // Three equal channels below 200 make it a grey without any tint.
    const QColor band = image.pixelColor(10, 391);
    QVERIFY2(band.red() < 200 && band.red() == band.green() && band.green() == band.blue(),
             qPrintable(band.name()));
    // The grey fades into the dialog's own background by 399 (left of the version text).
    const QColor background = dialog.palette().color(QPalette::Window);
    QVERIFY(qGray(image.pixel(2, 395)) < qGray(image.pixel(2, 398)));
    QCOMPARE(image.pixelColor(2, 399), background);
    QCOMPARE(image.pixelColor(2, 420), background);
    QVERIFY(image.pixel(10, 420) != white);
}

VELLORIA_TEST_MAIN(tst_UIAbout)
#include "tst_UIAbout.moc"
