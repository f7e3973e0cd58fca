/*
 * Builds a Qt help file (.qch) from a folder of HTML pages, the folder's name being the language.
 * The constructor reads all it can open into one normalised text and indexes the images; build
 * cuts that text into topics and writes a page for each. It then makes the contents tree, copies
 * the support files, fills in the project file and runs the external generator. This order
 * matters: writing topics collects the titles, keywords and file lines that the contents tree and
 * the project file need. A step that fails ends the build.
 */
#include "help/DocumentationBuilder.h"

#include "core/util/FileSystemUtil.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>
#include <QUrl>
#include <QXmlStreamWriter>

#include <algorithm>

namespace {

// In milliseconds, granted once for the start of the generator and once more for its run.
constexpr int generatorTimeout = 30000;

// Inverted greediness makes a plain * or + stop at the first possible end. With two topics in a
// row, a pattern ending in a closing tag thus takes the first topic alone and not everything up to
// the last closing tag.
constexpr QRegularExpression::PatternOptions minimal
    = QRegularExpression::InvertedGreedinessOption | QRegularExpression::DotMatchesEverythingOption;
constexpr QRegularExpression::PatternOptions minimalAnyCase
    = minimal | QRegularExpression::CaseInsensitiveOption;

const QRegularExpression &rubriquePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("<\\s*rubrique\\s.*<\\s*/\\s*rubrique\\s*>"), minimalAnyCase);
    return pattern;
}

const QRegularExpression &keywordPattern()
{
    // Matches a single tag without content: the words sit in its name attribute.
    static const QRegularExpression pattern(QStringLiteral("<\\s*keyword\\s[^>]+>"),
                                            minimalAnyCase);
    return pattern;
}

const QRegularExpression &imagePattern()
{
    // Group 1 is the picture's path, which writeTopicPage hands to copyImage.
    static const QRegularExpression pattern(
        QStringLiteral("<\\s*image.*alias=\"([^\"]+)\"(?:[^>]+)?>"), minimalAnyCase);
    return pattern;
}

const QRegularExpression &sourceAttributePattern()
{
    static const QRegularExpression pattern(QStringLiteral("src=\"([^\"]+)\""), minimal);
    return pattern;
}

const QRegularExpression &linkPattern()
{
    static const QRegularExpression pattern(
        QStringLiteral("<\\s*link.*alias=\"([^\"]+)\"(?:[^>]+)?>(.+)<\\s*/\\s*link\\s*>"),
        minimalAnyCase);
    return pattern;
}

const QRegularExpression &notePattern()
{
    // Has no inverted greediness, unlike most patterns here, so a note runs to the end of its
    // line.
    static const QRegularExpression pattern(QStringLiteral("(@@([^\\n]+)?)"));
    return pattern;
}

const QRegularExpression &aliasAttributePattern()
{
    static const QRegularExpression pattern(QStringLiteral("\\balias=\"([^\"]+)\""),
                                            minimalAnyCase);
    return pattern;
}

const QRegularExpression &lineBreakPattern()
{
    static const QRegularExpression pattern(QStringLiteral("<\\s*br(?:[^>]+)?>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return pattern;
}

// writeTopicPage fills the $$ marks; $$title stands twice and both are replaced. The script relies
// on an object helpWindow that the page does not define itself, so the viewer has to supply it.
const QString pageTemplate = QStringLiteral(
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
    "\"http://www.w3.org/TR/html4/strict.dtd\">\n"
    "<html>\n"
    "<head>\n"
    "<script type=\"text/javascript\" language=\"Javascript\">\n"
    "<!--\n"
    "function init() {\n"
    "    document.getElementById(\"parentNodeDiv\").style.visibility =\n"
    "        helpWindow.hasParentNode() ? \"visible\" : \"hidden\";\n"
    "}\n"
    "// -->\n"
    "</script>\n"
    "<meta content=\"text/html; charset=$$charset\" http-equiv=\"content-type\">\n"
    "<meta name=\"robots\" content=\"noindex\">\n"
    "<link href=\"documentation.css\" rel=\"stylesheet\" type=\"text/css\">\n"
    "<title>$$title</title>\n"
    "</head>\n"
    "<body onLoad=\"init();\">\n"
    "<div class=\"doc-header\"><div class=\"doc-icon title\">$$title</div></div>\n"
    "<div id=\"parentNodeDiv\" name=\"parentNodeDiv\" style=\"visibility: hidden;\"><input "
    "type=\"image\" src=\"up.png\" onClick=\"helpWindow.goToParentNode();\"></div>    "
    "<table class=\"doc-table\" border=\"0\" align=\"center\" cellpadding=\"0\" "
    "cellspacing=\"0\" width=\"98%\"><tr><td>$$body</td></tr></table>\n"
    "</body>\n"
    "</html>\n");

QString fileLine(const QString &file)
{
    return QStringLiteral("<file>") + file + QStringLiteral("</file>");
}

// Markup typed into the HTML editor arrives escaped and possibly formatted: its plain text is
// the markup itself.
QString restoreTypedMarkup(QString page, const QRegularExpression &escaped)
{
    int from = 0;
    for (QRegularExpressionMatch match = escaped.match(page, from); match.hasMatch();
         match = escaped.match(page, from)) {
        QTextDocument document;
        document.setHtml(match.captured(0));
        const QString markup = document.toPlainText();
        page.replace(match.capturedStart(), match.capturedLength(), markup);
        // The search goes on behind the restored markup, so the same place is never handled twice.
        from = int(match.capturedStart() + markup.size());
    }
    return page;
}

QRegularExpressionMatch lastMatch(const QRegularExpression &pattern, const QString &text)
{
    QRegularExpressionMatch last;
    QRegularExpressionMatchIterator matches = pattern.globalMatch(text);
    while (matches.hasNext())
        last = matches.next();
    // With no match at all this is a default match, whose hasMatch is false; callers test that.
    return last;
}

void writeSection(QXmlStreamWriter &writer, const QDomElement &section)
{
    writer.writeStartElement(section.tagName());
    // A fixed list gives the attributes a steady order, which QDom does not promise. Attributes
    // outside the list are not written.
    for (const char *name : {"title", "ref", "locales"}) {
        const QString attribute = QLatin1String(name);
        if (section.hasAttribute(attribute))
            writer.writeAttribute(attribute, section.attribute(attribute));
    }
    for (QDomElement child = section.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
        writeSection(writer, child);
    writer.writeEndElement();
}

} // namespace

DocumentationBuilder::DocumentationBuilder(const QString &sourceFolder,
                                           const QString &workingFolder,
                                           const QString &generatorProgram)
    : sourceFolder(sourceFolder)
    , workingFolder(workingFolder)
    , tocPath(QDir::cleanPath(
          QStringLiteral("%1/../%2.toc").arg(sourceFolder, QStringLiteral("manual"))))
    , generatorProgram(generatorProgram)
{
    const QString folder = QFileInfo(sourceFolder).absoluteFilePath();
    const QFileInfoList pages
        = FileSystemUtil::filesMatching(folder, {QStringLiteral("*.html")}, true);
    for (const QFileInfo &page : pages) {
        QFile file(page.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // Each page is normalised on its own, because its body tags are searched for in that page.
        // The line break keeps the end of one page apart from the start of the next.
        pageText += normalizePage(QString::fromUtf8(file.readAll())) + QLatin1Char('\n');
    }

    QStringList imagePatterns;
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const QByteArray &format : formats)
        imagePatterns << QStringLiteral("*.%1").arg(QString::fromLatin1(format));
    const QFileInfoList images = FileSystemUtil::filesMatching(folder, imagePatterns, true);
    for (const QFileInfo &image : images) {
        // The key is the bare file name, so equal names in two subfolders collide and the one read
        // last wins.
        if (imageIndex.contains(image.fileName()))
            qWarning() << "An entry already exists for filename:" << image.fileName();
        imageIndex.insert(image.fileName(), image.absoluteFilePath());
    }
}

// Turns editor HTML into the markup the topic code works on: typed rubrique and keyword tags are
// unescaped, img with src becomes image with alias, a with href becomes link with alias, and only
// the inside of the body is kept. writeTopicPage later turns images and links back into HTML with
// their final targets.
QString DocumentationBuilder::normalizePage(const QString &page)
{
    static const QRegularExpression escapedRubrique(
        QStringLiteral("&lt;\\s*rubrique\\s.*rubrique&gt;"), minimalAnyCase);
    static const QRegularExpression escapedKeyword(QStringLiteral("&lt;\\s*keyword\\s.*&gt;"),
                                                   minimalAnyCase);
    static const QRegularExpression picture(
        QStringLiteral("<\\s*img\\s.*src=\"([^\"]+)\"(?:\\s[^>]+)?>"), minimalAnyCase);
    static const QRegularExpression bodyStart(QStringLiteral("<\\s*body(?:\\b[^>]+)?>"),
                                              minimalAnyCase);
    static const QRegularExpression bodyEnd(QStringLiteral("<\\s*/\\s*body\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption);

    QString text = restoreTypedMarkup(page, escapedRubrique);
    text = restoreTypedMarkup(text, escapedKeyword);

    int from = 0;
    for (QRegularExpressionMatch match = picture.match(text, from); match.hasMatch();
         match = picture.match(text, from)) {
        QString tag = match.captured(0);
        tag.replace(QStringLiteral("src="), QStringLiteral("alias="), Qt::CaseInsensitive);
        tag.replace(QStringLiteral("<img"), QStringLiteral("<image"), Qt::CaseInsensitive);
        // Both endings are first made plain, then all are closed, so an ending /> does not become
        // //>. For example <img src="a.png"> becomes <image alias="a.png"/>.
        tag.replace(QStringLiteral("/>"), QStringLiteral(">"));
        tag.replace(QStringLiteral(">"), QStringLiteral("/>"));
        text.replace(match.capturedStart(), match.capturedLength(), tag);
        from = int(match.capturedStart() + tag.size());
    }

    // These are plain replacements over the whole page, head included; the head is cut off below
    // when the page has a body start and end.
    text.replace(QStringLiteral("<a "), QStringLiteral("<link "), Qt::CaseInsensitive);
    text.replace(QStringLiteral("href="), QStringLiteral("alias="), Qt::CaseInsensitive);
    text.replace(QStringLiteral("</a>"), QStringLiteral("</link>"), Qt::CaseInsensitive);

    const QRegularExpressionMatch start = bodyStart.match(text);
    // The last end tag counts. Without one, or with one in front of the start tag, the whole text
    // is returned; with an end but no start, everything before the end.
    const QRegularExpressionMatch end = lastMatch(bodyEnd, text);
    if (!end.hasMatch())
        return text;
    if (!start.hasMatch())
        return text.left(end.capturedStart());
    if (end.capturedStart() < start.capturedEnd())
        return text;
    return text.mid(start.capturedEnd(), end.capturedStart() - start.capturedEnd());
}

QHash<QString, QString> DocumentationBuilder::parseAttributes(const QString &element)
{
    // Needs at least one character between the quotes, so an attribute with an empty value does
    // not appear in the result.
    static const QRegularExpression attribute(QStringLiteral("((\\w+)=\"([^\"]+)\")+"));
    QHash<QString, QString> attributes;
    int from = 0;
    for (QRegularExpressionMatch match = attribute.match(element, from); match.hasMatch();
         match = attribute.match(element, from)) {
        attributes.insert(match.captured(2).trimmed(), match.captured(3).trimmed());
        from = int(match.capturedEnd() + 1);
    }
    // The tag name runs from behind the < to the first blank: in <rubrique
    // alias="a">Title</rubrique> the blank is at 9, so mid(1, 8) gives rubrique. The pattern built
    // from it then stores Title under ContentData. A lone keyword tag has no end tag and so gets
    // no such entry.
    const int blank = int(element.indexOf(QLatin1Char(' ')));
    const QString tagName = QRegularExpression::escape(element.mid(1, blank - 1));
    const QRegularExpression content(QStringLiteral("(<%1.*>(.*)</%1>)").arg(tagName),
                                     QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = content.match(element);
    if (match.hasMatch())
        attributes.insert(QStringLiteral("ContentData"), match.captured(2).trimmed());
    return attributes;
}

// Each unmatched start tag is the last open one of its name when the text ends; a stray end tag
// is dropped where it stands.
QString DocumentationBuilder::balanceTags(const QString &input)
{
    static const QRegularExpression tagPattern(QStringLiteral("<\\w+|</\\w+"));
    // These elements have no end tag in HTML and would otherwise be removed as unmatched.
    static const QStringList exempt{QStringLiteral("hr"), QStringLiteral("br"),
                                    QStringLiteral("img")};
    QString text = input.trimmed();
    QHash<QString, QList<int>> openTags;
    int from = 0;
    for (QRegularExpressionMatch match = tagPattern.match(text, from); match.hasMatch();
         match = tagPattern.match(text, from)) {
        const int position = int(match.capturedStart());
        from = int(match.capturedEnd());
        const bool isEnd = match.captured(0).contains(QLatin1Char('/'));
        const QString name
            = match.captured(0).toLower().remove(QLatin1Char('<')).remove(QLatin1Char('/'));
        if (exempt.contains(name))
            continue;
        // One stack of start positions per tag name; nesting between different names is not
        // checked. In <b><i></b> the end tag closes b, i stays open, and the result is <b></b>.
        QList<int> &open = openTags[name];
        if (!isEnd) {
            open << position;
        } else if (!open.isEmpty()) {
            open.removeLast();
        } else {
            const int close = int(text.indexOf(QLatin1Char('>'), position));
            if (close >= 0) {
                // The recorded positions all lie before this tag, so removing it shifts none of
                // them. The scan resumes where the tag stood.
                text.remove(position, close - position + 1);
                from = position;
            }
        }
    }
    QList<int> unmatched;
    for (const QList<int> &open : std::as_const(openTags))
        unmatched << open;
    // From the back to the front, so that each removal leaves the smaller positions still valid.
    std::sort(unmatched.begin(), unmatched.end(), std::greater<int>());
    for (const int position : std::as_const(unmatched)) {
        const int close = int(text.indexOf(QLatin1Char('>'), position));
        if (close >= 0)
            text.remove(position, close - position + 1);
    }
    return text;
}

bool DocumentationBuilder::copyImage(const QString &alias)
{
    // The folder part is dropped: img/a.png is looked for as a.png, first directly in the source
    // folder, then in the index of all images. The copies lie side by side in the working folder.
    const QString imageName = QFileInfo(alias).fileName();
    if (!QUrl(alias).scheme().isEmpty() || !QDir::isRelativePath(alias)) {
        qWarning() << "Image file path is not relative:" << alias;
        return false;
    }
    fileLines << fileLine(imageName);
    QString source = QDir::cleanPath(sourceFolder + QLatin1Char('/') + imageName);
    const QString target = QDir::cleanPath(workingFolder + QLatin1Char('/') + imageName);
    if (!QFileInfo::exists(source))
        source = imageIndex.value(imageName);
    const QString targetFolder = QFileInfo(target).path();
    if (!QDir().mkpath(targetFolder)) {
        qWarning() << "Can't create target directory" << targetFolder;
        return false;
    }
    // A target already there is accepted, since several topics may use one picture and QFile::copy
    // refuses to overwrite.
    if (!QFileInfo::exists(target) && (source.isEmpty() || !QFile::copy(source, target))) {
        qWarning() << "Can't find/copy image: " << source << target;
        return false;
    }
    return true;
}

// Makes one page from one block by successive edits of its text: the heading and keywords are
// taken out, images and links get their final targets, notes become comments, and the tags are
// balanced. Along the way it records the title, keywords and files for later steps. It fails
// without a heading, when an image cannot be copied, or when the page cannot be written.
bool DocumentationBuilder::writeTopicPage(const QString &block)
{
    QString text = block;
    const QRegularExpressionMatch rubrique = rubriquePattern().match(text);
    if (!rubrique.hasMatch()) {
        qWarning() << "Can't find rubrique in \n" << block;
        return false;
    }
    text.remove(rubrique.capturedStart(), rubrique.capturedLength());
    text = text.trimmed();
    const QHash<QString, QString> topic = parseAttributes(rubrique.captured(0));
    const QString alias = topic.value(QStringLiteral("alias"));
    const QString pageUrl = topicUrl(alias);
    if (!topic.isEmpty()) {
        // This is how a #alias line of the outline later finds its title and page.
        aliasTitles.insert(alias, topic.value(QStringLiteral("ContentData")));
        fileLines << fileLine(pageUrl);
    }

    QHash<QString, QString> keyword;
    int lastKeyword = -1;
    // Searches from the start each time, which ends because every match is removed from the text.
    for (QRegularExpressionMatch match = keywordPattern().match(text); match.hasMatch();
         match = keywordPattern().match(text)) {
        lastKeyword = int(match.capturedStart());
        keyword = parseAttributes(match.captured(0));
        text.remove(match.capturedStart(), match.capturedLength());
        text = text.trimmed();
        if (topic.isEmpty())
            continue;
        // One tag can hold several words: Page;Site map gives the keywords page and site map, both
        // leading to this topic.
        const QStringList words = keyword.value(QStringLiteral("name"))
                                      .toLower()
                                      .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (const QString &word : words)
            keywordLines << QStringLiteral("<keyword name=\"%1\" ref=\"%2\" />").arg(word, pageUrl);
    }
    if (lastKeyword >= 0) {
        // Taking out the keyword tags leaves the breaks around them behind. All breaks up to and
        // including the first one from the last keyword's place are removed, so the topic does not
        // open with blank lines.
        const QRegularExpressionMatch lineBreak = lineBreakPattern().match(text, lastKeyword);
        if (lineBreak.hasMatch()) {
            const int end = int(lineBreak.capturedEnd());
            text = text.left(end).remove(lineBreakPattern()) + text.mid(end);
        }
    }
    const QRegularExpressionMatch finalBreak = lastMatch(lineBreakPattern(), text);
    if (finalBreak.hasMatch())
        text.remove(finalBreak.capturedStart(), finalBreak.capturedLength());

    int from = 0;
    for (QRegularExpressionMatch match = imagePattern().match(text, from); match.hasMatch();
         match = imagePattern().match(text, from)) {
        QString tag = match.captured(0);
        tag.replace(QStringLiteral("<image "), QStringLiteral("<img "), Qt::CaseInsensitive);
        tag.replace(QStringLiteral("alias="), QStringLiteral("src="), Qt::CaseInsensitive);
        const QRegularExpressionMatch source = sourceAttributePattern().match(tag);
        // Only the file name stays, because copyImage puts pictures directly beside the pages:
        // alias="img/a.png" ends as src="a.png".
        if (source.hasMatch())
            tag.replace(source.capturedStart(), source.capturedLength(),
                        QStringLiteral("src=\"%1\"").arg(QFileInfo(source.captured(1)).fileName()));
        text.replace(match.capturedStart(), match.capturedLength(), tag);
        from = int(match.capturedStart() + tag.size());
        // The match still holds the alias as it was before the edit. A picture that cannot be
        // copied fails the topic, and with it the build.
        if (!copyImage(match.captured(1)))
            return false;
    }

    from = 0;
    for (QRegularExpressionMatch match = linkPattern().match(text, from); match.hasMatch();
         match = linkPattern().match(text, from)) {
        const QString href = QStringLiteral("href=\"%1\"").arg(topicUrl(match.captured(1)));
        QString anchor = match.captured(0);
        anchor.replace(QStringLiteral("<link "), QStringLiteral("<a "), Qt::CaseInsensitive);
        // The loop ends because each pass turns one alias attribute into an href, which the
        // pattern no longer finds.
        for (QRegularExpressionMatch attribute = lastMatch(aliasAttributePattern(), anchor);
             attribute.hasMatch(); attribute = lastMatch(aliasAttributePattern(), anchor))
            anchor.replace(attribute.capturedStart(), attribute.capturedLength(), href);
        anchor.replace(QStringLiteral("</link>"), QStringLiteral("</a>"), Qt::CaseInsensitive);
        text.replace(match.capturedStart(), match.capturedLength(), anchor);
        from = int(match.capturedStart() + anchor.size());
    }

    for (QRegularExpressionMatch match = notePattern().match(text); match.hasMatch();
         match = notePattern().match(text)) {
        const QString comment
            = QStringLiteral("<!-- ")
              + match.captured(2).replace(QLatin1Char('@'), QLatin1Char('-')).trimmed()
              + QStringLiteral(" -->");
        text.replace(match.capturedStart(), match.capturedLength(), comment);
    }

    // A block is cut from the middle of a page, so a tag's partner may have stayed in another
    // block. Balancing comes after the edits, on the text that is really written.
    text = balanceTags(text);

    const QString path = QStringLiteral("%1/%2").arg(workingFolder, pageUrl);
    QFile page(path);
    if (!page.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qWarning() << "Can't open file for writing: " << path;
        qWarning() << topic;
        qWarning() << keyword;
        return false;
    }
    QString html = pageTemplate;
    html.replace(QStringLiteral("$$charset"), QStringLiteral("utf-8"));
    html.replace(QStringLiteral("$$title"), topic.value(QStringLiteral("ContentData")));
    // The body goes in last, so a $$title or $$charset within a topic's text stays as typed.
    html.replace(QStringLiteral("$$body"), text);
    const QByteArray data = html.toUtf8();
    // A short write or a failed flush counts as failure, so a truncated page does not pass as
    // built.
    return page.write(data) == data.size() && page.flush();
}

// Reads the outline into a tree of section elements, one per line: leading tabs give the depth, a
// list behind a bar the languages, and a leading # a topic's alias. The tree is then filtered,
// completed with generated pages and serialised for the project file.
bool DocumentationBuilder::buildTableOfContents()
{
    QFile outline(tocPath);
    if (!outline.open(QIODevice::ReadOnly))
        return false;
    const QString language = languageName();
    const QStringList lines = QString::fromUtf8(outline.readAll()).split(QLatin1Char('\n'));

    QDomDocument document;
    QDomElement previous;
    int previousDepth = 0;
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty())
            continue;
        int depth = 0;
        while (depth < line.size() && line.at(depth) == QLatin1Char('\t'))
            ++depth;
        QStringList locales;
        QString entry = line;
        const int bar = int(line.indexOf(QLatin1Char('|')));
        if (bar >= 0) {
            locales = line.mid(bar + 1).simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
            entry = line.left(bar);
            // Drops the character in front of the bar, so the outline needs a blank there:
            // #install | fr en gives #install and the languages fr and en.
            entry.chop(1);
        }
        entry = entry.trimmed();
        if (entry.isEmpty())
            continue;
        // The first character is a marker and is cut off in both cases. A line without #, or with
        // an alias no topic defined, gets no ref; writeVirtualNodePages recognises it by that and
        // generates its page.
        const QString name = entry.mid(1);
        QDomElement section = document.createElement(QStringLiteral("section"));
        if (entry.at(0) == QLatin1Char('#') && aliasTitles.contains(name)) {
            section.setAttribute(QStringLiteral("title"), aliasTitles.value(name));
            section.setAttribute(QStringLiteral("ref"), topicUrl(name));
        } else {
            section.setAttribute(QStringLiteral("title"), name);
        }
        // Joined with the separator that filterByLocale splits on.
        section.setAttribute(QStringLiteral("locales"), locales.join(QLatin1Char(';')));

        if (previous.isNull()) {
            document.appendChild(section);
        } else if (depth == previousDepth) {
            previous.parentNode().appendChild(section);
        } else if (depth > previousDepth) {
            previous.appendChild(section);
        } else {
            QDomNode node = previous;
            // Climbs one parent per level: from depth 2 back to depth 0 it goes up twice, reaching
            // the ancestor at depth 0, and the new section is added behind it under the same
            // parent.
            for (int level = depth; level < previousDepth && !node.isNull(); ++level)
                node = node.parentNode();
            node.parentNode().appendChild(section);
        }
        previous = section;
        previousDepth = depth;
    }

    // Filtered first, so that no page is generated for sections of other languages. The keys are
    // read only now, because their names must not be in aliasTitles while the lines above are
    // parsed: a # line naming one would get a ref, and its page would then not be generated.
    filterByLocale(document, language);
    if (!readTocKeys()) {
        qWarning() << "Can't parse virtual toc keys";
        return false;
    }
    if (!writeVirtualNodePages(document)) {
        qWarning() << "Can't parse virtual toc";
        return false;
    }

    QString serialised;
    QXmlStreamWriter writer(&serialised);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(1);
    for (QDomElement section = document.firstChildElement(); !section.isNull();
         section = section.nextSiblingElement())
        writeSection(writer, section);
    sectionsText = serialised.trimmed();
    // An outline with no section left for this language fails the build.
    return !sectionsText.isEmpty();
}

void DocumentationBuilder::filterByLocale(QDomNode node, const QString &language)
{
    const QDomNodeList children = node.childNodes();
    // Runs backwards because the node list is live: a removal shifts only the entries already
    // visited. A removed section takes its whole subtree along, whatever languages its children
    // name.
    for (int i = children.count() - 1; i >= 0; --i) {
        QDomNode child = children.at(i);
        const QStringList locales = child.toElement()
                                        .attribute(QStringLiteral("locales"))
                                        .split(QLatin1Char(';'), Qt::SkipEmptyParts);
        // No list means every language. The comparison is exact, so the outline must spell a
        // language just as its folder is named.
        if (locales.isEmpty() || locales.contains(language)) {
            if (child.hasChildNodes())
                filterByLocale(child, language);
        } else {
            node.removeChild(child);
        }
    }
}

bool DocumentationBuilder::readTocKeys()
{
    // manual.toc gives manual_keys.toc, looked for in the language's own folder, so each language
    // can have its own titles. The file is optional.
    const QString keysName = QFileInfo(tocPath).fileName().replace(QStringLiteral(".toc"),
                                                                   QStringLiteral("_keys.toc"));
    QFile keys(QDir(sourceFolder).filePath(keysName));
    if (!keys.exists())
        return true;
    if (!keys.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(keys.readAll()).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QStringList parts = line.trimmed().split(QLatin1Char('='), Qt::SkipEmptyParts);
        // Exactly two filled parts are needed: both a= and a=b=c are ignored.
        if (parts.size() == 2)
            aliasTitles.insert(parts.at(0), parts.at(1));
    }
    return true;
}

bool DocumentationBuilder::writeVirtualNodePages(QDomNode node)
{
    QString links;
    for (QDomElement child = node.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement()) {
        // Children come first, since a generated child gets its title and ref only in its own
        // call, and the link below needs both.
        if (!writeVirtualNodePages(child)) {
            qWarning() << "Can't parse virtual node";
            return false;
        }
        links += QStringLiteral(" <link alias=\"%1\" class=\"lien\">%2</link><br />\n")
                     .arg(topicAlias(child.attribute(QStringLiteral("ref"))),
                          child.attribute(QStringLiteral("title")));
    }
    QDomElement section = node.toElement();
    // The document node and sections that already have a page end here; their links are not used.
    if (section.isNull() || section.tagName() != QLatin1String("section")
        || section.hasAttribute(QStringLiteral("ref")))
        return true;
    // Until this point the title attribute holds the key from the outline; the readable title
    // comes from aliasTitles and replaces it once the page is written.
    const QString alias = section.attribute(QStringLiteral("title"));
    const QString title = aliasTitles.value(alias);
    // A key of this name in the keys file replaces the English sentence, which is how it gets
    // translated.
    const QString internalLinks = QStringLiteral("internal_links");
    const QString introduction = aliasTitles.contains(internalLinks)
                                     ? aliasTitles.value(internalLinks)
                                     : QStringLiteral("See this links :");
    // Written in the same markup as an authored topic, so writeTopicPage registers the page and
    // resolves its links in the usual way.
    const QString block = QStringLiteral("<rubrique alias=\"") + alias + QStringLiteral("\">")
                          + title + QStringLiteral("</rubrique>\n<br /><br />\n") + introduction
                          + QStringLiteral("<br />\n") + links;
    if (!writeTopicPage(block)) {
        qWarning() << section.tagName() + QStringLiteral("Can't parse virtual node rubrique\n")
                   << block;
        return false;
    }
    section.setAttribute(QStringLiteral("title"), title);
    section.setAttribute(QStringLiteral("ref"), topicUrl(alias));
    return true;
}

QString DocumentationBuilder::languageName() const
{
    // The path is cleaned first, since /doc/fr/ with its final slash would give an empty file
    // name.
    return QFileInfo(QDir::cleanPath(sourceFolder)).fileName();
}

bool DocumentationBuilder::prepareWorkingFolder()
{
    if (!QFileInfo(workingFolder).isDir()) {
        if (!QDir().mkpath(workingFolder)) {
            qWarning() << "Can't mkpath mCollectionPath";
            return false;
        }
        return true;
    }
    // Old files have to go, because QFile::copy does not overwrite: a support or project file left
    // from an earlier build would make its copy fail.
    const QFileInfoList files = FileSystemUtil::fileInfoList(
        QFileInfo(workingFolder).absoluteFilePath(), QDir::Files | QDir::Hidden | QDir::System,
        QDir::Name, {}, true, false);
    for (const QFileInfo &info : files) {
        QFile file(info.absoluteFilePath());
        if (!file.remove()) {
            qWarning() << file.errorString();
            return false;
        }
    }
    return true;
}

bool DocumentationBuilder::copySupportFiles()
{
    for (const char *name : {"header.png", "headerright.png", "up.png", "documentation.css"}) {
        const QString fileName = QLatin1String(name);
        // These files lie one level above the language folder, like the outline.
        const QString source = QDir::cleanPath(sourceFolder + QStringLiteral("/../") + fileName);
        const QString target = QDir(workingFolder).filePath(fileName);
        if (!QFileInfo::exists(source)) {
            qWarning() << "You miss a required file" << source;
            return false;
        }
        if (!QFile::copy(source, target)) {
            qWarning() << "Can't copy" << source << target;
            return false;
        }
        fileLines << fileLine(fileName);
    }
    return true;
}

bool DocumentationBuilder::writeProject()
{
    const QString source = QDir::cleanPath(
        QStringLiteral("%1/../%2.qhp").arg(sourceFolder, QStringLiteral("manual")));
    const QString target = QStringLiteral("%1/%2.qhp").arg(workingFolder, QStringLiteral("manual"));
    if (!QFile::copy(source, target)) {
        qWarning() << "Can't copy sourceManualProject";
        return false;
    }
    QFile project(target);
    // QFile::copy takes over the permissions too, so a read-only template would give a copy that
    // cannot be opened for writing.
    project.setPermissions(project.permissions() | QFileDevice::WriteOwner);
    if (!project.open(QIODevice::ReadWrite)) {
        qWarning() << "Can't open fileManualProject";
        return false;
    }
    QString text = QString::fromUtf8(project.readAll());
    project.resize(0);
    // Without this the position would stay at the old end, and the new text would start behind a
    // gap.
    project.seek(0);
    const QPair<QString, QString> nameAndVersion = helpNameAndVersion();
    text.replace(QStringLiteral("$$APP_NAME"), nameAndVersion.first);
    text.replace(QStringLiteral("$$VERSION"), nameAndVersion.second);
    text.replace(QStringLiteral("$$LOCALE"), languageName());
    text.replace(QStringLiteral("$$SECTIONS"), sectionsText);
    text.replace(QStringLiteral("$$KEYWORDS"), keywordLines.join(QLatin1Char('\n')));
    text.replace(QStringLiteral("$$FILES"), fileLines.join(QLatin1Char('\n')));
    const QByteArray data = text.toUtf8();
    if (project.write(data) != data.size() || !project.flush()) {
        qWarning() << "Can't write fileManualProject";
        return false;
    }
    project.close();
    return true;
}

bool DocumentationBuilder::runGenerator()
{
    // Relative to the working folder, in which the generator also runs: the result for fr is
    // fr.qch in the folder generated beside it.
    const QString output = QStringLiteral("../generated/%1.qch").arg(languageName());
    QFile existing(QDir(workingFolder).filePath(output));
    // The old result is removed first, so a file found afterwards comes from this run.
    if (existing.exists() && !existing.remove()) {
        qWarning() << "Can't delete existing help file:" << existing.errorString();
        return false;
    }
    QDir().mkpath(QFileInfo(existing.fileName()).path());
    const QStringList arguments{QStringLiteral("./manual.qhp"), QStringLiteral("-o"), output};
    QProcess generator;
    generator.setWorkingDirectory(workingFolder);
    generator.start(generatorProgram, arguments);
    if (!generator.waitForStarted(generatorTimeout)) {
        qWarning() << "Can't start generator"
                   << (QStringList{generatorProgram} + arguments).join(QLatin1Char(' '));
        return false;
    }
    // On a timeout the function returns, and the QProcess destructor then kills the generator.
    if (!generator.waitForFinished(generatorTimeout)) {
        qWarning() << "Can't finish generator";
        return false;
    }
    // After a crash the exit code means nothing, so -1 stands in for it and counts as failure.
    const int code = generator.exitStatus() == QProcess::NormalExit ? generator.exitCode() : -1;
    if (code != 0) {
        qWarning() << "Generator bad exit code" << code;
        return false;
    }
    return true;
}

bool DocumentationBuilder::build()
{
    const QString language = languageName();
    // A folder name that QLocale does not know gives the C locale. Such a folder is skipped and
    // counts as success, not as a failed build.
    if (QLocale(language.toLower()).language() == QLocale::C) {
        qWarning() << "Skipping bad locale" << language;
        return true;
    }
    // Cleared so that build can run again without doubling entries. The page text and the image
    // index stay, as only the constructor fills them.
    sectionsText.clear();
    aliasTitles.clear();
    keywordLines.clear();
    fileLines.clear();
    if (!prepareWorkingFolder())
        return false;

    QStringList blocks;
    QString text = pageText;
    while (!text.isEmpty()) {
        const QRegularExpressionMatch first = rubriquePattern().match(text);
        if (!first.hasMatch())
            break;
        const int start = int(first.capturedStart());
        // Searching from one character further on finds the next heading and not the same one. A
        // topic runs from its heading to the next: three headings give three blocks, the last
        // taking the rest of the text.
        const QRegularExpressionMatch next = rubriquePattern().match(text, start + 1);
        if (!next.hasMatch()) {
            blocks << text.trimmed();
            break;
        }
        blocks << text.mid(start, next.capturedStart() - start).trimmed();
        text.remove(start, next.capturedStart() - start);
        text = text.trimmed();
    }
    // All topics are written before the contents, whose # lines are looked up among the titles
    // collected here.
    for (const QString &block : std::as_const(blocks)) {
        if (!writeTopicPage(block)) {
            qWarning() << "Can't parse block: " << block;
            return false;
        }
    }
    if (!buildTableOfContents()) {
        qWarning() << "Can't parse toc";
        return false;
    }
    // The project file comes after the support files because it lists them, and the generator last
    // because it reads the finished project.
    return copySupportFiles() && writeProject() && runGenerator();
}

QString DocumentationBuilder::topicUrl(const QString &link)
{
    // Whatever starts with http is taken for a web address and kept. Otherwise install becomes
    // install.html, and install#linux becomes install.html#linux.
    if (link.isEmpty() || link.startsWith(QLatin1String("http")))
        return link;
    if (!link.contains(QLatin1Char('#')))
        return link + QStringLiteral(".html");
    const QStringList parts = link.split(QLatin1Char('#'), Qt::SkipEmptyParts);
    return QStringLiteral("%1.html#%2").arg(parts.value(0), parts.value(1));
}

QString DocumentationBuilder::topicAlias(const QString &page)
{
    QString alias = page;
    // Undoes topicUrl, also with an anchor: install.html#linux gives install#linux.
    return alias.remove(QStringLiteral(".html"));
}

QPair<QString, QString> DocumentationBuilder::helpNameAndVersion()
{
    // Takes the first word and a number right behind it: Editor 2.1 gives editor and 2.1, while
    // Editor alone gives the version 1.0. The Unicode option lets the word contain accented
    // letters.
    static const QRegularExpression pattern(QStringLiteral("(\\w+)(\\s+[\\.\\d]+)?"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    const QString applicationName = QCoreApplication::applicationName();
    const QRegularExpressionMatch match = pattern.match(applicationName);
    QString name = match.captured(1);
    QString version = match.captured(2);
    if (name.isEmpty())
        name = applicationName;
    if (version.isEmpty())
        version = QStringLiteral("1.0");
    return {name.trimmed().toLower(), version.trimmed().toLower()};
}
