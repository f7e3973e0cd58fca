/*
 * Checks a message box and the link-aware text label inside it: how links are resolved, how
 * alignment and colour wrap the text, what a link click does, and how the box is laid out, closed
 * and run. Links registered through the static function are shared by the labels and outlive a
 * test function, while local links belong to one label. Link clicks are simulated by emitting the
 * label's own signal, and opened addresses are read back from the catcher. Boxes live on the heap;
 * some tests delete them, others watch through a QPointer that a closed box deletes itself.
 */
#include "TestMain.h"
#include "widgets/QvAdvancedMessageBox.h"
#include "widgets/QvAdvancedTextBrowser.h"

#include "UrlCatcher.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QUrl>

class tst_QvAdvancedMessageBox : public QObject
{
    Q_OBJECT

private:
    // Restricted to direct children, which come in the order they were added, so index 0 is the
    // first button and index 1 the second when both exist.
    static QList<QPushButton *> buttons(QWidget *box)
    {
        return box->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly);
    }

    // Collects the addresses opened while a test runs, so a test can also prove that none was
    // opened.
    UrlCatcher m_catcher;

private slots:
    // Runs before each test function and each data row, so an address opened by one test cannot
    // show up in the next one's list.
    void init() { m_catcher.urls.clear(); }

    void linkTable();
    void resolveLink_data();
    void resolveLink();
    void textWrappers_data();
    void textWrappers();
    void linkClickRestoresTextAndOpensTheAddress();
    void linkClickWithoutBrowser();
    void shortTextGivesMinimumWidth();
    void buttonsAreCentred_data();
    void buttonsAreCentred();
    void runningBoxCannotBeClosed();
    void execReturnsTheClickedButton();
    void execReturnsMinusOneWhenClosed();
};

void tst_QvAdvancedMessageBox::linkTable()
{
    // An unknown key gives an empty string from the static lookup, but resolveLink() hands the
    // link itself back.
    QCOMPARE(QvAdvancedTextBrowser::linkUrl(QStringLiteral("never")), QString());
    QvAdvancedTextBrowser label;
    QCOMPARE(label.resolveLink(QStringLiteral("never")), QStringLiteral("never"));

    QvAdvancedTextBrowser::registerLink(QStringLiteral("download_page"), QStringLiteral("a"));
    // Registering a key again replaces its address, and lookup is case-sensitive: "Download_page"
    // finds nothing.
    QvAdvancedTextBrowser::registerLink(QStringLiteral("download_page"), QStringLiteral("b"));
    QCOMPARE(QvAdvancedTextBrowser::linkUrl(QStringLiteral("download_page")), QStringLiteral("b"));
    QCOMPARE(QvAdvancedTextBrowser::linkUrl(QStringLiteral("Download_page")), QString());
}

void tst_QvAdvancedMessageBox::resolveLink_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("expected");

    QTest::newRow("key") << "faq"
                         << "https://example.org/faq";
    QTest::newRow("key with blanks") << " faq \n"
                                     << "https://example.org/faq";
    // Only the link being looked up is simplified, not the key being registered. " spaced " is
    // looked up as "spaced", misses the stored key with its blanks, and comes back as plain
    // simplified text.
    QTest::newRow("registered with blanks never matches") << " spaced "
                                                          << "spaced";
    QTest::newRow("local shadows global") << "corporate_site"
                                          << "https://local.example.org/";
    // Blanks inside the link shrink to one as well as those at the ends being cut, so the result
    // still holds a blank between "a" and "b".
    QTest::newRow("unknown, simplified") << "  http://x.org/a  b "
                                         << "http://x.org/a b";
}

void tst_QvAdvancedMessageBox::resolveLink()
{
    QFETCH(QString, link);
    QFETCH(QString, expected);

    // These run again for each data row; that does no harm because a repeated registration
    // replaces the earlier one.
    QvAdvancedTextBrowser::registerLink(QStringLiteral("faq"),
                                        QStringLiteral("https://example.org/faq"));
    QvAdvancedTextBrowser::registerLink(QStringLiteral(" spaced "), QStringLiteral("https://s/"));
    QvAdvancedTextBrowser::registerLink(QStringLiteral("corporate_site"),
                                        QStringLiteral("https://example.org/"));
    QvAdvancedTextBrowser label;
    label.registerLocalLink(QStringLiteral("corporate_site"),
                            QStringLiteral("https://local.example.org/"));
    QCOMPARE(label.resolveLink(link), expected);

    // A second label without a local link must still see the shared address, which proves that the
    // local entry neither leaked nor overwrote the shared one.
    QvAdvancedTextBrowser other;
    QCOMPARE(other.resolveLink(QStringLiteral("corporate_site")),
             QStringLiteral("https://example.org/"));
}

void tst_QvAdvancedMessageBox::textWrappers_data()
{
    QTest::addColumn<int>("alignment");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("expected");

    QTest::newRow("none") << 0 << QColor() << "x";
    QTest::newRow("own colour") << 0 << QColor("#00ff00") << "<font color='#00ff00'>x</font>";
    // 0x22 is AlignRight (0x02) with AlignTop (0x20): the vertical part is ignored and the text is
    // still wrapped as right-aligned.
    QTest::newRow("right|top") << 0x22 << QColor() << "<div align=right>x</div>";
    // 0x12 is AlignRight (0x02) with AlignAbsolute (0x10). The extra horizontal flag means that it
    // no longer counts as plain right alignment, so no wrapper is added.
    QTest::newRow("right|absolute") << 0x12 << QColor() << "x";
    // Fixes the nesting: the alignment wrapper goes outside the colour wrapper.
    QTest::newRow("centre and colour") << int(Qt::AlignHCenter) << QColor("#123456")
                                       << "<div align=center><font color='#123456'>x</font></div>";
}

void tst_QvAdvancedMessageBox::textWrappers()
{
    QFETCH(int, alignment);
    QFETCH(QColor, colour);
    QFETCH(QString, expected);

    QvAdvancedTextBrowser label;
    label.setTextAlignment(alignment);
    label.setText(QStringLiteral("x"), colour);
    QCOMPARE(label.text(), expected);
    // Setting an empty text changes nothing: the old text stays, and the blue passed with it is
    // not applied either.
    label.setText(QString(), QColor(Qt::blue));
    QCOMPARE(label.text(), expected);
}

void tst_QvAdvancedMessageBox::linkClickRestoresTextAndOpensTheAddress()
{
    QvAdvancedTextBrowser::registerLink(QStringLiteral("startup_guide"),
                                        QStringLiteral("https://example.org/guide"));
    QvAdvancedTextBrowser label;
    label.setText(QStringLiteral("Read <a href='startup_guide'>the guide</a>"), QColor(Qt::red));
    // Makes sure the colour wrapper is there before the click; otherwise the comparison after it
    // would prove nothing.
    QVERIFY(label.text().startsWith(QStringLiteral("<font")));
    QSignalSpy clicked(&label, &QvAdvancedTextBrowser::advancedTextLinkClicked);

    // The blanks around the key show that a click goes through the same simplifying lookup as
    // resolveLink().
    emit label.linkActivated(QStringLiteral(" startup_guide "));
    // The click puts back the text as it was passed in, without the colour wrapper.
    QCOMPARE(label.text(), QStringLiteral("Read <a href='startup_guide'>the guide</a>"));
    QCOMPARE(clicked.count(), 1);
    // The signal carries the resolved address, not the key written in the href.
    QCOMPARE(clicked.at(0).at(0).toString(), QStringLiteral("https://example.org/guide"));
    QCOMPARE(m_catcher.urls, QList<QUrl>{QUrl(QStringLiteral("https://example.org/guide"))});
}

void tst_QvAdvancedMessageBox::linkClickWithoutBrowser()
{
    auto *box = new QvAdvancedMessageBox(nullptr, QStringLiteral("T"),
                                         QStringLiteral("<a href='key'>link</a>"),
                                         QStringLiteral("Ok"), QString());
    // With this off, a click is still resolved and reported by the box, but no address is opened.
    box->setOpenLinksInBrowser(false);
    box->registerLocalLink(QStringLiteral("key"), QStringLiteral("https://example.org/key"));
    QSignalSpy linkClicked(box, &QvAdvancedMessageBox::linkClicked);
    auto *label = box->findChild<QvAdvancedTextBrowser *>();
    QVERIFY(label);
    // Emitted on the inner label but observed on the box, so this also covers the relay between
    // the two.
    emit label->linkActivated(QStringLiteral("key"));
    QCOMPARE(linkClicked.count(), 1);
    QCOMPARE(linkClicked.at(0).at(0).toString(), QStringLiteral("https://example.org/key"));
    QVERIFY(m_catcher.urls.isEmpty());
    delete box;
}

void tst_QvAdvancedMessageBox::shortTextGivesMinimumWidth()
{
    QPointer<QvAdvancedMessageBox> box = new QvAdvancedMessageBox(
        nullptr, QStringLiteral("T"), QStringLiteral("Hi"), QStringLiteral("Ok"), QString());
    QVERIFY(box->width() >= 370);
    const QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // Without a parent the box is centred on the virtual desktop, which spans all screens and need
    // not start at 0, hence the added desktop offset.
    QCOMPARE(box->x(), desktop.x() + (desktop.width() - box->width()) / 2);
    QCOMPARE(box->y(), desktop.y() + (desktop.height() - box->height()) / 2);
    delete box;
}

void tst_QvAdvancedMessageBox::buttonsAreCentred_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");

    QTest::newRow("both") << "Continue"
                          << "Cancel";
    // An empty caption means that no button is created, so the remaining one has to be centred
    // alone.
    QTest::newRow("only first") << "Continue"
                                << "";
    QTest::newRow("only second") << ""
                                 << "Cancel";
}

void tst_QvAdvancedMessageBox::buttonsAreCentred()
{
    QFETCH(QString, first);
    QFETCH(QString, second);

    auto *box = new QvAdvancedMessageBox(nullptr, QStringLiteral("T"),
                                         QStringLiteral("A message on one line"), first, second);
    const QList<QPushButton *> shown = buttons(box);
    QCOMPARE(shown.size(), int(!first.isEmpty()) + int(!second.isEmpty()));
    // The box has been neither run nor finished at this point, so its buttons are still disabled.
    for (QPushButton *b : shown)
        QVERIFY(!b->isEnabled());

    const QvAdvancedTextBrowser *label = box->findChild<QvAdvancedTextBrowser *>();
    const int bottom = label->height() + 80; // 20 above the bottom edge
    int span = 0;
    for (QPushButton *b : shown) {
        // QRect::bottom() is y + height - 1, so one is added to get the edge just below the
        // button.
        QCOMPARE(b->geometry().bottom() + 1, bottom);
        span += b->width();
    }
    // Two buttons are centred as one block with a gap of 20. With widths of 90 each the span is
    // 200, and in a box 370 wide the first button starts at (370 - 200) / 2 = 85.
    if (shown.size() == 2) {
        span += 20;
        QCOMPARE(shown[1]->x(), shown[0]->x() + shown[0]->width() + 20);
    }
    QCOMPARE(shown[0]->x(), (box->width() - span) / 2);
    QCOMPARE(box->height() - bottom, 20);
    delete box;
}

void tst_QvAdvancedMessageBox::runningBoxCannotBeClosed()
{
    // The box deletes itself once closed; the QPointer turns null then and lets the test see it.
    QPointer<QvAdvancedMessageBox> box
        = new QvAdvancedMessageBox(nullptr, QStringLiteral("Publishing"), QStringLiteral("Working"),
                                   QStringLiteral("Ok"), QString());
    // Returns while the box is still open, unlike exec(), so the test can go on working with it.
    box->showModal();
    QVERIFY(QTest::qWaitForWindowExposed(box));
    QVERIFY(box->isModal());
    // Until finish() is called, neither Escape, reject() nor close() may take the box away.
    QTest::keyClick(box, Qt::Key_Escape);
    box->reject();
    QVERIFY(!box->close());
    QVERIFY(box->isVisible());

    QSignalSpy clicked(box.data(), &QvAdvancedMessageBox::clicked);
    box->setButtonVisible(0, false);
    QVERIFY(buttons(box).constFirst()->isHidden());
    // Swaps in the final text, enables the button and from here on allows closing. The button is
    // enabled even though it is hidden.
    box->finish(QStringLiteral("Done"));
    QVERIFY(box->findChild<QvAdvancedTextBrowser *>()->text().contains(QStringLiteral("Done")));
    QVERIFY(buttons(box).constFirst()->isEnabled());
    // Escape stays without effect after finish(); only close() ends the box.
    QTest::keyClick(box, Qt::Key_Escape);
    QVERIFY(box->isVisible());
    QVERIFY(box->close());
    QCOMPARE(clicked.count(), 0);
    // Deletion may need the event loop to run, so this polls instead of checking once.
    QTRY_VERIFY(box.isNull());
}

void tst_QvAdvancedMessageBox::execReturnsTheClickedButton()
{
    QPointer<QvAdvancedMessageBox> box
        = new QvAdvancedMessageBox(nullptr, QStringLiteral("T"), QStringLiteral("Question?"),
                                   QStringLiteral("Yes"), QStringLiteral("No"));
    QSignalSpy clicked(box.data(), &QvAdvancedMessageBox::clicked);
    // exec() blocks, so the click is queued beforehand and delivered by the event loop that exec()
    // runs.
    QTimer::singleShot(0, this, [] {
        auto *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        buttons(modal).at(1)->click();
    });
    QCOMPARE(box->exec(), 1);
    // The box is already gone when exec() returns, so callers must not touch it after reading the
    // result.
    QVERIFY(box.isNull());
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), 1);
}

void tst_QvAdvancedMessageBox::execReturnsMinusOneWhenClosed()
{
    QPointer<QvAdvancedMessageBox> box
        = new QvAdvancedMessageBox(nullptr, QStringLiteral("T"), QStringLiteral("Question?"),
                                   QStringLiteral("Yes"), QStringLiteral("No"));
    QTimer::singleShot(0, this, [] {
        auto *modal = QApplication::activeModalWidget();
        QVERIFY(modal);
        // Escape must leave the box open here too; it is close() that produces the -1, which
        // cannot be mistaken for button index 0 or 1.
        QTest::keyClick(modal, Qt::Key_Escape);
        QVERIFY(modal->isVisible());
        modal->close();
    });
    QCOMPARE(box->exec(), -1);
    QVERIFY(box.isNull());
}

VELLORIA_TEST_MAIN(tst_QvAdvancedMessageBox)
#include "tst_QvAdvancedMessageBox.moc"
