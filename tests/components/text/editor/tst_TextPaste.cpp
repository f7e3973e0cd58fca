/*
 * Feeds clipboard and drop data to the scene of an editor test site and checks the text component
 * that comes out. init opens a new site before a test or data row, and cleanup empties the
 * clipboard and destroys the site, so no row sees what another left behind. Pasting through the
 * action and dropping through pasteMimeData lead into one block of checks: undo step, selection,
 * geometry, in-place editor and stored text. The last test covers data that holds no text.
 */
#include "TestMain.h"
#include "TextEditorTestSite.h"

#include "components/text/TlvxDataRichText.h"
#include "components/text/editor/TlvxModuleText.h"
#include "components/text/editor/WindowsTextEdit.h"
#include "editor/ComponentRenderService.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygTlvxScene.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>
#include <QUndoStack>

#include <memory>

// Text pasted or dropped on an empty spot of the page becomes a text component in editing.
class tst_TextPaste : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    void init();
    void cleanup();
    void pastedTextBecomesText_data();
    void pastedTextBecomesText();
    void dataWithoutTextPastesNothing();

private:
    std::unique_ptr<TextEditorTestSite> site;
};

void tst_TextPaste::cleanupTestCase()
{
    // Runs after the last cleanup, so the site is already destroyed when the service stops.
    ComponentRenderService::shutdown();
}

void tst_TextPaste::init()
{
    site = std::make_unique<TextEditorTestSite>();
    QVERIFY(site->open());
}

void tst_TextPaste::cleanup()
{
    // The clipboard belongs to the application and outlives the site, so it has to be emptied
    // separately.
    QApplication::clipboard()->clear();
    site.reset();
}

void tst_TextPaste::pastedTextBecomesText_data()
{
    QTest::addColumn<bool>("dropped");
    QTest::addColumn<QPoint>("at");
    // A position beyond the page is taken back inside it by the text's size.
    QTest::addColumn<bool>("clampedToArea");

    QTest::newRow("pasted") << false << QPoint() << false;
    QTest::newRow("dropped") << true << QPoint(320, 240) << false;
    QTest::newRow("dropped left of and above the page") << true << QPoint(-5, -8) << false;
    QTest::newRow("dropped beyond the page") << true << QPoint(9000, 9000) << true;
}

void tst_TextPaste::pastedTextBecomesText()
{
    QFETCH(bool, dropped);
    QFETCH(QPoint, at);
    QFETCH(bool, clampedToArea);

    WysiwygTlvxScene *scene = site->scene();
    QUndoStack *undo = scene->undoStack();
    // The checks compare with these counts, so it does not matter what the site already holds when
    // it opens.
    const int steps = undo->count();
    const int count = scene->allComponents().size();
    auto *clipboardText = new QMimeData;
    clipboardText->setText(QStringLiteral("from the clipboard"));
    // The clipboard takes ownership of the object, hence the new without a delete. The data of a
    // drop stays with the caller and can live on the stack.
    QApplication::clipboard()->setMimeData(clipboardText);
    // A drop brings its own text, whatever the clipboard holds.
    const QString words
        = dropped ? QStringLiteral("dropped words") : QStringLiteral("from the clipboard");
    if (dropped) {
        QMimeData mime;
        mime.setText(words);
        QVERIFY(scene->pasteMimeData(&mime, &at));
    } else {
        // The action passes no position. The row's null point is (0, 0), which is also where the
        // pasted text is expected.
        QAction *paste = scene->editAction(QStringLiteral("paste"));
        QVERIFY(paste->isEnabled());
        paste->trigger();
    }

    // Creating the text, selecting it and opening its editor add up to a single undo step.
    QCOMPARE(undo->count(), steps + 1);
    QCOMPARE(scene->allComponents().size(), count + 1);
    const QList<WysiwygComponent *> selected = scene->selectedComponents();
    QCOMPARE(selected.size(), 1);
    WysiwygComponent *item = selected.first();
    const TlvxDataRichText *data = TextEditorTestSite::data(item);
    QVERIFY(data);
    QCOMPARE(data->geometry().size(), QSize(100, 100));
    QVERIFY(!data->geometry().keepRatio());
    // Negative coordinates are raised to the page edge: (-5, -8) becomes (0, 0), while (320, 240)
    // stays.
    QPoint expected(qMax(at.x(), 0), qMax(at.y(), 0));
    if (clampedToArea) {
        const QRectF area = scene->visibleWorkArea();
        // The text is 100 by 100, so the largest position is the area less 100: a width of 1000
        // would give x 900.
        expected = QPoint(int(area.width()) - 100, int(area.height()) - 100);
    }
    QCOMPARE(data->geometry().pos(), expected);

    QVERIFY(item->isInPlaceEditing());
    WindowsTextEdit *editor = TextEditorTestSite::module(item)->textEdit();
    QVERIFY(editor);
    QCOMPARE(editor->toPlainText(), words);
    // Editing ends with a click beside the new text.
    const QRect placed(data->geometry().pos(), data->geometry().size());
    // The click has to miss the text, or editing would go on. The other point, at x 450, lies to
    // the right of the boxes placed at (0, 0) and (320, 240).
    site->click(placed.contains(TextEditorTestSite::emptySpot) ? QPoint(450, 100)
                                                               : TextEditorTestSite::emptySpot);
    QVERIFY(!item->isInPlaceEditing());
    const QString stored = TextEditorTestSite::storedText(item);
    QVERIFY2(stored.contains(words), qPrintable(stored));
}

void tst_TextPaste::dataWithoutTextPastesNothing()
{
    WysiwygTlvxScene *scene = site->scene();
    const int count = scene->allComponents().size();
    QMimeData mime;
    // The bytes are readable characters, but the type is not a text type, and that decides.
    mime.setData(QStringLiteral("application/x-unknown"), QByteArray("12"));
    const QPoint at(10, 10);
    QVERIFY(!scene->pasteMimeData(&mime, &at));
    QCOMPARE(scene->allComponents().size(), count);

    // With empty data on the clipboard the action itself is disabled, so a paste cannot even be
    // started.
    QApplication::clipboard()->setMimeData(new QMimeData);
    QVERIFY(!scene->editAction(QStringLiteral("paste"))->isEnabled());
}

VELLORIA_TEST_MAIN(tst_TextPaste)
#include "tst_TextPaste.moc"
