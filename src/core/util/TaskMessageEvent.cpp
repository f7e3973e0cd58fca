#include "core/util/TaskMessageEvent.h"

TaskMessageEvent::TaskMessageEvent(const QString &text, const QString &detail)
    : QEvent(EventType)
    , m_detail(detail)
    , m_text(text)
{}
