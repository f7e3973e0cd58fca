/*
 * Drives the formatting toolbar against a plain QTextEdit, without page, view or project. Before
 * each test init() builds a fresh editor and toolbar on the same line of text with a link in its
 * middle. A test then selects characters, works a control or calls the toolbar, and reads the
 * outcome from the character formats or from the state of the controls. The last size and colour
 * are static in RichTextWidget and so outlive a single toolbar, which one test relies on.
 */
#include "ModalAnswerer.h"
#include "TestMain.h"
#include "TextEditorTestSite.h"

#include "components/text/TextCompDocument.h"
#include "components/text/editor/RichTextWidget.h"
#include "editor/TlvxLinkDialog.h"
#include "editor/TlvxLinkWidget.h"
#include "project/HyperLink.h"
#include "widgets/ColorControlPicker.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include <memory>

// The formatting toolbar on a plain editor: what each control does to the text and how the
// controls follow the cursor.
class tst_RichTextWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void chosenSizeBecomesPoints();
    void sizeListFollowsTheCursor_data();
    void sizeListFollowsTheCursor();
    void variantsOfACatalogueFamily();
    void familyUnknownToTheCatalogueIsNormalWeight();
    void colourLeavesLinksAlone();
    void controlsFollowLinks();
    void removingALinkTakesTheWholeLink();
    void linkDialogCreatesAndModifies();
    void textAsImageHidesTheLinkButtons();
    void emptyTextStartsInTheLastSize();

private:
    // A new toolbar on an editor holding html.
    void makeToolbar(const QString &html);
    void select(int from, int to);
    QTextCharFormat formatAt(int pos) const;
    template<class T> T *control(const char *name) const
    {
        // Finds a control by its object name, so renaming one in the toolbar's form makes this
        // return null.
        return toolbar->findChild<T *>(QLatin1String(name));
    }

    std::unique_ptr<QTextEdit> editor;
    std::unique_ptr<RichTextWidget> toolbar;
};

namespace {

// The text is "one two three": positions 0 to 2 hold "one", 4 to 6 the link "two" and 8 to 12
// "three", with spaces at 3 and 7. The numbers in the tests below count on this layout.
const QString linkedHtml = QStringLiteral(
    "<p style=\"font-family:'DejaVu Sans'; font-size:12pt\">one "
    "<a href=\"http://example.com\" style=\"color:#0000ff; text-decoration:underline\">two</a>"
    " three</p>");

} // namespace

void tst_RichTextWidget::initTestCase()
{
    // The toolbar looks up the variants of a family in the registered catalogue, so the fixture
    // has to be in place before the first toolbar is built.
    TextEditorTestSite::registerFixtureCatalog();
}

void tst_RichTextWidget::init()
{
    makeToolbar(linkedHtml);
}

void tst_RichTextWidget::cleanup()
{
    // The toolbar was given a bare pointer to the editor, so it has to go before the editor does.
    toolbar.reset();
    editor.reset();
}

void tst_RichTextWidget::makeToolbar(const QString &html)
{
    // Any earlier toolbar is deleted before the assignment below destroys the editor it points to.
    // The HTML is set before the new toolbar exists, so the toolbar meets a finished text.
    toolbar.reset();
    editor = std::make_unique<QTextEdit>();
    editor->setHtml(html);
    toolbar = std::make_unique<RichTextWidget>(nullptr, editor.get());
}

void tst_RichTextWidget::select(int from, int to)
{
    QTextCursor cursor(editor->document());
    // The first call places both anchor and cursor, the second moves the cursor alone. With from
    // equal to to, the result is a plain cursor without selection.
    cursor.setPosition(from);
    cursor.setPosition(to, QTextCursor::KeepAnchor);
    editor->setTextCursor(cursor);
}

QTextCharFormat tst_RichTextWidget::formatAt(int pos) const
{
    QTextCursor cursor(editor->document());
    // charFormat() describes the character before the cursor, hence the step of one: for position
    // 5 the cursor goes to 6 and the format is that of the "w" in "two".
    cursor.setPosition(pos + 1);
    return cursor.charFormat();
}

void tst_RichTextWidget::chosenSizeBecomesPoints()
{
    select(0, 3);
    auto *sizes = control<QComboBox>("comboSize");
    const int row = sizes->findText(QStringLiteral("16"));
    sizes->setCurrentIndex(row);
    // Changing the index from code does not emit textActivated, which Qt keeps for a choice by the
    // user, so the signal is sent by hand.
    emit sizes->textActivated(QStringLiteral("16"));
    // The list counts in pixels and the document in points, at 0.75 points a pixel: 16 px become
    // 12 pt. The remembered last size stays in pixels.
    QCOMPARE(formatAt(1).fontPointSize(), 12.0);
    QCOMPARE(RichTextWidget::lastSize(), 16.0);
}

void tst_RichTextWidget::sizeListFollowsTheCursor_data()
{
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("shown");
    QTest::newRow("12 pt, 16 px") << 12.0 << "16";
    // 10 pt are 13.33 px, which is nearer to 13 than to 14.
    QTest::newRow("10 pt, between 13 and 14 px") << 10.0 << "13";
    // 24 pt are 32 px, 4 away from both 28 and 36, and on such a tie the smaller entry is shown.
    QTest::newRow("24 pt, halfway between 28 and 36 px") << 24.0 << "28";
    // The entry shown before, that of the selected 12 points.
    QTest::newRow("80 pt, above the list") << 80.0 << "16";
}

void tst_RichTextWidget::sizeListFollowsTheCursor()
{
    QFETCH(double, points);
    QFETCH(QString, shown);
    auto *sizes = control<QComboBox>("comboSize");
    select(0, 3);
    editor->setFontPointSize(points);
    // Dropping the selection to a cursor inside the resized word makes the toolbar read the size
    // again. Position 1 is within "one", which has the new size throughout.
    select(1, 1);
    QCOMPARE(sizes->currentText(), shown);
}

void tst_RichTextWidget::variantsOfACatalogueFamily()
{
    select(0, 3);
    toolbar->textFamily(QStringLiteral("DejaVu Sans"));
    auto *variants = control<QComboBox>("cb_font_variant");
    QCOMPARE(variants->count(), 2);
    QCOMPARE(variants->itemText(0), QStringLiteral("700 "));
    QCOMPARE(variants->itemText(1), QStringLiteral("Normal "));
    // isHidden() is used because the toolbar itself is not shown in these tests: isVisible() would
    // be false for every control, whereas isHidden() tells whether this one was hidden on its own.
    QVERIFY(!variants->isHidden());
    // Choosing the family also applies its first variant to the selection, here 700. The variant's
    // catalogue name is kept in the format's tool tip.
    QCOMPARE(formatAt(1).fontWeight(), 700);
    QCOMPARE(formatAt(1).toolTip(), QStringLiteral("700"));

    variants->setCurrentIndex(1);
    // The index alone is not a user's choice, so activated is emitted to make the toolbar apply
    // the second variant. It is listed as "Normal " but stored under the name "regular".
    emit variants->activated(1);
    QCOMPARE(formatAt(1).fontWeight(), int(QFont::Normal));
    QCOMPARE(formatAt(1).toolTip(), QStringLiteral("regular"));
}

void tst_RichTextWidget::familyUnknownToTheCatalogueIsNormalWeight()
{
    select(0, 3);
    // The text starts bold, so the normal weight found below must come from choosing the family.
    editor->setFontWeight(QFont::Bold);
    toolbar->textFamily(QStringLiteral("Liberation Sans"));
    QCOMPARE(formatAt(1).fontWeight(), int(QFont::Normal));
    QVERIFY(control<QComboBox>("cb_font_variant")->isHidden());
    QVERIFY(control<QLabel>("label_webfont_style")->isHidden());
}

void tst_RichTextWidget::colourLeavesLinksAlone()
{
    const QColor link = formatAt(5).foreground().color();
    // characterCount() includes the closing paragraph separator. The 13 characters of the text
    // give 14, so the selection runs from 0 to 13 and covers everything, link included.
    select(0, editor->document()->characterCount() - 1);
    toolbar->setTextColor(Qt::red);
    QCOMPARE(formatAt(0).foreground().color(), QColor(Qt::red));
    QCOMPARE(formatAt(9).foreground().color(), QColor(Qt::red));
    // The selection spans the link, yet the link keeps the colour it had before the call, while
    // the text on both sides turns red.
    QCOMPARE(formatAt(5).foreground().color(), link);
    QCOMPARE(RichTextWidget::lastColor(), QColor(Qt::red));
}

void tst_RichTextWidget::controlsFollowLinks()
{
    auto *colour = control<ColorControlPicker>("bt_color");
    select(5, 5);
    QVERIFY(!colour->isEnabled());
    QVERIFY(toolbar->removeAction()->isEnabled());
    QVERIFY(toolbar->modifyAction()->isEnabled());
    // Creating is off inside a link, and below also for a cursor in plain text. It needs a
    // selection, as the step to select(0, 2) shows.
    QVERIFY(!toolbar->createAction()->isEnabled());

    select(1, 1);
    QVERIFY(colour->isEnabled());
    QVERIFY(!toolbar->removeAction()->isEnabled());
    QVERIFY(!toolbar->modifyAction()->isEnabled());
    QVERIFY(!toolbar->createAction()->isEnabled());
    select(0, 2);
    QVERIFY(toolbar->createAction()->isEnabled());
}

void tst_RichTextWidget::removingALinkTakesTheWholeLink()
{
    const QColor link = formatAt(5).foreground().color();
    // A cursor between the "w" and the "o", with nothing selected, is enough for the whole link to
    // be found and removed.
    select(6, 6);
    toolbar->removeHyperlink();
    for (int pos = 4; pos < 7; ++pos) {
        QVERIFY(formatAt(pos).anchorHref().isEmpty());
        QVERIFY(!formatAt(pos).fontUnderline());
        // The address and the underline go, but the characters keep the link's colour.
        QCOMPARE(formatAt(pos).foreground().color(), link);
    }
    QVERIFY(!toolbar->removeAction()->isEnabled());
}

void tst_RichTextWidget::linkDialogCreatesAndModifies()
{
    TextSettings settings;
    // Green without underline differs from the blue underlined link in the test's HTML, so a new
    // link found in this style must have taken it from the settings.
    settings.setNormalLinkColor(TlvxColor(QColor(0, 128, 0)));
    settings.setNormalLinkUnderlined(false);
    toolbar->setTextSettings(settings);

    // How the link dialog is answered: cancelled, or given a web address and accepted.
    QString typed;
    QStringList titles;
    HyperLink offered;
    // The dialog is modal and trigger() returns only after it closes, so the answer is prepared
    // beforehand. The captured variables are shared with the test: typed chooses the answer, while
    // titles and offered record what the dialog showed before it was answered.
    ModalAnswerer answerer([&typed, &titles, &offered](QWidget *modal) {
        auto *dialog = qobject_cast<TlvxLinkDialog *>(modal);
        if (!dialog)
            return;
        titles << dialog->windowTitle();
        offered = dialog->link();
        if (typed.isEmpty()) {
            dialog->reject();
            return;
        }
        HyperLink web;
        web.setType(HyperLink::WebLink);
        // The type is set before the address is typed, since setting a value afterwards would
        // replace what was typed.
        dialog->linkWidget()->setValue(web);
        dialog->linkWidget()->findChild<QLineEdit *>("edit_internet_url")->setText(typed);
        dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
    });

    // A new link is offered as a page link in the same window; cancelling changes nothing.
    select(0, 3);
    toolbar->createAction()->trigger();
    QCOMPARE(titles, QStringList{"Create hyperlink"});
    QCOMPARE(offered.type(), int(HyperLink::InternalPageLink));
    QCOMPARE(offered.opening(), 0);
    QVERIFY(formatAt(1).anchorHref().isEmpty());

    // Accepted: the selection becomes a link in the text's link style, and stays selected.
    typed = QStringLiteral("http://example.org/new");
    toolbar->createAction()->trigger();
    // The anchor holds the link in the toolbar's own string form, so it is parsed back into a
    // HyperLink before the address is compared.
    const auto linkAt = [this](int pos) {
        HyperLink link;
        link.fromLinkString(formatAt(pos).anchorHref());
        return link;
    };
    for (int pos = 0; pos < 3; ++pos) {
        QVERIFY(linkAt(pos).isWebLink());
        QCOMPARE(linkAt(pos).getUrl(), typed);
        QVERIFY(formatAt(pos).isAnchor());
        QCOMPARE(formatAt(pos).foreground().color(), QColor(0, 128, 0));
        QCOMPARE(formatAt(pos).underlineStyle(), QTextCharFormat::NoUnderline);
    }
    // The link ends exactly where the selection ended: the space at position 3 stays plain.
    QVERIFY(formatAt(3).anchorHref().isEmpty());
    QCOMPARE(editor->textCursor().selectionStart(), 0);
    QCOMPARE(editor->textCursor().selectionEnd(), 3);
    QVERIFY(toolbar->modifyAction()->isEnabled());

    // Modify with the cursor inside a link: the dialog shows that link, and the whole link
    // takes the new one.
    titles.clear();
    select(5, 5);
    typed = QStringLiteral("http://example.org/two");
    toolbar->modifyAction()->trigger();
    QCOMPARE(titles, QStringList{"Modify hyperlink"});
    QCOMPARE(offered.getUrl(), QStringLiteral("http://example.com"));
    for (int pos = 4; pos < 7; ++pos)
        QCOMPARE(linkAt(pos).getUrl(), typed);
    QVERIFY(formatAt(7).anchorHref().isEmpty());
    // Just a cursor was placed at 5, but the selection now covers the whole link, 4 to 7.
    QCOMPARE(editor->textCursor().selectionStart(), 4);
    QCOMPARE(editor->textCursor().selectionEnd(), 7);

    // Without a selection an accepted dialog changes nothing.
    select(9, 9);
    const QString before = editor->toHtml();
    // Called directly because the action is disabled without a selection. The typed address is
    // still set, so the dialog would be accepted, and the text must stay the same even then.
    toolbar->createHyperlink();
    QCOMPARE(editor->toHtml(), before);
}

void tst_RichTextWidget::textAsImageHidesTheLinkButtons()
{
    auto *buttons = control<QWidget>("widget_hyperlink");
    auto *message = control<QLabel>("label_hyperlink_message");
    QVERIFY(!buttons->isHidden());
    QVERIFY(message->isHidden());
    toolbar->setLinkEditingAvailable(false);
    QVERIFY(buttons->isHidden());
    QVERIFY(!message->isHidden());
    QCOMPARE(message->text(),
             QStringLiteral("Hyperlinks can't be customized with \"text as image\""));
}

void tst_RichTextWidget::emptyTextStartsInTheLastSize()
{
    select(0, 3);
    // The size is chosen on the first toolbar and must carry over to the one built next, on an
    // empty text.
    emit control<QComboBox>("comboSize")->textActivated(QStringLiteral("16"));
    makeToolbar(QString());
    QCOMPARE(editor->currentCharFormat().fontPointSize(), 12.0);
    QCOMPARE(control<QComboBox>("comboSize")->currentText(), QStringLiteral("16"));
    // Checking the typed characters too shows that the size is not just displayed but used for new
    // text.
    QTest::keyClicks(editor.get(), QStringLiteral("new"));
    QCOMPARE(formatAt(1).fontPointSize(), 12.0);
}

VELLORIA_TEST_MAIN(tst_RichTextWidget)
#include "tst_RichTextWidget.moc"
