#include "TestCatalogues.h"

#include "TestEnvironment.h"

#include <QDebug>
#include <QDir>
#include <QProcess>

namespace TestCatalogues {

bool release(const QString &name, const QString &folder, const QString &catalogue)
{
    QDir().mkpath(folder);
    const QString target
        = QDir(folder).filePath(catalogue.isEmpty() ? name + QStringLiteral(".qm") : catalogue);
    QProcess lrelease;
    lrelease.start(QStringLiteral(VELLORIA_LRELEASE),
                   {QStringLiteral("-silent"),
                    TestEnvironment::fixture(QStringLiteral("languages/%1.ts").arg(name)),
                    QStringLiteral("-qm"), target});
    if (!lrelease.waitForFinished(30000) || lrelease.exitStatus() != QProcess::NormalExit
        || lrelease.exitCode() != 0 || !QFileInfo::exists(target)) {
        qWarning() << "lrelease failed for" << name << lrelease.readAllStandardError();
        return false;
    }
    return true;
}

} // namespace TestCatalogues
