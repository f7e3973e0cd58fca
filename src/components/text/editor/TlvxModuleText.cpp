#include "components/text/editor/TlvxModuleText.h"

#include "components/text/QtRichTextConverter.h"
#include "components/text/TextCompDocument.h"
#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "components/text/editor/RichTextWidget.h"
#include "components/text/editor/WindowsTextEdit.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygComponentButton.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygInspectorSheet.h"
#include "editor/WysiwygPropertyChangeCommand.h"
#include "editor/WysiwygScene.h"
#include "editor/WysiwygView.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>
#include <QScrollBar>
#include <QTextCursor>
#include <QTimer>

namespace {

const QString richTextSheet = QStringLiteral("InspectorRichText");

// Below this opacity the editor would show the page through the text: it gets an almost
// transparent white instead, as over a component without background.
QColor editorBackground(const TlvxColor &background)
{
    if (background.isValid() && background.alphaF() > 0.05)
        return background.toQColor();
    return QColor(255, 255, 255, 10);
}

} // namespace

TlvxModuleText::~TlvxModuleText()
{
    delete m_toolbar.data();
    delete m_editor.data();
}

TlvxDataRichText *TlvxModuleText::textData() const
{
    return dynamic_cast<TlvxDataRichText *>(getData());
}

WysiwygView *TlvxModuleText::pageView() const
{
    const WysiwygComponent *item = component();
    const WysiwygScene *scene = item ? item->getScene() : nullptr;
    return scene ? scene->getView() : nullptr;
}

QString TlvxModuleText::languageCode() const
{
    return getCurrentLangCode();
}

QRect TlvxModuleText::editorRect() const
{
    const WysiwygView *view = pageView();
    const TlvxDataRichText *data = textData();
    if (!view || !data)
        return QRect();
    const int inset = data->textInset();
    const QPoint p = view->mapFromScene(QPointF(data->geometry().pos()));
    const QRect text = data->textRect();
    return QRect(p.x() + inset, p.y() + inset, text.width(), text.height());
}

void TlvxModuleText::updateEditorGeometry()
{
    if (m_editor)
        m_editor->setGeometry(editorRect());
}

void TlvxModuleText::configureEditor(WindowsTextEdit *editor, QTextDocument *document)
{
    const TlvxDataRichText *data = textData();
    const bool horizontalMarquee = data && data->settings().isHorizontalMarquee();
    if (editor) {
        editor->setLineWidth(0);
        editor->setFrameStyle(0);
        editor->setLineWrapMode(QTextEdit::WidgetWidth);
        editor->setVerticalScrollBarPolicy(horizontalMarquee ? Qt::ScrollBarAlwaysOff
                                                             : Qt::ScrollBarAsNeeded);
        editor->setHorizontalScrollBarPolicy(horizontalMarquee ? Qt::ScrollBarAsNeeded
                                                               : Qt::ScrollBarAlwaysOff);
        updateEditorGeometry();
        QTextCursor cursor = editor->textCursor();
        cursor.movePosition(QTextCursor::Start);
        editor->setTextCursor(cursor);
    }
    QTextDocument *target = document ? document : (editor ? editor->document() : nullptr);
    if (!target || !data)
        return;
    QTextOption option = target->defaultTextOption();
    // Only a marquee running horizontally keeps its lines whole.
    option.setWrapMode(data->settings().orientation() == 1 ? QTextOption::NoWrap
                                                           : QTextOption::WordWrap);
    option.setTabStopDistance(40.0);
    target->setDefaultTextOption(option);
    setEditorDocumentMargin(target);
    applyLinkStyleSheet(data->settings(), target);
    if (!editor)
        target->setTextWidth(editorRect().width());
}

void TlvxModuleText::createEditor()
{
    delete m_editor.data();
    WysiwygView *view = pageView();
    if (!view)
        return;
    m_editor = new WindowsTextEdit(view->viewport());
    m_editor->hide();
    connect(m_editor->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &TlvxModuleText::scrollBarChanged);
    configureEditor(m_editor, nullptr);
    m_document = m_editor->document();
    if (!m_document)
        qDebug() << "mDoc is null !!";
    connect(m_editor, &QTextEdit::textChanged, this, &TlvxModuleText::onTextChanged);
    view->removeEventFilter(this);
    view->installEventFilter(this);
    // The editor lies in the viewport, which moves it with the scrolled content; a zoom moves
    // the text rectangle too.
    connect(view, &WysiwygView::zoomChanged, this, &TlvxModuleText::updateEditorGeometry,
            Qt::UniqueConnection);
}

void TlvxModuleText::refreshContent(bool refresh)
{
    TlvxModuleGeneric::refreshContent(refresh);
    const WysiwygComponent *item = component();
    if (item && item->isActive())
        createEditor();
    if (refresh)
        onPropertyChanged(QString());
    reloadText();
    initializingWebKitRenderer();
}

bool TlvxModuleText::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == pageView() && event->type() == QEvent::Resize)
        QTimer::singleShot(0, this, &TlvxModuleText::updateEditorGeometry);
    return TlvxModuleGeneric::eventFilter(watched, event);
}

void TlvxModuleText::loadText(const QString &markup)
{
    if (!m_document)
        return;
    configureEditor(m_editor, m_document);
    loadMarkupIntoDocument(m_document, markup);
}

void TlvxModuleText::reloadText()
{
    TlvxDataRichText *data = textData();
    if (!m_document || !data)
        return;
    loadText(data->languageData(languageCode(), true)->text());
    m_document->setModified(false);
}

void TlvxModuleText::onPropertyChanged(const QString &property)
{
    TlvxModuleGeneric::onPropertyChanged(property);
    const bool wasLoading = m_loading;
    m_loading = true;
    reloadText();
    m_loading = wasLoading;
    TlvxDataRichText *data = textData();
    if (!property.isEmpty() && data) {
        ImageResourceReference &picture
            = data->languageData(languageCode(), true)->imageReference();
        picture.setModified(true);
        picture.updateSyncModification();
    }
}

void TlvxModuleText::switchInPlaceEditing(bool on)
{
    TlvxDataRichText *data = textData();
    if (on && !m_editor)
        createEditor();
    if (!m_editor || !data)
        return;
    WysiwygView *view = pageView();
    WysiwygInspector *inspector = view ? view->inspector() : nullptr;
    WysiwygInspectorSheet *sheet = inspector ? inspector->sheet(richTextSheet) : nullptr;

    if (on) {
        m_loading = true;
        QPalette palette = m_editor->palette();
        palette.setBrush(QPalette::All, QPalette::Base,
                         QBrush(editorBackground(data->background().gradient().col1())));
        m_editor->setPalette(palette);
        m_editor->setAutoFillBackground(true);

        delete m_toolbar.data();
        m_toolbar = new RichTextWidget(view, m_editor);
        m_toolbar->setTextSettings(data->settings());
        m_toolbar->setPageScene(view ? view->getScene() : nullptr);
        if (m_document)
            m_document->setModified(false);
        if (sheet) {
            delete sheet->layout();
            auto *layout = new QHBoxLayout(sheet);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(m_toolbar);
            inspector->showSheet(sheet);
        }
        m_editRect = QRect(data->geometry().pos(), data->geometry().size());
        configureEditor(m_editor, m_document);
        m_editor->show();
        m_editor->setFocus();
        m_loading = false;
        m_toolbar->setLinkEditingAvailable(!data->isDisplayTextAsImage());
        return;
    }

    QTextCursor cursor = m_editor->textCursor();
    cursor.movePosition(QTextCursor::Start);
    m_editor->setTextCursor(cursor);
    m_loading = true;
    if (sheet && inspector->currentSheet() == sheet)
        inspector->fadeOut(false);
    delete m_toolbar.data();
    m_editor->hide();
    if (m_document && m_document->isModified())
        commitText(getDataSnapshot() != nullptr);
    WysiwygComponent *item = component();
    if (WysiwygScene *scene = item ? item->getScene() : nullptr)
        scene->invalidate(QRectF(m_editRect));
    if (item)
        item->refresh();
    m_loading = false;
}

void TlvxModuleText::commitText(bool undoable)
{
    TlvxDataRichText *data = textData();
    if (!m_document || !data)
        return;
    const QString code = languageCode();
    TlvxLanguageDataRichText *item = data->languageData(code, true);
    const QString before = item->text();
    const QString markup = documentToMarkup(m_document);
    WysiwygComponent *component = this->component();
    WysiwygScene *scene = component ? component->getScene() : nullptr;
    if (markup != before) {
        item->setText(markup);
        if (undoable && scene) {
            // The command records the data as it stands as the state before: the text goes back
            // until the command applies the state after.
            const QString after = data->toXmlString(QStringLiteral("dump"), true);
            item->setText(before);
            auto *command
                = new WysiwygPropertyChangeCommand(scene, {component->getComponentId()}, {after});
            // Typing is one step of its own: the next change from a sheet must not join it, or
            // undoing that change would take the text away too.
            command->setMergeable(false);
            // Editing ends while the selection changes: storing the text must not select.
            command->setSelectOnApply(false);
            scene->undoStack()->push(command);
            command->setSelectOnApply(true);
            if (WysiwygView *view = pageView())
                view->setModified(true);
        }
    }
    loadText(data->languageData(code, true)->text());
    m_document->setModified(false);
}

void TlvxModuleText::action_edit_text_component()
{
    WysiwygComponent *item = component();
    if (!item || item->isInPlaceEditing())
        return;
    item->setInPlaceEditing(true);
    if (WysiwygScene *scene = item->getScene())
        scene->selectionChange(true);
}

void TlvxModuleText::scrollBarChanged(int)
{
    if (WysiwygComponent *item = component())
        item->refresh();
}

void TlvxModuleText::onTextChanged()
{
    if (m_loading)
        return;
    if (WysiwygView *view = pageView())
        view->setModified(true);
}

bool TlvxModuleText::handleShortcut(const QKeySequence &keys)
{
    if (!m_editor)
        return false;
    if (keys.matches(QKeySequence::SelectAll) == QKeySequence::ExactMatch) {
        m_editor->selectAll();
    } else if (keys.matches(QKeySequence(QStringLiteral("SHIFT+CTRL+A")))
               == QKeySequence::ExactMatch) {
        QTextCursor cursor = m_editor->textCursor();
        cursor.movePosition(QTextCursor::Start);
        m_editor->setTextCursor(cursor);
    } else if (keys.matches(QKeySequence::Cut) == QKeySequence::ExactMatch) {
        m_editor->cut();
    } else if (keys.matches(QKeySequence::Copy) == QKeySequence::ExactMatch) {
        m_editor->copy();
    } else if (keys.matches(QKeySequence::Paste) == QKeySequence::ExactMatch) {
        m_editor->paste();
    }
    return true;
}

void TlvxModuleText::paint(QPainter *painter)
{
    const WysiwygComponent *item = component();
    if (item && item->isInPlaceEditing())
        return;
    if (m_document && m_document->isEmpty() && item) {
        // The rendering still holds the background and border chosen for the text: the
        // placeholder lies over them, so that they show before the first word is typed.
        paintWebKitRenderer(painter);
        const QSize size = item->geometry().size();
        paintComponentIcon(painter, QRect(0, 0, size.width() - 1, size.height() - 1), QString(),
                           true);
        return;
    }
    paintWebKitRenderer(painter);
}

void TlvxModuleText::onCurrentSheetChanged(WysiwygInspectorSheet *sheet)
{
    if (!sheet || QLatin1String(sheet->metaObject()->className()) == richTextSheet)
        return;
    WysiwygComponent *item = component();
    if (!item || !item->isInPlaceEditing())
        return;
    item->setInPlaceEditing(false);
    if (WysiwygScene *scene = item->getScene())
        scene->selectionChange(true);
}

QList<QGraphicsItem *> TlvxModuleText::itemButtons()
{
    QList<QGraphicsItem *> buttons = TlvxModuleGeneric::itemButtons();
    auto *edit = new WysiwygComponentButton(this, "action_edit_text_component");
    edit->setIcon(itemButtonIcon(QStringLiteral(":/inspectors/icone_edit_text.png"),
                                 QStringLiteral(":/inspectors/icone_edit_text_hover.png")));
    buttons.insert(1, edit);
    return buttons;
}

void TlvxModuleText::updateLiveStyle()
{
    TlvxModuleGeneric::updateLiveStyle();
    TlvxDataRichText *data = textData();
    WysiwygComponent *item = component();
    if (!data)
        return;
    data->markTextImagesModified();
    if (item) {
        // Never smaller than the borders plus a little room for the text.
        const int least = qRound(2.0 * data->background().borderSize()) + 10;
        item->setMinimumSize(QSize(least, least));
    }
}

QStringList TlvxModuleText::inspectorSheetNames() const
{
    return {QStringLiteral("InspectorText_general"), QStringLiteral("InspectorBackground"),
            QStringLiteral("InspectorGeometry")};
}

QStringList TlvxModuleText::secondarySheetNames() const
{
    return {richTextSheet};
}

QString TlvxModuleText::inspectorTitle() const
{
    return tr("Text properties");
}
