/*
 * Checks a two-column table of names and values together with the delegate that edits it. The
 * model is tested first by itself, under Qt's model tester. The delegate tests then create editors
 * for a model index, without opening them through the view, and check validator, completer and the
 * transfer of text in both directions. Column 0 holds the name and column 1 the value, and the
 * delegate must treat them differently.
 */
#include "TestMain.h"
#include "widgets/EmailVariablesDelegate.h"
#include "widgets/EmailVariablesModel.h"

#include <QAbstractItemModelTester>
#include <QCompleter>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalSpy>
#include <QStringListModel>
#include <QTest>
#include <QTreeView>

class tst_EmailVariables : public QObject
{
    Q_OBJECT

private slots:
    void modelEditsAndPassesTheTester();
    void editorsValidate_data();
    void editorsValidate();
    void completerOffersReservedAndListedNames();
};

void tst_EmailVariables::modelEditsAndPassesTheTester()
{
    EmailVariablesModel model;
    // The tester listens to the model's signals and rechecks its consistency on each change, so it
    // has to exist before the first edit. Its mode turns a violation into a failure of this test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 2);
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Variable"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value"));

    QSignalSpy inserted(&model, &EmailVariablesModel::rowsInserted);
    // Setting an empty list on an empty model must announce no insertion, since a range of zero
    // rows can't be expressed by first and last row.
    model.setVariables({});
    QCOMPARE(inserted.count(), 0);
    model.setVariables({{"From", "[mail]"}, {"X-Priority", "1"}});
    model.appendVariable({"Cc", "a@example.com"});
    QCOMPARE(model.variableNames(), (QStringList{"From", "X-Priority", "Cc"}));
    QVERIFY(model.setData(model.index(1, 1), QStringLiteral("3")));
    QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("3"));
    QVERIFY(model.flags(model.index(0, 0)) & Qt::ItemIsEditable);

    // Rows 0 to 2 exist, so a removal starting at 3 is refused. The next call is refused because
    // items of this flat table have no child rows.
    QVERIFY(!model.removeRows(3, 1));
    QVERIFY(!model.removeRows(0, 1, model.index(0, 0)));
    QCOMPARE(model.rowCount(), 3);
    // Removal by pair compares the value as well as the name: "other" matches nothing, whereas
    // "[mail]" below removes the row.
    model.removeVariable({"From", "other"});
    QCOMPARE(model.rowCount(), 3);
    model.removeVariable({"From", "[mail]"});
    // Two rows are left, so 5 rows from row 1 is more than there are. The call still succeeds and
    // removes just row 1, "Cc".
    QVERIFY(model.removeRows(1, 5));
    QCOMPARE(model.variables(), (QList<EmailVariablePair>{{"X-Priority", "3"}}));
    model.clearVariables();
    QCOMPARE(model.rowCount(), 0);
}

void tst_EmailVariables::editorsValidate_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    // A name has to begin with a letter and may contain hyphens, but no blanks or full stops. The
    // values below accept blanks, punctuation and accented letters, but refuse braces, vertical
    // bars and backquotes.
    QTest::newRow("name Reply-To") << 0 << "Reply-To" << true;
    QTest::newRow("name X-Priority") << 0 << "X-Priority" << true;
    QTest::newRow("name starting with a digit") << 0 << "1X" << false;
    QTest::newRow("name with a blank") << 0 << "Reply To" << false;
    QTest::newRow("name with a full stop") << 0 << "X.Mailer" << false;
    QTest::newRow("content type value") << 1 << "text/plain;charset=utf-8" << true;
    QTest::newRow("marker value") << 1 << "[mail]" << true;
    QTest::newRow("address with blank") << 1 << "Site <a@example.com>" << true;
    QTest::newRow("accented letters") << 1 << "Équipe" << true;
    QTest::newRow("brace") << 1 << "{x}" << false;
    QTest::newRow("vertical bar") << 1 << "a|b" << false;
    QTest::newRow("backquote") << 1 << "`id`" << false;
}

void tst_EmailVariables::editorsValidate()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    EmailVariablesModel model;
    model.setVariables({{"From", "[mail]"}});
    QTreeView view;
    view.setModel(&model);
    EmailVariablesDelegate delegate;
    QWidget *editor = delegate.createEditor(view.viewport(), {}, model.index(0, column));
    auto *edit = qobject_cast<QLineEdit *>(editor);
    QVERIFY(edit && edit->validator());
    int position = 0;
    // validate() takes its string by non-const reference and may change it, so a copy is passed
    // and text stays usable below.
    QString typed = text;
    // Intermediate counts as refused here, just like Invalid.
    QCOMPARE(edit->validator()->validate(typed, position) == QValidator::Acceptable, accepted);

    if (accepted) {
        edit->setText(text);
        delegate.setModelData(edit, &model, model.index(0, column));
        QCOMPARE(model.data(model.index(0, column)).toString(), text);
        // The editor is emptied so that the text compared afterwards can only have come from the
        // model.
        edit->clear();
        delegate.setEditorData(edit, model.index(0, column));
        QCOMPARE(edit->text(), text);
    }
    delete editor;
}

void tst_EmailVariables::completerOffersReservedAndListedNames()
{
    EmailVariablesModel model;
    model.setVariables({{"Content-type", "text/plain"}, {"from", "[mail]"}});
    QTreeView view;
    view.setModel(&model);
    EmailVariablesDelegate delegate;
    QWidget *editor = delegate.createEditor(view.viewport(), {}, model.index(0, 0));
    auto *edit = qobject_cast<QLineEdit *>(editor);
    QVERIFY(edit && edit->completer());
    QCOMPARE(edit->completer()->caseSensitivity(), Qt::CaseInsensitive);
    auto *names = qobject_cast<QStringListModel *>(edit->completer()->model());
    QVERIFY(names);
    // Four of these names are not in the model and come from the delegate. "from" keeps the
    // model's lower-case spelling and is sorted without regard to case; a case-sensitive sort
    // would put it last.
    QCOMPARE(names->stringList(),
             (QStringList{"Bcc", "Cc", "Content-type", "from", "Reply-To", "Return-Path"}));
    // The value column must get an editor without a completer.
    QVERIFY(
        !delegate.createEditor(view.viewport(), {}, model.index(0, 1))->findChild<QCompleter *>());
    delete editor;
}

VELLORIA_TEST_MAIN(tst_EmailVariables)
#include "tst_EmailVariables.moc"
