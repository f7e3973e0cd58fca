#pragma once

#include "components/text/editor/RichTextWidget.h"
#include "components/text/editor/WindowsTextEdit.h"
#include "editor/TlvxModuleGeneric.h"

#include <QPointer>
#include <QRect>

class QTextDocument;
class TlvxDataRichText;
class WysiwygView;

// The editor side of a text component. It draws the component from its rendering (or the
// component icon while the text is empty) and edits the text of the language shown in place: a
// rich-text editor laid over the text rectangle at the text's real size, whatever the zoom, with
// the formatting toolbar in the inspector. When editing ends the edited language's text is
// stored as one undo step, and only when it changed.
class TlvxModuleText : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    TlvxModuleText() = default;
    ~TlvxModuleText() override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void refreshContent(bool refresh) override;
    void onPropertyChanged(const QString &property) override;
    bool handleShortcut(const QKeySequence &keys) override;
    void paint(QPainter *painter) override;
    void onCurrentSheetChanged(WysiwygInspectorSheet *sheet) override;
    bool canRotate() const override { return true; }
    bool hasInPlaceEditing() const override { return true; }
    void switchInPlaceEditing(bool on) override;
    // The remove button, the edit button, the inspector button.
    QList<QGraphicsItem *> itemButtons() override;
    void updateLiveStyle() override;
    QStringList inspectorSheetNames() const override;
    QStringList secondarySheetNames() const override;
    QString inspectorTitle() const override;

    TlvxDataRichText *textData() const;
    // The editor, null while the component has none (no page view, inactive component).
    WindowsTextEdit *textEdit() const { return m_editor; }
    RichTextWidget *toolbar() const { return m_toolbar; }
    // The view of the item's scene, or null.
    WysiwygView *pageView() const;
    // Where the editor lies in the view's viewport: placed as the zoomed and scrolled text
    // rectangle, sized as the text rectangle in page pixels; null without a view.
    QRect editorRect() const;

public slots:
    void action_edit_text_component();
    void scrollBarChanged(int value);
    void onTextChanged();
    void updateEditorGeometry();

private:
    void createEditor();
    void configureEditor(WindowsTextEdit *editor, QTextDocument *document);
    void loadText(const QString &markup);
    void reloadText();
    void commitText(bool undoable);
    QString languageCode() const;

    QPointer<WindowsTextEdit> m_editor;
    QPointer<QTextDocument> m_document;
    QPointer<RichTextWidget> m_toolbar;
    QRect m_editRect;
    bool m_loading = false;
};
