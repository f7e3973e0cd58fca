#pragma once

#include "editor/WysiwygInspectorSheet.h"

#include <QTextCursor>

class PickerBoolCheckWidget;
class PlainTextHighlighter;
class QGroupBox;
class QLineEdit;
class StylizedButtonV2;
class TlvxDataHtml;

// The HTML code's sheet: description, preview and code switches, the code editor with its file
// markers highlighted, and the button that inserts the marker of a file of the site.
class InspectorHtml_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorHtml_general(QWidget *parent = nullptr);

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("inspect_html.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;
    void resetBindings() override;

    // The marker that strictly encloses the cursor's selection: its start, the position after
    // it and its file name; false (start and end -1) when there is none.
    bool markerAtCursor(const QTextCursor &cursor, int &start, int &end, QString &name) const;
    // Rebuilds the attached files from the markers of the code, as one undo step.
    void updateAttachedFiles();

    PlainTextHighlighter *codeEdit() const { return code_edit; }
    StylizedButtonV2 *addFileButton() const { return sbAddFile; }

public slots:
    void onInsertUrl();

private:
    void setBoundData(TlvxDataHtml *data);

    QLineEdit *html_description;
    PickerBoolCheckWidget *cb_enabled_preview;
    QGroupBox *main_box;
    StylizedButtonV2 *sbAddFile;
    PlainTextHighlighter *code_edit;
    TlvxDataHtml *m_data = nullptr;
};
