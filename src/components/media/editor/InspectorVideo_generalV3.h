/*
 * Declares the older video's sheet, in which a type list decides which of two stacked pages is
 * seen. The accessors expose the widgets of both pages, whichever one is showing.
 */
#pragma once

#include "editor/WysiwygInspectorSheet.h"

class QCheckBox;
class QComboBox;
class QPlainTextEdit;
class QStackedWidget;
class QWidget;
class TlvxLinkWidget;
class UIFlashVariablesEditor;

// The older video's sheet: the video type, then either the pasted online code or the Flash
// Video file with its playing options and the player's variables.
class InspectorVideo_generalV3 : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    explicit InspectorVideo_generalV3(QWidget *parent = nullptr);

    QString iconName() const override { return QStringLiteral("inspect_video_general.png"); }
    int minimumSheetHeight() const override { return 0; }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    QComboBox *typeCombo() const { return cb_type_video; }
    // Compare its current widget with flashPage() or onlinePage() instead of reading its index,
    // since the stack and the type list number the two kinds in opposite order.
    QStackedWidget *pages() const { return stackedWidget; }
    QWidget *flashPage() const { return page_video_flv; }
    QWidget *onlinePage() const { return page_video_online; }
    QPlainTextEdit *onlineCodeEdit() const { return edit_online_code; }
    TlvxLinkWidget *linkWidget() const { return link_widget; }
    QCheckBox *autoplayCheck() const { return option_play_at_startup; }
    QCheckBox *loopCheck() const { return option_loop_play; }
    QComboBox *volumeCombo() const { return cb_default_volume; }
    QCheckBox *fullscreenCheck() const { return cb_fullscreen; }
    UIFlashVariablesEditor *variablesEditor() const { return fveVarsEditor; }

public slots:
    // Takes an index of the type list, 0 for online and 1 for Flash, and changes only the visible
    // page, not the stored type.
    void onChangeTypeVideo(int index);

private:
    // None has an initialiser, so they are valid only once the constructor has assigned them.
    QComboBox *cb_type_video;
    QStackedWidget *stackedWidget;
    QWidget *page_video_flv;
    QWidget *page_video_online;
    TlvxLinkWidget *link_widget;
    QCheckBox *option_play_at_startup;
    QCheckBox *option_loop_play;
    QComboBox *cb_default_volume;
    QCheckBox *cb_fullscreen;
    UIFlashVariablesEditor *fveVarsEditor;
    QPlainTextEdit *edit_online_code;
};
