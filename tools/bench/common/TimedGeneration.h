#pragma once

#include "generation/ProjectGeneration.h"
#include "generation/PublisherInformations.h"
#include "generation/StateReading.h"
#include "generation/WebSiteSynchronizationStatus.h"
#include "project/WebProject.h"

#include <QElapsedTimer>

// One pass over the site into the work folder with the state the folder holds, which is then
// saved, as a publication does it (or a local preview); the time in microseconds, or -1 when a
// file failed. The state is read as the program and gen_site read it: read bare, a state that the
// pass leaves as it was is not known to be the file's, and a large site's was made and written
// again whole.
inline qint64 timedGenerationMicroseconds(WebProject *project, const QString &work,
                                          bool preview = false)
{
    const QString stateFile = work + WebSiteSynchronizationStatus::fileName;
    WebSiteSynchronizationStatus state;
    StateReading(stateFile).takeInto(state);
    state.setIdModificationProject(project->idModification());
    PublisherInformations publication;
    publication.preview = preview;
    publication.workPath = work;
    publication.project = project;

    QElapsedTimer timer;
    timer.start();
    ProjectGeneration pass(nullptr, &publication, &state);
    pass.startGeneration();
    const bool done = pass.buildWebSite() && state.saveToFile(stateFile);
    const qint64 elapsed = timer.nsecsElapsed() / 1000;
    return done && pass.failedFiles().isEmpty() ? elapsed : -1;
}

// timedGenerationMicroseconds() in ms.
inline qint64 timedGeneration(WebProject *project, const QString &work, bool preview = false)
{
    const qint64 microseconds = timedGenerationMicroseconds(project, work, preview);
    return microseconds < 0 ? -1 : microseconds / 1000;
}
