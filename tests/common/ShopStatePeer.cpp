/*
 * Runs PHP's built-in server and talks to it through files in a temporary state folder: the test
 * writes the answer and the scenario there and reads the request log back. start() has to succeed
 * before baseUrl() means anything.
 */
#include "ShopStatePeer.h"

#include "PhpTool.h"
#include "TestFiles.h"

#include <QFile>
#include <QJsonDocument>

bool ShopStatePeer::start()
{
    const QString php = PhpTool::program();
    if (php.isEmpty() || !m_state.isValid())
        return false;
    // The server inherits the environment of the test, so both variables must be set before it
    // starts. With several workers, one held request does not block the others.
    qputenv("SHOP_STATE_DIR", QFile::encodeName(m_state.path()));
    qputenv("PHP_CLI_SERVER_WORKERS", "4");
    const QString folder = QStringLiteral(VELLORIA_FIXTURES_DIR "/shop-state");
    return m_peer.start(
        php,
        {QStringLiteral("-S"), QStringLiteral("127.0.0.1:0"), QStringLiteral("-t"), m_state.path(),
         folder + QStringLiteral("/router.php")},
        QRegularExpression(QStringLiteral("Development Server \\(http://127\\.0\\.0\\"
                                          ".1:(\\d+)\\) started")),
        folder);
}

QString ShopStatePeer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_peer.port());
}

void ShopStatePeer::setState(const QJsonObject &data)
{
    // An empty data object is sent as {"data":{},"message":null,"messageId":0,"success":true},
    // since QJsonObject sorts its keys.
    const QJsonObject answer{{QStringLiteral("success"), true},
                             {QStringLiteral("message"), QJsonValue::Null},
                             {QStringLiteral("messageId"), 0},
                             {QStringLiteral("data"), data}};
    setAnswer(QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

void ShopStatePeer::setAnswer(const QByteArray &body)
{
    TestFiles::writeFile(m_state.filePath(QStringLiteral("state.json")), body);
}

void ShopStatePeer::setScenario(const QString &scenario)
{
    TestFiles::writeFile(m_state.filePath(QStringLiteral("scenario")), scenario.toUtf8());
}

QList<QJsonObject> ShopStatePeer::requests() const
{
    return TestFiles::readJsonLines(m_state.filePath(QStringLiteral("requests.log")));
}

void ShopStatePeer::clearRequests()
{
    QFile::remove(m_state.filePath(QStringLiteral("requests.log")));
}
