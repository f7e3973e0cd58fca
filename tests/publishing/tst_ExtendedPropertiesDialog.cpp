/*
 * Presses the buttons of the multi-domain dialog and compares the switch in three places: the
 * project's general settings, the sitemap's modification stamp and the project file on disk. The
 * dialog is given no project and works on the current one, so a test opens its site, or clears the
 * current project, before constructing it. Most steps use show() and a direct click, which lets
 * the test go on and inspect the state. Where a modal window could block, a ModalAnswerer is set
 * up first to answer it.
 */
#include "ModalAnswerer.h"
#include "PublishingTestSite.h"
#include "TestMain.h"
#include "project/SitemapContainer.h"
#include "publishing/settings/ExtendedPropertiesDialog.h"
#include "widgets/StylizedMessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

namespace {

// Gives an empty array when the file cannot be opened, the same as for an empty file.
QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QCheckBox *checkBoxOf(ExtendedPropertiesDialog &dialog)
{
    return dialog.findChild<QCheckBox *>(QStringLiteral("cb_enable_multidomain_feature"));
}

// click() emits its signals before returning, so the dialog's result can be read on the next line.
void press(ExtendedPropertiesDialog &dialog, QDialogButtonBox::StandardButton which)
{
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))->button(which)->click();
}

} // namespace

// The dialog of the multi-domain switch on a copy of the small fixture site.
class tst_ExtendedPropertiesDialog : public QObject
{
    Q_OBJECT

private slots:
    void acceptStoresMarksAndSaves_data();
    void acceptStoresMarksAndSaves();
    void cancelChangesNothing();
    void withoutOpenSiteRejectsAtOnce();
    void failedSaveKeepsTheDialogOpen();
};

void tst_ExtendedPropertiesDialog::acceptStoresMarksAndSaves_data()
{
    QTest::addColumn<bool>("toggle");
    QTest::newRow("toggled") << true;
    // OK without a change must still renew the stamp and save.
    QTest::newRow("unchanged") << false;
}

void tst_ExtendedPropertiesDialog::acceptStoresMarksAndSaves()
{
    QFETCH(bool, toggle);
    PublishingTestSite site;
    QVERIFY(site.opened());
    const QString projectFile = site.sitePath() + site.project.projectFileName();
    // The fixture starts without this element, so finding it later shows that it was written by
    // the dialog.
    QVERIFY(!contentOf(projectFile).contains("multidomain_features"));
    // A stamp no renewal can give, so that one renewed within the same millisecond still shows.
    const QString stamp = QStringLiteral("before");
    site.project.sitemap()->synchroModification().setId(stamp);

    ExtendedPropertiesDialog dialog(nullptr);
    QVERIFY(!checkBoxOf(dialog)->isChecked());
    if (toggle)
        checkBoxOf(dialog)->setChecked(true);
    dialog.show();
    press(dialog, QDialogButtonBox::Ok);

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(site.project.generalSettings().multidomainFeatures(), toggle);
    QVERIFY(site.project.sitemap()->modificationId() != stamp);
    const QByteArray saved = contentOf(projectFile);
    // Finding the new stamp in the file shows that it was renewed before the save, not after it.
    QVERIFY(saved.contains(site.project.sitemap()->modificationId().toUtf8()));
    if (toggle)
        QVERIFY(saved.contains("<multidomain_features val=\"true\""));

    // The stored switch opens checked next time.
    if (toggle) {
        ExtendedPropertiesDialog again(nullptr);
        QVERIFY(checkBoxOf(again)->isChecked());
    }
}

void tst_ExtendedPropertiesDialog::cancelChangesNothing()
{
    PublishingTestSite site;
    QVERIFY(site.opened());
    const QString projectFile = site.sitePath() + site.project.projectFileName();
    const QByteArray before = contentOf(projectFile);
    // Taken before the dialog exists, so that a change made by merely opening it would show as
    // well.
    const QString stamp = site.project.sitemap()->modificationId();

    ExtendedPropertiesDialog dialog(nullptr);
    checkBoxOf(dialog)->setChecked(true);
    dialog.show();
    press(dialog, QDialogButtonBox::Cancel);

    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!site.project.generalSettings().multidomainFeatures());
    QCOMPARE(site.project.sitemap()->modificationId(), stamp);
    // Byte for byte: Cancel must not even rewrite the file with other content.
    QCOMPARE(contentOf(projectFile), before);
}

void tst_ExtendedPropertiesDialog::withoutOpenSiteRejectsAtOnce()
{
    WebProject::setCurrentProject(nullptr);
    bool shown = false;
    // Closes a modal window if one appears, so that a failure ends in the check of shown and does
    // not leave exec() waiting.
    ModalAnswerer answerer([&shown](QWidget *modal) {
        shown = true;
        modal->close();
    });
    ExtendedPropertiesDialog dialog(nullptr);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(!shown);
}

void tst_ExtendedPropertiesDialog::failedSaveKeepsTheDialogOpen()
{
    PublishingTestSite site;
    QVERIFY(site.opened());
    // A folder in place of the project file cannot be replaced by a file, even by root.
    const QString projectFile = site.sitePath() + site.project.projectFileName();
    // The file has to go first, since a folder cannot be created under a name a file holds.
    QVERIFY(QFile::remove(projectFile));
    QVERIFY(QDir().mkpath(projectFile));

    ExtendedPropertiesDialog dialog(nullptr);
    checkBoxOf(dialog)->setChecked(true);
    dialog.show();
    QString shownText;
    {
        // The message box opens inside the click and holds it until answered, so the answerer must
        // exist before press(). The inner block ends it right afterwards. The text is copied
        // before accept() closes the box.
        ModalAnswerer answerer([&shownText](QWidget *modal) {
            if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
                shownText = box->text();
                box->accept();
            }
        });
        press(dialog, QDialogButtonBox::Ok);
    }
    QVERIFY(!shownText.isEmpty());
    // The user sees the project's own error text, unaltered.
    QCOMPARE(shownText, site.project.lastError());
    QVERIFY(dialog.isVisible());
    // Rejected is also the result of a dialog that has not finished; together with isVisible() it
    // shows that accept() was not reached.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    // The switch is stored in the project before saving and is not taken back when the save fails.
    QVERIFY(site.project.generalSettings().multidomainFeatures());
}

VELLORIA_TEST_MAIN(tst_ExtendedPropertiesDialog)
#include "tst_ExtendedPropertiesDialog.moc"
