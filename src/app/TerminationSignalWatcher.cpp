/*
 * Carries SIGTERM and SIGINT from the signal handler into the event loop. handleSignal writes a
 * byte to one end of a socket pair; the notifier on the other end calls readSignal, which emits
 * terminationRequested. The pair is global because the handler has no object to work on.
 */
#include "app/TerminationSignalWatcher.h"

#include <QSocketNotifier>

#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// The handler may only write to a descriptor: the notifier reads the other end in the event
// loop.
int signalPipe[2] = {-1, -1};

} // namespace

TerminationSignalWatcher::TerminationSignalWatcher(QObject *parent)
    : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, signalPipe) != 0) {
        qWarning("SIGTERM and SIGINT end the program without saving: no socket pair");
        return;
    }
    // The pair and the notifier exist before the handlers are installed, so the first signal
    // already has a reader.
    m_notifier = new QSocketNotifier(signalPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignalWatcher::readSignal);
    struct sigaction action = {};
    action.sa_handler = &TerminationSignalWatcher::handleSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the signal are resumed instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

TerminationSignalWatcher::~TerminationSignalWatcher()
{
    if (!m_notifier)
        return;
    // The default actions return before the ends are closed, so the handler cannot write to a
    // closed descriptor.
    std::signal(SIGTERM, SIG_DFL);
    std::signal(SIGINT, SIG_DFL);
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

void TerminationSignalWatcher::handleSignal(int)
{
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(signalPipe[0], &byte, sizeof(byte));
}

void TerminationSignalWatcher::readSignal()
{
    m_notifier->setEnabled(false);
    char byte = 0;
    // One byte is taken per activation; a second signal leaves its byte waiting and activates the
    // notifier again.
    [[maybe_unused]] const ssize_t read = ::read(signalPipe[1], &byte, sizeof(byte));
    m_notifier->setEnabled(true);
    emit terminationRequested();
}
