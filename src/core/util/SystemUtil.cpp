#include "core/util/SystemUtil.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

namespace SystemUtil {

QString defaultBrowser()
{
    // This system keeps no browser registration of its own that we could read: the system's
    // URL handler stands for the default browser.
    return QString();
}

QString executableFromCommand(const QString &command)
{
    static const QRegularExpression expression(
        QStringLiteral("([\\w|:|~|/|\\s|-]+.exe)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption
            | QRegularExpression::UseUnicodePropertiesOption);
    QString text = command;
    text.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const QRegularExpressionMatch match = expression.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

QString windowsVersionName()
{
    // The named versions are Windows releases; any other system is "win".
    return QStringLiteral("win");
}

QString standardFolder(int kind)
{
    QString folder;
    switch (kind) {
    case 0:
        folder = QDir::cleanPath(
            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).trimmed());
        break;
    case 1:
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        break;
    case 2:
        folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
        break;
    default:
        return QString();
    }
    if (!folder.isEmpty() && !folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

bool usesPlainStyle()
{
    // No native visual styles here: the plain style rules always apply.
    return true;
}

bool isCocoa()
{
    return false;
}

} // namespace SystemUtil
