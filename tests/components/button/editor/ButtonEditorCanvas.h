#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class WebProject;
class WysiwygComponent;
class WysiwygInspector;
class WysiwygTlvxScene;
class WysiwygTolvexView;

// A site of two languages (fr, en) opened as the current project in a temporary folder, with a
// page editor view whose inspector holds the sheets of the button family. The source tree is the
// working folder meanwhile: the renderer's scripts and the editor's pictures are found there.
class ButtonEditorCanvas
{
public:
    ButtonEditorCanvas();
    ~ButtonEditorCanvas();
    ButtonEditorCanvas(const ButtonEditorCanvas &) = delete;
    ButtonEditorCanvas &operator=(const ButtonEditorCanvas &) = delete;

    // Registers the classes, copies and opens the site and builds the view; false on failure.
    bool open();
    WebProject *project() const { return m_project.get(); }
    WysiwygTolvexView *view() const { return m_view.get(); }
    WysiwygTlvxScene *scene() const;
    WysiwygInspector *inspector() const;

    // The component painted by its module alone, on a transparent picture of its size.
    static QImage paintModule(WysiwygComponent *item);
    // The class names of the sheets the inspector shows, in their order.
    static QStringList shownSheets(WysiwygInspector *inspector);

    QString language = QStringLiteral("en");

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<WysiwygTolvexView> m_view;
};
