/*
 * Builds the surroundings in which text components are edited by the tests. open() copies the
 * fixture site into a temporary folder, makes it the current project, shows it in a real view and
 * places two text components on the page. The mouse helpers then send events to that view's
 * viewport, and the lookup helpers read the outcome back from the components' modules and data.
 * The helpers that use the view need a successful open() first, while the catalogue registration
 * and the HTML conversion also work alone.
 */
#include "TextEditorTestSite.h"

#include "components/text/TextCompDocument.h"
#include "components/text/TextXmlClasses.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "components/text/editor/RichTextWidget.h"
#include "components/text/editor/TextEditorClasses.h"
#include "components/text/editor/TlvxModuleText.h"
#include "components/text/editor/WindowsTextEdit.h"
#include "core/util/FileSystemUtil.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"
#include "project/ProjectXmlClasses.h"
#include "project/WebFontCatalogSource.h"
#include "project/WebProject.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace {

// The web font catalogue of the tests: the fixture file's families and variants.
class FixtureCatalog : public WebFontCatalogSource
{
public:
    // The families come from the keys of a QMap and are therefore sorted by name, whatever their
    // order in the file.
    QStringList googleFamilies() const override { return variantsByFamily().keys(); }
    QHash<QString, QString> urlForms() const override { return {}; }
    QString cssHost() const override { return QString(); }
    QStringList familyVariants(const QString &family) const override
    {
        // The variants are handed out in the reverse of their order in the file. A family missing
        // from the file gives an empty list.
        QStringList variants = variantsByFamily().value(family);
        std::reverse(variants.begin(), variants.end());
        return variants;
    }

private:
    // Reads and parses the file again on each call, so nothing is cached between tests. A file
    // that can't be opened gives an empty map, and of two items with the same family the later one
    // replaces the earlier.
    static QMap<QString, QStringList> variantsByFamily()
    {
        QFile file(QStringLiteral(VELLORIA_FIXTURES_DIR "/text_editor/webfonts.json"));
        QMap<QString, QStringList> result;
        if (!file.open(QIODevice::ReadOnly))
            return result;
        const QJsonArray items = QJsonDocument::fromJson(file.readAll())
                                     .object()
                                     .value(QStringLiteral("items"))
                                     .toArray();
        for (const QJsonValue &item : items) {
            QStringList variants;
            for (const QJsonValue &variant :
                 item.toObject().value(QStringLiteral("variants")).toArray())
                variants.append(variant.toString());
            result.insert(item.toObject().value(QStringLiteral("family")).toString(), variants);
        }
        return result;
    }
};

} // namespace

TextEditorTestSite::TextEditorTestSite() = default;

void TextEditorTestSite::registerFixtureCatalog()
{
    WebFontCatalogRegistry::add<FixtureCatalog>(WebFontCatalogSource::catalogName());
}

TextEditorTestSite::~TextEditorTestSite()
{
    // The view goes first, while the project is still there and current. It was also given the
    // address of m_language, which is declared after m_view and would be destroyed before it if
    // this were left to the implicit order. The current project is then cleared before m_project
    // deletes the object it points to.
    m_view.reset();
    WebProject::setCurrentProject(nullptr);
}

// Returns false at the first step that fails, in which case linked and empty stay null. The XML
// classes are registered before the project is opened and before any component is created from its
// dump.
bool TextEditorTestSite::open()
{
    registerProjectXmlClasses();
    registerTextXmlClasses();
    registerTextEditorClasses();
    registerFixtureCatalog();
    const QString site = m_dir.path() + QStringLiteral("/site/");
    // The site is opened from a copy in the temporary folder, so what a test changes does not
    // reach the fixtures in the source tree. QTemporaryDir removes the copy when the site object
    // is destroyed.
    if (!m_dir.isValid()
        || !FileSystemUtil::copyFolder(QStringLiteral(VELLORIA_FIXTURES_DIR "/text_editor/site"),
                                       site))
        return false;
    m_project = std::make_unique<WebProject>();
    if (!m_project->open(site, true))
        return false;
    WebProject::setCurrentProject(m_project.get());
    m_view = std::make_unique<WysiwygTolvexView>();
    m_view->setCursorPath(
        QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/"));
    m_view->initialize(nullptr);
    m_view->setSelectedLanguage(&m_language);
    scene()->setSceneRect(QRectF(0, 0, 1000, 800));
    m_view->resize(900, 700);
    m_view->show();
    // Mouse events sent to a window that is not yet exposed could get lost, so the tests start
    // only once the view is on screen.
    if (!QTest::qWaitForWindowExposed(m_view.get()))
        return false;
    // Scrolling to the page's origin gives every test the same starting point and keeps the two
    // texts and emptySpot inside the 900 x 700 view.
    m_view->centerOn(0, 0);
    m_view->horizontalScrollBar()->setValue(0);
    m_view->verticalScrollBar()->setValue(0);

    linked = addText(QPoint(50, 50), QSize(300, 120),
                     markupFromHtml(QStringLiteral(
                         "<p style=\"font-family:'DejaVu Sans'; font-size:12pt\">Hello "
                         "<a href=\"http://example.com\">site</a> end</p>")));
    // The markup holds a tag but no characters, which is what the tests use as an empty text.
    empty = addText(QPoint(50, 250), QSize(300, 120), QStringLiteral("<vq_text_04>"));
    // As a page just opened.
    m_view->setModified(false);
    return linked && empty;
}

WysiwygTlvxScene *TextEditorTestSite::scene() const
{
    return m_view ? m_view->pageScene() : nullptr;
}

QString TextEditorTestSite::markupFromHtml(const QString &html)
{
    // Goes through the same document class as the text components, so the result has the form that
    // setText() expects.
    TextCompDocument document;
    document.setHtml(html);
    return documentToMarkup(&document);
}

WysiwygComponent *TextEditorTestSite::addText(const QPoint &pos, const QSize &size,
                                              const QString &markup)
{
    TlvxDataRichText text;
    text.geometry().setPos(pos);
    text.geometry().setSize(size);
    // The given markup is stored under the empty code, the one the view edits. The English text is
    // a fixed string, so a test can tell whether editing touched a language it should have left
    // alone.
    text.languageData(QString(), true)->setText(markup);
    text.languageData(QStringLiteral("en"), true)->setText(englishText);
    // The component is made from the XML of a complete data object, so position, size and texts
    // arrive in one go and no setter runs on the placed component. The scene returns an id, which
    // is then looked up.
    const QString id = scene()->createComponentFromDump(
        QStringLiteral("TlvxDataRichText"), text.toXmlString(QStringLiteral("dump"), true), true,
        QString(), false);
    return scene()->componentById(id);
}

TlvxModuleText *TextEditorTestSite::module(WysiwygComponent *item)
{
    // Gives null for a null item and also for a component whose module is of another type.
    return item ? qobject_cast<TlvxModuleText *>(item->module()) : nullptr;
}

TlvxDataRichText *TextEditorTestSite::data(WysiwygComponent *item)
{
    return item ? dynamic_cast<TlvxDataRichText *>(item->getData()) : nullptr;
}

QString TextEditorTestSite::storedText(WysiwygComponent *item, const QString &code)
{
    TlvxDataRichText *text = data(item);
    // A language without data gives an empty string, the same as a stored text that is empty.
    // Passing false asks for existing data, so reading is not meant to add a language.
    return text && text->languageData(code, false) ? text->languageData(code, false)->text()
                                                   : QString();
}

void TextEditorTestSite::doubleClick(const QPoint &pagePos) const
{
    // As a user's double click arrives: a click, then the second press as a double click.
    const QPoint at = m_view->mapFromScene(pagePos);
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The closing release leaves no button held down for the events a test sends next.
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
}

void TextEditorTestSite::click(const QPoint &pagePos, Qt::KeyboardModifiers modifiers) const
{
    // Mapping from the page at the moment of the click keeps positions right after a zoom or a
    // scroll.
    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, modifiers, m_view->mapFromScene(pagePos));
}

QTextEdit *TextEditorTestSite::startEditing(WysiwygComponent *item) const
{
    // The centre lies inside the component, away from its edges: for the linked text at (50, 50)
    // with size 300 x 120 it is (200, 110).
    const QPoint centre
        = item->geometry().pos()
          + QPoint(item->geometry().size().width() / 2, item->geometry().size().height() / 2);
    doubleClick(centre);
    QTextEdit *editor = module(item) ? module(item)->textEdit() : nullptr;
    // The editor object can exist while hidden, so a non-null pointer does not prove that editing
    // began. The wait ends when the editor shows, or gives up after the timeout and returns null.
    if (!editor || !QTest::qWaitFor([editor] { return editor->isVisible(); }))
        return nullptr;
    return editor;
}

RichTextWidget *TextEditorTestSite::shownToolbar() const
{
    // The toolbar is searched for below the sheet on each call, so callers get the one that exists
    // now. Ask again after editing has moved to another text.
    WysiwygInspectorSheet *sheet = m_view->inspector()->sheet(QStringLiteral("InspectorRichText"));
    return sheet ? sheet->findChild<RichTextWidget *>() : nullptr;
}
