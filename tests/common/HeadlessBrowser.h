#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <memory>

// Generated pages run in headless Chromium: the page's scripts write what a test checks into
// an element <pre id="out">, whose text is read back from the dumped document.
namespace HeadlessBrowser {

QString program();
bool isAvailable();
// Writes the page into folder, loads it (with a browser profile inside folder) and returns the
// text of its output element; on failure false, with the dumped document and the browser's
// messages in error.
bool scriptOutput(const QString &html, const QString &folder, QString *output, QString *error);

// Makes a probe of the generated page pageName of folder: the site-wide files that other
// writers make are replaced by the fixtures of the site script tests, and probe.html is the page
// with its one </body> replaced by probe. The page's text as generated goes to page when given.
// False when a file cannot be read or written or the page has not exactly one </body>.
bool writeProbePage(const QString &folder, const QString &pageName, const QString &probe,
                    QString *page = nullptr);

// One page load in a window of 1200 × 800 that may open pop-ups, with its own profile in
// profileFolder. With a virtual time budget, the page's timers run for that many milliseconds of
// page time before the document is dumped; without, the document is dumped once it has loaded.
class PageRun
{
public:
    PageRun(const QString &url, const QString &profileFolder, int virtualTimeBudget = 0);
    PageRun(const PageRun &) = delete;
    PageRun &operator=(const PageRun &) = delete;

    // Saves a PNG picture of the window at path in place of dumping the document.
    void setScreenshotPath(const QString &path) { m_screenshot = path; }
    // Names of other hosts than the loopback address resolve to nothing: the page's outside
    // services fail at once and alike on every machine, connected or not.
    void setLoopbackOnly() { m_loopbackOnly = true; }
    void start();
    bool isFinished() const;
    // Waits for the end of the load on its own (other runs' output is not read meanwhile).
    bool waitForFinished(int milliseconds = 60000);

    QString dom() const { return m_dom; }
    // The text of the page's output element; empty when there is none.
    QString output() const;
    // The value of a line "name=value" of the output element; a text naming the output when
    // there is none.
    QString value(const QString &name) const;
    // The lines the page's scripts wrote to the browser's console, their errors included.
    QStringList console() const;
    QString messages() const { return m_messages; }

private:
    void collect();

    QString m_url;
    QString m_profile;
    int m_budget;
    QString m_screenshot;
    bool m_loopbackOnly = false;
    std::unique_ptr<QProcess> m_process;
    QString m_dom;
    QString m_messages;
};

struct LoadState;

// One page load in the headless Chromium that the test process keeps: the browser starts with
// the first load and ends with the application, driven through the DevTools protocol over a
// pipe. Each load has a browser context of its own, as isolated from the others as a profile of
// its own, and a top-level page of 1200 × 800 that may open pop-ups; loads started together run
// together. A load of a file in real page time takes the tab of an earlier one, emptied of all
// that the earlier pages left: a new context costs the browser several times a load. With a
// virtual time budget, the page's timers run for that many milliseconds of page time before the
// document is read; without, the document is read once the page has loaded.
class PageLoad
{
public:
    explicit PageLoad(const QString &url, int virtualTimeBudget = 0);
    PageLoad(const PageLoad &) = delete;
    PageLoad &operator=(const PageLoad &) = delete;
    // Leaves the load's tab, emptied, to a later load, or closes the load's browser context, its
    // pages and pop-ups with it.
    ~PageLoad();

    void start();
    bool isFinished() const;
    // Reads the browser's messages (those of every load) until this load is over.
    bool waitForFinished(int milliseconds = 60000);

    QString dom() const;
    QString output() const;
    QString value(const QString &name) const;
    // The messages of the page's console: its scripts' output and errors, and the browser's
    // warnings about the page, but for its advice on markup and its records of failed requests.
    QStringList console() const;
    // Why the load failed, when it did.
    QString messages() const;

private:
    QString m_url;
    int m_budget;
    std::shared_ptr<LoadState> m_state;
};

} // namespace HeadlessBrowser
