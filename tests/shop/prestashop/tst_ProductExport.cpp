/*
 * Exports the three articles of a small shop site to semicolon-separated files, both through
 * VQProductToPSCSVProduct directly and through ProductExportDialog, and reads the results back
 * with Python's csv module so that an independent parser judges the quoting. Before each test a
 * new temporary folder gets a profile, a copy of the site and an empty output folder; afterwards
 * all of it is dropped. The program has a second role: started with the child switch and three
 * more arguments, it runs a single export under a file-size limit and reports through its exit
 * code and standard output. The failure test needs that separate process because the limit holds
 * for a whole process and an ordinary one can't raise it again.
 */
#include "ModalAnswerer.h"
#include "SettingsSandbox.h"
#include "SiteProgramFolder.h"
#include "TestEnvironment.h"
#include "TestMain.h"
#include "components/market/MarketXmlClasses.h"
#include "core/util/FileSystemUtil.h"
#include "project/ApplicationSettings.h"
#include "project/ProjectXmlClasses.h"
#include "project/UserSettings.h"
#include "project/WebProject.h"
#include "project/shop/MarketOptions.h"
#include "shop/market/MarketStockItem.h"
#include "shop/prestashop/MarketStockHeaderView.h"
#include "shop/prestashop/ProductExportDialog.h"
#include "shop/prestashop/VQProductToPSCSVProduct.h"
#include "widgets/HelpTopic.h"

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QTest>
#include <QTreeView>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/resource.h>

#include <memory>

namespace {

// The entry point compares the first argument with this text to choose the child role, so the
// parent must pass exactly the same word.
const QString childSwitch = QStringLiteral("--export-child");
// The order matters: with this list the combinations file comes out in French alone, and the
// failure test takes the French files as those of the first pass.
const QStringList siteLanguages{QStringLiteral("fr"), QStringLiteral("en")};
// Row numbers in the stock list, in the order that init checks by title. 3 is therefore the first
// number past the end.
const QList<int> allRows{0, 1, 2};

// A profile "anna" with its data folder and a copy of the export site, opened as the current
// site. The child process of a failing export sets up the same folders again.
class ExportSite
{
public:
    // Stores the path and touches nothing on disk until open(). The root comes without a trailing
    // slash, since the folders are appended as "/data/" and "/site/".
    explicit ExportSite(const QString &root)
        : m_root(root)
    {}
    // The global current project points at the member m_project, which is destroyed right after
    // this body. Clearing the pointer first keeps it from dangling into the next test.
    ~ExportSite() { WebProject::setCurrentProject(nullptr); }

    // With copySite true it creates the profile and copies the site; with false it opens what an
    // earlier call with the same root has left there. A failure at any step answers false.
    bool open(bool copySite)
    {
        const QString data = m_root + QStringLiteral("/data/");
        if (!QDir().mkpath(data))
            return false;
        ApplicationSettings::setCustomDataFolder(data);
        ApplicationSettings *settings = ApplicationSettings::instance();
        UserSettings *user = settings->userSettings(QStringLiteral("anna"), true);
        // The profile is written to disk in the copying case alone, so the child process doesn't
        // rewrite the file its parent made.
        if (!user || (copySite && !user->save()))
            return false;
        settings->setRecentUser(QStringLiteral("anna"));
        if (copySite
            && !FileSystemUtil::copyFolder(
                TestEnvironment::fixture(QStringLiteral("shop/export_site")), site()))
            return false;
        // The project becomes current before it is opened, and stays current if opening fails,
        // until the destructor clears it.
        WebProject::setCurrentProject(&m_project);
        return m_project.open(site());
    }
    QString site() const { return m_root + QStringLiteral("/site/"); }
    QString userXml() const { return ApplicationSettings::userXmlPath(QStringLiteral("anna")); }
    WebProject &project() { return m_project; }

private:
    QString m_root;
    WebProject m_project;
};

// The cells of CSV files as Python's csv module reads them (";" between cells).
QJsonObject readWithPython(const QStringList &files)
{
    // The answer is an object keyed by the paths exactly as passed, each holding an array of rows,
    // and each row an array of strings. One unreadable file makes the script fail, which empties
    // the whole result.
    QProcess python;
    // The file paths follow the script and become sys.argv[1:]. Opening with newline='' leaves
    // line ends to the csv reader, so a line break inside a quoted cell isn't altered, and
    // json.dumps writes plain ASCII, so the output doesn't depend on the locale.
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral("-c"),
                             QStringLiteral("import csv, json, sys\n"
                                            "out = {}\n"
                                            "for p in sys.argv[1:]:\n"
                                            "    with open(p, newline='', encoding='utf-8') as f:\n"
                                            "        out[p] = list(csv.reader(f, delimiter=';'))\n"
                                            "print(json.dumps(out))\n")}
                     + files);
    // waitForFinished also answers false when Python can't be started, so that case, a run over 30
    // seconds and a script error all give the empty object.
    if (!python.waitForFinished(30000) || python.exitCode() != 0)
        return QJsonObject();
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

// Maps file names to SHA-256 sums, so comparing two maps compares names and contents at once. A
// file that can't be opened is left out, which is why the caller also checks the number of
// entries.
QMap<QString, QByteArray> folderHashes(const QString &folder)
{
    QMap<QString, QByteArray> hashes;
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    for (const QString &name : names) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            hashes.insert(
                name, QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex());
    }
    return hashes;
}

// Lists hidden entries and directories too, sorted by name. A leftover temporary file under a dot
// name would thus break the comparisons, and a directory bearing a CSV name is seen as well.
QStringList folderFiles(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// Runs the export of every article in both languages under a file-size limit; prints the
// error and answers 1 when it failed.
int exportChild(const QString &root, const QString &folder, qint64 limit)
{
    // Exit code 2 means that the setup failed. The parent expects 1, so a site that doesn't open
    // can't pass for the export failure it wants to see.
    ExportSite site(root);
    if (!site.open(false))
        return 2;
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with EFBIG instead, which the exporter can report.
    std::signal(SIGXFSZ, SIG_IGN);
    // The limit counts the bytes of a single file, not the sum of all files. It is set after the
    // site is open, so opening isn't subject to it.
    const rlimit size{rlim_t(limit), rlim_t(limit)};
    if (setrlimit(RLIMIT_FSIZE, &size) != 0)
        return 2;
    VQProductToPSCSVProduct exporter;
    if (exporter.exportProducts(allRows, siteLanguages, false, QString(), folder))
        return 0;
    // Nothing else goes to standard output, not even a line end, because the parent compares the
    // whole output with the expected error text.
    QTextStream(stdout) << exporter.lastError();
    return 1;
}

} // namespace

// QtTest runs the private slots in the order of declaration and puts init and cleanup around each
// test, and around each data row of taxTypes, so no test sees the files of another. The helpers
// stay out of the slots section, or QtTest would take them for tests.
class tst_ProductExport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportFiles();
    void exportRefusals();
    void taxTypes_data();
    void taxTypes();
    void failedRunKeepsEarlierFiles();

    void dialogForm();
    void dialogExportsVisibleCheckedRows();
    void headerBoxFollowsFilter();
    void dialogStaysOpen();

private:
    // Usable between init and cleanup, while m_root is set.
    QString exportFolder() const { return m_root->filePath(QStringLiteral("out")); }
    QTreeView *items(ProductExportDialog &dialog) const;
    void setFilter(ProductExportDialog &dialog, const QString &text, int visibleRows);
    void check(ProductExportDialog &dialog, const QList<int> &rows);
    QList<int> checkedModelRows(ProductExportDialog &dialog);

    SiteProgramFolder m_program;
    std::unique_ptr<QTemporaryDir> m_root;
    // Declared after m_root so that, even without cleanup, the open site is destroyed before the
    // folder it lives in.
    std::unique_ptr<ExportSite> m_site;
};

// The XML classes are registered before any site is opened. The child process never comes through
// here, so the entry point repeats the two registrations for it; a new one needed by the export
// belongs in both places.
void tst_ProductExport::initTestCase()
{
    registerProjectXmlClasses();
    registerMarketXmlClasses();
    QVERIFY(m_program.makeCurrent());
}

void tst_ProductExport::init()
{
    m_root = std::make_unique<QTemporaryDir>();
    QVERIFY(m_root->isValid());
    QVERIFY(QDir().mkpath(exportFolder()));
    m_site = std::make_unique<ExportSite>(m_root->path());
    QVERIFY(m_site->open(true));
    QStringList titles;
    // Pins the row numbers used by the tests: 0 is the title with quotes and a semicolon, 1 the
    // jacket with combinations, 2 the title that looks like a formula. If the site's order
    // changes, this fails first and QtTest skips the test body.
    const QList<MarketStockItem> listed = MarketStockItem::listItems(&m_site->project(), "en");
    for (const MarketStockItem &row : listed)
        titles.append(row.data(MarketStockItem::TitleRole).toString());
    QCOMPARE(titles, QStringList({"Say \"hi\"; now", "Jacket", "=1+1"}));
}

// The site goes first: its project is still open in the folder that the destruction of m_root
// removes.
void tst_ProductExport::cleanup()
{
    m_site.reset();
    m_root.reset();
}

void tst_ProductExport::exportFiles()
{
    VQProductToPSCSVProduct exporter;
    QVERIFY2(exporter.exportProducts(allRows, siteLanguages, false, QString(), exportFolder()),
             qPrintable(exporter.lastError()));
    // Two languages give four files: products per language, but one combinations file and one
    // images file.
    QCOMPARE(folderFiles(exportFolder()),
             QStringList({"anna_combinations_fr.csv", "anna_images.csv", "anna_products_en.csv",
                          "anna_products_fr.csv"}));
    QFile raw(QDir(exportFolder()).filePath("anna_products_en.csv"));
    QVERIFY(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // Checked on the raw bytes because the parser strips the quotes. The very first byte must be a
    // quote, so there is no byte-order mark.
    QVERIFY(bytes.startsWith("\"Id\";\"Active\";\"Name\";"));
    QVERIFY(!bytes.contains('\r'));

    QStringList paths;
    for (const QString &name : folderFiles(exportFolder()))
        paths.append(QDir(exportFolder()).filePath(name));
    const QJsonObject files = readWithPython(paths);
    QCOMPARE(files.size(), 4);
    // Looks a file up by the full path it was read under. An unknown name gives an empty array,
    // which the size checks then catch.
    const auto rows = [&](const QString &name) {
        return files.value(QDir(exportFolder()).filePath(name)).toArray();
    };

    const QJsonArray english = rows("anna_products_en.csv");
    // The header line plus three articles.
    QCOMPARE(english.size(), 4);
    // The header is counted as well. A semicolon in a title that wasn't quoted properly would
    // split its cell and change the 40.
    for (const QJsonValue &line : english)
        QCOMPARE(line.toArray().size(), 40);
    // The title comes back whole although it holds both the quote and the separator; in the file
    // its quotes have to be doubled for the parser to read it so.
    QCOMPARE(english.at(1)[2].toString(), QStringLiteral("Say \"hi\"; now"));
    // Prices carry a decimal point, no thousands separator and no exponent, also for the larger
    // 1234567.5 below.
    QCOMPARE(english.at(1)[4].toString(), QStringLiteral("12345.67"));
    QCOMPARE(english.at(1)[3].toString(), QStringLiteral("Velloria"));
    QCOMPARE(english.at(1)[20].toString(), QStringLiteral("7"));
    // Texts starting with "=" or "-" are written as they are, with no character put in front.
    QCOMPARE(english.at(3)[2].toString(), QStringLiteral("=1+1"));
    QCOMPARE(english.at(3)[21].toString(), QStringLiteral("-5 cm"));
    QCOMPARE(english.at(3)[4].toString(), QStringLiteral("1234567.5"));
    QCOMPARE(english.at(3)[12].toString(), QString());
    QCOMPARE(rows("anna_products_fr.csv").at(1)[2].toString(), QStringLiteral("Chemise"));

    // The article of 2, 0 and 3 values gives its 6 combinations in key order.
    const QJsonArray combinations = rows("anna_combinations_fr.csv");
    // Seven lines are the header and 2 x 3 combinations; the group without values doesn't multiply
    // the count down to zero.
    QCOMPARE(combinations.size(), 7);
    QStringList references;
    // Starts at 1 to skip the header. Cell 0 repeats the id of the article, 2, on all of its
    // combinations.
    for (qsizetype index = 1; index < combinations.size(); ++index) {
        const QJsonArray line = combinations.at(index).toArray();
        QCOMPARE(line.size(), 17);
        QCOMPARE(line.at(0).toString(), QStringLiteral("2"));
        references.append(line.at(3).toString());
    }
    // The parts are zero-based value positions per group, with -1 for the empty middle group, and
    // the last group changes fastest. "AB-1.-1.2" is the second value of the first group and the
    // third value of the last.
    QCOMPARE(references, QStringList({"AB-0.-1.0", "AB-0.-1.1", "AB-0.-1.2", "AB-1.-1.0",
                                      "AB-1.-1.1", "AB-1.-1.2"}));
    const QJsonArray second = combinations.at(2).toArray();
    QCOMPARE(second.at(1).toString(), QStringLiteral("Couleur:select:1, Taille EU:select:2"));
    // Here the number is the value's own position in its group, counted from 1: Rouge is position
    // 0 and L position 1. In the last line, "AB-1.-1.2", the same rule gives Bleu:2 and XYZ:3.
    QCOMPARE(second.at(2).toString(), QStringLiteral("Rouge:1, L:2"));
    QCOMPARE(second.at(6).toString(), QStringLiteral("10.2"));
    // The combination's 10.2 less the article's price of 10. A plain subtraction of doubles gives
    // about 0.19999999999999929, so the short text also shows that the value is rounded.
    QCOMPARE(second.at(7).toString(), QStringLiteral("0.2"));
    QCOMPARE(second.at(9).toString(), QStringLiteral("0"));
    const QJsonArray last = combinations.at(6).toArray();
    QCOMPARE(last.at(2).toString(), QStringLiteral("Bleu:2, XYZ:3"));
    QCOMPARE(last.at(9).toString(), QStringLiteral("9"));

    const QJsonArray images = rows("anna_images.csv");
    QCOMPARE(images.size(), 4);
    for (const QJsonValue &line : images)
        QCOMPARE(line.toArray().size(), 2);

    // A second export replaces the files.
    QVERIFY(exporter.exportProducts({1}, siteLanguages, false, QStringLiteral("Coats"),
                                    exportFolder()));
    QCOMPARE(folderFiles(exportFolder()).size(), 4);
    const QJsonArray again = readWithPython({QDir(exportFolder()).filePath("anna_products_fr.csv")})
                                 .begin()
                                 ->toArray();
    QCOMPARE(again.size(), 2);
    // A category that is given takes the place of the default name seen in this cell in the first
    // export.
    QCOMPARE(again.at(1)[3].toString(), QStringLiteral("Coats"));
}

void tst_ProductExport::exportRefusals()
{
    // A single exporter serves all the calls, so each check also shows that the message of the
    // previous refusal was replaced.
    VQProductToPSCSVProduct exporter;
    QVERIFY(!exporter.exportProducts(allRows, {}, false, QString(), exportFolder()));
    QCOMPARE(exporter.lastError(), QStringLiteral("Languages list is empty."));
    QVERIFY(!exporter.exportProducts({}, siteLanguages, false, QString(), exportFolder()));
    QCOMPARE(exporter.lastError(), QStringLiteral("Can't export empty list"));
    // Row 0 is valid and stands before the bad one, yet the folder is still empty afterwards: a
    // single bad row refuses the whole export.
    QVERIFY(!exporter.exportProducts({0, 3}, siteLanguages, false, QString(), exportFolder()));
    QCOMPARE(exporter.lastError(), QStringLiteral("Invalid product row 3"));
    QVERIFY(!exporter.exportProducts({-1}, siteLanguages, false, QString(), exportFolder()));
    QCOMPARE(exporter.lastError(), QStringLiteral("Invalid product row -1"));
    QVERIFY(folderFiles(exportFolder()).isEmpty());

    // A missing folder fails with the file's own error and leaves nothing behind.
    const QString missing = m_root->filePath(QStringLiteral("missing"));
    QVERIFY(!exporter.exportProducts({0}, siteLanguages, false, QString(), missing));
    QVERIFY(!exporter.lastError().isEmpty());
    QVERIFY(!QFileInfo::exists(missing));

    // One empty code: names without a language part.
    QVERIFY(exporter.exportProducts({0}, {QString()}, false, QString(), exportFolder()));
    QCOMPARE(exporter.lastError(), QString());
    QCOMPARE(folderFiles(exportFolder()),
             QStringList({"anna_combinations.csv", "anna_images.csv", "anna_products.csv"}));
}

void tst_ProductExport::taxTypes_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("included");
    QTest::newRow("no tax") << 0 << false;
    QTest::newRow("included") << 1 << true;
    QTest::newRow("extra") << 2 << false;
    // A number outside the other three rows. It must behave like every type except 1, with the
    // price in its usual cell.
    QTest::newRow("unknown") << 7 << false;
}

void tst_ProductExport::taxTypes()
{
    QFETCH(int, type);
    QFETCH(bool, included);
    MarketOptions *options = MarketOptions::options(&m_site->project());
    QVERIFY(options);
    // Changed on the open site of this data row; init opens a new copy of the site for the next
    // one.
    options->global_tva_type = type;
    VQProductToPSCSVProduct exporter;
    QVERIFY(exporter.exportProducts({1}, {QStringLiteral("fr")}, false, QString(), exportFolder()));
    const QJsonObject files
        = readWithPython({QDir(exportFolder()).filePath("anna_products_fr.csv"),
                          QDir(exportFolder()).filePath("anna_combinations_fr.csv")});
    const QJsonArray product = files.value(QDir(exportFolder()).filePath("anna_products_fr.csv"))
                                   .toArray()
                                   .at(1)
                                   .toArray();
    const QJsonArray combination
        = files.value(QDir(exportFolder()).filePath("anna_combinations_fr.csv"))
              .toArray()
              .at(1)
              .toArray();
    // Type 1 moves the price of 10 from cell 4 to the last cell, 39, and the other types leave it
    // in cell 4. One of the two is empty in each case.
    QCOMPARE(product.at(39).toString(), included ? QStringLiteral("10") : QString());
    QCOMPARE(product.at(4).toString(), included ? QString() : QStringLiteral("10"));
    QCOMPARE(combination.at(6).toString(), included ? QString() : QStringLiteral("10"));
    // The first combination costs as much as the article, so its difference is a written "0" and
    // not an empty cell. With type 1 both combination cells are empty.
    QCOMPARE(combination.at(7).toString(), included ? QString() : QStringLiteral("0"));
}

void tst_ProductExport::failedRunKeepsEarlierFiles()
{
    VQProductToPSCSVProduct earlier;
    // The flag and the category differ from those the child uses, so a file that the child
    // replaced would get another hash.
    QVERIFY(earlier.exportProducts(allRows, siteLanguages, true, QStringLiteral("Earlier"),
                                   exportFolder()));
    const QMap<QString, QByteArray> before = folderHashes(exportFolder());
    QCOMPARE(before.size(), 4);

    // A limit that the first language's files stay under and the second's products file
    // (with its long description) passes.
    qint64 firstPass = 0;
    // The largest file of the first pass counts, not the sum, because the limit applies to each
    // file on its own.
    for (const char *name : {"anna_products_fr.csv", "anna_combinations_fr.csv", "anna_images.csv"})
        firstPass = qMax(firstPass, QFileInfo(QDir(exportFolder()).filePath(name)).size());
    const qint64 secondPass
        = QFileInfo(QDir(exportFolder()).filePath("anna_products_en.csv")).size();
    // The limit is firstPass + 300, so this leaves 300 bytes of room on both sides. With a first
    // pass of 2000 bytes the limit is 2300 and the second must exceed 2600. The room is needed
    // because the child's other category and flag shift the sizes a little.
    QVERIFY(secondPass > firstPass + 600);

    QProcess child;
    // Keeps warnings on standard error out of the output that is compared below.
    child.setProcessChannelMode(QProcess::SeparateChannels);
    // Starts this same executable in its child role; the arguments must match the order in which
    // the entry point reads them.
    child.start(QCoreApplication::applicationFilePath(),
                {childSwitch, m_root->path(), exportFolder(), QString::number(firstPass + 300)});
    QVERIFY(child.waitForFinished(60000));
    // A child killed by the size signal would show up here as a crash exit.
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 1);
    // The expected text is made by strerror here as well, so no wording is written into the test.
    QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()),
             QString::fromLocal8Bit(strerror(EFBIG)));
    QCOMPARE(folderHashes(exportFolder()), before);
    // Unlike the hashes, this list includes directories, so a leftover working folder would be
    // noticed too.
    QCOMPARE(folderFiles(exportFolder()).size(), 4);
}

QTreeView *tst_ProductExport::items(ProductExportDialog &dialog) const
{
    return dialog.findChild<QTreeView *>(QStringLiteral("tvItems"));
}

void tst_ProductExport::setFilter(ProductExportDialog &dialog, const QString &text, int visibleRows)
{
    // The named widget is a container and the line edit sits inside it, hence the two lookups. The
    // row count is awaited, since the list may follow the text with a delay.
    auto *filter = dialog.findChild<QWidget *>(QStringLiteral("leFilter"));
    QVERIFY(filter);
    auto *edit = filter->findChild<QLineEdit *>();
    QVERIFY(edit);
    edit->setText(text);
    QTRY_COMPARE(items(dialog)->model()->rowCount(), visibleRows);
}

// The rows are those of the filtered view. Before a filter is set they equal the article rows;
// afterwards they would mean other articles.
void tst_ProductExport::check(ProductExportDialog &dialog, const QList<int> &rows)
{
    QAbstractItemModel *view = items(dialog)->model();
    for (const int row : rows)
        QVERIFY(view->setData(view->index(row, 0), Qt::Checked, Qt::CheckStateRole));
}

// Reads the source model behind the proxy, so check marks on rows hidden by the filter are found
// as well.
QList<int> tst_ProductExport::checkedModelRows(ProductExportDialog &dialog)
{
    auto *proxy = qobject_cast<QSortFilterProxyModel *>(items(dialog)->model());
    QAbstractItemModel *model = proxy->sourceModel();
    QList<int> rows;
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            rows.append(row);
    }
    return rows;
}

void tst_ProductExport::dialogForm()
{
    ProductExportDialog dialog(nullptr, siteLanguages, QStringLiteral("en"));
    dialog.show();
    // The header positions measured below need a window that is laid out and on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Products exporter"));
    QCOMPARE(dialog.size(), QSize(640, 517));
    auto *buttons = dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"));
    QVERIFY(buttons);
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Export"));
    QStringList topics;
    // Records the topic in place of opening help. The opener is global and refers to a local list,
    // so it is removed right after the click.
    HelpTopic::setOpener([&](const QString &topic) {
        topics.append(topic);
        return true;
    });
    buttons->button(QDialogButtonBox::Help)->click();
    HelpTopic::setOpener(nullptr);
    QCOMPARE(topics, QStringList{"export"});
    auto *category = dialog.findChild<QLineEdit *>(QStringLiteral("leCategory"));
    QCOMPARE(category->placeholderText(), QStringLiteral("Home"));
    QCOMPARE(category->text(), QString());
    QVERIFY(!dialog.findChild<QCheckBox *>(QStringLiteral("cbInsertImages"))->isChecked());

    QTreeView *view = items(dialog);
    QCOMPARE(view->model()->rowCount(), 3);
    QVERIFY(view->isColumnHidden(1));
    QVERIFY(!view->isColumnHidden(2));
    QCOMPARE(view->model()->index(1, 2).data().toString(), QStringLiteral("Jacket"));

    auto *header = qobject_cast<MarketStockHeaderView *>(view->header());
    QVERIFY(header);
    QCheckBox *box = header->checkBox();
    QCOMPARE(box->toolTip(), QStringLiteral("Check/Uncheck products"));
    QTRY_VERIFY(box->isVisible());
    // The box is a square four pixels lower than the header, five pixels from the left edge of
    // column 0: a header of 24 pixels gives a box of 20 by 20.
    const int side = header->height() - 4;
    QCOMPARE(box->size(), QSize(side, side));
    QCOMPARE(box->x(), header->sectionViewportPosition(0) + 5);
    // The box belongs to column 0 and has to vanish along with it.
    view->setColumnHidden(0, true);
    QTRY_VERIFY(!box->isVisible());
}

void tst_ProductExport::dialogExportsVisibleCheckedRows()
{
    const QByteArray userBefore = [&] {
        QFile file(m_site->userXml());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    QStringList startFolders;
    const QString target = exportFolder();
    // Answers the folder chooser while the dialog waits in it: notes where it started, sets the
    // target and accepts.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *chooser = qobject_cast<QFileDialog *>(modal)) {
            startFolders.append(chooser->directory().absolutePath());
            chooser->setDirectory(target);
            // done() is protected in QFileDialog but public in QDialog, so the call goes through
            // the base class.
            static_cast<QDialog *>(chooser)->done(QDialog::Accepted);
        }
    });

    // Cancel writes nothing.
    {
        ProductExportDialog dialog(nullptr, siteLanguages, QStringLiteral("en"));
        check(dialog, {0});
        dialog.reject();
    }
    QFile user(m_site->userXml());
    QVERIFY(user.open(QIODevice::ReadOnly));
    QCOMPARE(user.readAll(), userBefore);
    user.close();

    ProductExportDialog dialog(nullptr, siteLanguages, QStringLiteral("en"));
    dialog.show();
    // All three rows are checked and then filtered by "a", which two titles contain and "=1+1"
    // doesn't. Row 2 keeps its mark but isn't exported, since checkedRows() counts visible rows.
    check(dialog, {0, 1, 2});
    setFilter(dialog, QStringLiteral("a"), 2);
    QCOMPARE(dialog.checkedRows(), QList<int>({0, 1}));
    // A category of blanks counts as none, so the default name appears in the exported line below.
    dialog.findChild<QLineEdit *>(QStringLiteral("leCategory"))->setText(QStringLiteral("  "));
    dialog.findChild<QCheckBox *>(QStringLiteral("cbInsertImages"))->setChecked(true);
    dialog.setImageBaseUrl(QStringLiteral("http://site.example"));
    dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox"))
        ->button(QDialogButtonBox::Ok)
        ->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    // No folder is remembered yet, so the chooser starts in the home folder.
    QCOMPARE(startFolders, QStringList{QDir::homePath()});

    const QJsonArray products
        = readWithPython({QDir(target).filePath("anna_products_en.csv")}).begin()->toArray();
    QCOMPARE(products.size(), 3);
    QCOMPARE(products.at(1)[2].toString(), QStringLiteral("Say \"hi\"; now"));
    QCOMPARE(products.at(2)[2].toString(), QStringLiteral("Jacket"));
    QCOMPARE(products.at(2)[0].toString(), QStringLiteral("2"));
    QCOMPARE(products.at(2)[3].toString(), QStringLiteral("Velloria"));
    QVERIFY(products.at(2)[33].toString().startsWith(QStringLiteral("http://site.example/")));

    // Loads the profile from disk into a new object, which shows that the folder was saved and not
    // just kept in memory.
    UserSettings reread(QStringLiteral("anna"));
    QVERIFY(reread.load(QStringLiteral("anna")));
    QCOMPARE(reread.productsExportPath(), target);
    QVERIFY(user.open(QIODevice::ReadOnly));
    QVERIFY(user.readAll().contains("products_export_path"));

    // The next export starts in the remembered folder.
    ProductExportDialog next(nullptr, siteLanguages, QStringLiteral("en"));
    next.show();
    check(next, {2});
    next.accept();
    QCOMPARE(startFolders, QStringList({QDir::homePath(), target}));
}

void tst_ProductExport::headerBoxFollowsFilter()
{
    ProductExportDialog dialog(nullptr, siteLanguages, QStringLiteral("en"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Row 2 is checked and then hidden by the filter. The first click on the header box checks the
    // visible rows 0 and 1 and also clears the hidden row 2; the second click clears everything.
    check(dialog, {2});
    setFilter(dialog, QStringLiteral("a"), 2);
    QCheckBox *box = qobject_cast<MarketStockHeaderView *>(items(dialog)->header())->checkBox();
    box->click();
    QCOMPARE(checkedModelRows(dialog), QList<int>({0, 1}));
    box->click();
    QCOMPARE(checkedModelRows(dialog), QList<int>());
}

void tst_ProductExport::dialogStaysOpen()
{
    QStringList messages;
    const QString target = exportFolder();
    // Handles both windows that can appear: the chooser is accepted with the target, and a message
    // box has its text noted before it is closed.
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *chooser = qobject_cast<QFileDialog *>(modal)) {
            chooser->setDirectory(target);
            static_cast<QDialog *>(chooser)->done(QDialog::Accepted);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages.append(box->text());
            box->button(QMessageBox::Ok)->click();
        }
    });
    ProductExportDialog dialog(nullptr, siteLanguages, QStringLiteral("en"));
    dialog.show();
    dialog.accept();
    QCOMPARE(messages,
             QStringList{"You can not export empty list, pleaase check one or more products."});
    QVERIFY(dialog.isVisible());

    // A file that cannot take the place of the earlier one: the error is shown, the dialog stays
    // open and the folder is remembered.
    QVERIFY(QDir(target).mkdir(QStringLiteral("anna_images.csv")));
    check(dialog, {0});
    dialog.accept();
    QCOMPARE(messages.size(), 2);
    QVERIFY2(messages.last().startsWith("There was an error while creating the csv files: "),
             qPrintable(messages.last()));
    // Longer than the fixed introduction, so an actual reason follows it.
    QVERIFY(messages.last().size() > QStringLiteral("There was an error while creating the csv "
                                                    "files: ")
                                         .size());
    QVERIFY(dialog.isVisible());
    QCOMPARE(ApplicationSettings::instance()->currentUserSettings()->productsExportPath(), target);
    // Just the directory made above remains: the products and combinations files of the failed run
    // are gone too.
    QCOMPARE(folderFiles(target), QStringList{"anna_images.csv"});
}

VELLORIA_TEST_ENTRY(tst_ProductExport)
{
    // Entered ahead of both roles, so the child doesn't work on the real settings of the user
    // either.
    SettingsSandbox::enter();
    QApplication app(argc, argv);
    // Five arguments are the program, the switch, the root, the output folder and the limit in
    // bytes. Any other command line goes to QtTest unchanged.
    if (argc == 5 && QString::fromLocal8Bit(argv[1]) == childSwitch) {
        registerProjectXmlClasses();
        registerMarketXmlClasses();
        return exportChild(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]),
                           QByteArray(argv[4]).toLongLong());
    }
    tst_ProductExport test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ProductExport.moc"
