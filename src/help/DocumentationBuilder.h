#pragma once

#include <QHash>
#include <QPair>
#include <QString>
#include <QStringList>

class QDomNode;

// Builds the compressed help file of one documentation language: reads and normalises the HTML
// sources with their typed markup, writes one topic page per rubrique, the table of contents and
// the help project, and runs the help generator on it. Its static functions give the whole help
// side the page of a topic, the topic of a page and the program's help name.
class DocumentationBuilder
{
public:
    // Reads every page of the language folder and indexes its pictures; writes nothing.
    DocumentationBuilder(const QString &sourceFolder, const QString &workingFolder,
                         const QString &generatorProgram);

    // Writes the pages and the project into the working folder and generates
    // "../generated/<language>.qch" from it. A folder named after no language is skipped (true).
    bool build();

    bool writeTopicPage(const QString &block);
    bool buildTableOfContents();
    bool readTocKeys();
    bool writeVirtualNodePages(QDomNode node);

    // The body of one source page with typed markup, pictures and anchors turned into markup tags.
    static QString normalizePage(const QString &page);
    // The attributes of one markup element, and its inner text under "ContentData".
    static QHash<QString, QString> parseAttributes(const QString &element);
    // The text without the HTML tags that have no partner.
    static QString balanceTags(const QString &text);
    // Removes the sections under node that are meant only for other languages.
    static void filterByLocale(QDomNode node, const QString &language);

    // The page of a topic link: "intro" gives "intro.html", "intro#setup" gives
    // "intro.html#setup"; web addresses and the empty link are returned unchanged.
    static QString topicUrl(const QString &link);
    // A page reference with every ".html" removed.
    static QString topicAlias(const QString &page);
    // The help name and version, lower-cased, taken from the application name ("Writer 2.5"
    // gives writer and 2.5; a missing version is "1.0").
    static QPair<QString, QString> helpNameAndVersion();

private:
    QString languageName() const;
    bool prepareWorkingFolder();
    bool copySupportFiles();
    bool writeProject();
    bool runGenerator();
    bool copyImage(const QString &alias);

    QString sourceFolder;
    QString workingFolder;
    QString tocPath;
    QString generatorProgram;
    QString pageText;
    QString sectionsText;
    QHash<QString, QString> aliasTitles;
    QHash<QString, QString> imageIndex;
    QStringList keywordLines;
    QStringList fileLines;
};
