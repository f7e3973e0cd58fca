#pragma once

#include <QByteArray>
#include <QString>

class MainWindow;
class WysiwygComponent;

// Steps of the journey tests that drive the real main window as a user does.

// Inserts the kind as the Insertion menu does and gives the new, selected component; a rendered
// kind once its first picture came. Null when it could not be inserted.
WysiwygComponent *insertComponent(MainWindow *window, const QString &kind, bool rendered);
// Types text into the component's own editor, as a double click opens it, and ends the editing;
// true once the canvas shows the component changed.
bool typeInPlace(MainWindow *window, WysiwygComponent *item, const QString &text);
// The home page file of the site folder as the project writes it now.
QByteArray storedHomePage(MainWindow *window, const QString &site);
// Publishes the site as the Publish command does; true once the publisher finished.
bool publishSite(MainWindow *window);
