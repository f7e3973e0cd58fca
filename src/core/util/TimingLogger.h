#pragma once

#include <QElapsedTimer>
#include <QString>

// Measures the time since its construction and logs it, step by step, to the debug view.
class TimingLogger
{
public:
    explicit TimingLogger(const QString &name);

    // Logs "*** name (step): seconds." and returns that line; the timer keeps running.
    QString logStep();

private:
    QElapsedTimer m_timer;
    qint32 m_step = 0;
    QString m_name;
};
