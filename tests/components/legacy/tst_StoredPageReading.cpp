#include "LegacySite.h"
#include "LegacyTestClasses.h"
#include "TestMain.h"
#include "core/xml/XmlQuickReader.h"
#include "project/WebPageData.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// Pages read with the quick reader of stored documents are the pages read with Qt's stream
// reader: every page and template of the fixtures (every component family, older formats,
// damaged files) loads into the same objects, which write the same text.
class tst_StoredPageReading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void pagesReadTheSame();
};

namespace {

struct LoadedPage
{
    bool loaded = false;
    QString written;
    QStringList classes;
};

LoadedPage load(WebProject *site, const QString &path, const QByteArray &stored, bool quick)
{
    XmlQuickReader::setEnabled(quick);
    WebPageData page(site, QStringLiteral("read.wpml"));
    LoadedPage result;
    result.loaded = page.load(path);
    XmlQuickReader::setEnabled(true);
    result.classes = componentClasses(page.components());
    // A page stored without its time of modification takes the time it is read, and a component
    // of an older page stored without an identity or a modification mark gets a new one.
    static const QRegularExpression readingTime(QStringLiteral("\\n *<time_modification [^\\n]*"));
    result.written = page.toXmlString(QStringLiteral("web_page"), true).remove(readingTime);
    static const QRegularExpression identity(
        QStringLiteral("<(?:unid|sync_mod) val=\"([^\"]+)\"/>"));
    for (auto it = identity.globalMatch(result.written); it.hasNext();) {
        const QString made = it.next().captured(1);
        if (!stored.contains(made.toUtf8()))
            result.written.replace(made, QStringLiteral("new"));
    }
    return result;
}

} // namespace

void tst_StoredPageReading::initTestCase()
{
    registerLegacyTestClasses();
}

void tst_StoredPageReading::cleanup()
{
    XmlQuickReader::setEnabled(true);
}

void tst_StoredPageReading::pagesReadTheSame()
{
    LegacySite fixture;
    WebProject site;
    QVERIFY(site.open(fixture.path()));
    int pages = 0;
    int components = 0;
    QDirIterator it(QStringLiteral(VELLORIA_FIXTURES_DIR),
                    {QStringLiteral("*.wpml"), QStringLiteral("*.wtml")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        const LoadedPage general = load(&site, path, stored, false);
        const LoadedPage quick = load(&site, path, stored, true);
        QVERIFY2(quick.loaded == general.loaded, qPrintable(path));
        QVERIFY2(quick.classes == general.classes, qPrintable(path));
        QVERIFY2(quick.written == general.written, qPrintable(path));
        ++pages;
        components += int(quick.classes.size());
    }
    QVERIFY2(pages > 40 && components > 60,
             qPrintable(QStringLiteral("%1 pages, %2 components").arg(pages).arg(components)));
}

VELLORIA_TEST_MAIN(tst_StoredPageReading)
#include "tst_StoredPageReading.moc"
