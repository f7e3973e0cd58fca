#include "ModalAnswerer.h"

#include <QApplication>

namespace {

// How long a modal window that the window system never activates waits for its answer.
constexpr int inactiveAnswerDelay = 5000;

} // namespace

ModalAnswerer::ModalAnswerer(std::function<void(QWidget *)> handler)
    : m_handler(std::move(handler))
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        // Clicks and keys give the focus only in the active window, which a window becomes a
        // moment after it is shown: later than the first tick when building it took long.
        if (modal != m_waitedFor) {
            m_waitedFor = modal;
            m_shown.start();
        }
        // A dialog that is modal again once the window above it closed is not made active again
        // by every window system: with no window active, it is activated as a click would.
        if (!modal->isActiveWindow() && !QApplication::activeWindow())
            modal->activateWindow();
        if (modal->isActiveWindow() || m_shown.hasExpired(inactiveAnswerDelay))
            m_handler(modal);
    });
    m_timer.start();
}
