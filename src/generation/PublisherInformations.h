#pragma once

#include "project/WebSpace.h"
#include "project/WebSpaceSite.h"

#include <QString>

class GlobalHTMLGenerationContext;
class StateReading;
class WebProject;

// What a publication or a preview is about, filled by its caller and owned by it for the whole
// publication; the generation reads it and keeps in it the context of the running pass.
struct PublisherInformations
{
    // Build the local preview and transfer nothing.
    bool preview = false;
    // Public address of the site, of the web space root and of the site's folder in it.
    QString webSiteUrl;
    QString mUrlWebSpaceRoot;
    QString mCompleteUrlWebSpace;
    // Folder of the site in the web space, or local publication folder.
    QString mDestinationCompletePath;
    // The local work folder the generation writes into, ending with "/".
    QString workPath;
    // Name of the signed-in user.
    QString user;
    // Copies of the web space published to and of its site entry, whose folder is appended to
    // the web space's root folder.
    WebSpace webSpace;
    WebSpaceSite site;
    WebProject *project = nullptr;
    // The reading of the work folder's state, begun by the caller; null when the publication
    // reads it itself.
    StateReading *stateReading = nullptr;
    // The context of the running generation pass; null outside one.
    GlobalHTMLGenerationContext *currentContext = nullptr;
};
