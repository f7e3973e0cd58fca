#pragma once

// The site of the save-crash test: pages whose one component and display name both hold the
// number of the round that last saved them, and a project setting holding the last round saved
// whole.

#include "ProjectTestClasses.h"

#include "project/ProjectGeneralSettings.h"
#include "project/WebPageData.h"
#include "project/WebProject.h"

namespace SaveCrashSite {

constexpr int pageCount = 50;

inline QString pageName(int index)
{
    return QString::number(index) + QStringLiteral(".wpml");
}

inline QString roundText(int round)
{
    return QStringLiteral("round %1").arg(round);
}

// The round of a text, or -1 when it is not one.
inline int roundOf(const QString &text)
{
    bool ok = false;
    const int round = text.startsWith(QLatin1String("round ")) ? text.mid(6).toInt(&ok) : -1;
    return ok ? round : -1;
}

inline TestImageHolder *holder(WebPageData *page)
{
    return page->components().isEmpty() ? nullptr
                                        : dynamic_cast<TestImageHolder *>(page->components()[0]);
}

// Writes the round into a page object (not into its file).
inline void setRound(WebPageData *page, int round)
{
    if (TestImageHolder *component = holder(page))
        component->label = roundText(round);
    page->setVirtualName(roundText(round));
}

// The round a page file holds, or -1 when its component and its name disagree.
inline int pageRound(WebPageData *page)
{
    const TestImageHolder *component = holder(page);
    if (!component || component->label != page->virtualName())
        return -1;
    return roundOf(page->virtualName());
}

inline int projectRound(const WebProject &project)
{
    return roundOf(project.generalSettings().globalHeadCode());
}

inline void setProjectRound(WebProject &project, int round)
{
    ProjectGeneralSettings settings = project.generalSettings();
    settings.setGlobalHeadCode(roundText(round));
    project.setGeneralSettings(settings);
}

// Makes the site of round 0 in an existing empty folder.
inline bool create(const QString &folder)
{
    WebProject project;
    project.open(folder, true);
    for (int i = 0; i < pageCount; ++i) {
        WebPageData page(&project, pageName(i));
        page.components().append(new TestImageHolder);
        setRound(&page, 0);
        if (!page.save())
            return false;
    }
    setProjectRound(project, 0);
    return project.save();
}

} // namespace SaveCrashSite
