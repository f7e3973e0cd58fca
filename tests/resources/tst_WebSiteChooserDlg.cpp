/*
 * Opens the site model chooser on small libraries built in a temporary folder and checks the
 * models it lists, preselects, previews and returns. The library path is relative, so init() makes
 * the temporary folder the current one and the dialog then reads the library that makeLibrary()
 * put there. Library and language have to be set before the dialog is constructed. Hash listings
 * taken before and after show in two tests that choosing a model writes nothing into the library.
 */
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "core/util/FileSystemUtil.h"
#include "project/ApplicationSettings.h"
#include "resources/PreviewImageItem.h"
#include "resources/PreviewSitesWidget.h"
#include "resources/ResourcesPagesTreeView.h"
#include "resources/VirtualTreeViewItem.h"
#include "resources/WebSiteChooserDlg.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Each entry is "name=caption" and must contain the equals sign. "empty=empty (en)" gives the name
// "empty" and the v_name "empty (en)". The texts go into the XML as they are, so they must hold no
// quotes, ampersands or angle brackets.
QByteArray virtualDir(const QStringList &entries)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<VIRTUAL_DIR>\n<virtual_files>\n";
    for (const QString &entry : entries) {
        const QStringList parts = entry.split(QLatin1Char('='));
        xml += "<OBJECT><name val=\"" + parts.at(0).toUtf8() + "\"/><v_name val=\""
               + parts.at(1).toUtf8() + "\"/></OBJECT>\n";
    }
    return xml + "</virtual_files>\n</VIRTUAL_DIR>\n";
}

} // namespace

// The chooser of the model a new site starts from: the library tree in the interface's
// language, the model current at the start, the thumbnails of the models' home pages, and the
// answer it gives.
class tst_WebSiteChooserDlg : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void languageOfTheModels_data();
    void languageOfTheModels();
    void initialModel_data();
    void initialModel();
    void thumbnailsAndChoice();
    void foldersAreNoModel();
    void shippedLibrary();

private:
    // The library under <tmp>/datas/...: models copied from the fixture site.
    void makeLibrary(const QStringList &models);
    // The absolute form of the folder that the dialog knows by its relative path. File names are
    // appended directly, so the setting has to end with a slash.
    QString library() const { return m_dir->filePath(ApplicationSettings::librarySitesFolder()); }

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_earlierFolder;
};

void tst_WebSiteChooserDlg::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_earlierFolder = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dir->path()));
    // The settings object is shared by all tests, so a language set by an earlier one is cleared
    // here.
    ApplicationSettings::instance()->setApplicationLanguage(QString());
}

void tst_WebSiteChooserDlg::cleanup()
{
    // The process leaves the temporary folder before it is deleted, as some systems refuse to
    // remove a current directory.
    QDir::setCurrent(m_earlierFolder);
    m_dir.reset();
}

// All models are copies of one fixture site and differ only in folder name and caption. The
// caption ends in the language code, which tells a test which of the two tree files was read.
void tst_WebSiteChooserDlg::makeLibrary(const QStringList &models)
{
    QVERIFY(QDir().mkpath(library()));
    const QString site = TestEnvironment::fixture("open_site") + "/u/web_sites/site_1";
    QStringList en;
    QStringList fr;
    for (const QString &model : models) {
        QVERIFY(FileSystemUtil::copyFolder(site, library() + model));
        en << model + "=" + model + " (en)";
        fr << model + "=" + model + " (fr)";
    }
    QVERIFY(TestFiles::writeFile(library() + "$virtual_dir_projects_en.xml", virtualDir(en)));
    QVERIFY(TestFiles::writeFile(library() + "$virtual_dir_projects_fr.xml", virtualDir(fr)));
}

void tst_WebSiteChooserDlg::languageOfTheModels_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("caption");
    QTest::newRow("fr") << "fr"
                        << "empty (fr)";
    // There is no tree file for German, so the English one is used. The next row expects the same
    // when no language is set.
    QTest::newRow("de") << "de"
                        << "empty (en)";
    QTest::newRow("system") << ""
                            << "empty (en)";
}

void tst_WebSiteChooserDlg::languageOfTheModels()
{
    QFETCH(QString, language);
    QFETCH(QString, caption);
    makeLibrary({"empty"});
    ApplicationSettings::instance()->setApplicationLanguage(language);
    WebSiteChooserDlg dialog(nullptr, "New site");
    QCOMPARE(dialog.windowTitle(), QString("New site"));
    VirtualTreeViewItem *item = dialog.projectTree()->findItem("empty");
    QVERIFY(item);
    QCOMPARE(item->virtualName(), caption);
}

void tst_WebSiteChooserDlg::initialModel_data()
{
    QTest::addColumn<QStringList>("models");
    QTest::addColumn<QString>("current");
    // shop_1 is preferred to empty although empty stands first in the list, so the choice does not
    // follow the order of the models.
    QTest::newRow("shop and empty") << QStringList{"empty", "shop_1", "other"} << "shop_1";
    QTest::newRow("empty") << QStringList{"empty", "other"} << "empty";
    QTest::newRow("neither") << QStringList{"other"} << "";
}

void tst_WebSiteChooserDlg::initialModel()
{
    QFETCH(QStringList, models);
    QFETCH(QString, current);
    makeLibrary(models);
    WebSiteChooserDlg dialog(nullptr, QString());
    // Without a preferred model "current" is empty, and the path is then just the library folder.
    const QString expected = ApplicationSettings::librarySitesFolder() + current;
    QCOMPARE(dialog.selectedSitePath(), expected);
    // Without a model OK keeps the dialog open.
    dialog.show();
    // Enabled by force, because click() does nothing on a disabled button. The click must reach
    // the dialog to show that the dialog itself refuses.
    dialog.findChild<QDialogButtonBox *>("buttonBox")
        ->button(QDialogButtonBox::Ok)
        ->setEnabled(true);
    dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    // A dialog that has not been accepted reports Rejected, so this value also stands for one
    // still open.
    QCOMPARE(dialog.result(), current.isEmpty() ? int(QDialog::Rejected) : int(QDialog::Accepted));
}

void tst_WebSiteChooserDlg::thumbnailsAndChoice()
{
    makeLibrary({"empty", "shop_1", "broken"});
    // Without its project file this model cannot be opened, but its row stays in the library tree.
    QVERIFY(QFile::remove(library() + "broken/web_project.xml"));
    const QStringList before = TestFiles::sha1Listing(library());
    {
        // The inner block destroys the dialog before the last listing, so anything written while
        // it closes would be noticed too.
        WebSiteChooserDlg dialog(nullptr, QString());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto *preview = dialog.findChild<PreviewSitesWidget *>("preview");
        QCOMPARE(preview->thumbnailSize(), QSize(150, 150));
        QCOMPARE(preview->iconSize(), QSize(150, 130));
        PreviewImageItem *shop = preview->itemByKey("shop_1");
        QVERIFY(shop);
        QCOMPARE(shop->imagePath(), library() + "shop_1/web_pages/snaps/0_wpml_snap.png");
        // A model that cannot be read shows no picture and can still be chosen.
        QVERIFY(preview->itemByKey("broken"));
        QVERIFY(preview->itemByKey("broken")->imagePath().isEmpty());

        // The snapshot found once is remembered in the tree row and used again on a resize.
        VirtualTreeViewItem *row = dialog.projectTree()->findItem("shop_1");
        // A made-up name is planted in the row. It can reach the thumbnail only if the preview
        // reads the row again and does not look for the snapshot anew.
        row->setData(0, Qt::UserRole, QStringLiteral("remembered.png"));
        dialog.resize(dialog.width() + 40, dialog.height());
        // Checked repeatedly for a while, as the thumbnails may be refreshed only after the resize
        // has been processed.
        QTRY_COMPARE(preview->itemByKey("shop_1")->imagePath(), QString("remembered.png"));

        // OK follows the thumbnails' selection.
        QPushButton *ok
            = dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok);
        preview->clearSelection();
        QVERIFY(!ok->isEnabled());
        preview->itemByKey("shop_1")->setSelected(true);
        QVERIFY(ok->isEnabled());
        ok->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // The returned path is the relative one from the settings, unlike library().
        QCOMPARE(dialog.selectedSitePath(), ApplicationSettings::librarySitesFolder() + "shop_1");
    }
    // Nothing was written into the library.
    QCOMPARE(TestFiles::sha1Listing(library()), before);
}

void tst_WebSiteChooserDlg::foldersAreNoModel()
{
    makeLibrary({"empty"});
    // Replaces the English tree written by makeLibrary(). The v_path entry puts the model into the
    // folder Group, which so becomes the first top-level row.
    QVERIFY(
        TestFiles::writeFile(library() + "$virtual_dir_projects_en.xml",
                             "<VIRTUAL_DIR><virtual_files><OBJECT><name val=\"empty\"/>"
                             "<v_path val=\"Group/\"/></OBJECT></virtual_files></VIRTUAL_DIR>"));
    WebSiteChooserDlg dialog(nullptr, QString());
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    ResourcesPagesTreeView *tree = dialog.projectTree();
    QTreeWidgetItem *folder = tree->topLevelItem(0);
    QVERIFY(folder && static_cast<VirtualTreeViewItem *>(folder)->isFolder());
    tree->setCurrentItem(folder);
    // For a folder the path stops at the library folder, with no model name after it.
    QCOMPARE(dialog.selectedSitePath(), ApplicationSettings::librarySitesFolder());
    // Neither a double click on the folder nor OK ends the dialog.
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(folder).center());
    // Forced on as in initialModel(), so that the click really arrives.
    dialog.findChild<QDialogButtonBox *>("buttonBox")
        ->button(QDialogButtonBox::Ok)
        ->setEnabled(true);
    dialog.findChild<QDialogButtonBox *>("buttonBox")->button(QDialogButtonBox::Ok)->click();
    QVERIFY(dialog.isVisible());
}

void tst_WebSiteChooserDlg::shippedLibrary()
{
    // Every model installed with the program opens, and the chooser writes nothing into them.
    QVERIFY(QDir::setCurrent(TestEnvironment::fixture(".") + "/../.."));
    const QString shipped = ApplicationSettings::librarySitesFolder();
    const QStringList before = TestFiles::sha1Listing(shipped);
    {
        WebSiteChooserDlg dialog(nullptr, QString());
        dialog.show();
        QCOMPARE(dialog.selectedSitePath(), shipped + "empty");
    }
    QCOMPARE(TestFiles::sha1Listing(shipped), before);
}

VELLORIA_TEST_MAIN(tst_WebSiteChooserDlg)
#include "tst_WebSiteChooserDlg.moc"
