#include "HeadlessBrowser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace HeadlessBrowser {

QString program()
{
    return QStringLiteral("/usr/bin/chromium");
}

bool isAvailable()
{
    return QFileInfo(program()).isExecutable();
}

bool scriptOutput(const QString &html, const QString &folder, QString *output, QString *error)
{
    const QString fileName = QDir(folder).filePath(QStringLiteral("page.html"));
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(html.toUtf8()) < 0 || !file.flush()) {
        *error = file.errorString();
        return false;
    }
    file.close();

    QProcess browser;
    browser.start(program(), {"--headless", "--no-sandbox", "--disable-gpu",
                              "--user-data-dir=" + QDir(folder).filePath("chromium"), "--dump-dom",
                              QUrl::fromLocalFile(fileName).toString()});
    if (!browser.waitForFinished(60000)) {
        browser.kill();
        browser.waitForFinished();
        *error = QStringLiteral("chromium did not finish");
        return false;
    }
    const QString dom = QString::fromUtf8(browser.readAllStandardOutput());
    const QRegularExpressionMatch out
        = QRegularExpression(QStringLiteral("<pre id=\"out\">([^<]*)</pre>")).match(dom);
    if (!out.hasMatch()) {
        *error = dom + QString::fromUtf8(browser.readAllStandardError());
        return false;
    }
    *output = out.captured(1);
    return true;
}

} // namespace HeadlessBrowser
