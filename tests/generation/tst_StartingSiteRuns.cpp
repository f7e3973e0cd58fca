// The starting sites the program ships, built by the generation driver as a user runs it: in
// each form a user meets them in, a second run finds nothing to build; a picture replaced or
// deleted on disk between two runs is built or failed as by a run from scratch.

#include "GenSiteDriver.h"
#include "GeneratedFiles.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "core/util/FileSystemUtil.h"
#include "project/ApplicationSettings.h"
#include "project/ProjectLoaderThread.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"
#include "registration/ClassRegistration.h"

#include <QDir>
#include <QImage>
#include <QMap>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace StartingSiteRuns {

enum class Form { Shipped, MadeFromModel, FirstSave };

QString modelFolder(const QString &model)
{
    return QStringLiteral(VELLORIA_SOURCE_DIR "/") + ApplicationSettings::librarySitesFolder()
           + model;
}

// The site in folder as a user first has it from the model.
bool makeSite(const QString &model, Form form, const QString &folder)
{
    if (form == Form::MadeFromModel)
        return WebProject::createFromModel(modelFolder(model), folder)
               == WebProject::ModelCopy::Made;
    if (!FileSystemUtil::copyFolder(modelFolder(model), folder))
        return false;
    if (form == Form::Shipped)
        return true;
    // Opened in the window, every page shown and saved, then the site saved.
    WebProject site;
    WebProject::setCurrentProject(&site);
    const auto noCurrent = qScopeGuard([] { WebProject::setCurrentProject(nullptr); });
    if (!site.open(folder, false))
        return false;
    ProjectLoaderThread(&site, false, site.defaultLanguage()).load();
    for (const QString &name : site.pageNames(WebProject::AllPageKinds)) {
        WebPageData *page = site.page(name);
        if (!page)
            return false;
        page->markModified();
        if (!site.savePage(name))
            return false;
    }
    const bool saved = site.save();
    site.close(WebProject::CloseWithoutSaving);
    return saved;
}

GenSiteDriver::Run build(const QString &site, const QString &work)
{
    // From the source folder, whose program data translates the driver's lines.
    return GenSiteDriver::run({site, work}, 0, QStringLiteral(VELLORIA_SOURCE_DIR));
}

// The names on which two work folders differ, each once.
QStringList differences(const QMap<QString, QByteArray> &one,
                        const QMap<QString, QByteArray> &other)
{
    QStringList names;
    for (auto it = one.cbegin(); it != one.cend(); ++it) {
        if (other.value(it.key()) != it.value() || !other.contains(it.key()))
            names.append(it.key());
    }
    for (auto it = other.cbegin(); it != other.cend(); ++it) {
        if (!one.contains(it.key()))
            names.append(it.key());
    }
    return names;
}

// The lines of a run that tell a file built, translated or not.
QStringList builtLines(const QString &out)
{
    QStringList built;
    for (const QString &line : out.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("Generating the resource"))
            || line.startsWith(QLatin1String("generation_resource")))
            built.append(line);
    }
    return built;
}

// Gives the home page's picture of the site the id and published name that the editor gives a
// picture a user picks, unless it has them.
bool pickPicture(const QString &site, const QString &key)
{
    const QString path = site + QStringLiteral("/web_pages/0.wpml");
    QString page = QString::fromUtf8(TestFiles::readFile(path));
    const QRegularExpression unnamed(
        QStringLiteral("<sync_mod val=\"\" />(\\s*)<sync_pub val=\"\" />(\\s*<ref val=\"%1\" />)")
            .arg(QRegularExpression::escape(key)));
    page.replace(unnamed, QStringLiteral(
                              "<sync_mod val=\"picked2klcmentmk\" />\\1<sync_pub val=\"%1\" />\\2")
                              .arg(key));
    return page.contains(QStringLiteral("<ref val=\"%1\" />").arg(key))
           && TestFiles::writeFile(path, page.toUtf8());
}

} // namespace StartingSiteRuns

class tst_StartingSiteRuns : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void secondRunBuildsNothing_data();
    void secondRunBuildsNothing();
    void pictureChangedOnDisk_data();
    void pictureChangedOnDisk();
};

void tst_StartingSiteRuns::initTestCase()
{
    registerClassesAndServices();
    ApplicationSettings::setProgramFolder(QStringLiteral(VELLORIA_SOURCE_DIR));
}

void tst_StartingSiteRuns::cleanupTestCase()
{
    ApplicationSettings::setProgramFolder(QString());
}

void tst_StartingSiteRuns::secondRunBuildsNothing_data()
{
    using StartingSiteRuns::Form;
    QTest::addColumn<QString>("model");
    QTest::addColumn<Form>("form");
    const QStringList models = QDir(StartingSiteRuns::modelFolder(QString()))
                                   .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QVERIFY(models.contains(QStringLiteral("empty")));
    QVERIFY(models.contains(QStringLiteral("business_en")));
    for (const QString &model : models) {
        QTest::addRow("%s as shipped", qPrintable(model)) << model << Form::Shipped;
        QTest::addRow("%s made from it", qPrintable(model)) << model << Form::MadeFromModel;
        QTest::addRow("%s after its first save", qPrintable(model)) << model << Form::FirstSave;
    }
}

void tst_StartingSiteRuns::secondRunBuildsNothing()
{
    QFETCH(QString, model);
    QFETCH(StartingSiteRuns::Form, form);
    QTemporaryDir dir;
    const QString site = dir.path() + QStringLiteral("/site");
    const QString work = dir.path() + QStringLiteral("/$distant");
    QVERIFY(StartingSiteRuns::makeSite(model, form, site));
    // Settled: both runs find the files as they were left.
    QVERIFY(TestFiles::backdate({site}, 3600));
    const GenSiteDriver::Run first = StartingSiteRuns::build(site, work);
    QVERIFY2(first.exitCode == 0, qPrintable(first.out + first.err));
    const GenSiteDriver::Run second = StartingSiteRuns::build(site, work);
    QVERIFY2(second.exitCode == 0, qPrintable(second.out + second.err));
    const QStringList built = StartingSiteRuns::builtLines(second.out);
    QVERIFY2(built.isEmpty(), qPrintable(built.join(QLatin1Char('\n'))));
    QVERIFY2(second.out.contains(QLatin1String(" 0 files + 0 images")), qPrintable(second.out));
}

void tst_StartingSiteRuns::pictureChangedOnDisk_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::newRow("replaced") << false;
    QTest::newRow("deleted") << true;
}

void tst_StartingSiteRuns::pictureChangedOnDisk()
{
    QFETCH(bool, deleted);
    QTemporaryDir dir;
    const QString site = dir.path() + QStringLiteral("/site");
    // Folders of the pass's own, whose obsolete files it deletes.
    const QString work = dir.path() + QStringLiteral("/$distant");
    const QString scratch = dir.path() + QStringLiteral("/$scratch");
    QVERIFY(StartingSiteRuns::makeSite(QStringLiteral("business_en"),
                                       StartingSiteRuns::Form::Shipped, site));
    QVERIFY(StartingSiteRuns::pickPicture(site, QStringLiteral("workshop.jpg")));
    QVERIFY(TestFiles::backdate({site}, 3600));
    const GenSiteDriver::Run first = StartingSiteRuns::build(site, work);
    QVERIFY2(first.exitCode == 0, qPrintable(first.out + first.err));
    const QByteArray published = TestFiles::readFile(work + QStringLiteral("/workshop.jpg"));
    QVERIFY(!published.isEmpty());

    const QString picture = site + QStringLiteral("/resources/images/workshop.jpg");
    if (deleted) {
        QVERIFY(QFile::remove(picture));
    } else {
        // Another picture under the same name and of the same size, changed a while ago.
        QImage other(QImage(picture).size(), QImage::Format_RGB32);
        other.fill(Qt::darkMagenta);
        QVERIFY(other.save(picture, "JPEG"));
        QVERIFY(TestFiles::backdate({picture}, 1800));
    }
    const GenSiteDriver::Run incremental = StartingSiteRuns::build(site, work);
    const GenSiteDriver::Run fromScratch = StartingSiteRuns::build(site, scratch);
    QCOMPARE(incremental.exitCode, fromScratch.exitCode);
    QCOMPARE(fromScratch.exitCode, deleted ? 1 : 0);
    if (deleted) {
        QVERIFY2(incremental.err.contains(QLatin1String("failed: workshop.jpg")),
                 qPrintable(incremental.out + incremental.err));
        QVERIFY(!QFile::exists(work + QStringLiteral("/workshop.jpg")));
    } else {
        QVERIFY(TestFiles::readFile(work + QStringLiteral("/workshop.jpg")) != published);
    }
    const QStringList differ = StartingSiteRuns::differences(
        GeneratedFiles::generatedFiles(work), GeneratedFiles::generatedFiles(scratch));
    QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
}

VELLORIA_TEST_MAIN(tst_StartingSiteRuns)
#include "tst_StartingSiteRuns.moc"
