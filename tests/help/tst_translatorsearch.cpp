/*
 * Checks the message search and its dialog, using two small models built in memory. Qt Test calls
 * init() before each test function and each data row, so every search starts on freshly filled
 * models and on keys that belong to them. The search tests compare the cursor with those keys,
 * while the dialog test needs no model and works through the child widgets.
 */
#include "TestMain.h"
#include "help/MessageSearch.h"
#include "help/SearchTraductorDialog.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

MessageModel::Key add(MessageModel &model, const QString &source, const QString &translation,
                      TranslatorMessage::Type type = TranslatorMessage::Finished)
{
    int context = model.findContext("Window");
    if (context < 0)
        context = model.createContext("Window", QString());
    TranslatorMessage message;
    message.sourceText = source;
    message.translations = QStringList{translation};
    message.type = type;
    return model.appendMessage(context, message);
}

} // namespace

class tst_translatorsearch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void emptyTextFindsUntranslatedRows();
    void textSearch_data();
    void textSearch();
    void singleMatchIsFoundAgain();
    void dialog();

private:
    MessageModel m_working;
    MessageModel m_reference;
    MessageModel::Key m_hello = 0;
    MessageModel::Key m_world = 0;
    MessageModel::Key m_cat = 0;
    MessageModel::Key m_dog = 0;
};

void tst_translatorsearch::init()
{
    m_working.clearAll();
    m_reference.clearAll();
    // The row order decides the expected results. World and Dog are the untranslated rows to be
    // found; Old is empty too, but obsolete.
    m_hello = add(m_working, "Hello", "Bonjour");
    m_world = add(m_working, "World", "");
    m_cat = add(m_working, "Cat", "Chat noir");
    add(m_working, "Old", "", TranslatorMessage::Obsolete);
    m_dog = add(m_working, "Dog", "");
    // The order differs from the working model, so "hallo" leads to Hello only when rows are
    // paired by their source text, not by position.
    add(m_reference, "Cat", "Gato   grande");
    add(m_reference, "Hello", "Hallo");
}

void tst_translatorsearch::emptyTextFindsUntranslatedRows()
{
    MessageSearch search(&m_working, &m_reference);
    QVERIFY(search.findNext(QString()));
    QCOMPARE(search.findCursor(), m_world);
    QVERIFY(search.findNext(QString()));
    QCOMPARE(search.findCursor(), m_dog);
    // Past the last one the search wraps around once, skipping the obsolete message.
    QVERIFY(search.findNext(QString()));
    QCOMPARE(search.findCursor(), m_world);
}

void tst_translatorsearch::textSearch_data()
{
    QTest::addColumn<QString>("text");
    // Index into the key list of textSearch(): 0 for no match, 3 for Cat. The keys themselves
    // cannot stand here, because the table is built before init() sets them.
    QTest::addColumn<int>("found");
    QTest::newRow("ignores case") << "CHAT" << 3;
    QTest::newRow("reference only") << "gato" << 3;
    QTest::newRow("reference of the first row") << "hallo" << 1;
    QTest::newRow("no match") << "nothing" << 0;
}

void tst_translatorsearch::textSearch()
{
    QFETCH(QString, text);
    QFETCH(int, found);
    const QList<MessageModel::Key> keys{0, m_hello, m_world, m_cat};
    MessageSearch search(&m_working, &m_reference);
    QCOMPARE(search.findNext(text), found != 0);
    QCOMPARE(search.findCursor(), keys.at(found));
}

void tst_translatorsearch::singleMatchIsFoundAgain()
{
    MessageSearch search(&m_working, &m_reference);
    QVERIFY(search.findNext("bonjour"));
    QCOMPARE(search.findCursor(), m_hello);
    // The second search starts behind Hello and has to come round to the same row.
    QVERIFY(search.findNext("bonjour"));
    QCOMPARE(search.findCursor(), m_hello);
    QVERIFY(!MessageSearch::messageMatches(*m_working.message(m_hello), QString()));
}

void tst_translatorsearch::dialog()
{
    SearchTraductorDialog dialog(nullptr, "last");
    auto *edit = dialog.findChild<QLineEdit *>("edit_text");
    QCOMPARE(edit->text(), QStringLiteral("last"));
    QCOMPARE(edit->selectedText(), QStringLiteral("last"));
    QCOMPARE(dialog.findChild<QPushButton *>("bt_cancel")->text(), QStringLiteral("Cancel"));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    edit->setText("  gato \t  grande ");
    QCOMPARE(dialog.text(), QStringLiteral("gato grande"));

    // exec() blocks until the dialog closes, so the click is queued first and runs once the
    // dialog's event loop has started.
    QTimer::singleShot(0, &dialog,
                       [&dialog] { dialog.findChild<QPushButton *>("bt_find_next")->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QTimer::singleShot(0, &dialog,
                       [&dialog] { dialog.findChild<QPushButton *>("bt_cancel")->click(); });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

VELLORIA_TEST_MAIN(tst_translatorsearch)
#include "tst_translatorsearch.moc"
