/*
 * Works the search settings dialog and the robots.txt editor the way a user does: widgets are
 * found by object name, changed, and OK or Cancel is clicked. OK must carry the values into the
 * project or container, and Cancel must leave the stored values as they were. The settings dialog
 * is given no project as an argument yet changes the test site's, so a GenerationTestSite has to
 * be made before it. The robots.txt editor works on the container passed to it and needs no site.
 */
#include "GenerationTestSite.h"
#include "TestMain.h"

#include "generation/sitefiles/RobotsTxtEditor.h"
#include "generation/sitefiles/UISearchSettings.h"
#include "project/SearchIndexContainer.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// A file that cannot be opened gives an empty array, so a later search for text in it fails.
QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looks through the whole tree below parent, by type and object name. The result is null when
// nothing matches, so the names used here have to follow those in the dialogs.
template<class T> T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QString::fromLatin1(name));
}

// Takes the dialog's first button box. click() runs the connected slots before it returns, so
// callers can read the result and the stored values on the next line.
void press(QDialog *dialog, QDialogButtonBox::StandardButton which)
{
    const auto boxes = dialog->findChildren<QDialogButtonBox *>();
    QVERIFY(!boxes.isEmpty());
    boxes.first()->button(which)->click();
}

} // namespace

class tst_SiteFileDialogs : public QObject
{
    Q_OBJECT

private slots:
    void searchSettingsDefaults();
    void searchSettingsOk();
    void searchSettingsCancel();
    void robotsEditor();
};

void tst_SiteFileDialogs::searchSettingsDefaults()
{
    GenerationTestSite site;
    QVERIFY(site.opened);
    UISearchSettings dialog;
    QVERIFY(!child<QGroupBox>(&dialog, "gbImagesIndexation")->isChecked());
    QVERIFY(!child<QCheckBox>(&dialog, "cbImagesFileNameIndexation")->isChecked());
    QVERIFY(child<QCheckBox>(&dialog, "cb_index_meta_titles")->isChecked());
    QVERIFY(child<QCheckBox>(&dialog, "cb_index_meta_keywords")->isChecked());
    QVERIFY(child<QCheckBox>(&dialog, "cb_index_meta_description")->isChecked());
    // The size is read without showing the dialog, so it is the one set when it is built.
    QCOMPARE(dialog.size(), QSize(551, 279));
}

void tst_SiteFileDialogs::searchSettingsOk()
{
    GenerationTestSite site;
    const QString projectFile = site.sitePath() + "web_project.xml";
    // With the file gone, only a save made by OK can bring it back.
    QVERIFY(QFile::remove(projectFile));
    {
        // OK writes the project even without a change.
        UISearchSettings dialog;
        press(&dialog, QDialogButtonBox::Ok);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    QVERIFY(QFileInfo::exists(projectFile));

    QVERIFY(site.project.searchIndexContainer());
    // Taken after the first OK, so that the difference found below comes from the second one.
    const QString indexStamp = site.project.searchIndexContainer()->modificationId();
    UISearchSettings dialog;
    child<QCheckBox>(&dialog, "cbImagesFileNameIndexation")->setChecked(true);
    child<QCheckBox>(&dialog, "cb_index_meta_keywords")->setChecked(false);
    press(&dialog, QDialogButtonBox::Ok);
    // The site search index is marked for writing again.
    QVERIFY(site.project.searchIndexContainer()->modificationId() != indexStamp);
    // Read from the project and not from the widgets, to show that the values left the dialog.
    const SearchSettings &stored = site.project.generalSettings().searchIndexationSettings();
    // The file-name box is kept even with the group off.
    QVERIFY(!stored.enableImageIndexation());
    QVERIFY(stored.enableImageFilenameIndexation());
    QVERIFY(!stored.indexMetaPageKeywords());
    // The settings also have to be in the saved file, not just in memory.
    QVERIFY(fileBytes(projectFile).contains("<enable_image_filename_indexation val=\"true\"/>"));
}

void tst_SiteFileDialogs::searchSettingsCancel()
{
    GenerationTestSite site;
    const QString projectFile = site.sitePath() + "web_project.xml";
    const QByteArray before = fileBytes(projectFile);
    const QString indexStamp = site.project.searchIndexContainer()->modificationId();
    UISearchSettings dialog;
    child<QCheckBox>(&dialog, "cb_index_meta_titles")->setChecked(false);
    press(&dialog, QDialogButtonBox::Cancel);
    // Cancel is checked in three places: the saved file, the stamp of the index and the setting in
    // memory, which keeps its default of true.
    QCOMPARE(fileBytes(projectFile), before);
    QCOMPARE(site.project.searchIndexContainer()->modificationId(), indexStamp);
    QVERIFY(site.project.generalSettings().searchIndexationSettings().indexMetaPageTitle());
}

void tst_SiteFileDialogs::robotsEditor()
{
    RobotsTxtContainer container;
    container.setContent("old");
    container.setModified();
    // Read after setModified(), so that it is the id the editor finds when it opens.
    const QString id = container.modificationId();
    {
        RobotsTxtEditor editor(nullptr, &container);
        QVERIFY(!child<QGroupBox>(&editor, "groupBox")->isChecked());
        QVERIFY(child<QCheckBox>(&editor, "cb_manage_auto_ignored_pages")->isChecked());
        child<QPlainTextEdit>(&editor, "edit_content")->setPlainText("changed");
        press(&editor, QDialogButtonBox::Cancel);
    }
    // The first editor wrote "changed" into its own text field only; the container must not have
    // seen it.
    QCOMPARE(container.content(), QString("old"));

    RobotsTxtEditor editor(nullptr, &container);
    child<QGroupBox>(&editor, "groupBox")->setChecked(true);
    child<QCheckBox>(&editor, "cb_manage_auto_ignored_pages")->setChecked(false);
    child<QPlainTextEdit>(&editor, "edit_content")->setPlainText("Sitemap: x\n");
    press(&editor, QDialogButtonBox::Ok);
    QVERIFY(container.isEnabled());
    QVERIFY(!container.isAutoManaged());
    QCOMPARE(container.content(), QString("Sitemap: x\n"));
    QCOMPARE(container.fileName(), QString("robots.txt"));
    // OK stores the new values but leaves the id alone, even though the text is different.
    QCOMPARE(container.modificationId(), id);
    container.updateContentValidity();
    QVERIFY(container.isContentValid());
}

VELLORIA_TEST_MAIN(tst_SiteFileDialogs)
#include "tst_SiteFileDialogs.moc"
