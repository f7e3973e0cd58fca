#include "ModalAnswerer.h"

#include <QApplication>

ModalAnswerer::ModalAnswerer(std::function<void(QWidget *)> handler)
    : m_handler(std::move(handler))
{
    m_timer.setInterval(20);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (QWidget *modal = QApplication::activeModalWidget())
            m_handler(modal);
    });
    m_timer.start();
}
