#pragma once

#include <QString>

#include <memory>

class CustomConnexionSettings;
class MainWindow;
class QWidget;

// Once per test program: the home and XDG folders below home, the program's names, the stored
// classes registered and the folder of the program current and the program's folder (its
// application data lies there).
void prepareWindowTests(const QString &home, const QString &program);
// A main window over an empty data folder (created below folder), with the interface in language
// (English unless told) and nobody signed in.
std::unique_ptr<MainWindow> newMainWindow(const QString &folder,
                                          const QString &language = QStringLiteral("en"));

// Writes the profile's user.xml with the connection settings into the current data folder and
// signs it in: the identity holds its web space with the site at siteIndex selected. False when
// the profile cannot be written or has no such site.
bool signInUser(const QString &name, const CustomConnexionSettings &settings, int siteIndex = 0);

// The folder below a test's folder that the profile of startWithNewSite publishes into.
QString publishedFolder(const QString &folder);

// Signs in the profile "ann" publishing into publishedFolder(folder), made here, shows the window
// and starts it as the program does: the profile's first site opens, made from the blank model.
// The site's folder; empty when it did not open.
QString startWithNewSite(MainWindow *window, const QString &folder);

// Answers a file dialog (opened by a static QFileDialog call) with path; false when modal is
// no file dialog.
bool answerFileDialog(QWidget *modal, const QString &path);
