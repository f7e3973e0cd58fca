#include "HeadlessBrowser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUrl>

namespace HeadlessBrowser {

namespace {

const QRegularExpression &outputElement()
{
    static const QRegularExpression element(QStringLiteral("<pre id=\"out\">([^<]*)</pre>"));
    return element;
}

} // namespace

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

    PageRun run(QUrl::fromLocalFile(fileName).toString(), QDir(folder).filePath("chromium"));
    run.start();
    if (!run.waitForFinished()) {
        *error = QStringLiteral("chromium did not finish");
        return false;
    }
    const QRegularExpressionMatch out = outputElement().match(run.dom());
    if (!out.hasMatch()) {
        *error = run.dom() + run.messages();
        return false;
    }
    *output = out.captured(1);
    return true;
}

PageRun::PageRun(const QString &url, const QString &profileFolder, int virtualTimeBudget)
    : m_url(url)
    , m_profile(profileFolder)
    , m_budget(virtualTimeBudget)
    , m_process(std::make_unique<QProcess>())
{
    QObject::connect(m_process.get(), &QProcess::finished, m_process.get(), [this] { collect(); });
}

void PageRun::start()
{
    QStringList arguments = {"--headless",
                             "--no-sandbox",
                             "--disable-gpu",
                             "--disable-popup-blocking",
                             "--window-size=1200,800",
                             "--enable-logging=stderr",
                             "--v=0",
                             "--user-data-dir=" + m_profile};
    if (m_budget > 0)
        arguments << "--virtual-time-budget=" + QString::number(m_budget);
    if (m_screenshot.isEmpty())
        arguments << "--dump-dom";
    else
        arguments << "--screenshot=" + m_screenshot;
    arguments << m_url;
    m_process->start(program(), arguments);
}

bool PageRun::isFinished() const
{
    return m_process->state() == QProcess::NotRunning;
}

bool PageRun::waitForFinished(int milliseconds)
{
    if (!m_process->waitForFinished(milliseconds)) {
        m_process->kill();
        m_process->waitForFinished();
        return false;
    }
    return m_process->exitStatus() == QProcess::NormalExit;
}

void PageRun::collect()
{
    m_dom += QString::fromUtf8(m_process->readAllStandardOutput());
    m_messages += QString::fromUtf8(m_process->readAllStandardError());
}

QString PageRun::output() const
{
    const QRegularExpressionMatch match = outputElement().match(m_dom);
    if (!match.hasMatch())
        return QString();
    // The text as the page wrote it: the dump escapes it as HTML.
    QString text = match.captured(1);
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&nbsp;"), QString(QChar(0xa0)))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

QString PageRun::value(const QString &name) const
{
    const QString text = output();
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(name + QLatin1Char('=')))
            return line.mid(name.size() + 1);
    }
    return QStringLiteral("(none in %1)").arg(text);
}

QStringList PageRun::console() const
{
    // Chromium's own advice on the page's markup ("[DOM] Input elements should have ...") comes
    // through the console too; it is not a message of the page's scripts.
    static const QRegularExpression script(QStringLiteral(":CONSOLE\\b(?!.*\"\\[DOM\\] )"));
    return m_messages.split(QLatin1Char('\n')).filter(script);
}

} // namespace HeadlessBrowser
