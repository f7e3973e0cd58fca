#include "core/util/OperationMessageEvent.h"

OperationMessageEvent::OperationMessageEvent(const QString &text, const QString &detail)
    : QEvent(EventType)
    , m_detail(detail)
    , m_text(text)
{}
