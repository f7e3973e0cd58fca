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

bool writeProbePage(const QString &folder, const QString &pageName, const QString &probe,
                    QString *page)
{
    const QString work = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    for (const char *name : {"vq_site_global_settings.js", "vq_global_style.css",
                             "vq_common_messages_en.js", "vq_common_messages_fr.js", "probe.js"}) {
        QFile::remove(work + QLatin1String(name));
        if (!QFile::copy(QStringLiteral(VELLORIA_FIXTURES_DIR "/sitescripts/")
                             + QLatin1String(name),
                         work + QLatin1String(name)))
            return false;
    }
    QFile written(work + pageName);
    if (!written.open(QIODevice::ReadOnly))
        return false;
    QString html = QString::fromUtf8(written.readAll());
    if (page)
        *page = html;
    if (html.count(QStringLiteral("</body>")) != 1)
        return false;
    html.replace(QStringLiteral("</body>"), probe);
    QFile output(work + QStringLiteral("probe.html"));
    return output.open(QIODevice::WriteOnly | QIODevice::Truncate)
           && output.write(html.toUtf8()) >= 0 && output.flush();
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
    if (m_loopbackOnly)
        arguments << "--host-resolver-rules=MAP * ~NOTFOUND , EXCLUDE 127.0.0.1";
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
