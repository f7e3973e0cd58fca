#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <memory>

class QTextEdit;
class RichTextWidget;
class TlvxDataRichText;
class TlvxModuleText;
class WebProject;
class WysiwygComponent;
class WysiwygTlvxScene;
class WysiwygTolvexView;

// A site of two languages (fr, en) opened as the current project, shown in a page editor view
// whose inspector holds the text sheets, with two texts in DejaVu Sans: the first with a link,
// the second empty. The web font catalogue is the small file tests/fixtures/text_editor.
class TextEditorTestSite
{
public:
    TextEditorTestSite();
    ~TextEditorTestSite();

    // Makes the fixture file the web font catalogue.
    static void registerFixtureCatalog();
    // Registers the classes, opens the site, shows the view and places the two texts.
    bool open();
    WysiwygTolvexView *view() const { return m_view.get(); }
    WysiwygTlvxScene *scene() const;

    // A text component placed on the page (no undo step), its text being markup.
    WysiwygComponent *addText(const QPoint &pos, const QSize &size, const QString &markup);
    static TlvxModuleText *module(WysiwygComponent *item);
    static TlvxDataRichText *data(WysiwygComponent *item);
    // The view shows no multi-language page: the texts it edits are those of the empty code.
    static QString storedText(WysiwygComponent *item, const QString &code = QString());
    // The stored markup of a text written as rich-text HTML.
    static QString markupFromHtml(const QString &html);

    // Real mouse events in the view's viewport at page positions.
    void doubleClick(const QPoint &pagePos) const;
    void click(const QPoint &pagePos, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const;
    // Double-clicks the text and waits for its editor to show.
    QTextEdit *startEditing(WysiwygComponent *item) const;
    // The toolbar shown in the inspector's rich-text sheet, or null.
    RichTextWidget *shownToolbar() const;

    WysiwygComponent *linked = nullptr;
    WysiwygComponent *empty = nullptr;
    // A spot of the page without component.
    static constexpr QPoint emptySpot{700, 500};
    static inline const QString englishText = QStringLiteral("<vq_text_04>English");

private:
    QTemporaryDir m_dir;
    std::unique_ptr<WebProject> m_project;
    std::unique_ptr<WysiwygTolvexView> m_view;
    QString m_language = QStringLiteral("fr");
};
