#pragma once

#include "project/WebSpace.h"

#include <QString>

// The web space of the user last restored, built from the connection settings of the user's
// profile. Used on the GUI thread.
class WebSpaceHolder
{
public:
    static WebSpaceHolder &instance();

    // Builds the named user's web space and holds it. A catalogue host that the catalogue no
    // longer holds is taken as a server entered by hand. False, with the held web space kept,
    // when the user has no settings or no web space can be built. The profile is never written.
    bool restore(const QString &userName);
    const WebSpace &webSpace() const { return m_webSpace; }

private:
    WebSpaceHolder() = default;

    WebSpace m_webSpace;
};
