#pragma once

class QAction;

// What the profile dialogs ask of the program's main window, which lies in a higher area: the
// window registers itself for as long as it exists. Without one (tests, or before the window is
// built) the dialogs leave out the entries that need it.
class MainWindowServices
{
public:
    // The registered window, or null.
    static MainWindowServices *instance();
    static void setInstance(MainWindowServices *services);

    virtual QAction *editCurrentUserAction() const = 0;
    virtual QAction *preferencesAction() const = 0;
    // Shows the signed-in identity's web space and opens its site.
    virtual void initializeApplicationWithIdentity() = 0;

protected:
    virtual ~MainWindowServices();
};
