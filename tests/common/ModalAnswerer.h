#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>

class QWidget;

// Answers the modal dialogs a test provokes: while it lives, the handler is called with the
// active modal widget every few milliseconds, from the dialog's own event loop, once the window
// system has made it the active window.
class ModalAnswerer : public QObject
{
    Q_OBJECT

public:
    explicit ModalAnswerer(std::function<void(QWidget *)> handler);

private:
    std::function<void(QWidget *)> m_handler;
    QTimer m_timer;
    QPointer<QWidget> m_waitedFor;
    QElapsedTimer m_shown;
};
