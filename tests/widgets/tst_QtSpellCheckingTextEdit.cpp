/*
 * Checks how a rich text editor exchanges HTML with the clipboard, which images a paste may load,
 * and where the spelling language is kept. A paste takes the program's own format first, then
 * text/html if it carries a well-formed Windows clipboard header, and plain text otherwise. The
 * image tests set the folders PastedHtmlCleaner allows, which is state shared by all editors, and
 * clear it at the end. They also run a helper thread that notices whether a FIFO named in the
 * pasted HTML is ever opened.
 */
#include "TestMain.h"
#include "widgets/QtSpellCheckingTextEdit.h"

#include "widgets/PastedHtmlCleaner.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using MimeFormats = QMap<QString, QByteArray>;
// Lets the map serve as a test data column. The alias is needed because the macro would take the
// comma in QMap<QString, QByteArray> for a separator between its arguments.
Q_DECLARE_METATYPE(MimeFormats)

// Exposes the editor's clipboard conversions to the test.
class TestEdit : public QtSpellCheckingTextEdit
{
public:
    using QtSpellCheckingTextEdit::createMimeDataFromSelection;
    using QtSpellCheckingTextEdit::insertFromMimeData;
};

class tst_QtSpellCheckingTextEdit : public QObject
{
    Q_OBJECT

private:
    // A Windows clipboard header followed by body; the numbers are written as given.
    static QString windowsHtml(const QString &start, const QString &end, const QString &body,
                               const QString &extra = QString())
    {
        // The offsets are text, so rows can also pass things like "-1" or "x1". The arg() call
        // with several strings fills all places in one pass, so a percent sign followed by a digit
        // inside the body stays as it is.
        return QStringLiteral("Version:0.9\r\nStartHTML:%1\r\nEndHTML:%2\r\n"
                              "StartFragment:0000000000\r\nEndFragment:0000000000\r\n%3%4")
            .arg(start, end, extra, body);
    }
    // Pads to ten digits, which keeps the header equally long whatever the number is.
    static QString number(int n) { return QString::number(n).rightJustified(10, QLatin1Char('0')); }
    // The header and its body with StartHTML and EndHTML marking the whole body.
    static QString validWindowsHtml(const QString &body, int endShift = 0)
    {
        // Measures the header with zeros in place of the offsets. As number() has a fixed width,
        // the length still holds once the real offsets are in: 105 characters, so a body of 41
        // runs from 105 to 146. A positive endShift moves the end past the data.
        const int start = windowsHtml(number(0), number(0), QString()).length();
        return windowsHtml(number(start), number(start + body.length() + endShift), body);
    }

private slots:
    void paste_data();
    void paste();
    void pasteKeepsTheFormatting();
    void pastedImages_data();
    void pastedImages();
    void copyAddsTheOwnFormat();
    void copyWithoutSelectionAddsNothing();
    void spellLanguageBelongsToTheDocument();
};

void tst_QtSpellCheckingTextEdit::paste_data()
{
    QTest::addColumn<MimeFormats>("formats");
    QTest::addColumn<QString>("expected");

    const QByteArray html("text/html");
    const QByteArray own("velloria/html");
    const QByteArray plain("text/plain");
    const QString body = QStringLiteral("<HTML><BODY><b>win</b> text</BODY></HTML>");
    const QString header = windowsHtml(number(0), number(0), QString());
    const int start = header.length();
    const int end = start + body.length();

    // Offers the HTML together with the plain text "plain", so a row that expects "plain" shows
    // that its HTML was turned down.
    const auto make = [&](const QString &htmlText) {
        return MimeFormats{{QString::fromLatin1(html), htmlText.toUtf8()},
                           {QString::fromLatin1(plain), QByteArray("plain")}};
    };

    QTest::newRow("own format wins")
        << MimeFormats{{QString::fromLatin1(own), QByteArray("<i>own</i>")},
                       {QString::fromLatin1(html), QByteArray("<b>x</b>")},
                       {QString::fromLatin1(plain), QByteArray("plain")}}
        << "own";
    // Its presence decides, not its content: an empty own format pastes nothing and does not fall
    // back to the plain text.
    QTest::newRow("own format empty")
        << MimeFormats{{QString::fromLatin1(own), QByteArray()},
                       {QString::fromLatin1(plain), QByteArray("plain")}}
        << "";
    // The length of 19 is given because QByteArray would otherwise stop at the zero byte itself,
    // and the part behind it would never reach the editor.
    QTest::newRow("zero byte cuts the own format")
        << MimeFormats{{QString::fromLatin1(own), QByteArray("<b>ab</b>\0<i>cd</i>", 19)}} << "ab";
    QTest::newRow("own format is UTF-8")
        << MimeFormats{{QString::fromLatin1(own), QString::fromUtf8("<p>é€</p>").toUtf8()}}
        << QString::fromUtf8("é€");
    QTest::newRow("windows header") << make(validWindowsHtml(body)) << "win text";
    // The end is given as 646 while the data stops at 146; the paste takes what is there instead
    // of refusing it.
    QTest::newRow("endhtml past the end") << make(validWindowsHtml(body, 500)) << "win text";
    // HTML without the header is ignored, however valid, once plain text is on offer.
    QTest::newRow("no header") << make(QStringLiteral("<b>x</b> y")) << "plain";
    QTest::newRow("lower-case html tag")
        << make(windowsHtml(number(start), number(end), body.toLower())) << "plain";
    // This row and the next have the keywords, but some of them only behind the <HTML> tag, where
    // they do not count as header.
    QTest::newRow("StartHTML after the tag")
        << make(QStringLiteral("EndFragment:1\r\n<HTML> StartHTML:1 EndHTML:5")) << "plain";
    QTest::newRow("EndFragment after the tag")
        << make(QStringLiteral("StartHTML:1\r\nEndHTML:9\r\n<HTML> EndFragment:1")) << "plain";
    QTest::newRow("negative start")
        << make(windowsHtml(QStringLiteral("-1"), number(end), body)) << "plain";
    // The replacement is case-sensitive and hits just the header's keyword; the closing </HTML>
    // tag remains.
    QTest::newRow("no endhtml") << make(
        validWindowsHtml(body).replace(QLatin1String("EndHTML"), QLatin1String("Other")))
                                << "plain";
    QTest::newRow("start equals end")
        << make(windowsHtml(number(start), number(start), body)) << "plain";
    // "x1" is read as 0, so the range is 0 to 11 and the first 11 characters of the header itself,
    // "Version:0.9", are pasted.
    QTest::newRow("start not a number counts as 0")
        << make(windowsHtml(QStringLiteral("x1"), QStringLiteral("11"), body)) << "Version:0.9";
    // The end offset of 146 overshoots this shorter body, but the row "endhtml past the end" shows
    // that this is accepted, so it is not what leads to the plain text here.
    QTest::newRow("no blank after the header")
        << make(windowsHtml(number(start), number(end), QStringLiteral("<HTML><b>x</b></HTML>")))
        << "plain";
    QTest::newRow("only plain text")
        << MimeFormats{{QString::fromLatin1(plain), QByteArray("just text")}} << "just text";
}

void tst_QtSpellCheckingTextEdit::paste()
{
    QFETCH(MimeFormats, formats);
    QFETCH(QString, expected);

    QMimeData source;
    for (auto it = formats.cbegin(); it != formats.cend(); ++it)
        source.setData(it.key(), it.value());
    TestEdit edit;
    edit.insertFromMimeData(&source);
    QCOMPARE(edit.toPlainText(), expected);

    // The free function serves an ordinary QTextEdit and must choose the same format as the
    // editor's own paste.
    QTextEdit other;
    insertClipboardHtml(&other, &source);
    QCOMPARE(other.toPlainText(), expected);
}

void tst_QtSpellCheckingTextEdit::pasteKeepsTheFormatting()
{
    QMimeData source;
    source.setHtml(validWindowsHtml(QStringLiteral("<HTML><BODY><b>win</b> text</BODY></HTML>")));
    source.setText(QStringLiteral("plain"));
    QtSpellCheckingTextEdit edit(QStringLiteral("<p>ab</p>"));
    QTextCursor cursor = edit.textCursor();
    // Moves a copy of the cursor between "a" and "b"; the editor follows only when it is given the
    // cursor back.
    cursor.setPosition(1);
    edit.setTextCursor(cursor);
    insertClipboardHtml(&edit, &source);
    QCOMPARE(edit.toPlainText(), QStringLiteral("awin textb"));
    cursor.setPosition(2);
    // charFormat() describes the character before the cursor, so position 2 asks about the "w" of
    // the bold word.
    QCOMPARE(cursor.charFormat().fontWeight(), int(QFont::Bold));
    QVERIFY(edit.document()->isModified());
    // A single undo has to take back the whole paste, so it must be recorded as one step.
    edit.undo();
    QCOMPARE(edit.toPlainText(), QStringLiteral("ab"));
}

// Pasted images are shown only from data: URLs and the open site's folders: no other file is
// ever opened, a FIFO above all, which would block the program.
void tst_QtSpellCheckingTextEdit::pastedImages_data()
{
    QTest::addColumn<QString>("html");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<bool>("headed");
    const QString image = QStringLiteral("<p>a<img src=\"%1\" width=\"10\" height=\"8\">b</p>");
    const QString dataUrl = QStringLiteral(
        "data:image/"
        "png;base64,iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAIAAACQd1PeAAAADElEQVR4nGP4z8AAAAMBAQDJ/"
        "pLvAAAAAElFTkSuQmCC");
    // Each case runs through both ways into the editor, the own format and text/html with a
    // header. The names starting with @ stand for paths known only once the test has made its
    // temporary folder.
    for (const bool headed : {false, true}) {
        const char *way = headed ? "clipboard header, " : "own format, ";
        QTest::newRow(qPrintable(way + QStringLiteral("fifo")))
            << image.arg("@fifo") << false << headed;
        QTest::newRow(qPrintable(way + QStringLiteral("fifo by file address")))
            << image.arg("file://@fifo") << false << headed;
        QTest::newRow(qPrintable(way + QStringLiteral("private file")))
            << image.arg("@private") << false << headed;
        QTest::newRow(qPrintable(way + QStringLiteral("site picture")))
            << image.arg("@site") << true << headed;
        QTest::newRow(qPrintable(way + QStringLiteral("data address")))
            << image.arg(dataUrl) << true << headed;
        // A file of this name does exist in the site folder, but a name without its folder is not
        // accepted.
        QTest::newRow(qPrintable(way + QStringLiteral("relative name")))
            << image.arg("site.png") << false << headed;
        QTest::newRow(qPrintable(way + QStringLiteral("fifo as background")))
            << QStringLiteral("<table background=\"@fifo\"><tr><td background=\"@fifo\">x</td></tr>"
                              "</table><p style=\"background-image:url(@fifo)\">y</p>")
            << false << headed;
        QTest::newRow(qPrintable(way + QStringLiteral("fifo as style sheet")))
            << QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"@fifo\"></head>"
                              "<body><style>@import url(@fifo);</style><p>y</p></body></html>")
            << false << headed;
    }
}

void tst_QtSpellCheckingTextEdit::pastedImages()
{
    QFETCH(QString, html);
    QFETCH(bool, kept);
    QFETCH(bool, headed);
    QTemporaryDir folder;
    QVERIFY(QDir().mkpath(folder.filePath("site")));
    const QString fifo = folder.filePath("fifo");
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QVERIFY(picture.save(folder.filePath("private.png")));
    QVERIFY(picture.save(folder.filePath("site/site.png")));
    const QString siteFolder = folder.filePath("site");
    // The callback holds its own copy of the folder name, as it is kept beyond this statement.
    PastedHtmlCleaner::setAllowedFolders([siteFolder] { return QStringList{siteFolder}; });
    html.replace("@fifo", fifo)
        .replace("@private", folder.filePath("private.png"))
        .replace("@site", folder.filePath("site/site.png"));

    // Opening the FIFO for reading waits for a writer: one comes along each time, and tells.
    // Nothing announces a reader, so the writer tries every few milliseconds until told to end.
    std::mutex doneMutex;
    std::condition_variable doneChanged;
    bool done = false;
    std::atomic<bool> fifoOpened{false};
    // No check macro may stand between here and the join: a failing one returns from the method,
    // and destroying a std::thread that was not joined ends the program.
    std::thread writer([&] {
        const QByteArray path = QFile::encodeName(fifo);
        std::unique_lock lock(doneMutex);
        while (!done) {
            // Opening a FIFO for writing with O_NONBLOCK fails at once unless it is open for
            // reading. Success therefore proves that the paste opened it, and it also frees the
            // blocked reader, so the test fails instead of hanging.
            const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                fifoOpened = true;
                ::close(fd);
            }
            // Gives up the lock while waiting, so the test can set done, and wakes early when told
            // to end.
            doneChanged.wait_for(lock, std::chrono::milliseconds(20), [&done] { return done; });
        }
    });

    QMimeData source;
    if (headed)
        source.setHtml(validWindowsHtml("<HTML><BODY>" + html + "</BODY></HTML>"));
    else
        source.setData(QtSpellCheckingTextEdit::htmlMimeType, html.toUtf8());
    TestEdit edit;
    edit.resize(300, 200);
    edit.insertFromMimeData(&source);
    // Laying out and painting the document reads its images.
    edit.show();
    edit.viewport()->grab();
    {
        // done changes under the mutex, so the change cannot slip in between the writer's look at
        // it and its wait, where the wake-up would be lost.
        const std::lock_guard lock(doneMutex);
        done = true;
    }
    doneChanged.notify_all();
    writer.join();
    // Read after the join, when the writer can no longer set it.
    QVERIFY(!fifoOpened);

    QStringList names;
    // An image is a fragment of its own in a text block, and its format carries the address it is
    // loaded from.
    for (QTextBlock block = edit.document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                names << format.toImageFormat().name();
        }
    }
    const QString written = edit.toHtml();
    QVERIFY2(!written.contains(fifo), qPrintable(written));
    QVERIFY(!written.contains("private.png"));
    // A refused image is replaced rather than removed: one image remains in either case, under its
    // own address or the placeholder's. Rows without an <img> tag rely on the checks of the
    // written HTML.
    if (html.contains("<img")) {
        QCOMPARE(names.size(), 1);
        if (kept)
            QVERIFY2(html.contains(names.first()), qPrintable(names.first()));
        else
            QCOMPARE(names.first(), PastedHtmlCleaner::placeholder());
    }
    // The text behind the image, table or style sheet has to survive the cleaning.
    QVERIFY(edit.toPlainText().contains(html.contains("<img") ? "b" : "y"));
    // The setting is static, so it would otherwise reach the tests that follow.
    PastedHtmlCleaner::setAllowedFolders({});
}

void tst_QtSpellCheckingTextEdit::copyAddsTheOwnFormat()
{
    TestEdit edit;
    edit.setHtml(QStringLiteral("<p>one <b>two</b> three</p>"));
    edit.selectAll();
    // The caller owns the returned data, and the scoped pointer deletes it.
    QScopedPointer<QMimeData> data(edit.createMimeDataFromSelection());
    const QStringList formats = data->formats();
    QVERIFY2(formats.contains(QStringLiteral("velloria/html")), qPrintable(formats.join(',')));
    QVERIFY(formats.contains(QStringLiteral("text/html")));
    QVERIFY(formats.contains(QStringLiteral("text/plain")));
    // The own format holds the same HTML as text/html, in UTF-8, the encoding the paste expects.
    QCOMPARE(data->data(QStringLiteral("velloria/html")), data->html().toUtf8());
    QVERIFY(data->html().contains(QStringLiteral("two")));

    // Pasting the copy into another editor brings the bold word back.
    TestEdit target;
    target.insertFromMimeData(data.data());
    QCOMPARE(target.toPlainText(), QStringLiteral("one two three"));
}

void tst_QtSpellCheckingTextEdit::copyWithoutSelectionAddsNothing()
{
    TestEdit edit;
    edit.setPlainText(QStringLiteral("text"));
    // Without a selection there is still a data object, but neither HTML nor the own format may be
    // in it.
    QScopedPointer<QMimeData> data(edit.createMimeDataFromSelection());
    QVERIFY(!data->hasHtml());
    QVERIFY(!data->formats().contains(QStringLiteral("velloria/html")));
}

void tst_QtSpellCheckingTextEdit::spellLanguageBelongsToTheDocument()
{
    QtSpellCheckingTextEdit first;
    QCOMPARE(first.spellLanguage(), QString());
    // The language is a dynamic property of the document, present from construction even while it
    // is empty.
    QVERIFY(first.document()->property("spellLanguage").isValid());
    first.setSpellLanguage(QStringLiteral("fr"));
    QCOMPARE(first.spellLanguage(), QStringLiteral("fr"));

    QtSpellCheckingTextEdit second(QStringLiteral("<b>x</b>"));
    QCOMPARE(second.toPlainText(), QStringLiteral("x"));
    // Both editors now show one document, so a language set through either is seen by the other.
    // The document still belongs to first, which outlives second because locals are destroyed in
    // reverse order.
    second.setDocument(first.document());
    QCOMPARE(second.spellLanguage(), QStringLiteral("fr"));
    second.setSpellLanguage(QStringLiteral("de"));
    QCOMPARE(first.spellLanguage(), QStringLiteral("de"));

    QtSpellCheckingTextEdit third;
    // A document from elsewhere lacks the property, and the language then reads as empty.
    third.setDocument(new QTextDocument(&third));
    QCOMPARE(third.spellLanguage(), QString());
}

VELLORIA_TEST_MAIN(tst_QtSpellCheckingTextEdit)
#include "tst_QtSpellCheckingTextEdit.moc"
