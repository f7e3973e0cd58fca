/*
 * Resolves fixture names against the folder fixed at build time.
 */
#include "TestEnvironment.h"

#include <QDir>

namespace TestEnvironment {

QString fixture(const QString &relativePath)
{
    return QDir(QStringLiteral(VELLORIA_FIXTURES_DIR)).absoluteFilePath(relativePath);
}

} // namespace TestEnvironment
