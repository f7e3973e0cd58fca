/*
 * Edits text components in place on a shown page, through real mouse and key events where
 * possible. Each test gets a fresh TextEditorTestSite from init(). A typical test double-clicks a
 * text, types or formats in the QTextEdit laid over it, and clicks an empty spot of the page,
 * which ends editing and stores the markup. The checks then read that markup, the undo stack, the
 * inspector's sheets or the editor's look. Values that the editor takes from the component's
 * settings are set before editing starts.
 */
#include "ComponentPicture.h"
#include "TestMain.h"
#include "TextEditorTestSite.h"

#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "components/text/editor/RichTextWidget.h"
#include "components/text/editor/TlvxModuleText.h"
#include "components/text/editor/WindowsTextEdit.h"
#include "editor/ComponentRenderService.h"
#include "editor/GroupTextStyleButtonWidget.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygComponentButton.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGraphicsItem>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QUndoStack>
#include <QUrl>

class tst_TextInPlaceEditing : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void init();
    void cleanup();

    void typedBoldTextIsOneUndoStep();
    void editWithoutTypingAddsNoStep();
    void copiedFormattingPastesIntoAnotherText();
    void foreignHtmlPastesAsPlainText();
    void emptyTextStartsInTheSizeChosenLast();
    void chosenFamilyIsStoredByName_data();
    void chosenFamilyIsStoredByName();

    void sheetsAndButtons();
    void editButtonStartsEditing();
    void doubleClickWhileEditingKeepsEditing();
    void anotherSheetEndsEditing();
    void editorFollowsTheSettings_data();
    void editorFollowsTheSettings();
    void editorBackground_data();
    void editorBackground();
    void minimumSizeKeepsTheBorders();
    void emptyTextShowsTheComponentIcon();
    void zoomMovesTheEditorAndKeepsItsSize();

private:
    std::unique_ptr<TextEditorTestSite> site;
};

namespace {

// A stored run that is bold and holds the text.
bool hasBoldRun(const QString &markup, const QString &text)
{
    // Looks for a tag directly before the text that holds b=1 followed by a space. For "abc", a
    // tag such as <x b=1 > before it matches and <x b=0 > does not. The word boundary keeps a
    // longer name that ends in b from counting, and escaping lets the text hold special
    // characters.
    return QRegularExpression(QStringLiteral("<[^>]*\\bb=1 [^>]*>")
                              + QRegularExpression::escape(text))
        .match(markup)
        .hasMatch();
}

QAbstractButton *boldButton(RichTextWidget *toolbar)
{
    auto *group = toolbar ? toolbar->findChild<GroupTextStyleButtonWidget *>() : nullptr;
    const QList<QAbstractButton *> buttons
        = group ? group->findChildren<QAbstractButton *>() : QList<QAbstractButton *>();
    // The bold button is taken to be the first button of the style group, so a change in the
    // group's order breaks the tests that use this. Without toolbar or group the result is null.
    return buttons.isEmpty() ? nullptr : buttons.first();
}

} // namespace

void tst_TextInPlaceEditing::cleanupTestCase()
{
    // The render service is shared by all tests of this class, so it is shut down once, after the
    // last site is gone, and not in cleanup().
    ComponentRenderService::shutdown();
}

void tst_TextInPlaceEditing::init()
{
    site = std::make_unique<TextEditorTestSite>();
    // When this fails in init(), Qt Test skips the test function, so the tests can count on an
    // opened site.
    QVERIFY(site->open());
}

void tst_TextInPlaceEditing::cleanup()
{
    // Destroying the site here, and not when the next one is assigned, means two sites are never
    // alive together. The destructor clears the current project, which would otherwise hit the one
    // just opened.
    site.reset();
}

void tst_TextInPlaceEditing::typedBoldTextIsOneUndoStep()
{
    QUndoStack *undo = site->scene()->undoStack();
    // Steps are counted against this starting value, not against zero.
    const int steps = undo->count();
    const QString before = site->storedText(site->linked);

    // The editor widget exists before editing starts, which is why startEditing() waits for it to
    // become visible.
    QVERIFY(TextEditorTestSite::module(site->linked)->textEdit());
    QTextEdit *editor = site->startEditing(site->linked);
    QVERIFY(site->linked->isInPlaceEditing());
    QVERIFY(editor);
    // Opening the editor is not yet a change: the page turns modified with the first typed
    // characters.
    QVERIFY(!site->view()->isModified());
    QTest::keyClicks(editor, QStringLiteral("abc"));
    QVERIFY(site->view()->isModified());
    QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
    // Shift+Home selects back to the start of the line. Finding exactly "abc" shows that the
    // cursor stood at the start of the text when typing began.
    QCOMPARE(editor->textCursor().selectedText(), QStringLiteral("abc"));

    RichTextWidget *toolbar = site->shownToolbar();
    QVERIFY(toolbar);
    QAbstractButton *bold = boldButton(toolbar);
    QVERIFY(bold);
    QTest::mouseClick(bold, Qt::LeftButton);
    // Clicking outside the component ends editing and writes the text to the component's data.
    site->click(TextEditorTestSite::emptySpot);

    QVERIFY(!site->linked->isInPlaceEditing());
    QVERIFY(!editor->isVisible());
    const QString after = site->storedText(site->linked);
    QVERIFY2(hasBoldRun(after, QStringLiteral("abc")), qPrintable(after));
    // The typing and the bold formatting together add a single step, made when editing ends.
    QCOMPARE(undo->count(), steps + 1);
    QCOMPARE(site->storedText(site->linked, QStringLiteral("en")), TextEditorTestSite::englishText);

    // One undo must bring back the exact markup from before, and the English text must be
    // unchanged both after the edit and after the undo.
    undo->undo();
    QCOMPARE(site->storedText(site->linked), before);
    QCOMPARE(site->storedText(site->linked, QStringLiteral("en")), TextEditorTestSite::englishText);
}

void tst_TextInPlaceEditing::editWithoutTypingAddsNoStep()
{
    QUndoStack *undo = site->scene()->undoStack();
    const int steps = undo->count();
    const QString before = site->storedText(site->linked);
    QVERIFY(site->startEditing(site->linked));
    site->click(TextEditorTestSite::emptySpot);
    QVERIFY(!site->linked->isInPlaceEditing());
    // Opening and closing the editor must not rewrite the markup, since a rewritten but equivalent
    // text would show up as a step and as a modified page.
    QCOMPARE(undo->count(), steps);
    QCOMPARE(site->storedText(site->linked), before);
    QVERIFY(!site->view()->isModified());
}

void tst_TextInPlaceEditing::copiedFormattingPastesIntoAnotherText()
{
    QTextEdit *editor = site->startEditing(site->linked);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("abc"));
    QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
    QTest::mouseClick(boldButton(site->shownToolbar()), Qt::LeftButton);
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    const QMimeData *copied = QApplication::clipboard()->mimeData();
    // The copy carries the program's own format beside what other programs read. The paste below
    // depends on it to keep the bold run.
    QVERIFY(copied && copied->hasFormat(QStringLiteral("velloria/html")));
    site->click(TextEditorTestSite::emptySpot);

    QTextEdit *second = site->startEditing(site->empty);
    QVERIFY(second);
    QTest::keyClick(second, Qt::Key_V, Qt::ControlModifier);
    site->click(TextEditorTestSite::emptySpot);
    const QString pasted = site->storedText(site->empty);
    QVERIFY2(hasBoldRun(pasted, QStringLiteral("abc")), qPrintable(pasted));
}

void tst_TextInPlaceEditing::foreignHtmlPastesAsPlainText()
{
    // The data offers HTML and plain text but not the program's own format, so the plain text is
    // what must arrive. The clipboard takes ownership of the object, so it is not deleted here.
    auto *mime = new QMimeData;
    mime->setHtml(QStringLiteral("<html><body><b>loud</b></body></html>"));
    mime->setText(QStringLiteral("loud"));
    QApplication::clipboard()->setMimeData(mime);

    QTextEdit *editor = site->startEditing(site->empty);
    QVERIFY(editor);
    QTest::keyClick(editor, Qt::Key_V, Qt::ControlModifier);
    site->click(TextEditorTestSite::emptySpot);
    const QString pasted = site->storedText(site->empty);
    QVERIFY2(pasted.contains(QLatin1String("loud")), qPrintable(pasted));
    QVERIFY2(!hasBoldRun(pasted, QStringLiteral("loud")), qPrintable(pasted));
}

void tst_TextInPlaceEditing::emptyTextStartsInTheSizeChosenLast()
{
    QTextEdit *editor = site->startEditing(site->linked);
    QVERIFY(editor);
    // Editing begins with the cursor at the start, so this selects the whole line and the size
    // applies to all of it.
    QTest::keyClick(editor, Qt::Key_End, Qt::ShiftModifier);
    auto *sizes = site->shownToolbar()->findChild<QComboBox *>(QStringLiteral("comboSize"));
    QVERIFY(sizes);
    // Setting the index shows the entry, and the emitted signal stands for the user's choice,
    // which a change from code does not report.
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("16")));
    emit sizes->textActivated(QStringLiteral("16"));
    site->click(TextEditorTestSite::emptySpot);

    QTextEdit *second = site->startEditing(site->empty);
    QVERIFY(second);
    QCOMPARE(second->currentCharFormat().fontPointSize(), 12.0);
    // Another text is being edited now, so its toolbar is looked up again and the earlier pointer
    // is not reused.
    sizes = site->shownToolbar()->findChild<QComboBox *>(QStringLiteral("comboSize"));
    QCOMPARE(sizes->currentText(), QStringLiteral("16"));
    QTest::keyClicks(second, QStringLiteral("new"));
    site->click(TextEditorTestSite::emptySpot);
    const QString stored = site->storedText(site->empty);
    // The editor works with 12 pt, but the markup stores the 16 px chosen from the list.
    QVERIFY2(stored.contains(QLatin1String("s=16")), qPrintable(stored));
}

void tst_TextInPlaceEditing::chosenFamilyIsStoredByName_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("installed") << "Liberation Serif";
    // Offered by the toolbar on every machine; the page names it with the browser's fallbacks.
    QTest::newRow("not installed") << "Georgia";
}

void tst_TextInPlaceEditing::chosenFamilyIsStoredByName()
{
    QFETCH(QString, family);
    QTextEdit *editor = site->startEditing(site->linked);
    QVERIFY(editor);
    // With everything selected, the link's run takes the new family as well.
    editor->selectAll();
    RichTextWidget *toolbar = site->shownToolbar();
    QVERIFY(toolbar);
    // As the family list reports the user's choice.
    toolbar->textFamily(QFont(family));
    site->click(TextEditorTestSite::emptySpot);
    const QString stored = site->storedText(site->linked);
    // The name is stored percent-encoded and closed by a space: "Liberation Serif" becomes
    // "f=Liberation%20Serif ". Including the space stops a longer name that merely begins the same
    // way from matching.
    const QString named = QLatin1String("f=") + QString::fromLatin1(QUrl::toPercentEncoding(family))
                          + QLatin1Char(' ');
    QVERIFY2(stored.contains(named), qPrintable(stored));
    // No run may be left with an empty family name, which matters most for a font the machine does
    // not have.
    QVERIFY2(!stored.contains(QLatin1String("f= ")), qPrintable(stored));
}

void tst_TextInPlaceEditing::sheetsAndButtons()
{
    TlvxModuleText *module = TextEditorTestSite::module(site->linked);
    // The order counts as well as the names. The rich-text sheet is listed apart, among the
    // secondary sheets.
    QCOMPARE(module->inspectorSheetNames(), QStringList({QStringLiteral("InspectorText_general"),
                                                         QStringLiteral("InspectorBackground"),
                                                         QStringLiteral("InspectorGeometry")}));
    QCOMPARE(module->secondarySheetNames(), QStringList({QStringLiteral("InspectorRichText")}));
    QCOMPARE(module->inspectorTitle(), QStringLiteral("Text properties"));
}

// The three buttons beside the selected text, top to bottom.
static QList<QGraphicsItem *> itemButtons(WysiwygComponent *item)
{
    QList<QGraphicsItem *> buttons;
    // The list mixes grips and buttons, so it is filtered by item type. Its order is not relied
    // on: sorting by height makes an index mean a place on the screen.
    const QList<QGraphicsItem *> all = item->gripsAndButtons();
    for (QGraphicsItem *button : all) {
        if (button->type() == WysiwygComponentButton::Type)
            buttons.append(button);
    }
    std::sort(buttons.begin(), buttons.end(),
              [](QGraphicsItem *a, QGraphicsItem *b) { return a->y() < b->y(); });
    return buttons;
}

void tst_TextInPlaceEditing::editButtonStartsEditing()
{
    // The point lies within the linked text, which covers 50 to 350 across and 50 to 170 down. A
    // single click selects and does not start editing.
    site->click(QPoint(100, 100));
    QVERIFY(site->linked->isSelected());
    const QList<QGraphicsItem *> buttons = itemButtons(site->linked);
    QCOMPARE(buttons.size(), 3);
    // Index 1 is the middle one of the three buttons. Its position is taken from the scene because
    // that is what click() expects.
    const QPointF centre = buttons.at(1)->sceneBoundingRect().center();
    site->click(centre.toPoint());
    QVERIFY(site->linked->isInPlaceEditing());
    QVERIFY(TextEditorTestSite::module(site->linked)->textEdit()->isVisible());
    QCOMPARE(site->view()->inspector()->currentSheet(),
             site->view()->inspector()->sheet(QStringLiteral("InspectorRichText")));
    QVERIFY(site->shownToolbar());
}

void tst_TextInPlaceEditing::doubleClickWhileEditingKeepsEditing()
{
    QTextEdit *editor = site->startEditing(site->linked);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("x"));
    RichTextWidget *toolbar = site->shownToolbar();
    // Over the part of the component that the editor does not cover.
    TextEditorTestSite::data(site->linked)->settings().setTextMargin(10);
    // The point is 2 units inside the component's corner and within the margin of 10, so the view
    // receives the event and not the editor.
    QTest::mouseDClick(site->view()->viewport(), Qt::LeftButton, Qt::NoModifier,
                       site->view()->mapFromScene(QPointF(52, 52)));
    QVERIFY(site->linked->isInPlaceEditing());
    // The same toolbar and the typed "x" still in place show that editing went on and was not
    // ended and started again.
    QCOMPARE(site->shownToolbar(), toolbar);
    QVERIFY(editor->toPlainText().startsWith(QLatin1Char('x')));
}

void tst_TextInPlaceEditing::anotherSheetEndsEditing()
{
    QTextEdit *editor = site->startEditing(site->linked);
    QVERIFY(editor);
    QTest::keyClicks(editor, QStringLiteral("x"));
    WysiwygInspector *inspector = site->view()->inspector();
    TlvxModuleText *module = TextEditorTestSite::module(site->linked);
    // The slot is called directly, as if the inspector had switched. The rich-text sheet belongs
    // to editing, so choosing it must not end it.
    module->onCurrentSheetChanged(inspector->sheet(QStringLiteral("InspectorRichText")));
    QVERIFY(site->linked->isInPlaceEditing());
    const int steps = site->scene()->undoStack()->count();
    module->onCurrentSheetChanged(inspector->sheet(QStringLiteral("InspectorGeometry")));
    QVERIFY(!site->linked->isInPlaceEditing());
    // Leaving for the geometry sheet stores the text just as a click on the page does, again as
    // one undo step.
    QCOMPARE(site->scene()->undoStack()->count(), steps + 1);
    // The closing bracket of a tag directly before the "x" shows it stored at the start of a run.
    QVERIFY(site->storedText(site->linked).contains(QLatin1String(">x")));
}

void tst_TextInPlaceEditing::editorFollowsTheSettings_data()
{
    QTest::addColumn<bool>("underlined");
    QTest::addColumn<bool>("marquee");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<bool>("wraps");
    QTest::addColumn<bool>("horizontalScrolling");
    // Without marquee the text wraps and scrolls vertically. The style sheet names text-decoration
    // only when links are not underlined.
    QTest::newRow("links not underlined, no marquee")
        << false << false << 0 << "a {color:#ff0000;text-decoration:none; }" << true << false;
    QTest::newRow("links underlined, vertical marquee")
        << true << true << 0 << "a {color:#ff0000; }" << true << false;
    // Orientation 1 turns wrapping off and lets the text scroll sideways.
    QTest::newRow("marquee of orientation 1")
        << true << true << 1 << "a {color:#ff0000; }" << false << true;
    // Orientation 2 also scrolls sideways but keeps wrapping, so the wrap mode can't be derived
    // from the scroll bars.
    QTest::newRow("marquee of orientation 2")
        << true << true << 2 << "a {color:#ff0000; }" << true << true;
}

void tst_TextInPlaceEditing::editorFollowsTheSettings()
{
    QFETCH(bool, underlined);
    QFETCH(bool, marquee);
    QFETCH(int, orientation);
    QFETCH(QString, styleSheet);
    QFETCH(bool, wraps);
    QFETCH(bool, horizontalScrolling);
    // The reference leads to the component's live settings. They are changed before editing
    // starts, so the editor has them when it is set up.
    TextSettings &settings = TextEditorTestSite::data(site->linked)->settings();
    settings.setNormalLinkColor(TlvxColor(QColor(Qt::red)));
    settings.setNormalLinkUnderlined(underlined);
    settings.setMarquee(marquee);
    settings.setOrientation(orientation);
    QTextEdit *editor = site->startEditing(site->linked);
    QVERIFY(editor);
    QCOMPARE(editor->document()->defaultStyleSheet(), styleSheet);
    QCOMPARE(editor->document()->defaultTextOption().wrapMode() != QTextOption::NoWrap, wraps);
    // One direction at a time may scroll: when one bar is shown as needed, the other is off.
    QCOMPARE(editor->horizontalScrollBarPolicy(),
             horizontalScrolling ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    QCOMPARE(editor->verticalScrollBarPolicy(),
             horizontalScrolling ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
}

void tst_TextInPlaceEditing::editorBackground_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("editor");
    // An almost transparent white, about 4 % opaque, stands in wherever the component's own colour
    // is missing or too faint.
    const QColor nearlyClear(255, 255, 255, 10);
    QTest::newRow("unset") << QColor() << nearlyClear;
    // 5 % is still replaced and 6 % is kept, so the two rows hold the limit from both sides. The
    // blue of the 5 % row makes sure that the replaced colour is noticed.
    QTest::newRow("alpha 5 %") << QColor::fromRgbF(0, 0, 1, 0.05f) << nearlyClear;
    QTest::newRow("alpha 6 %") << QColor::fromRgbF(0, 0, 1, 0.06f)
                               << QColor::fromRgbF(0, 0, 1, 0.06f);
    QTest::newRow("opaque") << QColor(Qt::yellow) << QColor(Qt::yellow);
}

void tst_TextInPlaceEditing::editorBackground()
{
    QFETCH(QColor, background);
    QFETCH(QColor, editor);
    TlvxDataRichText *text = TextEditorTestSite::data(site->linked);
    text->background().gradient().col1()
        = background.isValid() ? TlvxColor(background) : TlvxColor();
    QTextEdit *edit = site->startEditing(site->linked);
    QVERIFY(edit);
    QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Base), editor);
    // The inactive palette is checked as well, because the editor loses the focus when the user
    // works in the inspector and must not change its look then.
    QCOMPARE(edit->palette().color(QPalette::Inactive, QPalette::Base), editor);
}

void tst_TextInPlaceEditing::minimumSizeKeepsTheBorders()
{
    TextEditorTestSite::data(site->linked)->background().setBorderSize(3);
    // The border is written straight to the data, so the module is told to bring its live state up
    // to date before the minimum size is read.
    TextEditorTestSite::module(site->linked)->updateLiveStyle();
    // A border of 3 on both sides takes 6, which leaves 10 of the 16 for the content in each
    // direction.
    QCOMPARE(site->linked->minimumSize(), QSize(16, 16));
}

void tst_TextInPlaceEditing::emptyTextShowsTheComponentIcon()
{
    // The comparison picture has the component's size and is fully transparent, so any drawn pixel
    // makes the two differ.
    QImage blank(site->empty->geometry().size(), QImage::Format_ARGB32_Premultiplied);
    blank.fill(Qt::transparent);
    QVERIFY(componentPicture(site->empty) != blank);
    // The text with content shows its rendering, not yet made.
    QCOMPARE(componentPicture(site->linked), blank);
}

void tst_TextInPlaceEditing::zoomMovesTheEditorAndKeepsItsSize()
{
    // The margin is set before editing starts, so the editor is placed with it from the beginning.
    TextEditorTestSite::data(site->linked)->settings().setTextMargin(5);
    QTextEdit *editor = site->startEditing(site->linked);
    QVERIFY(editor);
    const QSize size = editor->size();
    QCOMPARE(size, TextEditorTestSite::data(site->linked)->textRect().size());
    site->view()->zoomIn();
    QVERIFY(site->view()->zoomFactor() > 1.0);
    QCOMPARE(editor->size(), size);
    // The corner is mapped after zooming, since the mapping changes with the zoom factor.
    const QPoint corner = site->view()->mapFromScene(QPointF(50, 50));
    // The editor moves with the zoomed corner, but the margin of 5 is added in plain view pixels
    // and is not multiplied by the zoom factor, just as the editor's size is not.
    QCOMPARE(editor->pos(), corner + QPoint(5, 5));
}

VELLORIA_TEST_MAIN(tst_TextInPlaceEditing)
#include "tst_TextInPlaceEditing.moc"
