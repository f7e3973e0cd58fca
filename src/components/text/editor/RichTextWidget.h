#pragma once

#include "editor/GroupTextStyleButtonWidget.h"
#include "project/TextSettings.h"

#include <QColor>
#include <QPointer>
#include <QTextCharFormat>
#include <QWidget>

#include <functional>

class ColorControlPicker;
class FontFamilyChooser;
class GroupTextAlignmentButtonWidget;
class QAction;
class QComboBox;
class QLabel;
class QTextEdit;
class StylizedButtonV2;
class WysiwygScene;

// The formatting panel of the in-place text editor. It works directly on the editor: family,
// web-font variant, pixel size, bold, italic, underline and colour of the selection or of the
// typing position, alignment of the paragraphs, and links; it shows the format under the cursor
// and hands the keyboard focus back to the editor after each action. The last colour, family and
// size chosen carry over to the next panel.
class RichTextWidget : public QWidget
{
    Q_OBJECT

public:
    RichTextWidget(QWidget *parent, QTextEdit *editor);

    // The component's settings: new links take their colour and underlining.
    void setTextSettings(const TextSettings &settings) { m_textSettings = settings; }
    const TextSettings &textSettings() const { return m_textSettings; }
    // Links cannot be edited in a text published as a picture: a notice replaces the buttons.
    void setLinkEditingAvailable(bool available);
    // The page the text lies on: its frames are offered as link targets.
    void setPageScene(WysiwygScene *scene);

    // The whole extent of the link at the editor's cursor or selection; false outside links.
    bool findLinkExtent(int *start, int *end);

    // Remembered for the whole run, shared by every panel.
    static QColor lastColor();
    static QString lastFamily();
    static double lastSize();

    QAction *createAction() const { return m_createAction; }
    QAction *modifyAction() const { return m_modifyAction; }
    QAction *removeAction() const { return m_removeAction; }

public slots:
    void fontVariantChanged(int row);
    void textAlignmentChanged(Qt::Alignment alignment);
    void textStyleFlagChanged(GroupTextStyleButtonWidget::StyleFlag flag, bool on);
    void currentCharFormatChanged(const QTextCharFormat &format);
    void cursorPositionChanged();
    void selectionChanged();
    void textFamily(const QFont &font);
    void textFamily(const QString &family);
    void textSize(const QString &size);
    void createHyperlink();
    void modifyHyperlink();
    void removeHyperlink();
    void setTextColor(const QColor &color);
    void lostFocus();
    void lostFocus2();
    void patchDefaultFont();

private:
    void buildForm();
    void queueFocusReturn();
    void fillFontVariants(const QString &family);
    void showVariant(const QTextCharFormat &format);
    void fontChanged(const QTextCharFormat &format);
    void hrefChanged(const QString &href);
    void colorChanged(const QColor &color);
    void alignmentChanged(Qt::Alignment alignment);
    void updateLinkActions();
    void editHyperlink(bool create);
    // Selects each maximal run of the selection whose characters pass the test and merges
    // format into it; the editor's cursor is restored afterwards.
    void mergeIntoRuns(const QTextCharFormat &format,
                       const std::function<bool(const QTextCharFormat &)> &test);

    QPointer<QTextEdit> m_editor;
    QPointer<WysiwygScene> m_pageScene;
    TextSettings m_textSettings;
    QAction *m_createAction = nullptr;
    QAction *m_modifyAction = nullptr;
    QAction *m_removeAction = nullptr;
    bool m_findingLink = false;
    bool m_applyingColor = false;

    GroupTextAlignmentButtonWidget *group_text_align = nullptr;
    ColorControlPicker *bt_color = nullptr;
    FontFamilyChooser *comboFont = nullptr;
    GroupTextStyleButtonWidget *group_text_style = nullptr;
    QComboBox *comboSize = nullptr;
    QLabel *label_webfont_style = nullptr;
    QComboBox *cb_font_variant = nullptr;
    QWidget *widget_hyperlink = nullptr;
    StylizedButtonV2 *bt_remove_link = nullptr;
    StylizedButtonV2 *bt_modify_link = nullptr;
    StylizedButtonV2 *bt_create_link = nullptr;
    QLabel *label_hyperlink_message = nullptr;
};
