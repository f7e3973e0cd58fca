#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The help buttons of dialogs in every area open their topic here; the help area, above them,
// gives the opener at start-up. Without one, no topic opens.
namespace HelpTopic {

void setOpener(std::function<bool(const QString &)> opener);
// Opens the topic (an alias such as "database" or "intro#setup"); false when the help is not
// available.
bool show(const QString &topic);

// The topics the program opens, named once: the manual holds a page of each in every language.
inline const QString contents = QStringLiteral("intro");
inline const QString preferences = QStringLiteral("tolvex_settings");
inline const QString publishing = QStringLiteral("general_manuelle");
inline const QString publishingWithKnownHost = QStringLiteral("generalauto");
inline const QString database = QStringLiteral("database");
inline const QString mail = QStringLiteral("general_manuelle_mail");
inline const QString shopOptions = QStringLiteral("ebusiness");
inline const QString productExport = QStringLiteral("export");

QStringList allTopics();

} // namespace HelpTopic
