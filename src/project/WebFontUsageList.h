#pragma once

#include "core/xml/XmlMappingVector.h"
#include "project/SynchronizedContainer.h"
#include "project/WebFontUsage.h"

#include <QList>
#include <QStringList>

class WebFontGlyphIndex;
class WebProject;

// The web fonts a page shows, with the characters shown in each; rebuilt at every save of the
// page. Never a file of the generated site, so it has no published name.
class WebFontUsageList : public SynchronizedContainer
{
public:
    WebFontUsageList() = default;
    explicit WebFontUsageList(const QList<WebFontUsage> &usages);
    explicit WebFontUsageList(const WebFontGlyphIndex &index);
    WebFontUsageList(const WebFontUsageList &other) = default;
    // Copies the usages only; the container state of this list stays.
    WebFontUsageList &operator=(const WebFontUsageList &other);

    void xmlSerialize(XmlMappingContext *ctx) override;
    bool buildFile(GlobalHTMLGenerationContext *, const QString &) override { return false; }

    QList<WebFontUsage> usages() const;
    QStringList families() const;

    // The page-head declaration of the catalogue fonts of list: one style-sheet link per family
    // asking the provider only for the characters shown, then the script naming those families.
    // Fonts outside the catalogue are neither linked nor named.
    static QString headHtml(const WebFontUsageList &list);
    // The catalogue families used by the pages and templates of project, as the catalogue
    // spells them, that are not installed here. False (and missing untouched) without a project.
    static bool missingWebFonts(WebProject *project, QStringList &missing);

private:
    XmlMappingVector<WebFontUsage> m_items;
};
