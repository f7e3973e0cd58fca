/*
 * Tests the dialog that edits the JavaScript run when a link is clicked. The script is read from
 * the HyperLink into a one-line field, checked for syntax as the text changes and again on OK, and
 * written back if that check passes. Cancel or a refused script leaves the link as it was. The
 * tests reach the dialog's widgets through their object names, so those names are part of what is
 * tested.
 */
#include "TestMain.h"
#include "editor/EditLinkJavascriptDialog.h"
#include "project/HyperLink.h"

#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class tst_EditLinkJavascriptDialog : public QObject
{
    Q_OBJECT

private slots:
    void form();
    void liveCheck();
    void accept_data();
    void accept();
    void refusedScriptIsNotStored();
    void breakOutIsRefusedQuickly();
};

namespace {

struct DialogParts
{
    // The pointers belong to the dialog, so the parts must not be used after it is gone. A renamed
    // widget leaves a null pointer here.
    explicit DialogParts(EditLinkJavascriptDialog &dialog)
        : edit(dialog.findChild<QLineEdit *>(QStringLiteral("edit_js")))
        , error(dialog.findChild<QLabel *>(QStringLiteral("label_js_error")))
        , buttons(dialog.findChild<QDialogButtonBox *>(QStringLiteral("buttonBox")))
    {}
    void ok() const { buttons->button(QDialogButtonBox::Ok)->click(); }
    void cancel() const { buttons->button(QDialogButtonBox::Cancel)->click(); }

    QLineEdit *edit;
    QLabel *error;
    QDialogButtonBox *buttons;
};

} // namespace

void tst_EditLinkJavascriptDialog::form()
{
    HyperLink link;
    // Line breaks, tabs and runs of blanks each become one space, because the field holds a single
    // line; the blanks inside the brackets shrink but do not vanish.
    link.setJsOnClick(QStringLiteral("  first();\n\t\tsecond( 1,\n  2 );\n"));
    EditLinkJavascriptDialog dialog(nullptr, &link);
    const DialogParts parts(dialog);
    QCOMPARE(dialog.size(), QSize(486, 196));
    QVERIFY(dialog.windowTitle().isEmpty());
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("label_sample"))->text(),
             QStringLiteral("ex : myFunction('param1');"));
    QCOMPARE(parts.error->styleSheet(),
             QStringLiteral("font-weight:bold;color:red;font-size:11px;"));
    QVERIFY(parts.error->text().isEmpty());
    QCOMPARE(parts.edit->text(), QStringLiteral("first(); second( 1, 2 );"));
}

void tst_EditLinkJavascriptDialog::liveCheck()
{
    HyperLink link;
    EditLinkJavascriptDialog dialog(nullptr, &link);
    const DialogParts parts(dialog);
    // One closing bracket is missing. setText() emits textChanged but not textEdited, so the check
    // has to react to the former.
    parts.edit->setText(QStringLiteral("alert((1);"));
    QVERIFY(parts.error->text().startsWith(QLatin1String("SyntaxError")));
    parts.edit->setText(QStringLiteral("alert((1));"));
    QVERIFY(parts.error->text().isEmpty());
}

void tst_EditLinkJavascriptDialog::accept_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("stored");
    QTest::newRow("return") << "return false;"
                            << "return false;";
    QTest::newRow("blanks simplified") << "  go( 'a',\t 'b' );  "
                                       << "go( 'a', 'b' );";
    QTest::newRow("quotes and operators") << "if (a && b) { show(\"x&y=1\"); }"
                                          << "if (a && b) { show(\"x&y=1\"); }";
    // Blanks alone count as an empty script, which is accepted and clears the "old();" set
    // beforehand.
    QTest::newRow("empty line removes") << "   "
                                        << "";
}

void tst_EditLinkJavascriptDialog::accept()
{
    QFETCH(QString, typed);
    QFETCH(QString, stored);
    HyperLink link;
    link.setJsOnClick(QStringLiteral("old();"));
    EditLinkJavascriptDialog dialog(nullptr, &link);
    const DialogParts parts(dialog);
    // Shown so that the later check for a hidden dialog proves that OK closed it.
    dialog.show();
    parts.edit->setText(typed);
    parts.ok();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(link.jsOnClick(), stored);
}

void tst_EditLinkJavascriptDialog::refusedScriptIsNotStored()
{
    HyperLink link;
    link.setJsOnClick(QStringLiteral("old();"));
    EditLinkJavascriptDialog dialog(nullptr, &link);
    const DialogParts parts(dialog);
    dialog.show();
    parts.edit->setText(QStringLiteral("alert((1);"));
    // The cursor is moved to the start and the live message cleared, so the error text and the
    // cursor at the end can come from OK alone.
    parts.edit->setCursorPosition(0);
    parts.error->clear();
    parts.ok();
    QVERIFY(dialog.isVisible());
    QVERIFY(parts.error->text().startsWith(QLatin1String("SyntaxError")));
    QCOMPARE(parts.edit->cursorPosition(), parts.edit->text().size());
    QCOMPARE(link.jsOnClick(), QStringLiteral("old();"));
    parts.cancel();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(link.jsOnClick(), QStringLiteral("old();"));
}

// A script that closes the function it is placed in would run its loop if it were evaluated in
// a wrapper; it must be refused without ever running.
void tst_EditLinkJavascriptDialog::breakOutIsRefusedQuickly()
{
    HyperLink link;
    EditLinkJavascriptDialog dialog(nullptr, &link);
    const DialogParts parts(dialog);
    dialog.show();
    QElapsedTimer timer;
    timer.start();
    // The text closes a surrounding function, loops forever and opens a new function to balance
    // the brackets. The timer covers the check made while typing and the one made by OK.
    parts.edit->setText(QStringLiteral("}); while(1){} (function(){"));
    parts.ok();
    QVERIFY(timer.elapsed() < 1000);
    QVERIFY(dialog.isVisible());
    QVERIFY(!parts.error->text().isEmpty());
    QVERIFY(link.jsOnClick().isEmpty());
}

VELLORIA_TEST_MAIN(tst_EditLinkJavascriptDialog)
#include "tst_EditLinkJavascriptDialog.moc"
