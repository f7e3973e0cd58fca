/*
 * Turns translation sources into .qm catalogues by running lrelease, and can load one into the
 * running application. Both release functions only work out the paths and share compile(), which
 * does the work and reports failures.
 */
#include "TestCatalogues.h"

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QProcess>

namespace TestCatalogues {

namespace {

bool compile(const QString &source, const QString &target)
{
    QDir().mkpath(QFileInfo(target).absolutePath());
    QProcess lrelease;
    lrelease.start(QStringLiteral(VELLORIA_LRELEASE),
                   {QStringLiteral("-silent"), source, QStringLiteral("-qm"), target});
    // Success takes all four: an end within 30 s, no crash, exit code 0 and a target file that
    // exists.
    if (!lrelease.waitForFinished(30000) || lrelease.exitStatus() != QProcess::NormalExit
        || lrelease.exitCode() != 0 || !QFileInfo::exists(target)) {
        qWarning() << "lrelease failed for" << source << lrelease.readAllStandardError();
        return false;
    }
    return true;
}

} // namespace

bool release(const QString &name, const QString &folder, const QString &catalogue)
{
    // For example, release("fr", "/tmp/x") writes /tmp/x/fr.qm, and a third argument "app.qm"
    // writes /tmp/x/app.qm instead.
    return compile(
        TestEnvironment::fixture(QStringLiteral("languages/%1.ts").arg(name)),
        QDir(folder).filePath(catalogue.isEmpty() ? name + QStringLiteral(".qm") : catalogue));
}

bool releaseReference(const QString &name, const QString &folder)
{
    return compile(
        QStringLiteral(VELLORIA_SOURCE_DIR "/datas/languages/references/%1.ts").arg(name),
        QDir(folder).filePath(name + QStringLiteral(".qm")));
}

std::unique_ptr<QTranslator> installReference(const QString &name, const QString &folder)
{
    auto translator = std::make_unique<QTranslator>();
    // The order matters, as load() needs the file that releaseReference() has just written. The
    // application does not own the translator: destroying the returned pointer uninstalls it, so
    // the caller must keep it.
    if (!releaseReference(name, folder) || !translator->load(name, folder)
        || !QCoreApplication::installTranslator(translator.get())) {
        qWarning() << "the catalogue" << name << "could not be installed";
        return nullptr;
    }
    return translator;
}

} // namespace TestCatalogues
