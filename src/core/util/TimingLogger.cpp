#include "core/util/TimingLogger.h"

#include "core/util/DebugWidget.h"

TimingLogger::TimingLogger(const QString &name)
    : m_name(name)
{
    m_timer.start();
}

QString TimingLogger::logStep()
{
    const qint64 elapsed = m_timer.elapsed();
    const qint32 step = m_step++;
    const QString line = QStringLiteral("*** %1 (%2): %3 seconds.")
                             .arg(m_name, QString::number(step),
                                  QString::number(double(elapsed) / 1000.0, 'g', 6));
    DebugWidget::log(line, QStringLiteral("default"));
    return line;
}
