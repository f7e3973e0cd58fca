#pragma once

#include <QWidget>

class QKeySequence;
class QSpinBox;
class WysiwygDataGeneric;
class WysiwygInspector;
class WysiwygModuleGeneric;
class WysiwygPropertiesManager;
class WysiwygScene;
class WysiwygView;

// Base of every property sheet of the floating inspector. A sheet binds its widgets, through its
// own properties manager, to fields of the working copies of the selected components; the
// inspector runs the binding after each selection change.
class WysiwygInspectorSheet : public QWidget
{
    Q_OBJECT

public:
    explicit WysiwygInspectorSheet(QWidget *parent = nullptr);

    // A standard key sequence the scene offers before its own edit action; true when taken.
    virtual bool handleKeySequence(const QKeySequence &sequence);
    // The least height the inspector gives the sheet; 0 lets its own size hint decide.
    virtual int minimumSheetHeight() const;
    // File name of the tab icon in the editor's image folder.
    virtual QString iconName() const;
    // True when the sheet is shown and bound while several components are selected.
    virtual bool acceptsMultipleSelection() const = 0;
    virtual void resetBindings();
    // Binds the widgets to the fields of data, the working copy of module's component.
    virtual void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) = 0;

    WysiwygPropertiesManager *propertiesManager() const { return m_propertiesManager; }
    void setScene(WysiwygScene *scene);
    WysiwygScene *scene() const { return m_scene; }
    WysiwygView *view() const;
    WysiwygInspector *inspector() const;
    // Registers the module with the manager and has the sheet's pickers open their dialogs over
    // the editor view.
    void attachModule(WysiwygModuleGeneric *module);

    // Written by the inspector: the sheet belongs to the current selection's sheets.
    bool isShown() const { return m_shown; }
    void setShown(bool shown) { m_shown = shown; }
    // The working copy bound last, kept for sheets that serve one component only.
    WysiwygDataGeneric *currentData() const { return m_currentData; }
    void setCurrentData(WysiwygDataGeneric *data) { m_currentData = data; }

public slots:
    void notifyPropertyChanged();

protected slots:
    void enableSpinBox(QSpinBox *spin, bool b);
    void changeSpinBoxValue(QSpinBox *spin, int n);

private:
    WysiwygPropertiesManager *m_propertiesManager;
    bool m_shown = false;
    WysiwygScene *m_scene = nullptr;
    WysiwygDataGeneric *m_currentData = nullptr;
};
