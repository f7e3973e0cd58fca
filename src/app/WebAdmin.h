#pragma once

#include <QObject>
#include <QString>

class Identity;

// The administration pages of the published site ("vq_admin.php"): their address for the
// identity's current site, with an access token derived from the site's global PHP file, and
// their opening in the user's browser.
class WebAdmin : public QObject
{
    Q_OBJECT

public:
    // Page code 0 is the page "blog"; any other code the page without name.
    static constexpr int blogPage = 0;

    // "<site>/vq_admin.php?page=<name>&token=<md5>", then extraQuery after one "&"; empty
    // without open site, global PHP file or site address.
    static QString pageUrl(int pageCode, const Identity &identity, const QString &extraQuery);
    // Opens the page in the default browser (http and https addresses only); without address,
    // the main window checks the web space's host, which tells the user what is missing.
    static void openPage(int pageCode, const Identity &identity, const QString &extraQuery);
};
