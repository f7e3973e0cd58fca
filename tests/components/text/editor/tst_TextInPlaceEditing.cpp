#include "TextEditorTestSite.h"

#include "components/text/TlvxDataRichText.h"
#include "components/text/TlvxLanguageDataRichText.h"
#include "components/text/editor/RichTextWidget.h"
#include "components/text/editor/TlvxModuleText.h"
#include "components/text/editor/WindowsTextEdit.h"
#include "editor/ComponentRenderService.h"
#include "editor/GroupTextStyleButtonWidget.h"
#include "editor/WysiwygComponent.h"
#include "editor/WysiwygInspector.h"
#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMimeData>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QUndoStack>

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

private:
    std::unique_ptr<TextEditorTestSite> site;
};

namespace {

// A stored run that is bold and holds the text.
bool hasBoldRun(const QString &markup, const QString &text)
{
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
    return buttons.isEmpty() ? nullptr : buttons.first();
}

} // namespace

void tst_TextInPlaceEditing::cleanupTestCase()
{
    ComponentRenderService::shutdown();
}

void tst_TextInPlaceEditing::init()
{
    site = std::make_unique<TextEditorTestSite>();
    QVERIFY(site->open());
}

void tst_TextInPlaceEditing::cleanup()
{
    site.reset();
}

void tst_TextInPlaceEditing::typedBoldTextIsOneUndoStep()
{
    QUndoStack *undo = site->scene()->undoStack();
    const int steps = undo->count();
    const QString before = site->storedText(site->linked);

    QVERIFY(TextEditorTestSite::module(site->linked)->textEdit());
    QTextEdit *editor = site->startEditing(site->linked);
    QVERIFY(site->linked->isInPlaceEditing());
    QVERIFY(editor);
    QVERIFY(!site->view()->isModified());
    QTest::keyClicks(editor, QStringLiteral("abc"));
    QVERIFY(site->view()->isModified());
    QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
    QCOMPARE(editor->textCursor().selectedText(), QStringLiteral("abc"));

    RichTextWidget *toolbar = site->shownToolbar();
    QVERIFY(toolbar);
    QAbstractButton *bold = boldButton(toolbar);
    QVERIFY(bold);
    QTest::mouseClick(bold, Qt::LeftButton);
    site->click(TextEditorTestSite::emptySpot);

    QVERIFY(!site->linked->isInPlaceEditing());
    QVERIFY(!editor->isVisible());
    const QString after = site->storedText(site->linked);
    QVERIFY2(hasBoldRun(after, QStringLiteral("abc")), qPrintable(after));
    QCOMPARE(undo->count(), steps + 1);
    QCOMPARE(site->storedText(site->linked, QStringLiteral("en")), TextEditorTestSite::englishText);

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
    QTest::keyClick(editor, Qt::Key_End, Qt::ShiftModifier);
    auto *sizes = site->shownToolbar()->findChild<QComboBox *>(QStringLiteral("comboSize"));
    QVERIFY(sizes);
    sizes->setCurrentIndex(sizes->findText(QStringLiteral("16")));
    emit sizes->textActivated(QStringLiteral("16"));
    site->click(TextEditorTestSite::emptySpot);

    QTextEdit *second = site->startEditing(site->empty);
    QVERIFY(second);
    QCOMPARE(second->currentCharFormat().fontPointSize(), 12.0);
    sizes = site->shownToolbar()->findChild<QComboBox *>(QStringLiteral("comboSize"));
    QCOMPARE(sizes->currentText(), QStringLiteral("16"));
    QTest::keyClicks(second, QStringLiteral("new"));
    site->click(TextEditorTestSite::emptySpot);
    const QString stored = site->storedText(site->empty);
    QVERIFY2(stored.contains(QLatin1String("s=16")), qPrintable(stored));
}

QTEST_MAIN(tst_TextInPlaceEditing)
#include "tst_TextInPlaceEditing.moc"
