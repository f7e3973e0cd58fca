/*
 * Pins down the plain values and defaults of the vfs classes without a server: settings, storage
 * information, file entries, error texts, path clean-up and the backend factory. Table-driven
 * tests take their rows from the matching _data slot, so a new case usually means a new row.
 * Backends are built through VirtualFileSystem::create() and then driven directly, and the value
 * classes are checked by copying an object, changing one field and comparing. The strings and
 * numbers expected here are exact, so a change of wording or of a default shows up as a failure.
 */
#include "TestMain.h"
#include "vfs/VFSInformations.h"
#include "vfs/VFSSettings.h"
#include "vfs/VirtualFile.h"
#include "vfs/VirtualFileSystem.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

class tst_VFSValues : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot named X_data before X and then calls X once per row. The pairs are
    // matched by name alone, so renaming one slot without the other leaves the test without its
    // rows.
    void setHost_data();
    void setHost();
    void settingsEquality();
    void defaultPort_data();
    void defaultPort();
    void informationsDefaults();
    void urlInfoValidityAndEquality();
    void virtualFileCopiesItsExtras();
    void debugListWritesOneMessagePerEntry();
    void createByKind_data();
    void createByKind();
    void setErrorDefaultTexts_data();
    void setErrorDefaultTexts();
    void abortAndReset();
    void normalizePath_data();
    void normalizePath();
    void waitWithEventsProcessesEvents();
};

void tst_VFSValues::setHost_data()
{
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("stored");
    QTest::newRow("ftp address") << "ftp://h.example/"
                                 << "h.example";
    QTest::newRow("capital scheme kept") << "FTP://h"
                                         << "FTP:h";
    QTest::newRow("folder joined") << "h.example/www"
                                   << "h.examplewww";
    QTest::newRow("bare host") << "h.example"
                               << "h.example";
}

void tst_VFSValues::setHost()
{
    QFETCH(QString, host);
    QFETCH(QString, stored);
    VFSSettings settings(QStringLiteral("user"), QStringLiteral("secret"));
    settings.setHost(host, 2121);
    QCOMPARE(settings.host(), stored);
    QCOMPARE(settings.port(), quint16(2121));
}

void tst_VFSValues::settingsEquality()
{
    VFSSettings a(QStringLiteral("user"), QStringLiteral("secret"));
    // Fresh settings carry no protocol (-1) and port 0, not the default port of a protocol, while
    // passive mode starts switched on.
    QCOMPARE(a.protocol(), -1);
    QCOMPARE(a.port(), quint16(0));
    QVERIFY(a.passive());
    a.setHost(QStringLiteral("h.example"), 21);
    a.setPath(QStringLiteral("/www"));
    a.setProtocol(VFSSettings::ProtocolSFTP);
    VFSSettings b = a;
    QVERIFY(a == b);
    b.setPassiveMode(false);
    QVERIFY(a != b);
    // Going back to a before each change leaves one differing field per comparison. Without it an
    // earlier difference would hide a field that operator== ignores.
    b = a;
    // Differs from "user" in case alone, so logins have to be compared case-sensitively.
    b.setLogin(QStringLiteral("User"));
    QVERIFY(a != b);
    b = a;
    // The trailing space counts: passwords are compared as they stand, without trimming.
    b.setPassword(QStringLiteral("secret "));
    QVERIFY(a != b);
    b = a;
    b.setTlsPublicKeyPin(QStringLiteral("sha256//AAAA"));
    QVERIFY(a != b);
    b = a;
    b.setSshHostKeySha256(QStringLiteral("AAAA"));
    QVERIFY(a != b);
}

void tst_VFSValues::defaultPort_data()
{
    QTest::addColumn<int>("protocol");
    QTest::addColumn<int>("port");
    // A missing protocol (-1) and the unused number 1 fall back to 21. Implicit TLS and SFTP are
    // the two that leave it, with 990 and 22.
    QTest::newRow("none") << -1 << 21;
    QTest::newRow("ftp") << 0 << 21;
    QTest::newRow("unused 1") << 1 << 21;
    QTest::newRow("explicit tls") << 2 << 21;
    QTest::newRow("implicit tls") << 3 << 990;
    QTest::newRow("sftp") << 4 << 22;
}

void tst_VFSValues::defaultPort()
{
    QFETCH(int, protocol);
    QFETCH(int, port);
    QCOMPARE(VirtualFileSystem::defaultPort(protocol), port);
}

void tst_VFSValues::informationsDefaults()
{
    VFSInformations informations;
    QVERIFY(!informations.valid());
    QCOMPARE(informations.daysLeft(), -1);
    QCOMPARE(informations.diskSpace(), qint64(-1));
    QCOMPARE(informations.usedDiskSpace(), qint64(-1));
    // split() keeps empty parts, so 11 parts mean exactly ten line breaks. The checks below
    // address lines by position, so a new or moved line in toString() shifts them.
    const QStringList lines = informations.toString().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 11);
    QCOMPARE(lines.at(0), QStringLiteral("Valid: 0"));
    QCOMPARE(lines.at(4), QStringLiteral("DiskSpace: -1"));
    QCOMPARE(lines.at(9), QStringLiteral("BuyMoreSpaceLink: "));
    // Marks the information as valid and grants disk and web hosting together, but leaves e-mail
    // off.
    informations.setAvailable();
    QVERIFY(informations.valid() && informations.haveDisk() && informations.haveWebHosting());
    QVERIFY(!informations.haveEmail());
}

void tst_VFSValues::urlInfoValidityAndEquality()
{
    UrlInfo info;
    QVERIFY(!info.isValid());
    // Zero is a real size here: setting it is what makes the entry valid, not the value being
    // above zero.
    info.setSize(0);
    QVERIFY(info.isValid());

    const QDateTime modified(QDate(2020, 1, 2), QTime(3, 4, 5));
    const UrlInfo full(QStringLiteral("/www/a"), UrlInfo::ReadOwner | UrlInfo::WriteOwner,
                       QStringLiteral("owner"), QStringLiteral("group"), 12, modified, modified,
                       false, true, false, true, true, false);
    QVERIFY(full.isValid());
    // Owner read (0400) and owner write (0200) combine to octal 0600.
    QCOMPARE(full.permissions(), 0600);
    UrlInfo other = full;
    QVERIFY(other == full);
    // Each field takes part in the comparison; the last one in the list as much as the first.
    other.setExecutable(true);
    QVERIFY(other != full);
    other = full;
    other.setLastRead(modified.addSecs(1));
    QVERIFY(other != full);

    // Built from a URL, an entry keeps the last path segment as its name, whereas the constructor
    // that takes a path is given the name as it stands.
    const UrlInfo fromUrl(QUrl(QStringLiteral("ftp://h.example/www/page.html")), 0, QString(),
                          QString(), 0, modified, modified, false, true, false, false, true, false);
    QCOMPARE(fromUrl.name(), QStringLiteral("page.html"));
}

void tst_VFSValues::virtualFileCopiesItsExtras()
{
    VirtualFile file(QStringLiteral("/www/b/"), 0755, QString(), QString(), 0, QDateTime(),
                     QDateTime(), true, false, false, true, true, true);
    file.setExtraFlag(true);
    file.setExtraNumber(42);
    file.setExtraFirstText(QStringLiteral("one"));
    file.setExtraSecondText(QStringLiteral("two"));
    file.setExtraThirdText(QStringLiteral("three"));
    const VirtualFile copy = file;
    QVERIFY(copy == file);
    QVERIFY(copy.extraFlag());
    QCOMPARE(copy.extraNumber(), qint64(42));
    QCOMPARE(copy.extraThirdText(), QStringLiteral("three"));
    VirtualFile assigned;
    assigned = file;
    QVERIFY(assigned == file);
    // The extras take part in equality too: replacing "two" by a null string is enough to make the
    // files differ.
    assigned.setExtraSecondText(QString());
    QVERIFY(assigned != file);
    // A list travels as a variant, as queued signals carry it.
    const QVariant variant = QVariant::fromValue(VirtualFileList{file});
    // value(0) yields a default VirtualFile when the list is empty, so a failed conversion ends in
    // a failed comparison and not in an out-of-range access.
    QCOMPARE(variant.value<VirtualFileList>().value(0), file);
}

void tst_VFSValues::debugListWritesOneMessagePerEntry()
{
    const QDateTime time(QDate(2021, 5, 6), QTime(7, 8, 9));
    const VirtualFile file(QStringLiteral("/www/a"), 0644, QStringLiteral("me"),
                           QStringLiteral("staff"), 3, time, time, false, true, false, true, true,
                           false);
    // Formatted at run time in the format the output is expected to use, so the text does not
    // depend on a spelled-out date.
    const QByteArray date = time.toString(Qt::TextDate).toUtf8();
    // Must be registered before the call. Qt Test fails the test if this exact message does not
    // arrive, which makes ignoreMessage() the actual check. The permissions appear in octal
    // without a leading zero: 0644 becomes 644.
    QTest::ignoreMessage(QtDebugMsg,
                         "name:/www/a\n\tgroup:staff\n\tisDir:false\n\tisExecutable:false\n"
                         "\tisFile:true\n\tisReadable:true\n\tisSymLink:false\n\tisValid:true\n"
                         "\tisWritable:true\n\tlastModified:"
                             + date + "\n\tlastRead:" + date + "\n\towner:me\n\tpermissions:644\n");
    debugVirtualFileList({file});
}

void tst_VFSValues::createByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("made");
    QTest::newRow("local") << 0 << true;
    QTest::newRow("none") << 1 << false;
    QTest::newRow("plain ftp") << 2 << true;
    QTest::newRow("libcurl") << 3 << true;
    QTest::newRow("unknown") << 7 << false;
    QTest::newRow("negative") << -1 << false;
}

void tst_VFSValues::createByKind()
{
    QFETCH(int, kind);
    QFETCH(bool, made);
    // Owns the created backend, which is destroyed with it at the end of the row.
    QObject parent;
    VirtualFileSystem *backend = VirtualFileSystem::create(kind, &parent);
    QCOMPARE(backend != nullptr, made);
    if (backend) {
        // Kind 3 is created but reports -1, unlike kinds 0 and 2, which report their own number.
        QCOMPARE(backend->type(), kind == 3 ? -1 : kind);
        QCOMPARE(backend->parent(), &parent);
        QVERIFY(!backend->isConnected());
        QCOMPARE(backend->errorCode(), -1);
    }
}

void tst_VFSValues::setErrorDefaultTexts_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("stored");
    // An empty message is replaced by the text that belongs to the code. Code -1 and the unknown
    // code 6 have none and stay empty, and a message given by the caller wins over the default, as
    // the second row for code 3 shows.
    QTest::newRow("none") << -1 << QString() << QString();
    QTest::newRow("aborted") << 0 << QString() << "Abort";
    QTest::newRow("failed") << 1 << QString() << "Error";
    QTest::newRow("invalid account") << 2 << QString() << "Invalid Account";
    QTest::newRow("bad credentials") << 3 << QString() << "Bad Credentials";
    QTest::newRow("server not verified") << 4 << QString() << "Server identity not verified";
    QTest::newRow("own message kept") << 3 << "Wrong password"
                                      << "Wrong password";
    QTest::newRow("server not reached") << 5 << QString() << "Server not reached";
    QTest::newRow("unknown code") << 6 << QString() << QString();
}

void tst_VFSValues::setErrorDefaultTexts()
{
    QFETCH(int, code);
    QFETCH(QString, message);
    QFETCH(QString, stored);
    // Created without a parent, so the scoped pointer has to delete it.
    QScopedPointer<VirtualFileSystem> backend(VirtualFileSystem::create(0, nullptr));
    backend->setError(code, message, QStringLiteral("detail"));
    QCOMPARE(backend->errorCode(), code);
    QCOMPARE(backend->errorMessage(), stored);
    QCOMPARE(backend->errorDetail(), QStringLiteral("detail"));
    backend->clearError();
    QCOMPARE(backend->errorCode(), -1);
    QVERIFY(backend->errorMessage().isEmpty());
    QVERIFY(backend->errorDetail().isEmpty());
}

void tst_VFSValues::abortAndReset()
{
    QScopedPointer<VirtualFileSystem> backend(VirtualFileSystem::create(0, nullptr));
    VFSSettings settings(QStringLiteral("user"), QString());
    settings.setPath(QStringLiteral("/www"));
    QVERIFY(backend->connect(settings));
    QVERIFY(backend->isConnected());
    QCOMPARE(backend->settings(), settings);
    // Aborting also ends the connection. The later reset() lifts the aborted state but does not
    // connect again, and it puts default settings in place of the ones used to connect.
    backend->abort();
    QVERIFY(backend->isAborted());
    QVERIFY(!backend->isConnected());
    backend->reset();
    QVERIFY(!backend->isAborted());
    QVERIFY(!backend->isConnected());
    QCOMPARE(backend->settings(), VFSSettings());
    // A kind stored by the backend's constructor does not survive a reset.
    QCOMPARE(backend->type(), -1);
    QVERIFY(!backend->isAborting());
}

void tst_VFSValues::normalizePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("normalized");
    // Empty and "." segments at the start of an absolute path are folded away, so "//./www" and
    // "/./www" both begin with "/www" afterwards. A relative "./www" stays as it is, since no
    // slash precedes its dot.
    QTest::newRow("double slash and dot") << "//./www"
                                          << "/www";
    QTest::newRow("slash dot") << "/./www/a"
                               << "/www/a";
    QTest::newRow("double slash only") << "//www"
                                       << "/www";
    QTest::newRow("plain") << "/www"
                           << "/www";
    QTest::newRow("relative") << "./www"
                              << "./www";
}

void tst_VFSValues::normalizePath()
{
    QFETCH(QString, path);
    QFETCH(QString, normalized);
    QCOMPARE(VirtualFileSystem::normalizePath(path), normalized);
}

void tst_VFSValues::waitWithEventsProcessesEvents()
{
    bool fired = false;
    QTimer::singleShot(0, this, [&fired]() { fired = true; });
    QElapsedTimer timer;
    timer.start();
    // A wait of 0 still runs the event loop, which is what lets the zero timer fire, and lasts at
    // least 10 ms.
    VirtualFileSystem::waitWithEvents(0);
    QVERIFY(fired);
    QVERIFY(timer.elapsed() >= 10);
    timer.restart();
    // 125 is no multiple of 10: a wait made of 10 ms steps would need 13 of them, as 12 end at
    // 120.
    VirtualFileSystem::waitWithEvents(125);
    QVERIFY(timer.elapsed() >= 125);
}

// The .moc include has to follow in this file because a Q_OBJECT class is declared in a .cpp file.
VELLORIA_TEST_GUILESS_MAIN(tst_VFSValues)
#include "tst_VFSValues.moc"
