#include "TestEnvironment.h"
#include "TestFiles.h"
#include "TestMain.h"
#include "XmlTestClasses.h"
#include "core/xml/XmlAttributeEscaper.h"
#include "core/xml/XmlMapping.h"
#include "core/xml/XmlMappingContext.h"
#include "core/xml/XmlMappingVector.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

class EmptyObject : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *) override {}
};

class Options : public XmlMapping
{
public:
    void xmlSerialize(XmlMappingContext *context) override
    {
        xmlMap(context, QStringLiteral("ratio"), ratio);
    }

    double ratio = 0.5;
};

class Document : public XmlMapping
{
public:
    QString xmlTagName() const override { return QStringLiteral("document"); }
    void xmlSerialize(XmlMappingContext *context) override
    {
        xmlMap(context, QStringLiteral("title"), title);
        xmlMap(context, QStringLiteral("options"), options);
    }

    QString title;
    Options options;
};

// Holds one field of every kind that stored files combine.
class Settings : public XmlMapping
{
public:
    Settings() = default;
    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;
    ~Settings() override { qDeleteAll(shapes); }

    QString xmlTagName() const override { return QStringLiteral("settings"); }
    void xmlSerialize(XmlMappingContext *context) override
    {
        xmlMap(context, QStringLiteral("title"), title);
        xmlMap(context, QStringLiteral("count"), count);
        xmlMap(context, QStringLiteral("tint"), tint);
        xmlMap(context, QStringLiteral("tags"), tags);
        xmlMap(context, QStringLiteral("properties"), properties);
        xmlMap(context, QStringLiteral("shapes"), shapes);
        xmlMap(context, QStringLiteral("entries"), entries);
    }

    void fill()
    {
        title = QStringLiteral("Fish & chips <b> \"quoted\" 'single'\nsecond line\tafter tab, caf")
                + QChar(0xe9);
        count = 42;
        tint = QColor(255, 0, 0, 128);
        tags = QStringList{QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue")};
        properties.insert(QStringLiteral("lang"), QStringLiteral("fr"));
        properties.insert(QStringLiteral("author"), QStringLiteral("Ann"));
        auto *circle = new SampleCircle;
        circle->radius = 5;
        circle->fill = QColor(0, 255, 0);
        auto *label = new SampleLabel;
        label->text = QStringLiteral("Hello");
        shapes = {circle, label};
        entries.items
            = {SampleEntry(QStringLiteral("one"), 1), SampleEntry(QStringLiteral("two"), 2)};
    }

    QString title;
    int count = 0;
    QColor tint;
    QStringList tags;
    QMap<QString, QString> properties;
    QList<XmlMapping *> shapes;
    XmlMappingVector<SampleEntry> entries;
};

QByteArray readAll(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool writeAll(const QString &fileName, const QByteArray &content)
{
    QFile file(fileName);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n";

} // namespace

class tst_XmlMapping : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void emptyObjectForm();
    void nestedIndentation();
    void fixtureRoundTrip();
    void rawWhitespaceInAttributes_data();
    void rawWhitespaceInAttributes();
    void attributeEscaper_data();
    void attributeEscaper();
    void blankTextLeftOut();
    void preparedDocumentReadsTheSame_data();
    void preparedDocumentReadsTheSame();
    void readIgnoresOrderAndTakesFirst();
    void loadMissingFile();
    void loadBrokenFile();
    void loadOtherRootLeavesObject();
    void saveCreatesFoldersAndReplaces();
    void saveErrors();
    void saveOntoFullDiskKeepsPreviousFile();
    void equalityThroughXmlForm();
    void copyFromKeepsUnwrittenFields();

private:
    QTemporaryDir m_dir;
};

void tst_XmlMapping::initTestCase()
{
    QVERIFY(m_dir.isValid());
    registerSampleXmlClasses();
}

void tst_XmlMapping::emptyObjectForm()
{
    EmptyObject object;
    const QString fileName = m_dir.filePath(QStringLiteral("empty.xml"));
    QVERIFY(object.saveToFile(fileName, QStringLiteral("dump")));
    QCOMPARE(readAll(fileName), declaration + "<dump>\n</dump>\n");

    QCOMPARE(object.toXmlString(QStringLiteral("dump"), false),
             QStringLiteral("<dump>\n</dump>\n"));
    QCOMPARE(object.toXmlString(QStringLiteral("dump"), true),
             QString::fromUtf8(declaration) + QStringLiteral("<dump>\n</dump>\n"));
}

void tst_XmlMapping::nestedIndentation()
{
    Document document;
    document.title = QStringLiteral("Home");
    const QString fileName = m_dir.filePath(QStringLiteral("nested.xml"));
    QVERIFY(document.saveToFile(fileName));
    QCOMPARE(readAll(fileName), declaration
                                    + "<document>\n"
                                      "  <title val=\"Home\"/>\n"
                                      "  <options>\n"
                                      "    <ratio val=\"0.5\"/>\n"
                                      "  </options>\n"
                                      "</document>\n");
}

void tst_XmlMapping::fixtureRoundTrip()
{
    Settings settings;
    settings.fill();
    const QString fileName = m_dir.filePath(QStringLiteral("settings.xml"));
    QString error;
    QVERIFY2(settings.saveToFile(fileName, QString(), &error), qPrintable(error));

    const QByteArray written = readAll(fileName);
    QCOMPARE(written, readAll(TestEnvironment::fixture(QStringLiteral("xml/settings.xml"))));
    QVERIFY(!written.contains('\r'));

    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), fileName});
    QVERIFY(xmllint.waitForFinished());
    QCOMPARE(xmllint.exitStatus(), QProcess::NormalExit);
    QVERIFY2(xmllint.exitCode() == 0, xmllint.readAllStandardError().constData());

    Settings loaded;
    QVERIFY2(loaded.loadFromFile(fileName, QString(), &error), qPrintable(error));
    QVERIFY(loaded.isEqual(settings));
    QCOMPARE(loaded.title, settings.title);
    QCOMPARE(loaded.tint.alpha(), 128);
    QCOMPARE(loaded.shapes.size(), 2);
    QVERIFY(loaded.shapes.at(0)->isClass("SampleCircle"));
    QVERIFY(loaded.shapes.at(1)->isClass("SampleLabel"));
    QCOMPARE(loaded.entries.items.size(), 2);
    QCOMPARE(loaded.entries.items.at(1).name, QStringLiteral("two"));
}

void tst_XmlMapping::rawWhitespaceInAttributes_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("expected");

    QTest::newRow("line feed and tab")
        << QByteArray("<document><title val=\"a\nb\tc\"/></document>") << QStringLiteral("a\nb\tc");
    QTest::newRow("carriage return line feed")
        << QByteArray("<document><title val=\"a\r\nb\"/></document>") << QStringLiteral("a\r\nb");
    QTest::newRow("single quotes")
        << QByteArray("<document><title val='x\n\"y\"'/></document>") << QStringLiteral("x\n\"y\"");
    QTest::newRow("after a comment and a processing instruction")
        << QByteArray("<?xml version=\"1.0\"?>\n<!-- a \"b\n c -->\n<?pi \" x ?>\n"
                      "<document>\n  <title val=\"1\n2\"/>\n</document>\n")
        << QStringLiteral("1\n2");
    QTest::newRow("greater-than inside the value")
        << QByteArray("<document><title val=\"a>b\n\"/></document>") << QStringLiteral("a>b\n");
}

void tst_XmlMapping::rawWhitespaceInAttributes()
{
    QFETCH(QByteArray, document);
    QFETCH(QString, expected);

    Document fromString;
    QVERIFY(fromString.fromXmlString(QString::fromUtf8(document), QString()));
    QCOMPARE(fromString.title, expected);

    const QString fileName = m_dir.filePath(QStringLiteral("raw.xml"));
    QVERIFY(writeAll(fileName, document));
    Document fromFile;
    QVERIFY(fromFile.loadFromFile(fileName));
    QCOMPARE(fromFile.title, expected);
}

void tst_XmlMapping::attributeEscaper_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("values of start tags")
        << QByteArray("<a x=\"1\n\t\r\" y='\n'>\n</a>")
        << QByteArray("<a x=\"1&#10;&#9;&#13;\" y='&#10;'>\n</a>");
    QTest::newRow("blanks between attributes stay")
        << QByteArray("<a\n\tx=\"1\"\n/>") << QByteArray("<a\n\tx=\"1\"\n/>");
    QTest::newRow("text between elements stays")
        << QByteArray("<a>\"\n\"</a>") << QByteArray("<a>\"\n\"</a>");
    QTest::newRow("comment") << QByteArray("<!-- <a x=\"\n\"> --><b/>")
                             << QByteArray("<!-- <a x=\"\n\"> --><b/>");
    QTest::newRow("cdata") << QByteArray("<a><![CDATA[<b x=\"\n\">]]></a>")
                           << QByteArray("<a><![CDATA[<b x=\"\n\">]]></a>");
    QTest::newRow("processing instruction")
        << QByteArray("<?pi a=\"\n\"?><a/>") << QByteArray("<?pi a=\"\n\"?><a/>");
    QTest::newRow("document type with internal subset")
        << QByteArray("<!DOCTYPE a [<!ENTITY e \">\n\">]><a x=\"\n\"/>")
        << QByteArray("<!DOCTYPE a [<!ENTITY e \">\n\">]><a x=\"&#10;\"/>");
    QTest::newRow("unterminated comment") << QByteArray("<!-- \"\n") << QByteArray("<!-- \"\n");
}

void tst_XmlMapping::attributeEscaper()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);
    QCOMPARE(XmlAttributeEscaper::escapeRawWhitespace(input), expected);
}

void tst_XmlMapping::blankTextLeftOut()
{
    QCOMPARE(XmlAttributeEscaper::prepareForParsing(
                 "<?xml version=\"1.0\"?>\n<a>\r\n  <b x=\"1\n\"/>\n\t"
                 "<c> t </c>\n</a>\n"),
             QByteArray("<?xml version=\"1.0\"?><a><b x=\"1&#10;\"/><c> t </c></a>\n"));
}

void tst_XmlMapping::preparedDocumentReadsTheSame_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("indented") << QByteArray("<a>\n  <b v=\"x\"/>\n  <c>\n    <d/>\n  </c>\n</a>");
    QTest::newRow("text with blanks") << QByteArray("<a>  x  <b/>  y  </a>");
    QTest::newRow("blanks around comment and cdata")
        << QByteArray("<a> <!-- c --> <![CDATA[  ]]> <b/> <![CDATA[ z ]]> </a>");
    QTest::newRow("blanks around a reference") << QByteArray("<a> &amp; <b/> &#32; </a>");
    QTest::newRow("greater-than in a value") << QByteArray("<a x=\"1 > 2\">  <b/>  </a>");
    QTest::newRow("preserved space") << QByteArray("<a xml:space=\"preserve\">   <b/>  </a>");
    QTest::newRow("document type")
        << QByteArray("<!DOCTYPE a [ <!ENTITY e \"v\"> ]>\n<a>  <b/>  </a>");
    QTest::newRow("blanks before the declaration") << QByteArray("  \n<?xml version=\"1.0\"?><a/>");
    QTest::newRow("not well formed") << QByteArray("<a>  <b>  </a>");
}

void tst_XmlMapping::preparedDocumentReadsTheSame()
{
    QFETCH(QByteArray, xml);
    QDomDocument original;
    QDomDocument prepared;
    const bool read = original.setContent(xml);
    QCOMPARE(prepared.setContent(XmlAttributeEscaper::prepareForParsing(xml)), read);
    QCOMPARE(prepared.toString(-1), original.toString(-1));
}

void tst_XmlMapping::readIgnoresOrderAndTakesFirst()
{
    Document document;
    QVERIFY(document.fromXmlString(QStringLiteral("<document>"
                                                  "<options><ratio val=\"2.5\"/></options>"
                                                  "<unknown val=\"x\"/>"
                                                  "<title val=\"first\"/>"
                                                  "<title val=\"second\"/>"
                                                  "</document>"),
                                   QString()));
    QCOMPARE(document.title, QStringLiteral("first"));
    QCOMPARE(document.options.ratio, 2.5);
}

void tst_XmlMapping::loadMissingFile()
{
    Document document;
    const QString fileName = m_dir.filePath(QStringLiteral("nowhere/missing.xml"));
    QString error;
    QVERIFY(!document.loadFromFile(fileName, QString(), &error));
    QCOMPARE(error, QStringLiteral("file %1 no exists !").arg(fileName));
    QVERIFY(!document.loadFromFile(fileName));
    // A folder in the file's place is there, and no file.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder.xml")));
    error.clear();
    QVERIFY(
        !document.loadFromFile(m_dir.filePath(QStringLiteral("folder.xml")), QString(), &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!error.contains(QStringLiteral("no exists")));
}

void tst_XmlMapping::loadBrokenFile()
{
    const QString fileName = m_dir.filePath(QStringLiteral("broken.xml"));
    QVERIFY(writeAll(fileName, declaration + "<document>\n  <title val=\"a\nb\"/>\n  <opt"));
    Document document;
    document.title = QStringLiteral("kept");
    QString error;
    QVERIFY(!document.loadFromFile(fileName, QString(), &error));
    QCOMPARE(document.title, QStringLiteral("kept"));
    // The position is the one in the file as written, raw line feed included.
    const QRegularExpression form(
        QStringLiteral("^error parsing:\"%1\"#.+#line (\\d+)#column (\\d+)$")
            .arg(QRegularExpression::escape(fileName)));
    const QRegularExpressionMatch match = form.match(error);
    QVERIFY2(match.hasMatch(), qPrintable(error));
    QCOMPARE(match.captured(1).toInt(), 5);
}

void tst_XmlMapping::loadOtherRootLeavesObject()
{
    const QString fileName = m_dir.filePath(QStringLiteral("foo.xml"));
    QVERIFY(writeAll(fileName, declaration + "<foo>\n  <title val=\"changed\"/>\n</foo>\n"));
    Settings settings;
    settings.fill();
    const QString before = settings.toXmlString(QStringLiteral("dump"), false);

    QTest::ignoreMessage(QtDebugMsg,
                         qPrintable(QStringLiteral("error reading xml file:\"%1\"").arg(fileName)));
    QVERIFY(!settings.loadFromFile(fileName, QStringLiteral("settings")));
    QCOMPARE(settings.toXmlString(QStringLiteral("dump"), false), before);
    QVERIFY(!settings.fromXmlString(QStringLiteral("<foo/>"), QString()));
    QVERIFY(!settings.fromXmlString(QStringLiteral("not xml"), QString()));
    QCOMPARE(settings.toXmlString(QStringLiteral("dump"), false), before);
}

void tst_XmlMapping::saveCreatesFoldersAndReplaces()
{
    const QString fileName = m_dir.filePath(QStringLiteral("a/b/c/document.xml"));
    Document document;
    document.title = QString(500, QLatin1Char('x'));
    QVERIFY(document.saveToFile(fileName));
    document.title = QStringLiteral("short");
    QVERIFY(document.saveToFile(fileName));
    QCOMPARE(readAll(fileName),
             QByteArray(document.toXmlString(QStringLiteral("document"), true).toUtf8()));
    QCOMPARE(QDir(m_dir.filePath(QStringLiteral("a/b/c"))).entryList(QDir::Files),
             QStringList{QStringLiteral("document.xml")});

    QVERIFY(!document.saveToFile(QString()));
}

void tst_XmlMapping::saveErrors()
{
    Document document;
    QString error;

    // A folder that cannot be made: a file stands where it should be.
    QVERIFY(writeAll(m_dir.filePath(QStringLiteral("plain")), "x"));
    QVERIFY(!document.saveToFile(m_dir.filePath(QStringLiteral("plain/sub/out.xml")), QString(),
                                 &error));
    QCOMPARE(error, QStringLiteral("can't create out.xml!!"));

    // Exists and may be written, but is no file: the system's text and the name.
    QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("taken.xml")));
    QVERIFY(!document.saveToFile(m_dir.filePath(QStringLiteral("taken.xml")), QString(), &error));
    QVERIFY2(error.endsWith(QStringLiteral(" (taken.xml)")) && error.size() > 13,
             qPrintable(error));

    // A file the running user may not write: checked as an unprivileged user, since the
    // superuser may write any file.
    QTemporaryDir shared;
    QVERIFY(QFile::setPermissions(shared.path(), QFile::ReadOwner | QFile::WriteOwner
                                                     | QFile::ExeOwner | QFile::ReadOther
                                                     | QFile::WriteOther | QFile::ExeOther));
    const QString readOnly = shared.filePath(QStringLiteral("readonly.xml"));
    QVERIFY(writeAll(readOnly, "old"));
    QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ReadOther));
    const TestFiles::ChildResult denied = TestFiles::runInChild(
        []() {
            if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
                _exit(4);
        },
        [&](QString *text) { return document.saveToFile(readOnly, QString(), text); });
    QCOMPARE(denied.exitCode, 1);
    QCOMPARE(denied.report, QStringLiteral("no write access on readonly.xml"));
    QCOMPARE(readAll(readOnly), QByteArray("old"));
}

void tst_XmlMapping::saveOntoFullDiskKeepsPreviousFile()
{
    QTemporaryDir folder(m_dir.filePath(QStringLiteral("full-XXXXXX")));
    const QString fileName = folder.filePath(QStringLiteral("settings.xml"));
    Settings settings;
    settings.fill();
    QVERIFY(settings.saveToFile(fileName));
    const QByteArray previous = readAll(fileName);

    settings.title = QString(200000, QLatin1Char('z'));
    // The file-size limit stands in for a full disk: writes beyond it fail with EFBIG.
    const TestFiles::ChildResult full = TestFiles::runInChild(
        []() { TestFiles::limitFileSize(16384); },
        [&](QString *text) { return settings.saveToFile(fileName, QString(), text); });
    QCOMPARE(full.exitCode, 1);
    QVERIFY2(full.report.endsWith(QStringLiteral(" (settings.xml)")) && full.report.size() > 15,
             qPrintable(full.report));
    QCOMPARE(readAll(fileName), previous);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("settings.xml")});
}

void tst_XmlMapping::equalityThroughXmlForm()
{
    Document a;
    Document b;
    a.options.ratio = 1.234561;
    b.options.ratio = 1.234561;
    QVERIFY(a.isEqual(b));
    QVERIFY(a == b);
    QVERIFY(!(a != b));
    // Doubles are stored exactly, so values that six digits would confuse stay apart.
    b.options.ratio = 1.234564;
    QVERIFY(a != b);
    EmptyObject empty;
    QVERIFY(!(a == empty));
}

void tst_XmlMapping::copyFromKeepsUnwrittenFields()
{
    Document source;
    source.title = QStringLiteral("copied");
    source.options.ratio = 3.25;
    Document target;
    target.copyFrom(source);
    QCOMPARE(target.title, QStringLiteral("copied"));
    QCOMPARE(target.options.ratio, 3.25);

    // A source that writes nothing leaves every field of the target as it was.
    EmptyObject empty;
    target.copyFrom(empty);
    QCOMPARE(target.title, QStringLiteral("copied"));
}

VELLORIA_TEST_GUILESS_MAIN(tst_XmlMapping)
#include "tst_XmlMapping.moc"
