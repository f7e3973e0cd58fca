#pragma once

#include "editor/WysiwygInspectorSheet.h"

class PlainTextHighlighter;
class QLabel;

// The video's sheet: the pasted embed code or YouTube address.
class InspectorVideo_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorVideo_general(QWidget *parent = nullptr);

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("inspect_video_general_v4.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    PlainTextHighlighter *codeEdit() const { return edit_online_code; }
    // What the sheet and the canvas say of code from which no video can be taken.
    static QString notUnderstoodText();

private:
    void showCodeState();

    PlainTextHighlighter *edit_online_code;
    QLabel *m_codeState = nullptr;
};
