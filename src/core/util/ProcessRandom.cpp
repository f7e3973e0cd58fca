#include "core/util/ProcessRandom.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>

namespace {

QMutex &generatorMutex()
{
    static QMutex mutex;
    return mutex;
}

QRandomGenerator &generator()
{
    static QRandomGenerator instance(1);
    return instance;
}

} // namespace

void ProcessRandom::seed(quint32 value)
{
    const QMutexLocker locker(&generatorMutex());
    generator().seed(value);
}

void ProcessRandom::seedFromClock()
{
    const quint64 now = quint64(QDateTime::currentMSecsSinceEpoch());
    const quint64 process = quint64(QCoreApplication::applicationPid());
    seed(quint32(now ^ (now >> 32) ^ (process << 16) ^ process));
}

int ProcessRandom::next()
{
    const QMutexLocker locker(&generatorMutex());
    return static_cast<int>(generator().generate() & 0x7fffffffu);
}
