#pragma once

#include <QPair>
#include <QString>

// Builds the compressed help file of one documentation language. Its static functions give the
// whole help side the page of a topic, the topic of a page and the program's help name.
class DocumentationBuilder
{
public:
    // The page of a topic link: "intro" gives "intro.html", "intro#setup" gives
    // "intro.html#setup"; web addresses and the empty link are returned unchanged.
    static QString topicUrl(const QString &link);
    // A page reference with every ".html" removed.
    static QString topicAlias(const QString &page);
    // The help name and version, lower-cased, taken from the application name ("Writer 2.5"
    // gives writer and 2.5; a missing version is "1.0").
    static QPair<QString, QString> helpNameAndVersion();
};
