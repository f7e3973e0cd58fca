/*
 * Runs PHP's built-in server with the stub's router and steers it through files in a temporary
 * state folder. The setters write or remove those files, so they work without a restart, and the
 * request log in the same folder is what requests() reads. Call start() before using baseUrl().
 */
#include "ShopStub.h"

#include "PhpTool.h"
#include "TestFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QSet>

bool ShopStub::start(const QString &siteFolder)
{
    const QString php = PhpTool::program();
    if (php.isEmpty() || !m_state.isValid())
        return false;
    // Set before the start, because the server process takes its environment from the test.
    // Several workers keep the server answering while one request is held.
    qputenv("SHOP_STUB_STATE", QFile::encodeName(m_state.path()));
    qputenv("PHP_CLI_SERVER_WORKERS", "4");
    const QString stub = QStringLiteral(VELLORIA_FIXTURES_DIR "/shop-stub");
    return m_peer.start(
        php,
        {QStringLiteral("-S"), QStringLiteral("127.0.0.1:0"), QStringLiteral("-t"),
         siteFolder.isEmpty() ? m_state.path() : siteFolder, stub + QStringLiteral("/router.php")},
        QRegularExpression(QStringLiteral("Development Server \\(http://127\\.0\\.0\\"
                                          ".1:(\\d+)\\) started")),
        stub);
}

QString ShopStub::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_peer.port());
}

void ShopStub::setMode(const QString &mode, const QByteArray &body)
{
    // The body goes first, so a request that already sees the new mode also finds its body.
    // Without a body argument the previous one is emptied.
    TestFiles::writeFile(m_state.filePath(QStringLiteral("body")), body);
    TestFiles::writeFile(m_state.filePath(QStringLiteral("mode")), mode.toUtf8());
}

void ShopStub::setReply(const QString &q, const QByteArray &json)
{
    TestFiles::writeFile(m_state.filePath(QStringLiteral("replies/%1.json").arg(q)), json);
}

void ShopStub::clearReplies()
{
    QDir(m_state.filePath(QStringLiteral("replies"))).removeRecursively();
}

void ShopStub::setCatalogue(int count)
{
    TestFiles::writeFile(m_state.filePath(QStringLiteral("catalogue")), QByteArray::number(count));
}

bool ShopStub::putPicture(const QString &name, const QImage &image)
{
    // QImage does not create missing folders. The picture is saved as PNG whatever extension the
    // name has.
    QDir(m_state.path()).mkpath(QStringLiteral("pictures"));
    return image.save(m_state.filePath(QStringLiteral("pictures/") + name), "PNG");
}

void ShopStub::setStateFile(const QString &name, const QByteArray &content)
{
    if (content.isEmpty())
        QFile::remove(m_state.filePath(name));
    else
        TestFiles::writeFile(m_state.filePath(name), content);
}

// Keeps the first of several equal requests, in log order. A request that a test sends twice on
// purpose therefore counts once, unless clearRequests() is called in between. A missing log gives
// an empty list.
QList<QJsonObject> ShopStub::requests() const
{
    QList<QJsonObject> result;
    QSet<QString> seen;
    const QByteArray log = TestFiles::readFile(m_state.filePath(QStringLiteral("requests.log")));
    for (const QByteArray &line : log.split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QJsonObject request = QJsonDocument::fromJson(line).object();
        // Qt sends a request again when PHP's server drops the connection it came on, so the
        // server may log one request twice.
        QString key;
        // Headers stay out of the key, so requests that differ only there count as one. The line
        // break after each member keeps neighbouring values apart: "a" + "bc" and "ab" + "c" give
        // different keys.
        for (const char *member : {"method", "path", "query", "body"})
            key += request.value(QLatin1String(member)).toString() + QLatin1Char('\n');
        if (!seen.contains(key)) {
            seen.insert(key);
            result.append(request);
        }
    }
    return result;
}

void ShopStub::clearRequests()
{
    QFile::remove(m_state.filePath(QStringLiteral("requests.log")));
}
