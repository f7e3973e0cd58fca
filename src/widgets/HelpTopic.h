#pragma once

#include <QString>

#include <functional>

// The help buttons of dialogs in every area open their topic here; the help area, above them,
// gives the opener at start-up. Without one, no topic opens.
namespace HelpTopic {

void setOpener(std::function<bool(const QString &)> opener);
// Opens the topic (an alias such as "database" or "intro#setup"); false when the help is not
// available.
bool show(const QString &topic);

} // namespace HelpTopic
