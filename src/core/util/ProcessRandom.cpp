#include "core/util/ProcessRandom.h"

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

int ProcessRandom::next()
{
    const QMutexLocker locker(&generatorMutex());
    return static_cast<int>(generator().generate() & 0x7fffffffu);
}
