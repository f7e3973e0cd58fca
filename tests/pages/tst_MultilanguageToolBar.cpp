/*
 * Checks the tool bar that offers one button per site language. The bar keeps a pointer to its
 * owner's language string: a click writes the code there and emits langChanged, while a change
 * made from outside shows only after refreshState(). Two inputs decide what is seen:
 * setLanguages() builds the buttons and setMultilanguageEnabled() lets them be used and checked.
 * Most tests therefore declare the string before the bar and switch the bar on before giving it
 * languages.
 */
#include "TestMain.h"
#include "pages/MultilanguageToolBar.h"
#include "project/MultilanguageSettings.h"
#include "widgets/StylizedButtonGroup.h"
#include "widgets/StylizedButtonV2.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// The flag and the codes are set independently, so a site can list several languages and still not
// be multilingual, as singleLanguage() needs.
MultilanguageSettings siteLanguages(bool multilanguage, const QStringList &codes)
{
    MultilanguageSettings settings;
    settings.setMultilanguage(multilanguage);
    settings.setLanguages(codes);
    return settings;
}

// Returns the codes of the checked buttons in button order. More than one entry would mean that an
// earlier choice was not unchecked.
QStringList checkedCodes(const MultilanguageToolBar &bar)
{
    QStringList codes;
    const QList<StylizedButtonV2 *> buttons = bar.buttonGroup()->buttons();
    for (const StylizedButtonV2 *button : buttons) {
        if (button->isChecked())
            codes.append(button->defaultAction()->data().toString());
    }
    return codes;
}

// Both picture helpers convert to the same format, because QImage compares unequal when formats
// differ, even with equal pixels.
QImage iconImage(const QAbstractButton *button)
{
    return button->icon().pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

// The picture as an icon shows it.
QImage pictureImage(const QString &path)
{
    return QPixmap(path).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class tst_MultilanguageToolBar : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void languageButtons();
    void singleLanguage();
    void emptyCurrentLanguage();
    void chooseLanguage();
    void switchOffAndOn();
    void settingsButton();
    void changeLangFromNonAction();
};

void tst_MultilanguageToolBar::initTestCase()
{
    // The switch pictures are read relative to the program's folder, the application data's
    // parent.
    QVERIFY(QDir::setCurrent(QStringLiteral(VELLORIA_SOURCE_DIR)));
}

void tst_MultilanguageToolBar::construction()
{
    QString language;
    MultilanguageToolBar bar(nullptr, &language);
    auto *layout = qobject_cast<QHBoxLayout *>(bar.layout());
    QVERIFY(layout);
    QCOMPARE(layout->contentsMargins(), QMargins(3, 0, 3, 0));
    QCOMPARE(layout->spacing(), 6);
    QCOMPARE(layout->itemAt(0)->widget(), bar.settingsButton());
    QCOMPARE(layout->itemAt(1)->widget(), bar.buttonGroup());
    QVERIFY(layout->itemAt(2)->spacerItem());
    QVERIFY(bar.isHidden());
    QCOMPARE(bar.buttonGroup()->count(), 0);
    QCOMPARE(bar.settingsButton()->theme(), ":/button-themes/gray");
}

void tst_MultilanguageToolBar::languageButtons()
{
    QString language = "en";
    MultilanguageToolBar bar(nullptr, &language);
    bar.setLanguages(siteLanguages(true, {"fr", "en"}));
    QVERIFY(!bar.isHidden());
    const QList<StylizedButtonV2 *> buttons = bar.buttonGroup()->buttons();
    QCOMPARE(buttons.size(), 2);
    QStringList tips;
    QStringList codes;
    for (StylizedButtonV2 *button : buttons) {
        QCOMPARE(button->iconSize(), QSize(16, 16));
        QVERIFY(button->keepIconSize());
        QCOMPARE(button->theme(), ":/button-themes/gray");
        QVERIFY(button->defaultAction()->isCheckable());
        QVERIFY(!button->defaultAction()->icon().isNull());
        tips.append(button->defaultAction()->toolTip());
        codes.append(button->defaultAction()->data().toString());
    }
    QCOMPARE(tips, QStringList({"French", "English"}));
    QCOMPARE(codes, QStringList({"fr", "en"}));
    // Nothing is checked although "en" is the current language, because
    // setMultilanguageEnabled(true) was not called on this bar.
    QCOMPARE(checkedCodes(bar), QStringList());

    // Buttons are rebuilt, not added to.
    QPointer<QAction> oldAction = buttons.first()->defaultAction();
    bar.setLanguages(siteLanguages(true, {"de"}));
    QCOMPARE(bar.buttonGroup()->count(), 1);
    // The QPointer becomes null only when the action is really deleted, so the old actions must be
    // gone by the time setLanguages() returns. The pointers kept in the list above must not be
    // used after that call.
    QVERIFY(!oldAction);
}

void tst_MultilanguageToolBar::singleLanguage()
{
    QString language;
    MultilanguageToolBar bar(nullptr, &language);
    bar.setLanguages(siteLanguages(true, {"fr", "en"}));
    // The codes stay the same and only the flag changes, so the flag alone has to remove the
    // buttons and hide the bar.
    bar.setLanguages(siteLanguages(false, {"fr", "en"}));
    QCOMPARE(bar.buttonGroup()->count(), 0);
    QVERIFY(bar.isHidden());
}

void tst_MultilanguageToolBar::emptyCurrentLanguage()
{
    QString language = "fr";
    MultilanguageToolBar bar(nullptr, &language);
    bar.setMultilanguageEnabled(true);
    bar.setLanguages(siteLanguages(true, {"fr", "en"}));
    QCOMPARE(checkedCodes(bar), QStringList({"fr"}));
    // The bar sees the cleared string through its pointer but updates the buttons only in
    // refreshState(). An empty code matches no button, so the check mark has to go.
    language.clear();
    bar.refreshState();
    QCOMPARE(checkedCodes(bar), QStringList());
}

void tst_MultilanguageToolBar::chooseLanguage()
{
    QString language = "fr";
    MultilanguageToolBar bar(nullptr, &language);
    bar.setMultilanguageEnabled(true);
    bar.setLanguages(siteLanguages(true, {"fr", "en"}));
    QSignalSpy changed(&bar, &MultilanguageToolBar::langChanged);
    const QList<StylizedButtonV2 *> buttons = bar.buttonGroup()->buttons();

    // Buttons follow the order of the codes, so index 1 is "en". One click must write the string,
    // emit one signal carrying the code and move the check mark.
    QTest::mouseClick(buttons.at(1), Qt::LeftButton);
    QCOMPARE(language, "en");
    QCOMPARE(changed.size(), 1);
    QCOMPARE(changed.at(0).at(0).toString(), "en");
    QCOMPARE(checkedCodes(bar), QStringList({"en"}));

    // The current language chosen again is written and announced again and stays checked.
    language = "fr";
    bar.refreshState();
    QTest::mouseClick(buttons.at(0), Qt::LeftButton);
    QCOMPARE(language, "fr");
    // The second signal comes from the click alone; refreshState() moved the check mark back
    // without announcing anything.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.at(1).at(0).toString(), "fr");
    QCOMPARE(checkedCodes(bar), QStringList({"fr"}));
    // A click on an action that is already checked would toggle it off, so the bar has to check it
    // again. The action is tested as well as the button, since the two must agree.
    QVERIFY(buttons.at(0)->defaultAction()->isChecked());
}

void tst_MultilanguageToolBar::switchOffAndOn()
{
    QString language = "en";
    MultilanguageToolBar bar(nullptr, &language);
    bar.setMultilanguageEnabled(true);
    bar.setLanguages(siteLanguages(true, {"fr", "en"}));
    QCOMPARE(iconImage(bar.settingsButton()),
             pictureImage(MultilanguageToolBar::settingsPicture(true)));

    bar.setMultilanguageEnabled(false);
    // The same pointers are used again after the bar is switched back on, so switching must keep
    // the buttons and not rebuild them.
    const QList<StylizedButtonV2 *> buttons = bar.buttonGroup()->buttons();
    for (const StylizedButtonV2 *button : buttons) {
        QVERIFY(!button->isEnabled());
        // Switching off removes the check mark but leaves the language string alone, which is how
        // "en" can be checked again further down.
        QVERIFY(!button->isChecked());
    }
    // The double slash belongs to the expected path, as the comparison is exact.
    QCOMPARE(MultilanguageToolBar::settingsPicture(false),
             "datas/skins/default/images/main_toolbar//multilang_switch_off.png");
    const QImage off = pictureImage(MultilanguageToolBar::settingsPicture(false));
    // Two unreadable pictures would both be null and compare equal, letting the icon check pass
    // without showing anything.
    QVERIFY(!off.isNull());
    // The pictures must also differ, or the icon could not tell the two states apart.
    QVERIFY(off != pictureImage(MultilanguageToolBar::settingsPicture(true)));
    QCOMPARE(iconImage(bar.settingsButton()), off);

    bar.setMultilanguageEnabled(true);
    QCOMPARE(checkedCodes(bar), QStringList({"en"}));
    for (const StylizedButtonV2 *button : buttons)
        QVERIFY(button->isEnabled());
}

// The button has to ask for the settings dialog in both states, so one click while off and one
// while on give two signals.
void tst_MultilanguageToolBar::settingsButton()
{
    QString language;
    MultilanguageToolBar bar(nullptr, &language);
    QSignalSpy required(&bar, &MultilanguageToolBar::langDialogSettingsRequired);
    for (bool on : {false, true}) {
        bar.setMultilanguageEnabled(on);
        QTest::mouseClick(bar.settingsButton(), Qt::LeftButton);
    }
    QCOMPARE(required.size(), 2);
}

void tst_MultilanguageToolBar::changeLangFromNonAction()
{
    QString language = "fr";
    MultilanguageToolBar bar(nullptr, &language);
    bar.setMultilanguageEnabled(true);
    bar.setLanguages(siteLanguages(true, {"fr", "en"}));
    QSignalSpy changed(&bar, &MultilanguageToolBar::langChanged);
    // No sender, then a sender that is no action.
    QVERIFY(QMetaObject::invokeMethod(&bar, "changeLang", Qt::DirectConnection));
    // A plain button carries no language code, so the slot must leave the string, the signal count
    // and the check mark as they were.
    QPushButton other;
    QVERIFY(connect(&other, SIGNAL(clicked()), &bar, SLOT(changeLang())));
    other.click();
    QCOMPARE(language, "fr");
    QCOMPARE(changed.size(), 0);
    QCOMPARE(checkedCodes(bar), QStringList({"fr"}));
}

VELLORIA_TEST_MAIN(tst_MultilanguageToolBar)
#include "tst_MultilanguageToolBar.moc"
