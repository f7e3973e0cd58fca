/*
 * Runs the test executable a second time under an unprivileged user and group id, and reports
 * whether it passed and what it wrote. A probe under the same ids comes first.
 */
#include "OrdinaryUser.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

const QStringList &asNobody()
{
    // Without clearing the supplementary groups, the child would keep the access they give the
    // caller.
    static const QStringList arguments{QStringLiteral("--reuid=65534"),
                                       QStringLiteral("--regid=65534"),
                                       QStringLiteral("--clear-groups")};
    return arguments;
}

} // namespace

OrdinaryUserRun runAsOrdinaryUser(const QStringList &testArguments)
{
    OrdinaryUserRun run;
    const QString program = QCoreApplication::applicationFilePath();
    // The program and the libraries beside it must be reachable: "test -x" walks the same path.
    run.reachable
        = QProcess::execute(
              QStringLiteral("setpriv"),
              asNobody() + QStringList{QStringLiteral("test"), QStringLiteral("-x"), program})
          == 0;
    if (!run.reachable)
        return run;
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("setpriv"), asNobody() + QStringList{program} + testArguments);
    const bool finished = child.waitForFinished(60000);
    run.output = child.readAll();
    // After a timeout the run counts as not passed, with the output written until then.
    run.passed = finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
    return run;
}
