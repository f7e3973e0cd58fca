/*
 * Runs the text editor and its .htaccess and .htpassword dialogs against real files in temporary
 * directories. A test opens a file or a piece of content, edits it, saves or closes, and then
 * compares the editor's state with the bytes left on disk. Message boxes would block such a run,
 * so a BoxAnswers object has to be alive before any call that may ask something. One test forks a
 * child process with a file size limit to make a write fail half way, and another relies on the
 * htpasswd tool to judge the hashes.
 */
#include "ModalAnswerer.h"
#include "TestFiles.h"
#include "TestMain.h"

#include "editor/HTAccessEditor.h"
#include "editor/HTPasswordEditor.h"
#include "editor/TextEditor.h"
#include "editor/TextEditorDialog.h"
#include "widgets/StylizedMessageBox.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// WriteOnly truncates an existing file, so the given bytes become its whole content. A short write
// counts as a failure.
bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Answers every message box with the given button and records its text.
struct BoxAnswers
{
    // The callback captures this, so the object has to stay where it was built. texts is declared
    // before answerer, which means it exists before the first box can be answered and is destroyed
    // after the answerer.
    explicit BoxAnswers(QDialogButtonBox::StandardButton questionAnswer)
        : answerer([this, questionAnswer](QWidget *modal) {
            auto *box = qobject_cast<StylizedMessageBox *>(modal);
            if (!box)
                return;
            texts.append(box->text());
            QPushButton *button = box->buttonBox()->button(questionAnswer);
            // A plain notice has no Yes or No button; it is dismissed with OK so that the run does
            // not hang on it.
            if (!button)
                button = box->buttonBox()->button(QDialogButtonBox::Ok);
            button->click();
        })
    {}
    QStringList texts;
    ModalAnswerer answerer;
};

} // namespace

class tst_TextEditor : public QObject
{
    Q_OBJECT

private slots:
    void saveReplacesTheFileAndLeavesNoBackup();
    void missingFileOpensEmptyAndSaveCreatesIt();
    void codecDecodesAndEncodes();
    void textIsShownInAFixedPitchFont();
    void failedWriteRestoresTheFile();
    void closeKeepsTextWhenTheSaveFails();
    void contentDocumentIsNotOfferedASave();
    void dialogTitleShowsNameAndModifiedState();
    void passwordEditorHashesClearPasswords_data();
    void passwordEditorHashesClearPasswords();
};

void tst_TextEditor::saveReplacesTheFileAndLeavesNoBackup()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral(".htaccess"));
    QVERIFY(writeAll(path, "old\n"));
    // A backup left from an earlier save must neither stop this one nor survive it.
    QVERIFY(writeAll(path + QStringLiteral(".bak"), "older backup"));
    TextEditor editor;
    QSignalSpy opened(&editor, &TextEditor::documentOpened);
    QVERIFY(editor.openFile(path));
    QCOMPARE(opened.count(), 1);
    QCOMPARE(editor.toPlainText(), QStringLiteral("old\n"));
    QVERIFY(!editor.document()->isModified());
    // Replaces the whole text the way typing over a selection does, which is what marks the
    // document as modified.
    editor.selectAll();
    editor.insertPlainText(QStringLiteral("new text\n"));
    QVERIFY(editor.document()->isModified());
    QVERIFY(editor.saveFile());
    QCOMPARE(TestFiles::readFile(path), QByteArray("new text\n"));
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
    QVERIFY(!editor.document()->isModified());
}

void tst_TextEditor::missingFileOpensEmptyAndSaveCreatesIt()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("new.txt"));
    TextEditor editor;
    // An empty path is refused, whereas a path with no file behind it opens as an empty document
    // that keeps the path for the save.
    QVERIFY(!editor.openFile(QString()));
    QVERIFY(editor.openFile(path));
    QCOMPARE(editor.toPlainText(), QString());
    QCOMPARE(editor.filePath(), path);
    editor.setPlainText(QStringLiteral("created"));
    QVERIFY(editor.saveFile());
    QCOMPARE(TestFiles::readFile(path), QByteArray("created"));
    // Compares the complete listing, hidden entries included, so a leftover backup or temporary
    // file would show up next to new.txt.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"new.txt"});
}

void tst_TextEditor::codecDecodesAndEncodes()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("latin.txt"));
    // In ISO-8859-1 the letter é is the single byte e9, which is not valid UTF-8 on its own, so
    // the expected text appears only if the given codec is used.
    QVERIFY(writeAll(path, "caf\xe9"));
    TextEditor editor;
    QVERIFY(editor.openFile(path, QStringLiteral("ISO-8859-1")));
    QCOMPARE(editor.toPlainText(), QStringLiteral("café"));
    // An unknown name falls back to the document's own encoding.
    QCOMPARE(editor.codecFor(QStringLiteral("no-such-codec")), QStringConverter::Latin1);
    editor.setPlainText(QStringLiteral("thé"));
    // The codec named for the save wins over the one used for opening: é now takes two bytes, c3
    // a9.
    QVERIFY(editor.saveFile(QStringLiteral("UTF-8")));
    QCOMPARE(TestFiles::readFile(path), QByteArray("th\xc3\xa9"));
}

// Files such as .htaccess are read in columns: whatever fonts the machine has, the editor's is
// fixed-pitch (a missing family with a style hint resolved to a proportional font on some).
void tst_TextEditor::textIsShownInAFixedPitchFont()
{
    TextEditor editor;
    // QFontInfo describes the font that was really picked on this machine, while QFont would only
    // repeat what was asked for.
    QVERIFY(QFontInfo(editor.font()).fixedPitch());
}

void tst_TextEditor::failedWriteRestoresTheFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("limited.txt"));
    // The sizes fit the 2048 byte limit set below: the original 1024 bytes stay under it, so they
    // can be put back, while the new 10240 bytes cannot be written in full.
    const QByteArray original(1024, 'o');
    QVERIFY(writeAll(path, original));
    TextEditor editor;
    QVERIFY(editor.openFile(path));
    editor.setPlainText(QString(10 * 1024, QLatin1Char('n')));

    // The save runs in a child whose files may not grow past 2 KB: the write comes up short.
    const pid_t child = fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        // Going past the limit raises SIGXFSZ, which ends the process by default. With the signal
        // ignored, the write returns an error that the editor can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        // Reads the present values first, so that only the soft limit changes and the hard limit
        // is handed back as it was.
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 2048;
        setrlimit(RLIMIT_FSIZE, &limit);
        // _exit() skips destructors and exit handlers. A normal return would let the child remove
        // the temporary directory the parent still needs and carry on with the remaining tests.
        _exit(editor.saveFile() ? 0 : 1);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    // The exit code has a meaning only if the child ended by itself, so that is checked before the
    // code is read.
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 1);
    QCOMPARE(TestFiles::readFile(path), original);
    QVERIFY(!QFile::exists(path + QStringLiteral(".bak")));
}

void tst_TextEditor::closeKeepsTextWhenTheSaveFails()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.txt"));
    QVERIFY(writeAll(path, "before"));
    // A backup name that cannot be removed stops the save before anything is touched.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("kept.txt.bak/inside")));
    TextEditor editor;
    QVERIFY(editor.openFile(path));
    editor.selectAll();
    editor.insertPlainText(QStringLiteral("typed"));
    QSignalSpy closed(&editor, &TextEditor::documentClosed);
    {
        // Lives in its own block so that this answerer is gone before the one that says No takes
        // over.
        BoxAnswers answers(QDialogButtonBox::Yes);
        QVERIFY(!editor.closeFile(true));
        // Two boxes in this order: the question, answered with Yes, and then the notice that the
        // save failed.
        QCOMPARE(answers.texts, (QStringList{"Save file?", "The file could not be saved."}));
    }
    // A failed save must abort the close, so no signal is sent and the text, the path and the
    // modified state stay, ready for another try.
    QCOMPARE(closed.count(), 0);
    QCOMPARE(editor.toPlainText(), QStringLiteral("typed"));
    QCOMPARE(editor.filePath(), path);
    QVERIFY(editor.document()->isModified());
    QCOMPARE(TestFiles::readFile(path), QByteArray("before"));

    // Answering No drops the typed text: the same document now closes, and the file still holds
    // what it had before.
    BoxAnswers discard(QDialogButtonBox::No);
    QVERIFY(editor.closeFile(true));
    QCOMPARE(closed.count(), 1);
    QCOMPARE(editor.toPlainText(), QString());
    QCOMPARE(TestFiles::readFile(path), QByteArray("before"));
}

// Content opened without a file has a display name but no place to be saved to. Saving it fails,
// and closing it asks nothing even when it was edited.
void tst_TextEditor::contentDocumentIsNotOfferedASave()
{
    TextEditor editor;
    QVERIFY(editor.openContent(QStringLiteral("Options -Indexes"), QStringLiteral(".htaccess")));
    QCOMPARE(editor.displayFilePath(), QStringLiteral(".htaccess"));
    QVERIFY(!editor.saveFile());
    editor.insertPlainText(QStringLiteral("changed "));
    QVERIFY(editor.document()->isModified());
    // Any box would be answered and recorded, so the empty list afterwards proves that none came
    // up.
    BoxAnswers answers(QDialogButtonBox::Yes);
    QVERIFY(editor.closeFile(true));
    QVERIFY(answers.texts.isEmpty());
    QCOMPARE(editor.displayFilePath(), QString());
}

void tst_TextEditor::dialogTitleShowsNameAndModifiedState()
{
    HTAccessEditor dialog;
    // [*] is Qt's placeholder for the modified mark; windowTitle() returns it as written, whatever
    // the state.
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Text Editor[*]"));
    // An empty file is not an edited one.
    dialog.editor()->openContent(QString(), QStringLiteral(".htaccess"));
    QVERIFY(!dialog.isWindowModified());
    dialog.editor()->openContent(QStringLiteral("Options -Indexes"), QStringLiteral(".htaccess"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Text Editor[*] - .htaccess"));
    QVERIFY(!dialog.isWindowModified());
    dialog.editor()->appendPlainText(QStringLiteral("RewriteEngine On"));
    QVERIFY(dialog.isWindowModified());
    dialog.editor()->openContent(QStringLiteral("again"), QStringLiteral(".htaccess"));
    QVERIFY(!dialog.isWindowModified());

    dialog.show();
    // The title the window system shows carries no star while nothing was edited.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The window handle holds the title after Qt has replaced the placeholder, and it exists only
    // once the dialog has been shown, hence the wait above.
    QCOMPARE(dialog.windowHandle()->title(), QStringLiteral("Text Editor - .htaccess"));
    dialog.buttonBox()->button(QDialogButtonBox::Cancel)->click();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.editor()->toPlainText(), QStringLiteral("again"));
    // The Cancel button closed the dialog but kept the text, so the same object can be shown again
    // for the OK case.
    dialog.show();
    dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_TextEditor::passwordEditorHashesClearPasswords_data()
{
    QTest::addColumn<bool>("hash");
    QTest::newRow("accepted") << true;
    QTest::newRow("declined") << false;
}

void tst_TextEditor::passwordEditorHashesClearPasswords()
{
    QFETCH(bool, hash);
    // The part after the colon already starts with a hash marker, so this user is not reported as
    // clear and the line has to come through both cases unchanged.
    const QString hashedLine = QStringLiteral("ann:$apr1$salt$1234567890123456789012");
    HTPasswordEditor dialog;
    dialog.editor()->openContent(QStringLiteral("bob:secret\n") + hashedLine,
                                 QStringLiteral(".htpassword"));
    QCOMPARE(HTPasswordEditor::usersWithClearPasswords(dialog.editor()->toPlainText()),
             QStringList{"bob"});
    dialog.show();
    {
        BoxAnswers answers(hash ? QDialogButtonBox::Yes : QDialogButtonBox::No);
        dialog.buttonBox()->button(QDialogButtonBox::Ok)->click();
        // Clear passwords lead to a single question, whichever answer is given; the dialog is
        // accepted in both cases.
        QCOMPARE(answers.texts.size(), 1);
    }
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QStringList lines = dialog.editor()->toPlainText().split(QLatin1Char('\n'));
    // The text has one line break and no final one, so splitting gives exactly the two users and
    // shows that hashing added no line.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(1), hashedLine);
    if (!hash) {
        QCOMPARE(lines.at(0), QStringLiteral("bob:secret"));
        return;
    }
    // A bcrypt hash carries a random salt, so the line cannot be compared with a fixed text. Its
    // prefix is checked here and the rest is left to the htpasswd tool.
    QVERIFY(lines.at(0).startsWith(QStringLiteral("bob:$2y$")));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("htpasswd"));
    QVERIFY(writeAll(file, lines.at(0).toUtf8() + '\n'));
    // With -vb the tool verifies the password given on the command line and returns 0 on a match.
    // It has to be on the path: if it cannot be started, the result is negative and the check
    // fails.
    QCOMPARE(QProcess::execute(
                 QStringLiteral("htpasswd"),
                 {QStringLiteral("-vb"), file, QStringLiteral("bob"), QStringLiteral("secret")}),
             0);
    // The wrong password has to be refused, otherwise the success above would prove nothing about
    // the hash.
    QVERIFY(QProcess::execute(
                QStringLiteral("htpasswd"),
                {QStringLiteral("-vb"), file, QStringLiteral("bob"), QStringLiteral("wrong")})
            != 0);
}

VELLORIA_TEST_MAIN(tst_TextEditor)
#include "tst_TextEditor.moc"
