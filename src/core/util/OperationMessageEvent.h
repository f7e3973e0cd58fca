#pragma once

#include <QEvent>
#include <QString>

// A message of a background operation for its receiver: a text and a detail.
class OperationMessageEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = QEvent::Type(QEvent::User + 200);

    OperationMessageEvent(const QString &text, const QString &detail);

    QString text() const { return m_text; }
    QString detail() const { return m_detail; }

private:
    QString m_detail;
    QString m_text;
};
