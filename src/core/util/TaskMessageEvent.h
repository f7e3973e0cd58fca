#pragma once

#include <QEvent>
#include <QString>

// A message of a background task for its receiver: a text and a detail.
class TaskMessageEvent : public QEvent
{
public:
    static constexpr QEvent::Type EventType = QEvent::Type(QEvent::User + 100);

    TaskMessageEvent(const QString &text, const QString &detail);

    QString text() const { return m_text; }
    QString detail() const { return m_detail; }

private:
    QString m_detail;
    QString m_text;
};
