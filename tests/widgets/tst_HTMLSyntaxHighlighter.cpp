#include "TestMain.h"
#include "widgets/HTMLSyntaxHighlighter.h"
#include "widgets/PlainTextHighlighter.h"

#include <QApplication>
#include <QFontInfo>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

class tst_HTMLSyntaxHighlighter : public QObject
{
    Q_OBJECT

private:
    // One letter per character of a line: p plain, t tag (red, bold), g PHP (dark green),
    // v variable or marker (dark magenta), c line comment (dark gray), h HTML comment (gray),
    // ? anything else.
    static QString formatCodes(const QTextBlock &block)
    {
        const QList<QTextLayout::FormatRange> ranges = block.layout()->formats();
        QString codes;
        for (int i = 0; i < block.length() - 1; ++i) {
            QTextCharFormat format;
            for (const QTextLayout::FormatRange &range : ranges) {
                if (i >= range.start && i < range.start + range.length)
                    format = range.format;
            }
            codes += code(format);
        }
        return codes;
    }

    static QChar code(const QTextCharFormat &format)
    {
        if (!format.hasProperty(QTextFormat::ForegroundBrush))
            return format.properties().isEmpty() ? QLatin1Char('p') : QLatin1Char('?');
        const QColor color = format.foreground().color();
        if (color == QColor(Qt::red) && format.fontWeight() == QFont::Bold)
            return QLatin1Char('t');
        if (color == QColor(Qt::darkGreen))
            return QLatin1Char('g');
        if (color == QColor(Qt::darkMagenta))
            return QLatin1Char('v');
        if (color == QColor(Qt::darkGray))
            return QLatin1Char('c');
        if (color == QColor(Qt::gray))
            return QLatin1Char('h');
        return QLatin1Char('?');
    }

    static QStringList highlight(QTextDocument &document, HTMLSyntaxHighlighter &highlighter)
    {
        highlighter.rehighlight();
        QStringList lines;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            lines << formatCodes(block);
        return lines;
    }

private slots:
    void formats_data();
    void formats();
    void blockStates();
    void nonAsciiFormat();
    void captureRule();
    void createAndAttach();
    void codeFieldSettings();
};

void tst_HTMLSyntaxHighlighter::formats_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("tag with unquoted value") << "<a href=x>" << QStringList{"tpppppptpt"};
    QTest::newRow("quotes and self-closing tag")
        << "<br class=\"a\"/>" << QStringList{"tppppppppttpttt"};
    QTest::newRow("closing tag") << "</b>" << QStringList{"ttpt"};
    QTest::newRow("variable only in PHP") << "$a <?php $b ?>" << QStringList{"pppggggggvvggg"};
    QTest::newRow("marker outside PHP and comments")
        << "$$m <!-- $$n -->" << QStringList{"vvvphhhhhhhhhhhh"};
    QTest::newRow("marker inside PHP") << "<?$$n?>" << QStringList{"gggvvgg"};
    QTest::newRow("two PHP blocks on one line") << "<?$a?>=<?$b?>" << QStringList{"ggvvggtggvvgg"};
    QTest::newRow("line comment past the closing marker")
        << "<? // c ?> <b>" << QStringList{"gggccccccccccc"};
    QTest::newRow("comment before PHP opener")
        << "<!-- <?php --> $x" << QStringList{"hhhhhhhhhhhhhhppp"};
    QTest::newRow("five-character comment") << "<!-->=" << QStringList{"hhhhht"};
    QTest::newRow("PHP open over lines")
        << "a <?php\n$v ?> <b\nc" << QStringList{"ppggggg", "vvgggptp", "p"};
    QTest::newRow("comment open over lines")
        << "<!-- a\nb --> =\n=" << QStringList{"hhhhhh", "hhhhhpt", "t"};
    QTest::newRow("accented letter in PHP keeps the plain format")
        << QString::fromUtf8("<?é?>") << QStringList{"ggpgg"};
}

void tst_HTMLSyntaxHighlighter::formats()
{
    QFETCH(QString, source);
    QFETCH(QStringList, expected);

    QTextDocument document(source);
    HTMLSyntaxHighlighter highlighter(&document);
    QCOMPARE(highlight(document, highlighter), expected);
}

void tst_HTMLSyntaxHighlighter::blockStates()
{
    PlainTextHighlighter field(QStringLiteral("<p>\na <?php $x\n?> b\n<!-- c\n-->"));
    QVERIFY(HTMLSyntaxHighlighter::attachTo(QStringLiteral("html"), &field));
    // Let the first highlighting pass run, as it does once the field is shown.
    QCoreApplication::processEvents();
    QTextDocument &document = *field.document();
    QList<int> states;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        states << block.userState();
    QCOMPARE(states, (QList<int>{-1, 1, -1, 4, -1}));

    QCOMPARE(formatCodes(document.findBlockByNumber(2)), QStringLiteral("ggpp"));

    // Closing the PHP block early re-highlights the lines that follow.
    QTextCursor cursor(document.findBlockByNumber(1));
    cursor.movePosition(QTextCursor::EndOfBlock);
    cursor.insertText(QStringLiteral(" ?>"));
    QCOMPARE(document.findBlockByNumber(1).userState(), -1);
    QCOMPARE(formatCodes(document.findBlockByNumber(2)), QStringLiteral("ptpp"));
}

void tst_HTMLSyntaxHighlighter::nonAsciiFormat()
{
    QTextDocument document(QString::fromUtf8("<?é?> ü"));
    HTMLSyntaxHighlighter highlighter(&document);
    QTextCharFormat format;
    format.setForeground(QBrush(Qt::darkGreen));
    highlighter.setNonAsciiFormat(format);
    QCOMPARE(formatCodes(document.begin()), QStringLiteral("ggggg"
                                                           "pg"));
}

void tst_HTMLSyntaxHighlighter::captureRule()
{
    QTextDocument document(QStringLiteral("x foobar foobar"));
    HTMLSyntaxHighlighter highlighter(&document);
    QTextCharFormat whole;
    whole.setForeground(QBrush(Qt::darkGray));
    QTextCharFormat group;
    group.setForeground(QBrush(Qt::darkMagenta));
    highlighter.setCaptureRule(QRegularExpression(QStringLiteral("f(oo)bar")), whole, group);
    QCOMPARE(formatCodes(document.begin()), QStringLiteral("ppcvvcccpcvvccc"));
}

void tst_HTMLSyntaxHighlighter::createAndAttach()
{
    for (const QString &language : {QStringLiteral("HTML"), QStringLiteral("Html")}) {
        HTMLSyntaxHighlighter *created = HTMLSyntaxHighlighter::create(language);
        QVERIFY(created);
        QCOMPARE(created->parent(), QCoreApplication::instance());
        QCOMPARE(created->document(), nullptr);
        delete created;
    }
    QCOMPARE(HTMLSyntaxHighlighter::create(QStringLiteral("php")), nullptr);
    QCOMPARE(HTMLSyntaxHighlighter::create(QString()), nullptr);

    PlainTextHighlighter code(QStringLiteral("<b>"));
    QCOMPARE(HTMLSyntaxHighlighter::attachTo(QStringLiteral("css"), &code), nullptr);
    HTMLSyntaxHighlighter *attached
        = HTMLSyntaxHighlighter::attachTo(QStringLiteral("html"), &code);
    QVERIFY(attached);
    QCOMPARE(attached->document(), code.document());
    QCOMPARE(attached->parent(), &code);

    QTextEdit rich;
    HTMLSyntaxHighlighter onRich(&rich);
    QCOMPARE(onRich.document(), rich.document());
    PlainTextHighlighter plain;
    HTMLSyntaxHighlighter onPlain(&plain);
    QCOMPARE(onPlain.document(), plain.document());
}

void tst_HTMLSyntaxHighlighter::codeFieldSettings()
{
    PlainTextHighlighter field(QStringLiteral("<p>\tx</p>"));
    QCOMPARE(field.toPlainText(), QStringLiteral("<p>\tx</p>"));
    QCOMPARE(field.tabStopDistance(), 30.0);
    QCOMPARE(field.lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(QFontInfo(field.font()).fixedPitch());
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        QCOMPARE(field.palette().color(group, QPalette::Text), QColor(Qt::blue));
}

VELLORIA_TEST_MAIN(tst_HTMLSyntaxHighlighter)
#include "tst_HTMLSyntaxHighlighter.moc"
