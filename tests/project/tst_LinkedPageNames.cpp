#include "TestMain.h"
#include "project/PageBuildRecord.h"
#include "project/PageSummaryList.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <memory>

// The published name of a page that a link leads to, given without reading the page while its
// stored summary is up to date: the same name as the page read gives, counted among the pages
// the page being written read, and never an outdated one.
class tst_LinkedPageNames : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sameNameAsThePage_data();
    void sameNameAsThePage();
    void noPageNoName();
    void pageHeldInMemoryWins();
    void pageChangedOnDiskIsRead();
    void changeKeepingTimeAndSizeIsSeen_data();
    void changeKeepingTimeAndSizeIsSeen();
    void summaryListKeepsCustomNames();
    void summaryListLines();
    void summaryListWrittenAsAFreshOne();
    void olderSummaryListIsRead();
    void summaryCompletedOnceSettled_data();
    void summaryCompletedOnceSettled();
    void summaryLinesInAnyOrder();
    void summaryLineOrders_data();
    void summaryLineOrders();
    void summaryFontLines_data();
    void summaryFontLines();
    void summaryFontsNotWrittenInALine();
    void passStampIsTheFilesStamp_data();
    void passStampIsTheFilesStamp();

private:
    // Writes a page with that custom name, dated an hour back unless it is to stand as just
    // written (at that time, when given); false when it cannot be written.
    bool writePage(const QString &name, const QString &customName, bool settled = true,
                   const QDateTime &time = QDateTime());

    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<WebProject> m_project;
};

void tst_LinkedPageNames::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_project = std::make_unique<WebProject>();
    m_project->projectContext().setProjectPath(m_dir->path() + QLatin1Char('/'));
    m_project->projectContext().setHomePage("home.wpml");
    QDir().mkpath(m_project->projectContext().webPagesPath());
}

void tst_LinkedPageNames::cleanup()
{
    m_project.reset();
    m_dir.reset();
}

bool tst_LinkedPageNames::writePage(const QString &name, const QString &customName, bool settled,
                                    const QDateTime &time)
{
    WebPageData page(m_project.get(), name);
    page.pageProperties().setCustomPageName(customName);
    if (!page.saveToFile(page.filePath()))
        return false;
    if (settled || time.isValid()) {
        QFile file(page.filePath());
        return file.open(QIODevice::ReadWrite)
               && file.setFileTime(time.isValid() ? time
                                                  : QDateTime::currentDateTime().addSecs(-3600),
                                   QFileDevice::FileModificationTime);
    }
    return true;
}

void tst_LinkedPageNames::sameNameAsThePage_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("customName");
    QTest::addColumn<bool>("multilanguage");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("keepSuffix");
    QTest::addColumn<QString>("prefix");

    QTest::newRow("plain") << "sub.wpml" << QString() << false << QString() << false << QString();
    QTest::newRow("custom") << "sub.wpml"
                            << "Über uns" << false << QString() << false << QString();
    QTest::newRow("custom with the generated prefix")
        << "sub.wpml"
        << "tlvx_sub" << false << QString() << false << QString();
    QTest::newRow("custom leading out") << "sub.wpml"
                                        << "../out" << false << QString() << false << QString();
    QTest::newRow("prefix") << "sub.wpml" << QString() << false << QString() << false << "pre_";
    QTest::newRow("custom and prefix") << "sub.wpml"
                                       << "named" << false << QString() << false << "pre_";
    QTest::newRow("master") << "m.wtml" << QString() << false << QString() << false << QString();
    QTest::newRow("home") << "home.wpml"
                          << "ignored" << true << "fr" << false << QString();
    QTest::newRow("language") << "sub.wpml"
                              << "named" << true << "fr" << false << QString();
    QTest::newRow("default language") << "sub.wpml"
                                      << "named" << true << "en" << true << QString();
    QTest::newRow("placeholder") << "sub.wpml" << QString() << true << "@lng@" << false
                                 << QString();
}

void tst_LinkedPageNames::sameNameAsThePage()
{
    QFETCH(QString, page);
    QFETCH(QString, customName);
    QFETCH(bool, multilanguage);
    QFETCH(QString, language);
    QFETCH(bool, keepSuffix);
    QFETCH(QString, prefix);

    MultilanguageSettings languages;
    languages.setMultilanguage(multilanguage);
    languages.setLanguages({"en", "fr"});
    m_project->setMultilanguageSettings(languages);
    m_project->generalSettings().setPrefixePageFilename(prefix);
    QVERIFY(writePage(page, customName));
    const WebPageData *read = m_project->page(page);
    QVERIFY(read);
    const QString expected = read->htmlFileName(language, keepSuffix);
    QCOMPARE(m_project->linkedPageHtmlFileName(page, language, keepSuffix), expected);

    // Let go, the page is not read again for its name, and counts as linked to: only its name
    // matters to the linking page.
    QVERIFY(m_project->removeCachedPage(page));
    PageBuildRecord record;
    {
        const PageBuildRecord::Scope recording(&record);
        QCOMPARE(m_project->linkedPageHtmlFileName(page, language, keepSuffix), expected);
    }
    QVERIFY(!m_project->cachedPage(page));
    QCOMPARE(record.linksRead, QStringList{page});
    QVERIFY(record.pagesRead.isEmpty());
}

void tst_LinkedPageNames::noPageNoName()
{
    QVERIFY(writePage("sub.wpml", "named"));
    QVERIFY(m_project->page("sub.wpml"));
    QVERIFY(m_project->removeCachedPage("sub.wpml"));
    QVERIFY(m_project->linkedPageHtmlFileName("none.wpml", QString(), false).isEmpty());
    QVERIFY(m_project->linkedPageHtmlFileName(QString(), QString(), false).isEmpty());
    // Only a name of the pages folder is a page, not a path that leads to one.
    QVERIFY(m_project->linkedPageHtmlFileName("../web_pages/sub.wpml", QString(), false).isEmpty());
    // Nor is a page whose file is gone.
    QVERIFY(QFile::remove(m_project->projectContext().webPagesPath() + "sub.wpml"));
    QVERIFY(m_project->linkedPageHtmlFileName("sub.wpml", QString(), false).isEmpty());
}

void tst_LinkedPageNames::pageHeldInMemoryWins()
{
    QVERIFY(writePage("sub.wpml", "stored"));
    WebPageData *held = m_project->page("sub.wpml");
    QVERIFY(held);
    // Changed in memory and not saved: links lead to the name the page is written under.
    held->pageProperties().setCustomPageName("edited");
    PageBuildRecord record;
    {
        const PageBuildRecord::Scope recording(&record);
        QCOMPARE(m_project->linkedPageHtmlFileName("sub.wpml", QString(), false),
                 QStringLiteral("edited.html"));
    }
    QCOMPARE(record.linksRead, QStringList{"sub.wpml"});
}

void tst_LinkedPageNames::pageChangedOnDiskIsRead()
{
    QVERIFY(writePage("sub.wpml", "first"));
    QVERIFY(m_project->page("sub.wpml"));
    QVERIFY(m_project->removeCachedPage("sub.wpml"));
    QCOMPARE(m_project->linkedPageHtmlFileName("sub.wpml", QString(), false),
             QStringLiteral("first.html"));
    // Written again without the project: the summary of the former file does not stand for it.
    QVERIFY(writePage("sub.wpml", "other", false));
    QCOMPARE(m_project->linkedPageHtmlFileName("sub.wpml", QString(), false),
             QStringLiteral("other.html"));

    // Read just after it was written, then written again within the file system's time
    // resolution with a name of the same size: same time, same size, and yet another name.
    QVERIFY(m_project->removeCachedPage("sub.wpml"));
    const QString path = m_project->projectContext().webPagesPath() + "sub.wpml";
    const QDateTime time = QFileInfo(path).lastModified();
    QVERIFY(writePage("sub.wpml", "third", false, time));
    QVERIFY(m_project->page("sub.wpml"));
    QVERIFY(m_project->removeCachedPage("sub.wpml"));
    QVERIFY(writePage("sub.wpml", "forth", false, time));
    QCOMPARE(m_project->linkedPageHtmlFileName("sub.wpml", QString(), false),
             QStringLiteral("forth.html"));
}

void tst_LinkedPageNames::changeKeepingTimeAndSizeIsSeen_data()
{
    QTest::addColumn<bool>("stored");
    QTest::newRow("summary in memory") << false;
    QTest::newRow("summary stored and read again") << true;
}

void tst_LinkedPageNames::changeKeepingTimeAndSizeIsSeen()
{
    QFETCH(bool, stored);
    // A page summarised long after it was written, then replaced by a page of the same size and
    // the same time to the millisecond, as a copy that keeps the time makes it.
    const QDateTime time = QDateTime::currentDateTime().addSecs(-3600);
    QVERIFY(writePage("sub.wpml", "first", true, time));
    QCOMPARE(m_project->linkedPageHtmlFileName("sub.wpml", QString(), false),
             QStringLiteral("first.html"));
    QVERIFY(m_project->removeCachedPage("sub.wpml"));
    const QString path = m_project->projectContext().webPagesPath() + "sub.wpml";
    PageSummaryList list;
    if (stored) {
        WebPageData page(m_project.get(), "sub.wpml");
        QVERIFY(page.load());
        list.record("sub.wpml", *PageSummaryList::fileStamp(path), &page);
        QVERIFY(list.save(m_dir->path() + "/summary.txt"));
    }
    const qint64 size = QFileInfo(path).size();
    QVERIFY(writePage("sub.wpml", "other", true, time));
    QCOMPARE(QFileInfo(path).size(), size);
    QCOMPARE(QFileInfo(path).lastModified(), time);
    if (stored) {
        PageSummaryList read;
        read.load(m_dir->path() + "/summary.txt");
        const auto summary = read.find("sub.wpml", PageSummaryList::fileStamp(path));
        QVERIFY(!summary || summary->customPageName == std::optional<QString>("other"));
    } else {
        QCOMPARE(m_project->linkedPageHtmlFileName("sub.wpml", QString(), false),
                 QStringLiteral("other.html"));
    }
}

void tst_LinkedPageNames::summaryListKeepsCustomNames()
{
    QVERIFY(writePage("a.wpml", "named"));
    QVERIFY(writePage("b.wpml", QString()));
    PageSummaryList list;
    const QString pages = m_project->projectContext().webPagesPath();
    for (const QString name : {"a.wpml", "b.wpml"}) {
        WebPageData page(m_project.get(), name);
        QVERIFY(page.load());
        list.record(name, *PageSummaryList::fileStamp(pages + name), &page);
    }
    const QString fileName = m_dir->path() + "/summary.txt";
    QVERIFY(list.save(fileName));
    PageSummaryList read;
    read.load(fileName);
    QCOMPARE(read.find("a.wpml", PageSummaryList::fileStamp(pages + "a.wpml"))->customPageName,
             std::optional<QString>("named"));
    QCOMPARE(read.find("b.wpml", PageSummaryList::fileStamp(pages + "b.wpml"))->customPageName,
             std::optional<QString>(QString()));

    // Readers of the lists written before custom names were kept take the lines of six fields
    // and pass over the others: each page still has its line of six.
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QStringList sixFields;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.split('\t').size() == 6)
            sixFields.append(QString::fromUtf8(line.left(line.indexOf('\t'))));
    }
    sixFields.sort();
    QCOMPARE(sixFields, (QStringList{"a.wpml", "b.wpml"}));
}

// The four kinds of lines of a written list, field by field, for a page whose name and custom
// name are not ASCII (and which shows no web font).
void tst_LinkedPageNames::summaryListLines()
{
    const QString name = QStringLiteral("caf\u00e9.wpml");
    QVERIFY(writePage(name, QStringLiteral("men\u00fc"), true));
    const QString path = m_project->projectContext().webPagesPath() + name;
    WebPageData page(m_project.get(), name);
    QVERIFY(page.load());
    const PageSummaryList::FileStamp file = *PageSummaryList::fileStamp(path);
    QVERIFY(file.exact);
    PageSummaryList list;
    list.record(name, file, &page);
    const QString fileName = m_dir->path() + "/summary.txt";
    QVERIFY(list.save(fileName));
    QFile written(fileName);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray encoded = name.toUtf8();
    const QByteArray flags = QByteArray(page.isUnderConstruction() ? "1" : "0") + '\t'
                             + (page.multilanguageSupport().isEnabled() ? "1" : "0");
    QCOMPARE(written.readAll(), encoded + '\t' + QByteArray::number(file.modified) + '\t'
                                    + QByteArray::number(file.size) + '\t' + flags + '\t'
                                    + page.pageProperties().templateName().toUtf8() + '\n' + encoded
                                    + '\t' + QStringLiteral("men\u00fc").toUtf8() + '\n' + encoded
                                    + '\t' + QByteArray::number(file.modifiedNs) + '\t'
                                    + QByteArray::number(file.changedNs) + '\t'
                                    + QByteArray::number(file.inode) + '\n' + encoded + "\t0\t\n");
}

// A list kept over many saves, each writing the lines of its entries made at the first save
// after they were recorded, writes the lines a list fresh from the same records writes: along a
// seeded walk of pages written and recorded again, removed and saved.
void tst_LinkedPageNames::summaryListWrittenAsAFreshOne()
{
    const auto lines = [](const QString &fileName) {
        QFile file(fileName);
        QList<QByteArray> all
            = file.open(QIODevice::ReadOnly) ? file.readAll().split('\n') : QList<QByteArray>();
        std::sort(all.begin(), all.end());
        return all;
    };
    const QString kept = m_dir->path() + "/kept.txt";
    const QString fresh = m_dir->path() + "/fresh.txt";
    PageSummaryList list;
    std::map<QString, std::unique_ptr<WebPageData>> recorded;
    QRandomGenerator random(1228);
    for (int step = 0; step < 200; ++step) {
        const QString name = QStringLiteral("p%1.wpml").arg(random.bounded(8));
        const int kind = random.bounded(4);
        if (kind <= 1) {
            // Settled, so that the custom name is kept whenever the page is recorded: a list
            // recorded later would keep the name of a file that has settled since. Some pages
            // have an empty custom name.
            const int custom = random.bounded(3);
            QVERIFY(writePage(name, custom == 0 ? QString() : QStringLiteral("name %1").arg(custom),
                              true));
            auto page = std::make_unique<WebPageData>(m_project.get(), name);
            QVERIFY(page->load());
            list.record(name, *PageSummaryList::fileStamp(page->filePath()), page.get());
            recorded[name] = std::move(page);
        } else if (kind == 2) {
            list.remove(name);
            recorded.erase(name);
        }
        QVERIFY(list.save(kept));
        // Each page's own entry is found, and none of a page removed.
        for (int other = 0; other < 8; ++other) {
            const QString otherName = QStringLiteral("p%1.wpml").arg(other);
            const auto page = recorded.find(otherName);
            const std::optional<PageSummaryList::Summary> summary = list.recorded(otherName);
            QCOMPARE(summary.has_value(), page != recorded.end());
            if (summary)
                QCOMPARE(summary->customPageName.value_or(QString()),
                         page->second->customPageName());
        }
        PageSummaryList made;
        for (const auto &[pageName, page] : recorded)
            made.record(pageName, *PageSummaryList::fileStamp(page->filePath()), page.get());
        QVERIFY(made.save(fresh));
        QCOMPARE(lines(kept), lines(fresh));
    }
}

void tst_LinkedPageNames::olderSummaryListIsRead()
{
    QVERIFY(writePage("a.wpml", "named"));
    const QString path = m_project->projectContext().webPagesPath() + "a.wpml";
    const QFileInfo info(path);
    const QString fileName = m_dir->path() + "/summary.txt";
    QFile older(fileName);
    QVERIFY(older.open(QIODevice::WriteOnly));
    older.write("a.wpml\t" + QByteArray::number(info.lastModified().toMSecsSinceEpoch()) + '\t'
                + QByteArray::number(info.size()) + "\t1\t0\tm.wtml\n");
    older.close();
    PageSummaryList list;
    list.load(fileName);
    const auto summary = list.find("a.wpml", PageSummaryList::fileStamp(path));
    QVERIFY(summary);
    QVERIFY(summary->underConstruction);
    QCOMPARE(summary->templateName, QStringLiteral("m.wtml"));
    // Its custom name is unknown, not empty.
    QVERIFY(!summary->customPageName);

    // Through the project: such a list has the page read for its name.
    QVERIFY(QDir().mkpath(m_project->projectContext().cachePath()));
    QVERIFY(QFile::copy(fileName, m_project->projectContext().cachePath() + "pages_summary.txt"));
    WebProject reopened;
    reopened.projectContext().setProjectPath(m_dir->path() + QLatin1Char('/'));
    QVERIFY(reopened.open(m_dir->path() + QLatin1Char('/'), true));
    QCOMPARE(reopened.linkedPageHtmlFileName("a.wpml", QString(), false),
             QStringLiteral("named.html"));
}

void tst_LinkedPageNames::summaryCompletedOnceSettled_data()
{
    QTest::addColumn<bool>("settled");
    QTest::newRow("settled since") << true;
    QTest::newRow("just written") << false;
}

// A page summarised just after it was written has a summary without its custom name, and every
// link to it then read the page. Once the file has settled, the next opening reads it once and
// writes the list, which then knows the name at every later opening; a page still just written
// is left for later, and the list as it was.
void tst_LinkedPageNames::summaryCompletedOnceSettled()
{
    QFETCH(bool, settled);
    // Dated an hour ahead, the file stays unsettled however long the test takes.
    QVERIFY(writePage("a.wpml", "named", settled,
                      settled ? QDateTime() : QDateTime::currentDateTime().addSecs(3600)));
    const QString path = m_project->projectContext().webPagesPath() + "a.wpml";
    const PageSummaryList::FileStamp file = *PageSummaryList::fileStamp(path);
    QVERIFY(file.exact);
    const QByteArray unnamed
        = "a.wpml\t" + QByteArray::number(file.modified) + '\t' + QByteArray::number(file.size)
          + "\t0\t0\t\n" + "a.wpml\t" + QByteArray::number(file.modifiedNs) + '\t'
          + QByteArray::number(file.changedNs) + '\t' + QByteArray::number(file.inode) + '\n';
    const QString cache = m_project->projectContext().cachePath();
    QVERIFY(QDir().mkpath(cache));
    const QString listFile = cache + "pages_summary.txt";
    {
        QFile list(listFile);
        QVERIFY(list.open(QIODevice::WriteOnly));
        QCOMPARE(list.write(unnamed), qint64(unnamed.size()));
    }
    const auto listBytes = [&] {
        QFile list(listFile);
        return list.open(QIODevice::ReadOnly) ? list.readAll() : QByteArray();
    };
    // Opened and its summaries brought up to date, as the loading of a site does.
    const auto open = [&] {
        auto reopened = std::make_unique<WebProject>();
        reopened->projectContext().setProjectPath(m_dir->path() + QLatin1Char('/'));
        if (!reopened->open(m_dir->path() + QLatin1Char('/'), true))
            return std::unique_ptr<WebProject>();
        reopened->refreshPageSummaries();
        return reopened;
    };
    const std::unique_ptr<WebProject> first = open();
    QVERIFY(first);
    PageSummaryList written;
    written.load(listFile);
    const std::optional<QString> known = written.customPageName("a.wpml", file);
    if (!settled) {
        // Not read again, but for its fonts, which a list of that age does not hold.
        QVERIFY(!known);
        QCOMPARE(listBytes(), unnamed + "a.wpml\t0\t\n");
        return;
    }
    QCOMPARE(known, std::optional<QString>("named"));
    const QByteArray completed = listBytes();
    // Known, it is not read again: the next opening leaves the list as it is.
    QVERIFY(open());
    QCOMPARE(listBytes(), completed);
    QCOMPARE(first->linkedPageHtmlFileName("a.wpml", QString(), false),
             QStringLiteral("named.html"));
}

void tst_LinkedPageNames::summaryLinesInAnyOrder()
{
    // A list's stamps and custom names complete the entries whatever the order of the lines;
    // of two lines of one kind for a page, the later counts; a line of another number of fields
    // or with a number that does not read is passed over, and the last line needs no break.
    QVERIFY(writePage("a.wpml", "named"));
    QVERIFY(writePage("b.wpml", "other"));
    const QString pages = m_project->projectContext().webPagesPath();
    const auto stamp = [&](const QString &name) {
        return *PageSummaryList::fileStamp(pages + name);
    };
    const auto entry = [&](const QString &name, const QByteArray &master) {
        const PageSummaryList::FileStamp file = stamp(name);
        return name.toUtf8() + '\t' + QByteArray::number(file.modified) + '\t'
               + QByteArray::number(file.size) + "\t0\t1\t" + master + '\n';
    };
    const auto exact = [&](const QString &name, const QByteArray &inode) {
        const PageSummaryList::FileStamp file = stamp(name);
        return name.toUtf8() + '\t' + QByteArray::number(file.modifiedNs) + '\t'
               + QByteArray::number(file.changedNs) + '\t' + inode + '\n';
    };
    const QByteArray aInode = QByteArray::number(stamp("a.wpml").inode);
    const QByteArray bInode = QByteArray::number(stamp("b.wpml").inode);
    const QString fileName = m_dir->path() + "/summary.txt";
    QFile list(fileName);
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("a.wpml\tfirst\n" + exact("a.wpml", aInode) + "b.wpml\tb-name\n"
               + entry("a.wpml", "old.wtml") + "a.wpml\tnamed\n" + entry("a.wpml", "m.wtml")
               + exact("b.wpml", "not-a-number") + "a.wpml\t1\t2\n" + entry("b.wpml", "n.wtml")
               + "b.wpml\tx\t1\t0\t0\tbad.wtml\n" + exact("c.wpml", bInode) + "c.wpml\tc-name");
    list.close();
    PageSummaryList read;
    read.load(fileName);
    const auto a = read.find("a.wpml", stamp("a.wpml"));
    QVERIFY(a);
    QCOMPARE(a->templateName, QStringLiteral("m.wtml"));
    QVERIFY(a->multilanguage && !a->underConstruction);
    QCOMPARE(a->customPageName, std::optional<QString>("named"));
    // Without an exact stamp, b's custom name is unknown.
    const auto b = read.find("b.wpml", stamp("b.wpml"));
    QVERIFY(b);
    QCOMPARE(b->templateName, QStringLiteral("n.wtml"));
    QVERIFY(!b->customPageName);
    QVERIFY(!read.find("c.wpml", std::nullopt));
}

void tst_LinkedPageNames::summaryLineOrders_data()
{
    // The lines of a page's summary ("main" of six fields, "custom" name of two, "exact" stamp
    // of four), in the order given, joined by line breaks.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("customName");
    QTest::newRow("as written") << QStringList{"main", "custom", "exact", ""} << true << "Custom";
    QTest::newRow("no final break") << QStringList{"main", "custom", "exact"} << true << "Custom";
    QTest::newRow("stamp first") << QStringList{"exact", "custom", "main"} << true << "Custom";
    QTest::newRow("last stamp wins")
        << QStringList{"exact", "main", "custom", "bad stamp"} << true << QString();
    QTest::newRow("last stamp wins, read first")
        << QStringList{"bad stamp", "main", "custom", "exact"} << true << "Custom";
    QTest::newRow("no exact stamp") << QStringList{"main", "custom"} << true << QString();
    QTest::newRow("stamp unreadable")
        << QStringList{"main", "custom", "bad stamp"} << true << QString();
    QTest::newRow("seven fields") << QStringList{"seven", "custom", "exact"} << false << QString();
    QTest::newRow("size unreadable")
        << QStringList{"bad size", "custom", "exact"} << false << QString();
    QTest::newRow("entry written again after its stamp")
        << QStringList{"main", "custom", "exact", "main"} << true << "Custom";
    QTest::newRow("stamp first, entry written twice")
        << QStringList{"exact", "main", "custom", "main"} << true << "Custom";
    QTest::newRow("stamp first, a bad one after the entry")
        << QStringList{"exact", "custom", "main", "bad stamp"} << true << QString();
    QTest::newRow("blank lines") << QStringList{"", "main", "", "custom", "exact", ""} << true
                                 << "Custom";
}

void tst_LinkedPageNames::summaryLineOrders()
{
    QFETCH(QStringList, lines);
    QFETCH(bool, found);
    QFETCH(QString, customName);
    QVERIFY(writePage("a.wpml", "named"));
    const QString path = m_project->projectContext().webPagesPath() + "a.wpml";
    const auto stamp = PageSummaryList::fileStamp(path);
    QVERIFY(stamp);
    const QByteArray main = "a.wpml\t" + QByteArray::number(stamp->modified) + '\t'
                            + QByteArray::number(stamp->size) + "\t1\t0\tm.wtml";
    const QHash<QString, QByteArray> kinds{
        {"main", main},
        {"seven", main + "\tmore"},
        {"bad size", "a.wpml\t" + QByteArray::number(stamp->modified) + "\tlarge\t1\t0\tm.wtml"},
        {"custom", "a.wpml\tCustom"},
        {"exact", "a.wpml\t" + QByteArray::number(stamp->modifiedNs) + '\t'
                      + QByteArray::number(stamp->changedNs) + '\t'
                      + QByteArray::number(stamp->inode)},
        {"bad stamp", "a.wpml\t" + QByteArray::number(stamp->modifiedNs) + '\t'
                          + QByteArray::number(stamp->changedNs) + "\tinode"},
        {"", QByteArray()}};
    QByteArrayList content;
    for (const QString &kind : std::as_const(lines))
        content.append(kinds.value(kind));
    const QString fileName = m_dir->path() + "/summary.txt";
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content.join('\n'));
    file.close();

    PageSummaryList list;
    list.load(fileName);
    const auto summary = list.find("a.wpml", stamp);
    QCOMPARE(bool(summary), found);
    if (!summary)
        return;
    QVERIFY(summary->underConstruction);
    QVERIFY(!summary->multilanguage);
    QCOMPARE(summary->templateName, QStringLiteral("m.wtml"));
    QCOMPARE(summary->customPageName.value_or(QString()), customName);
    QCOMPARE(bool(summary->customPageName), !customName.isEmpty());
}

void tst_LinkedPageNames::summaryFontLines_data()
{
    // The page's fonts line, written after its entry line (or before it, "first"); families
    // unknown when "known" is false.
    QTest::addColumn<QByteArray>("fonts");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("known");
    QTest::addColumn<QStringList>("families");
    QTest::newRow("list of an older version") << QByteArray() << false << false << QStringList();
    QTest::newRow("two families") << QByteArray("a.wpml\t2\tarial,open sans") << false << true
                                  << QStringList{"arial", "open sans"};
    QTest::newRow("before the entry")
        << QByteArray("a.wpml\t1\troboto") << true << true << QStringList{"roboto"};
    QTest::newRow("none") << QByteArray("a.wpml\t0\t") << false << true << QStringList();
    QTest::newRow("count above the families")
        << QByteArray("a.wpml\t3\tarial,open sans") << false << false << QStringList();
    QTest::newRow("count below the families")
        << QByteArray("a.wpml\t1\tarial,open sans") << false << false << QStringList();
    QTest::newRow("count unreadable")
        << QByteArray("a.wpml\tone\tarial") << false << false << QStringList();
    QTest::newRow("empty family") << QByteArray("a.wpml\t2\tarial,") << false << false
                                  << QStringList();
    QTest::newRow("another page's")
        << QByteArray("b.wpml\t1\tarial") << false << false << QStringList();
}

void tst_LinkedPageNames::summaryFontLines()
{
    QFETCH(QByteArray, fonts);
    QFETCH(bool, first);
    QFETCH(bool, known);
    QFETCH(QStringList, families);
    QVERIFY(writePage("a.wpml", "named"));
    const auto stamp
        = PageSummaryList::fileStamp(m_project->projectContext().webPagesPath() + "a.wpml");
    QVERIFY(stamp);
    const QByteArray main = "a.wpml\t" + QByteArray::number(stamp->modified) + '\t'
                            + QByteArray::number(stamp->size) + "\t0\t0\t";
    QByteArrayList lines{main};
    if (!fonts.isEmpty())
        lines.insert(first ? 0 : 1, fonts);
    const QString fileName = m_dir->path() + "/summary.txt";
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(lines.join('\n') + '\n');
    file.close();

    PageSummaryList list;
    list.load(fileName);
    const auto summary = list.find("a.wpml", stamp);
    QVERIFY(summary);
    QCOMPARE(bool(summary->fontFamilies), known);
    QCOMPARE(summary->fontFamilies.value_or(QStringList()), families);
    QCOMPARE(list.lacksFontFamilies("a.wpml", stamp), !known);
}

void tst_LinkedPageNames::summaryFontsNotWrittenInALine()
{
    // A family that the line could not give back leaves the page's fonts unknown, so that they
    // are read from the page, rather than stored wrong.
    QVERIFY(writePage("a.wpml", "named"));
    const QString path = m_project->projectContext().webPagesPath() + "a.wpml";
    const auto stamp = PageSummaryList::fileStamp(path);
    WebPageData page(m_project.get(), "a.wpml");
    QVERIFY(page.load());
    PageSummaryList list;
    list.record("a.wpml", *stamp, &page);
    QCOMPARE(list.find("a.wpml", stamp)->fontFamilies, std::optional(QStringList()));
    const QString fileName = m_dir->path() + "/summary.txt";
    for (const QString &family : {QStringLiteral("a,b"), QStringLiteral("a\tb")}) {
        list.recordFontFamilies("a.wpml", stamp, {QStringLiteral("roboto"), family});
        QVERIFY(list.lacksFontFamilies("a.wpml", stamp));
        QVERIFY(list.save(fileName));
        PageSummaryList read;
        read.load(fileName);
        QVERIFY(read.find("a.wpml", stamp));
        QVERIFY(read.lacksFontFamilies("a.wpml", stamp));
        list.recordFontFamilies("a.wpml", stamp, {QStringLiteral("roboto")});
        QVERIFY(list.save(fileName));
        read.load(fileName);
        QCOMPARE(read.find("a.wpml", stamp)->fontFamilies,
                 std::optional(QStringList{QStringLiteral("roboto")}));
    }
}

void tst_LinkedPageNames::passStampIsTheFilesStamp_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<qint64>("nanoseconds");
    QTest::newRow("recent, part of a ms") << qint64(1700000000) << qint64(123456789);
    QTest::newRow("whole second") << qint64(1600000000) << qint64(0);
    QTest::newRow("before 1970, part of a ms") << qint64(-5) << qint64(300500000);
}

void tst_LinkedPageNames::passStampIsTheFilesStamp()
{
    // The stamp a pass keeps of a page file it looked at gives back the file's own stamp, its
    // time in ms among it, which the summaries of the pages it writes are kept with.
    QFETCH(qint64, seconds);
    QFETCH(qint64, nanoseconds);
    const QString name = QStringLiteral("stamped.wpml");
    QVERIFY(writePage(name, QString(), true));
    const QString path = m_project->projectContext().webPagesPath() + name;
    const timespec times[2]
        = {{time_t(seconds), long(nanoseconds)}, {time_t(seconds), long(nanoseconds)}};
    QCOMPARE(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    const std::optional<PageSummaryList::FileStamp> file = PageSummaryList::fileStamp(path);
    QVERIFY(file);
    PassPageFiles looked;
    looked.pages = {QStringLiteral("other.wpml"), name};
    looked.stamps = {PassPageFiles::LookedStamp(), PassPageFiles::looked(*file)};
    QVERIFY(!looked.stampOf(QStringLiteral("other.wpml")));
    QVERIFY(!looked.stampOf(QStringLiteral("missing.wpml")));
    const std::optional<PageSummaryList::FileStamp> kept = looked.stampOf(name);
    QVERIFY(kept);
    QCOMPARE(kept->modified, file->modified);
    QCOMPARE(kept->size, file->size);
    QVERIFY(kept->isExactly(*file));
}

VELLORIA_TEST_GUILESS_MAIN(tst_LinkedPageNames)
#include "tst_LinkedPageNames.moc"
