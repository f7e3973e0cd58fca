#pragma once

#include <QByteArray>
#include <QString>

class MainWindow;
class ShopStub;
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
// Connects the window's site to the stand-in store, started in the site's web space
// (published), which serves the published site too: shop blocks then show the store's content
// on the canvas and on the published page.
bool connectToStore(MainWindow *window, ShopStub *store, const QString &published);
// Lists the products of the store's first category on the selected products block's own sheet,
// as a user does: a block listing no product shows only a message.
bool listFirstCategory(MainWindow *window);
