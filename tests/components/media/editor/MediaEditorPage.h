#pragma once

#include "SiteProgramFolder.h"

#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class WebProject;
class WysiwygComponent;
class WysiwygInspector;
class WysiwygTlvxScene;
class WysiwygTolvexView;

// A page editor over a copy of the image editor's fixture site, with the media family's classes
// registered: the canvas on which the search box and map tests place their components.
class MediaEditorPage
{
public:
    MediaEditorPage();
    ~MediaEditorPage();

    bool open();
    WebProject *project() const { return m_project.get(); }
    WysiwygTolvexView *view() const { return m_view.get(); }
    WysiwygTlvxScene *scene() const;
    WysiwygInspector *inspector() const;
    // The path of the site's project file.
    QString projectFile() const;

    // The module's painting of the component at its own size.
    static QImage paintModule(WysiwygComponent *item);

    QString language = QStringLiteral("fr");

private:
    QTemporaryDir m_dir;
    SiteProgramFolder m_program;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<WysiwygTolvexView> m_view;
};
