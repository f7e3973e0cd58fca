#pragma once

#include "editor/TlvxModuleGeneric.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class WebProject;
class WysiwygComponent;
class WysiwygTolvexView;
class XmlMapping;

// A site of two languages opened as the current project in a temporary folder, with the classes
// of the form family registered. The source tree is the working folder meanwhile: the renderer
// finds the site scripts there.
class FormEditorSite
{
public:
    FormEditorSite();
    ~FormEditorSite();
    FormEditorSite(const FormEditorSite &) = delete;
    FormEditorSite &operator=(const FormEditorSite &) = delete;

    // Registers the classes, copies and opens the site; false on failure.
    bool open();
    WebProject *project() const { return m_project.get(); }

private:
    QTemporaryDir m_dir;
    QString m_previousFolder;
    std::unique_ptr<WebProject> m_project;
};

// A component placed on the view's page from a stored copy of data, as a page read from its
// file places it: sheets bound to its module edit in the view's language, as in the program.
WysiwygComponent *placeStoredComponent(WysiwygTolvexView &view, const XmlMapping &data);

// A module of another component kind, for sheets bound to something else than a form.
class OtherComponentModule : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    void paint(QPainter *) override {}
    QStringList inspectorSheetNames() const override { return {}; }
    QString inspectorTitle() const override { return QString(); }
};
