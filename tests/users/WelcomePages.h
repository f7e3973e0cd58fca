#pragma once

#include <QString>

class UsersChoiceDlg;

namespace WelcomePages {

// The object name of the page the welcome dialog shows.
QString currentPage(const UsersChoiceDlg &dialog);

} // namespace WelcomePages
