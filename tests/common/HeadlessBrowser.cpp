#include "HeadlessBrowser.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

#include <cerrno>
#include <csignal>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace HeadlessBrowser {

struct LoadState
{
    // The browser the load runs in: a later browser knows nothing of it.
    quint64 browser = 0;
    QString context;
    QString session;
    // The page's main frame, whose id is the page's target id.
    QString frame;
    // The navigation to the page: the load event of the blank page before it is not this load's.
    QString loader;
    // The navigations whose document loaded, the page's among them once it loaded: its load event
    // may come before the answer that names the navigation.
    QSet<QString> loadedDocuments;
    // The origins of the documents the load showed, whose stored data goes with the load.
    QSet<QString> origins;
    int budget = 0;
    // Whether the load runs in a tab that an earlier one used and leaves its tab to a later one.
    // Only loads of files do, in real page time: a tab keeps the page time it was given, and the
    // items that a page of a server's origin stores for its tab's session are not the browser's
    // to clear.
    bool reusesTabs = false;
    bool loaded = false;
    bool failed = false;
    bool finished = false;
    QString dom;
    QStringList console;
    QString messages;
};

namespace {

const QRegularExpression &outputElement()
{
    static const QRegularExpression element(QStringLiteral("<pre id=\"out\">([^<]*)</pre>"));
    return element;
}

// Each window of the browser makes its address bar's pop-ups, two pages of the browser's own that
// a headless window never shows: a quarter of what a new context and its first load cost.
QString windowlessFeatures()
{
    return QStringLiteral("--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup");
}

QString outputText(const QString &dom)
{
    const QRegularExpressionMatch match = outputElement().match(dom);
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

QString outputValue(const QString &text, const QString &name)
{
    for (const QString &line : text.split(QLatin1Char('\n'))) {
        if (line.startsWith(name + QLatin1Char('=')))
            return line.mid(name.size() + 1);
    }
    return QStringLiteral("(none in %1)").arg(text);
}

// The headless Chromium of the test process, driven through the DevTools protocol: commands go
// to its fd 3 and answers and events come from its fd 4, each a JSON text ended by a NUL. The
// answers are read only while a load waits, so that nothing else of the test runs meanwhile.
class PipeBrowser
{
public:
    // The running browser, started when there is none (the last one ended); null when it cannot
    // start.
    static PipeBrowser *shared();
    ~PipeBrowser();

    quint64 number() const { return m_number; }
    bool hasEnded() const { return m_ended; }
    // Sends a command and waits for its answer; the answer's result, or an empty object with the
    // reason in error.
    QJsonObject call(const QString &method, const QJsonObject &params, const QString &session,
                     QDeadlineTimer deadline, QString *error);
    // Sends a command whose answer nobody awaits.
    void send(const QString &method, const QJsonObject &params, const QString &session = {});
    // Reads answers and events until done holds; false when the deadline passed first.
    bool readUntil(const std::function<bool()> &done, QDeadlineTimer deadline);
    // Reads the answers and events that came, without waiting.
    void readAvailable() { readSome(0); }
    // Events of the session go to the load.
    void follow(const QString &session, const std::shared_ptr<LoadState> &load);
    void forget(const QString &session) { m_loads.erase(session); }

    // A browser context with its one page, attached and its domains enabled.
    struct Tab
    {
        QString context;
        QString target;
        QString session;
    };
    // A tab that an earlier load left empty; none when there is none.
    std::optional<Tab> takeTab();
    // Empties the tab of what the load left in it (its documents, history, stored data, cookies
    // and cached responses) and keeps it for another load; false when the tab could not be
    // emptied or its page opened pop-ups, which is then the caller's to close.
    bool keepTab(const Tab &tab, const QSet<QString> &origins);

private:
    PipeBrowser();
    bool start();
    int nextId() { return ++m_lastId; }
    void write(const QByteArray &message);
    // Reads what came within the time; false once the browser ended.
    bool readSome(int milliseconds);
    void dispatch(const QJsonObject &message);
    void end(const QString &why);

    quint64 m_number;
    QTemporaryDir m_profile;
    QProcess m_process;
    int m_toBrowser = -1;
    int m_fromBrowser = -1;
    bool m_ended = false;
    QByteArray m_pending;
    int m_lastId = 0;
    std::map<int, QJsonObject> m_answers;
    std::map<QString, std::weak_ptr<LoadState>> m_loads;
    // A new browser context and its window cost the browser several times what a load costs, and
    // most tests load page after page: the tabs of finished loads serve the next ones.
    std::vector<Tab> m_tabs;
};

std::unique_ptr<PipeBrowser> &sharedBrowser()
{
    static std::unique_ptr<PipeBrowser> browser;
    return browser;
}

PipeBrowser *PipeBrowser::shared()
{
    std::unique_ptr<PipeBrowser> &browser = sharedBrowser();
    if (browser && !browser->hasEnded())
        return browser.get();
    static bool endsWithApplication = false;
    if (!endsWithApplication && QCoreApplication::instance()) {
        endsWithApplication = true;
        // While the application's objects still stand: a static's destructor would run after.
        qAddPostRoutine([] { sharedBrowser().reset(); });
    }
    browser.reset(new PipeBrowser);
    if (!browser->start())
        browser.reset();
    return browser.get();
}

PipeBrowser::PipeBrowser()
{
    static quint64 started = 0;
    m_number = ++started;
}

PipeBrowser::~PipeBrowser()
{
    if (!m_ended)
        send(QStringLiteral("Browser.close"), {});
    if (m_toBrowser >= 0)
        ::close(m_toBrowser);
    if (m_fromBrowser >= 0)
        ::close(m_fromBrowser);
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(10000)) {
        m_process.kill();
        m_process.waitForFinished();
    }
}

bool PipeBrowser::start()
{
    int toBrowser[2];
    int fromBrowser[2];
    if (!m_profile.isValid() || ::pipe2(toBrowser, O_CLOEXEC) != 0)
        return false;
    if (::pipe2(fromBrowser, O_CLOEXEC) != 0) {
        ::close(toBrowser[0]);
        ::close(toBrowser[1]);
        return false;
    }
    const int browserReads = toBrowser[0];
    const int browserWrites = fromBrowser[1];
    m_process.setChildProcessModifier([browserReads, browserWrites] {
        // Moved above 4 first, so that placing one end cannot close the other.
        const int reads = ::fcntl(browserReads, F_DUPFD, 10);
        const int writes = ::fcntl(browserWrites, F_DUPFD, 10);
        ::dup2(reads, 3);
        ::dup2(writes, 4);
        ::close(reads);
        ::close(writes);
        // A test process that dies takes its browser along.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    });
    m_process.setStandardInputFile(QProcess::nullDevice());
    m_process.setStandardOutputFile(QProcess::nullDevice());
    m_process.setStandardErrorFile(m_profile.filePath(QStringLiteral("browser.log")));
    QFile empty(m_profile.filePath(QStringLiteral("empty.html")));
    if (!empty.open(QIODevice::WriteOnly) || empty.write("<!DOCTYPE html>\n") < 0)
        return false;
    empty.close();
    // Nothing of its own to fetch: the browser loads the tests' pages only.
    m_process.start(program(), {"--headless", "--no-sandbox", "--disable-gpu", windowlessFeatures(),
                                "--disable-popup-blocking", "--disable-background-networking",
                                "--disable-component-update", "--remote-debugging-pipe",
                                "--user-data-dir=" + m_profile.filePath(QStringLiteral("profile")),
                                "about:blank"});
    ::close(browserReads);
    ::close(browserWrites);
    m_toBrowser = toBrowser[1];
    m_fromBrowser = fromBrowser[0];
    ::fcntl(m_fromBrowser, F_SETFL, ::fcntl(m_fromBrowser, F_GETFL) | O_NONBLOCK);
    if (!m_process.waitForStarted()) {
        m_ended = true;
        return false;
    }
    QString error;
    call(QStringLiteral("Browser.getVersion"), {}, {}, QDeadlineTimer(60000), &error);
    return error.isEmpty();
}

void PipeBrowser::write(const QByteArray &message)
{
    qsizetype written = 0;
    while (!m_ended && written < message.size()) {
        const ssize_t count
            = ::write(m_toBrowser, message.constData() + written, message.size() - written);
        if (count < 0 && errno != EINTR)
            end(QStringLiteral("the browser's pipe closed"));
        else if (count > 0)
            written += count;
    }
}

void PipeBrowser::send(const QString &method, const QJsonObject &params, const QString &session)
{
    QJsonObject command{{QStringLiteral("id"), nextId()},
                        {QStringLiteral("method"), method},
                        {QStringLiteral("params"), params}};
    if (!session.isEmpty())
        command.insert(QStringLiteral("sessionId"), session);
    write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\0');
}

QJsonObject PipeBrowser::call(const QString &method, const QJsonObject &params,
                              const QString &session, QDeadlineTimer deadline, QString *error)
{
    send(method, params, session);
    const int id = m_lastId;
    if (!readUntil([this, id] { return m_answers.count(id) > 0; }, deadline)) {
        *error = method
                 + (m_ended ? QStringLiteral(": the browser ended")
                            : QStringLiteral(": no answer in time"));
        return {};
    }
    const QJsonObject answer = m_answers.at(id);
    m_answers.erase(id);
    if (answer.contains(QStringLiteral("error"))) {
        *error = method + QStringLiteral(": ")
                 + answer.value(QStringLiteral("error"))[QStringLiteral("message")].toString();
        return {};
    }
    return answer.value(QStringLiteral("result")).toObject();
}

bool PipeBrowser::readUntil(const std::function<bool()> &done, QDeadlineTimer deadline)
{
    while (!done()) {
        if (m_ended || deadline.hasExpired())
            return false;
        readSome(int(qMin<qint64>(deadline.remainingTime(), 1000)));
    }
    return true;
}

bool PipeBrowser::readSome(int milliseconds)
{
    pollfd ready{m_fromBrowser, POLLIN, 0};
    if (::poll(&ready, 1, milliseconds) <= 0)
        return !m_ended;
    char chunk[65536];
    for (;;) {
        const ssize_t count = ::read(m_fromBrowser, chunk, sizeof chunk);
        if (count > 0) {
            m_pending.append(chunk, count);
            continue;
        }
        if (count == 0 || (errno != EAGAIN && errno != EINTR))
            end(QStringLiteral("the browser ended"));
        if (count == 0 || errno != EINTR)
            break;
    }
    for (qsizetype end = m_pending.indexOf('\0'); end >= 0; end = m_pending.indexOf('\0')) {
        const QByteArray message = m_pending.left(end);
        m_pending.remove(0, end + 1);
        dispatch(QJsonDocument::fromJson(message).object());
    }
    return !m_ended;
}

void PipeBrowser::follow(const QString &session, const std::shared_ptr<LoadState> &load)
{
    m_loads[session] = load;
}

void PipeBrowser::end(const QString &why)
{
    m_ended = true;
    for (const auto &[session, followed] : m_loads) {
        if (const std::shared_ptr<LoadState> load = followed.lock()) {
            load->failed = true;
            load->messages += why + QLatin1Char('\n');
        }
    }
    m_loads.clear();
}

// Commands sent one after the other within one time limit: once one failed, the later ones are not
// sent, and the failure told is the first.
class Commands
{
public:
    Commands(PipeBrowser *browser, int milliseconds)
        : m_browser(browser)
        , m_deadline(milliseconds)
    {}

    QJsonObject operator()(const QString &method, const QJsonObject &params,
                           const QString &session = QString())
    {
        return m_error.isEmpty() ? m_browser->call(method, params, session, m_deadline, &m_error)
                                 : QJsonObject();
    }
    QString error() const { return m_error; }
    void fail(const QString &error) { m_error = error; }

private:
    PipeBrowser *m_browser;
    QDeadlineTimer m_deadline;
    QString m_error;
};

std::optional<PipeBrowser::Tab> PipeBrowser::takeTab()
{
    if (m_tabs.empty())
        return std::nullopt;
    const Tab tab = m_tabs.back();
    m_tabs.pop_back();
    return tab;
}

bool PipeBrowser::keepTab(const Tab &tab, const QSet<QString> &origins)
{
    // A few tabs are enough for the loads that tests run together; each holds a renderer.
    constexpr std::size_t kept = 4;
    if (m_ended || m_tabs.size() >= kept)
        return false;
    Commands call(this, 10000);
    const auto evaluate = [&](const QString &expression) {
        return call(QStringLiteral("Runtime.evaluate"),
                    {{QStringLiteral("expression"), expression},
                     {QStringLiteral("returnByValue"), true}},
                    tab.session)
            .value(QStringLiteral("result"))[QStringLiteral("value")]
            .toVariant();
    };
    const auto otherPages = [&] {
        QStringList pages;
        const QJsonArray targets = call(QStringLiteral("Target.getTargets"), {})
                                       .value(QStringLiteral("targetInfos"))
                                       .toArray();
        for (const QJsonValue &value : targets) {
            const QJsonObject target = value.toObject();
            const QString id = target.value(QStringLiteral("targetId")).toString();
            // Its window's own parts are targets too, but of the browser's interface.
            if (target.value(QStringLiteral("browserContextId")).toString() == tab.context
                && target.value(QStringLiteral("type")).toString() == QLatin1String("page")
                && id != tab.target)
                pages.append(id);
        }
        return pages;
    };
    // An empty document of the files' origin ends the load's documents (their unload handlers
    // included) and is where that origin's stored items can be cleared: the storage commands
    // take no file origin.
    const QString empty
        = QUrl::fromLocalFile(m_profile.filePath(QStringLiteral("empty.html"))).toString();
    call(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), empty}}, tab.session);
    if (evaluate(QStringLiteral("location.href")).toString() != empty)
        return false;
    // A pop-up closed may still write its last items after the clearing, as the browser lets
    // its page go: a tab whose page opened one goes with its context.
    if (!otherPages().isEmpty())
        return false;
    evaluate(QStringLiteral("localStorage.clear(); sessionStorage.clear(); true"));
    call(QStringLiteral("Page.resetNavigationHistory"), {}, tab.session);
    for (const QString &origin : origins) {
        if (origin.startsWith(QLatin1String("http")))
            call(QStringLiteral("Storage.clearDataForOrigin"),
                 {{QStringLiteral("origin"), origin},
                  {QStringLiteral("storageTypes"), QStringLiteral("all")}});
    }
    call(QStringLiteral("Storage.clearCookies"),
         {{QStringLiteral("browserContextId"), tab.context}});
    call(QStringLiteral("Network.clearBrowserCache"), {}, tab.session);
    if (!call.error().isEmpty() || !otherPages().isEmpty())
        return false;
    m_tabs.push_back(tab);
    return true;
}

QString consoleText(const QJsonArray &arguments)
{
    QStringList texts;
    for (const QJsonValue &argument : arguments) {
        const QJsonObject object = argument.toObject();
        const QJsonValue value = object.value(QStringLiteral("value"));
        texts.append(value.isUndefined() ? object.value(QStringLiteral("description")).toString()
                                         : value.toVariant().toString());
    }
    return texts.join(QLatin1Char(' '));
}

void PipeBrowser::dispatch(const QJsonObject &message)
{
    const QJsonValue id = message.value(QStringLiteral("id"));
    if (!id.isUndefined()) {
        m_answers[id.toInt()] = message;
        return;
    }
    const auto followed = m_loads.find(message.value(QStringLiteral("sessionId")).toString());
    const std::shared_ptr<LoadState> load
        = followed == m_loads.end() ? nullptr : followed->second.lock();
    if (!load)
        return;
    const QString method = message.value(QStringLiteral("method")).toString();
    const QJsonObject params = message.value(QStringLiteral("params")).toObject();
    if (method == QLatin1String("Page.lifecycleEvent")) {
        if (params.value(QStringLiteral("name")).toString() == QLatin1String("load")
            && params.value(QStringLiteral("frameId")).toString() == load->frame)
            load->loadedDocuments.insert(params.value(QStringLiteral("loaderId")).toString());
        load->loaded = load->loaded
                       || (load->budget == 0 && !load->loader.isEmpty()
                           && load->loadedDocuments.contains(load->loader));
    } else if (method == QLatin1String("Page.frameNavigated")) {
        load->origins.insert(
            params.value(QStringLiteral("frame"))[QStringLiteral("securityOrigin")].toString());
    } else if (method == QLatin1String("Emulation.virtualTimeBudgetExpired")) {
        load->loaded = true;
    } else if (method == QLatin1String("Runtime.consoleAPICalled")) {
        load->console.append(params.value(QStringLiteral("type")).toString() + QStringLiteral(": ")
                             + consoleText(params.value(QStringLiteral("args")).toArray()));
    } else if (method == QLatin1String("Runtime.exceptionThrown")) {
        const QJsonObject details = params.value(QStringLiteral("exceptionDetails")).toObject();
        const QString description
            = details.value(QStringLiteral("exception"))[QStringLiteral("description")].toString();
        load->console.append(QStringLiteral("exception: ")
                             + (description.isEmpty()
                                    ? details.value(QStringLiteral("text")).toString()
                                    : description));
    } else if (method == QLatin1String("Log.entryAdded")) {
        const QJsonObject entry = params.value(QStringLiteral("entry")).toObject();
        const QString text = entry.value(QStringLiteral("text")).toString();
        const QString url = entry.value(QStringLiteral("url")).toString();
        // Chromium's own advice on the page's markup ("[DOM] Input elements should have ...")
        // is no message of the page's scripts; a resource that failed to load is the network's
        // record, which the console of a browser run alone does not show either.
        if (!text.startsWith(QLatin1String("[DOM] "))
            && entry.value(QStringLiteral("source")).toString() != QLatin1String("network"))
            load->console.append(entry.value(QStringLiteral("level")).toString()
                                 + QStringLiteral(": ") + text
                                 + (url.isEmpty() ? QString() : QStringLiteral(" (") + url + ')'));
    } else if (method == QLatin1String("Inspector.targetCrashed")) {
        load->failed = true;
        load->messages += QStringLiteral("the page crashed\n");
    }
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
                             windowlessFeatures(),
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
    return outputText(m_dom);
}

QString PageRun::value(const QString &name) const
{
    return outputValue(output(), name);
}

QStringList PageRun::console() const
{
    // Chromium's own advice on the page's markup ("[DOM] Input elements should have ...") comes
    // through the console too; it is not a message of the page's scripts.
    static const QRegularExpression script(QStringLiteral(":CONSOLE\\b(?!.*\"\\[DOM\\] )"));
    return m_messages.split(QLatin1Char('\n')).filter(script);
}

PageLoad::PageLoad(const QString &url, int virtualTimeBudget)
    : m_url(url)
    , m_budget(virtualTimeBudget)
    , m_state(std::make_shared<LoadState>())
{}

PageLoad::~PageLoad()
{
    PipeBrowser *browser = sharedBrowser().get();
    if (!browser || browser->number() != m_state->browser || browser->hasEnded())
        return;
    browser->forget(m_state->session);
    if (m_state->context.isEmpty())
        return;
    const PipeBrowser::Tab tab{m_state->context, m_state->frame, m_state->session};
    if (m_state->reusesTabs && !m_state->session.isEmpty()
        && browser->keepTab(tab, m_state->origins))
        return;
    browser->send(QStringLiteral("Target.disposeBrowserContext"),
                  {{QStringLiteral("browserContextId"), m_state->context}});
}

void PageLoad::start()
{
    LoadState &state = *m_state;
    state.budget = m_budget;
    state.reusesTabs = m_budget == 0 && QUrl(m_url).isLocalFile();
    PipeBrowser *browser = PipeBrowser::shared();
    if (!browser) {
        state.failed = true;
        state.messages = QStringLiteral("the browser did not start");
        return;
    }
    state.browser = browser->number();
    Commands call(browser, 60000);
    if (const std::optional<PipeBrowser::Tab> tab
        = state.reusesTabs ? browser->takeTab() : std::nullopt) {
        state.context = tab->context;
        state.frame = tab->target;
        state.session = tab->session;
        browser->follow(state.session, m_state);
    } else {
        state.context = call(QStringLiteral("Target.createBrowserContext"), {})
                            .value(QStringLiteral("browserContextId"))
                            .toString();
        state.frame = call(QStringLiteral("Target.createTarget"),
                           {{QStringLiteral("url"), QStringLiteral("about:blank")},
                            {QStringLiteral("browserContextId"), state.context},
                            {QStringLiteral("width"), 1200},
                            {QStringLiteral("height"), 800}})
                          .value(QStringLiteral("targetId"))
                          .toString();
        state.session
            = call(QStringLiteral("Target.attachToTarget"),
                   {{QStringLiteral("targetId"), state.frame}, {QStringLiteral("flatten"), true}})
                  .value(QStringLiteral("sessionId"))
                  .toString();
        if (call.error().isEmpty())
            browser->follow(state.session, m_state);
        for (const char *domain : {"Page.enable", "Runtime.enable", "Log.enable"})
            call(QLatin1String(domain), {}, state.session);
        call(QStringLiteral("Page.setLifecycleEventsEnabled"), {{QStringLiteral("enabled"), true}},
             state.session);
    }
    const QJsonObject navigation
        = call(QStringLiteral("Page.navigate"), {{QStringLiteral("url"), m_url}}, state.session);
    const QString navigationError = navigation.value(QStringLiteral("errorText")).toString();
    if (!navigationError.isEmpty())
        call.fail(m_url + QStringLiteral(": ") + navigationError);
    state.loader = navigation.value(QStringLiteral("loaderId")).toString();
    state.loaded
        = m_budget == 0 && !state.loader.isEmpty() && state.loadedDocuments.contains(state.loader);
    // The budget counts from the page's document on, as for a browser opening the page: given
    // to the blank page, it would be spent before the navigation.
    if (m_budget > 0)
        call(QStringLiteral("Emulation.setVirtualTimePolicy"),
             {{QStringLiteral("policy"), QStringLiteral("pauseIfNetworkFetchesPending")},
              {QStringLiteral("budget"), m_budget}},
             state.session);
    if (!call.error().isEmpty()) {
        state.failed = true;
        state.messages += call.error() + QLatin1Char('\n');
    }
}

bool PageLoad::isFinished() const
{
    PipeBrowser *browser = sharedBrowser().get();
    if (browser && browser->number() == m_state->browser)
        browser->readAvailable();
    return m_state->finished || m_state->loaded || m_state->failed;
}

bool PageLoad::waitForFinished(int milliseconds)
{
    LoadState &state = *m_state;
    PipeBrowser *browser = sharedBrowser().get();
    const QDeadlineTimer deadline(milliseconds);
    if (!state.finished && !state.failed) {
        if (!browser || browser->number() != state.browser
            || !browser->readUntil([&state] { return state.loaded || state.failed; }, deadline)) {
            state.failed = true;
            state.messages
                += QStringLiteral("the page did not load in time (documents loaded: %1)\n")
                       .arg(state.loadedDocuments.size());
        }
    }
    if (!state.finished && !state.failed) {
        // As a dump of the document gives it.
        QString error;
        const QJsonObject evaluated = browser->call(
            QStringLiteral("Runtime.evaluate"),
            {{QStringLiteral("expression"),
              QStringLiteral(
                  "(document.doctype ? new XMLSerializer().serializeToString("
                  "document.doctype) + '\\n' : '') + document.documentElement.outerHTML")},
             {QStringLiteral("returnByValue"), true}},
            state.session, deadline, &error);
        state.dom = evaluated.value(QStringLiteral("result"))[QStringLiteral("value")].toString();
        if (!error.isEmpty()) {
            state.failed = true;
            state.messages += error + QLatin1Char('\n');
        }
    }
    state.finished = true;
    return !state.failed;
}

QString PageLoad::dom() const
{
    return m_state->dom;
}

QString PageLoad::output() const
{
    return outputText(m_state->dom);
}

QString PageLoad::value(const QString &name) const
{
    return outputValue(output(), name);
}

QStringList PageLoad::console() const
{
    return m_state->console;
}

QString PageLoad::messages() const
{
    return m_state->messages;
}

} // namespace HeadlessBrowser
