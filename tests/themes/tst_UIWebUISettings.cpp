/*
 * Checks the web interface colours dialog at three levels: the preview as HTML text, the widgets
 * of the form, and the site after OK or Cancel. The preview slots call the static previewHtml
 * without a dialog, and its buttons are drawn by sampleButton, registered once for the whole run.
 * The other slots find the dialog's children by object name or class, so a renamed widget breaks
 * them. The slots that press buttons open a fixture site first and build the dialog with two null
 * arguments, then compare the site's colours, stamps and files with those noted before.
 */
#include "ModalAnswerer.h"
#include "TestCatalogues.h"
#include "TestMain.h"
#include "ThemesTestSite.h"
#include "core/util/HtmlUtil.h"
#include "editor/PickerColorWidget.h"
#include "generation/PreviewButtonWriter.h"
#include "themes/UIWebUISettings.h"
#include "themes/WebUIDialogCssFile.h"

#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QPushButton>
#include <QTest>

namespace {

// Hashes the whole file in one read, so two states can be compared without keeping the content. A
// file that cannot be opened gives an empty array.
QByteArray sha1(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly)
               ? QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1)
               : QByteArray();
}

// Stands in for the button component, which this area cannot reach: it shows what the preview
// asks for.
QString sampleButton(const PreviewButton &button)
{
    // A button of 80 by 20 labelled Button1 starts as "[Button1 80x20 ". The last call fills %4 to
    // %8 in a single pass, so a percent sign in the tooltip or style is not taken for a marker.
    return QStringLiteral("[%1 %2x%3 %4 %5 %6 %7 %8]")
        .arg(button.label)
        .arg(button.size.width())
        .arg(button.size.height())
        .arg(button.tooltip, button.extraStyle, button.background.name(), button.border.name(),
             button.text.name());
}

} // namespace

// The web interface colours dialog: its preview text, its pickers and what OK, Cancel and
// Restore Defaults do to the open site.
class tst_UIWebUISettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void previewText();
    void themeColourInPreview();
    void form();
    void hintNamesTheRestoreButton_data();
    void hintNamesTheRestoreButton();
    void restoreDefaultsAndCancel_data();
    void restoreDefaultsAndCancel();
    void okWritesTheSite_data();
    void okWritesTheSite();

private:
    static QList<PickerColorWidget *> pickers(UIWebUISettings &dialog)
    {
        return dialog.findChildren<PickerColorWidget *>();
    }
    static QPushButton *button(UIWebUISettings &dialog, QDialogButtonBox::StandardButton which)
    {
        // Buttons are asked for by their standard role and not by their text, so the lookup does
        // not depend on the language.
        return dialog.findChild<QDialogButtonBox *>("dbbButtons")->button(which);
    }
};

void tst_UIWebUISettings::initTestCase()
{
    PreviewButtonWriter::setWriter(&sampleButton);
}

void tst_UIWebUISettings::previewText()
{
    WebUIColorSet colors;
    // Two roles get values that are easy to recognise in the HTML: Text2 must colour the price and
    // ButtonBackground both buttons. The other roles keep their defaults.
    colors.color(WebUIColorSet::Text2) = TlvxColor(QColor("#123456"));
    colors.color(WebUIColorSet::ButtonBackground) = TlvxColor(QColor("#abcdef"));
    const QString html = UIWebUISettings::previewHtml(colors, QSize(300, 250));
    // The overlay colour is not set here, so the body shows its default, black at half opacity.
    QVERIFY2(html.startsWith("<html><body style='background-color:rgba(0,0,0,0.5);'>"),
             qPrintable(html));
    // The panel leaves 10 pixels on each side of the 300 by 250 view: 300 - 20 = 280 and 250 - 20
    // = 230.
    QVERIFY(html.contains("<div style='position:absolute;left:10px;top:10px;width:280px;"
                          "height:230px;"));
    QVERIFY(html.contains(HtmlUtil::cssBoxShadow(true, 45, 2, 12, QColor("#555555"))));
    QVERIFY(html.contains(HtmlUtil::cssBorderRadius(3)));
    QVERIFY(html.contains("<div style='margin:20px;'>My text<div>"));
    QVERIFY(html.contains("<br><br>Price : <span style='color:#123456;'>12 EUR</span>"));
    // The positions fit the 280 by 230 panel. Two buttons of 80 with a gap of 10 take 170, so the
    // first starts at (280 - 170) / 2 = 55 and the second at 55 + 80 + 10 = 145. The top is 230 -
    // 20 - 10 = 200.
    const QString button1 = "[Button1 80x20 tooltip position:absolute;left:55px;top:200px; #abcdef";
    const QString button2
        = "[Button2 80x20 tooltip position:absolute;left:145px;top:200px; #abcdef";
    QVERIFY2(html.contains(button1), qPrintable(html));
    // indexOf gives -1 for a missing text, so being greater than the position of the first button
    // also proves that the second one is there.
    QVERIFY(html.indexOf(button2) > html.indexOf(button1));
    // The bracket is the last character of sampleButton's text, so nothing stands between the
    // second button and the end of the body.
    QVERIFY(html.endsWith("]</body></html>"));
    // The panel follows the view's size.
    QVERIFY(
        UIWebUISettings::previewHtml(colors, QSize(400, 300)).contains("left:105px;top:250px;"));
}

void tst_UIWebUISettings::themeColourInPreview()
{
    const ThemePalette earlier = ThemePalette::current();
    ThemePalette palette = earlier;
    QList<QColor> colors = palette.colors();
    colors[2] = QColor("#00aa00");
    palette.setColors(colors);
    ThemePalette::setCurrent(palette);
    WebUIColorSet set;
    // The background refers to entry 2 of the palette instead of holding a colour, so the preview
    // must look up the green set above.
    set.color(WebUIColorSet::Background) = TlvxColor(2, QPalette::NoRole, 100);
    const QString html = UIWebUISettings::previewHtml(set, QSize(300, 250));
    // The current palette is shared by the whole process. It is put back before the check because
    // a failing QVERIFY2 leaves the slot at once.
    ThemePalette::setCurrent(earlier);
    QVERIFY2(html.contains("background-color:#00aa00;color:"), qPrintable(html));
}

void tst_UIWebUISettings::form()
{
    UIWebUISettings dialog(nullptr, nullptr);
    // Equal minimum and maximum sizes mean that the dialog cannot be resized.
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QCOMPARE(dialog.findChild<QLabel *>("label_color0")->text(), QString("Color 1"));
    QCOMPARE(pickers(dialog).size(), 10);
    // Opacity can be chosen for one colour only, the one behind the dialog.
    for (PickerColorWidget *picker : pickers(dialog))
        QCOMPARE(picker->hasAlphaChoice(), picker->objectName() == "bt_dialog_background_color");
    QCOMPARE(dialog.findChild<QWidget *>("label_ui_settings_preview")->size(), QSize(300, 250));
}

void tst_UIWebUISettings::hintNamesTheRestoreButton_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << "en";
    QTest::newRow("French") << "fr";
}

// The hint names the button by the words it shows, in the interface's language.
void tst_UIWebUISettings::hintNamesTheRestoreButton()
{
    QFETCH(QString, language);
    QTemporaryDir catalogues;
    const auto words = TestCatalogues::installReference("app_" + language, catalogues.path());
    QVERIFY(words);
    QTranslator toolkit;
    // The button's words come from Qt's own catalogue and the hint's from the application's.
    // English needs no Qt catalogue, since Qt's source texts are English.
    if (language != "en") {
        if (!toolkit.load("qtbase_" + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QSKIP("the toolkit's own catalogue is not installed");
        QCoreApplication::installTranslator(&toolkit);
    }
    UIWebUISettings dialog(nullptr, nullptr);
    // The dialog took its words while it was built, so the translator can go straight away. In the
    // English row it was never installed and this call does nothing.
    QCoreApplication::removeTranslator(&toolkit);
    // The ampersand in a button text marks its shortcut letter and is not displayed, so it is
    // removed before the hint is searched.
    const QString button = dialog.findChild<QDialogButtonBox *>()
                               ->button(QDialogButtonBox::RestoreDefaults)
                               ->text()
                               .remove('&');
    const QString hint = dialog.findChild<QLabel *>("label_5")->text();
    QVERIFY2(hint.contains(button), qPrintable(hint + " / " + button));
}

void tst_UIWebUISettings::restoreDefaultsAndCancel_data()
{
    QTest::addColumn<bool>("restore");
    QTest::newRow("changed, then Cancel") << false;
    QTest::newRow("Restore Defaults, then Cancel") << true;
}

void tst_UIWebUISettings::restoreDefaultsAndCancel()
{
    QFETCH(bool, restore);
    ThemesTestSite site("themes/site");
    QVERIFY(site.opened);
    // The site is saved once before the hash and the stamp are taken, so that they describe a site
    // already in the state a save leaves.
    QVERIFY(site.project.save());
    const QString projectFile = site.sitePath() + "web_project.xml";
    const QByteArray before = sha1(projectFile);
    const QString stamp = site.settings()->modificationId();
    const WebUIColorSet stored = site.settings()->colorSet();

    UIWebUISettings dialog(nullptr, nullptr);
    dialog.show();
    auto *text = dialog.findChild<PickerColorWidget *>("ccpColorText");
    QCOMPARE(text->color().toQColor(), stored.resolved(WebUIColorSet::Text));
    text->setColor(QColor("#010203"));
    // A picked colour is in the dialog's colour set at once, before OK, while the site must still
    // hold the old one.
    QCOMPARE(dialog.colorSet().resolved(WebUIColorSet::Text), QColor("#010203"));
    if (restore) {
        button(dialog, QDialogButtonBox::RestoreDefaults)->click();
        // Restore Defaults only refills the dialog. It must neither close it nor count as OK.
        QVERIFY(dialog.isVisible());
        const WebUIColorSet defaults;
        // The loop covers every role, also those without a picker, and takes a newly built colour
        // set as the measure of the defaults.
        for (int role = 0; role < WebUIColorSet::RoleCount; ++role)
            QCOMPARE(dialog.colorSet().resolved(WebUIColorSet::Role(role)),
                     defaults.resolved(WebUIColorSet::Role(role)));
        QCOMPARE(text->color().toQColor(), defaults.resolved(WebUIColorSet::Text));
    }
    // Both rows end with Cancel, after which the project file, the stamp and the colours held in
    // memory must all be as before.
    button(dialog, QDialogButtonBox::Cancel)->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(sha1(projectFile), before);
    QCOMPARE(site.settings()->modificationId(), stamp);
    QCOMPARE(site.settings()->colorSet().resolved(WebUIColorSet::Text),
             stored.resolved(WebUIColorSet::Text));
}

void tst_UIWebUISettings::okWritesTheSite_data()
{
    QTest::addColumn<bool>("store");
    QTest::newRow("no store") << false;
    QTest::newRow("store") << true;
}

void tst_UIWebUISettings::okWritesTheSite()
{
    QFETCH(bool, store);
    ThemesTestSite site("themes/site");
    QVERIFY(site.opened);
    if (store)
        site.project.setPrestaShopCurrentInstall("shop");
    // The fixture is a site of an older engine, whose first save renews every site file: the
    // stamps are taken after it.
    QVERIFY(site.project.save());
    const WebUIColorSet stored = site.settings()->colorSet();
    const QString scriptStamp = site.settings()->modificationId();
    const QString styleStamp
        = site.project.siteFile(WebUIDialogCssFile::publishedName)->modificationId();
    const QString shopStyle = QStringLiteral("vq-ps-style-customization.js");
    QVERIFY(site.project.siteFile(shopStyle));
    const QString shopStyleStamp = site.project.siteFile(shopStyle)->modificationId();

    UIWebUISettings dialog(nullptr, nullptr);
    dialog.findChild<PickerColorWidget *>("ccpButtonBackgroundColor")->setColor(QColor("#102030"));
    QColor overlay("#405060");
    // 128 of 255 is about 0.502, which the preview writes as 0.5. The hexadecimal 40, 50 and 60
    // become 64, 80 and 96.
    overlay.setAlpha(128);
    dialog.findChild<PickerColorWidget *>("bt_dialog_background_color")->setColor(overlay);
    QVERIFY(UIWebUISettings::previewHtml(dialog.colorSet(), QSize(300, 250))
                .startsWith("<html><body style='background-color:rgba(64,80,96,0.5);'>"));
    button(dialog, QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // A second project reads the folder again, so the colours compared below come from the files
    // and not from the memory of the open site.
    WebProject reread;
    QVERIFY(reread.open(site.sitePath(), false));
    const GlobalWebUISettingsFile *written = GlobalWebUISettingsFile::of(&reread);
    QVERIFY(written);
    QCOMPARE(written->colorSet().resolved(WebUIColorSet::ButtonBackground), QColor("#102030"));
    // QColor's comparison includes the alpha value, so the 128 must survive the writing and
    // reading exactly.
    QCOMPARE(written->colorSet().resolved(WebUIColorSet::OverlayPopup), overlay);
    // The three colours without a picker come back as they were read.
    for (WebUIColorSet::Role role :
         {WebUIColorSet::Color1, WebUIColorSet::Color2, WebUIColorSet::Color3})
        QCOMPARE(written->colorSet().resolved(role), stored.resolved(role));
    // A stamp that differs shows that the file counts as changed. The script and the dialog style
    // must both do so, with or without a store.
    QVERIFY(site.settings()->modificationId() != scriptStamp);
    QVERIFY(site.project.siteFile(WebUIDialogCssFile::publishedName)->modificationId()
            != styleStamp);
    // The shop blocks take the overlay colour too, so their style file follows a store only.
    QCOMPARE(site.project.siteFile(shopStyle)->modificationId() != shopStyleStamp, store);
    // The next generation writes both files again.
    QVERIFY(site.run());
    QVERIFY(site.console.contains("vq_global_style.css updated !"));
}

VELLORIA_TEST_MAIN(tst_UIWebUISettings)
#include "tst_UIWebUISettings.moc"
