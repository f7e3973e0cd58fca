/*
 * Tests the editor for a sorted list of threshold and amount pairs, together with the dialog that
 * edits one pair. Clicking add or edit opens a modal dialog, so each test first puts a
 * DialogAnswers in place that fills in the dialog and closes it, and also closes the message box
 * of a refused entry. Results are read from the list widget, from values() and from the two
 * valuesChanged signals. The threshold identifies a pair: a second pair with the same one is
 * refused, and the list stays as it was.
 */
#include "ModalAnswerer.h"
#include "TestMain.h"

#include "editor/ProgressiveValuesEditor.h"
#include "editor/UIProgressiveValueEditor.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Answers the value dialog with the given numbers, and records and closes message boxes.
struct DialogAnswers
{
    // The lambda keeps a pointer to this object, so a DialogAnswers has to stay where it was
    // built. It works for as long as it is in scope, which is why the tests wrap it in blocks.
    DialogAnswers(double threshold, double amount)
        : answerer([this, threshold, amount](QWidget *modal) {
            if (auto *dialog = qobject_cast<UIProgressiveValueEditor *>(modal)) {
                // Read before the box is filled in, to record what the dialog showed when it
                // opened.
                shownThreshold = dialog->threshold();
                dialog->findChild<QDoubleSpinBox *>(QStringLiteral("dsbMore"))->setValue(threshold);
                dialog->findChild<QDoubleSpinBox *>(QStringLiteral("dsbValue"))->setValue(amount);
                dialog->accept();
            } else if (auto *box = qobject_cast<StylizedMessageBox *>(modal)) {
                messages.append({box->windowTitle(), box->text(), box->informativeText()});
                box->buttonBox()->button(QDialogButtonBox::Ok)->click();
            }
        })
    {}
    // -1 means that no value dialog has appeared.
    double shownThreshold = -1;
    QList<QStringList> messages;
    // Declared last, so the two fields its callback writes to are built before it and destroyed
    // after it.
    ModalAnswerer answerer;
};

QStringList lines(const ProgressiveValuesEditor &editor)
{
    QStringList texts;
    const auto *list = editor.findChild<QListWidget *>(QStringLiteral("lwValues"));
    for (int row = 0; row < list->count(); ++row)
        texts.append(list->item(row)->text());
    return texts;
}

StylizedButton *button(const ProgressiveValuesEditor &editor, const char *name)
{
    return editor.findChild<StylizedButton *>(QLatin1String(name));
}

ProgressiveValuesSettings euroSettings()
{
    ProgressiveValuesSettings settings;
    settings.thresholdUnit = QStringLiteral("EUR");
    settings.valueUnit = QStringLiteral("EUR");
    return settings;
}

} // namespace

class tst_ProgressiveValuesEditor : public QObject
{
    Q_OBJECT

private slots:
    void lineText_data();
    void lineText();
    void setValuesSortsSilently();
    void addKeepsOrderAndRefusesDuplicates();
    void editRefusesAnotherThresholdAndKeepsTheRow();
    void buttonsFollowTheSelection();
    void dialogLabels();
};

void tst_ProgressiveValuesEditor::lineText_data()
{
    QTest::addColumn<double>("threshold");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("line");

    QTest::newRow("euros") << 50.0 << 4.9 << "> 50 EUR (4.9 EUR)";
    // A line shows six significant digits, so 1234567 appears as 1.23457e+06, while 1500 fits and
    // is written out.
    QTest::newRow("large") << 1234567.0 << 1500.0 << "> 1.23457e+06 EUR (1500 EUR)";
    QTest::newRow("fraction") << 0.5 << 0.0 << "> 0.5 EUR (0 EUR)";
}

void tst_ProgressiveValuesEditor::lineText()
{
    QFETCH(double, threshold);
    QFETCH(double, amount);
    QFETCH(QString, line);
    // A default-constructed QLocale is a copy of the current default, kept here to put it back
    // afterwards.
    const QLocale previous;
    // French writes a decimal comma, so 4.9 would turn into 4,9 if the line followed the locale.
    QLocale::setDefault(QLocale(QLocale::French));
    QCOMPARE(ProgressiveValuesEditor::lineText({threshold, amount}, euroSettings()), line);
    QLocale::setDefault(previous);
}

void tst_ProgressiveValuesEditor::setValuesSortsSilently()
{
    ProgressiveValuesEditor editor;
    editor.setup(euroSettings());
    // valuesChanged exists with and without the list as argument, and qOverload<>() picks the one
    // without.
    QSignalSpy changed(&editor, qOverload<>(&ProgressiveValuesEditor::valuesChanged));
    editor.setValues({{100, 0}, {10, 5}, {50, 2}});
    QCOMPARE(changed.count(), 0);
    QCOMPARE(lines(editor),
             (QStringList{"> 10 EUR (5 EUR)", "> 50 EUR (2 EUR)", "> 100 EUR (0 EUR)"}));
    QCOMPARE(editor.values(), (ProgressiveValuePairList{{10, 5}, {50, 2}, {100, 0}}));
}

void tst_ProgressiveValuesEditor::addKeepsOrderAndRefusesDuplicates()
{
    ProgressiveValuesEditor editor;
    editor.setup(euroSettings());
    QSignalSpy changed(&editor, qOverload<>(&ProgressiveValuesEditor::valuesChanged));
    QSignalSpy changedList(&editor, qOverload<const ProgressiveValuePairList &>(
                                        &ProgressiveValuesEditor::valuesChanged));
    {
        DialogAnswers answers(10, 1);
        button(editor, "sbAdd")->click();
        // A new entry starts at threshold 0.
        QCOMPARE(answers.shownThreshold, 0.0);
    }
    {
        // 5 is added after 10 but has to end up before it.
        DialogAnswers answers(5, 2);
        button(editor, "sbAdd")->click();
    }
    QCOMPARE(editor.values(), (ProgressiveValuePairList{{5, 2}, {10, 1}}));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changedList.count(), 2);
    QCOMPARE(changedList.last().at(0).value<ProgressiveValuePairList>(), editor.values());

    // The amount 9 differs from the stored 1, but the threshold 10 is taken, and that alone
    // decides.
    DialogAnswers duplicate(10, 9);
    button(editor, "sbAdd")->click();
    QCOMPARE(duplicate.messages,
             (QList<QStringList>{{"Information...", "An entry with the same value already exists.",
                                  "Please use another value entry."}}));
    QCOMPARE(editor.values(), (ProgressiveValuePairList{{5, 2}, {10, 1}}));
    // The count is still the 2 from the successful additions, so a refused entry signals nothing.
    QCOMPARE(changed.count(), 2);
}

void tst_ProgressiveValuesEditor::editRefusesAnotherThresholdAndKeepsTheRow()
{
    ProgressiveValuesEditor editor;
    editor.setValues({{5, 1}, {10, 2}, {20, 3}});
    auto *list = editor.findChild<QListWidget *>(QStringLiteral("lwValues"));
    list->setCurrentRow(0);
    {
        // The row keeps its own threshold 5, which must not be taken for a duplicate of itself.
        DialogAnswers answers(5, 7);
        button(editor, "sbEdit")->click();
        QCOMPARE(answers.shownThreshold, 5.0);
        QVERIFY(answers.messages.isEmpty());
    }
    QCOMPARE(editor.values(), (ProgressiveValuePairList{{5, 7}, {10, 2}, {20, 3}}));
    {
        // 20 belongs to the third row, so the edit is refused with a message and the pair (5, 7)
        // stays.
        DialogAnswers answers(20, 1);
        button(editor, "sbEdit")->click();
        QCOMPARE(answers.messages.size(), 1);
    }
    QCOMPARE(editor.values(), (ProgressiveValuePairList{{5, 7}, {10, 2}, {20, 3}}));
    {
        // 30 is free, so the pair moves from the first row to the last and (10, 2) takes row 0.
        DialogAnswers answers(30, 1);
        button(editor, "sbEdit")->click();
    }
    QCOMPARE(editor.values(), (ProgressiveValuePairList{{10, 2}, {20, 3}, {30, 1}}));
    // The row number stays selected, whatever pair stands there now.
    QCOMPARE(list->currentRow(), 0);
    QCOMPARE(list->selectedItems().size(), 1);
}

void tst_ProgressiveValuesEditor::buttonsFollowTheSelection()
{
    ProgressiveValuesEditor editor;
    editor.setValues({{5, 1}, {10, 2}});
    auto *list = editor.findChild<QListWidget *>(QStringLiteral("lwValues"));
    QVERIFY(button(editor, "sbAdd")->isEnabled());
    QVERIFY(!button(editor, "sbEdit")->isEnabled());
    QVERIFY(!button(editor, "sbRemove")->isEnabled());
    editor.show();
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    list->setFocus();
    // No row is selected yet, so the key must remove nothing. It reaches the same removal as the
    // button without passing through the button's disabled state.
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(editor.values().size(), 2);

    list->setCurrentRow(1);
    QVERIFY(button(editor, "sbEdit")->isEnabled());
    QVERIFY(button(editor, "sbRemove")->isEnabled());
    QSignalSpy changed(&editor, qOverload<>(&ProgressiveValuesEditor::valuesChanged));
    QTest::keyClick(list, Qt::Key_Delete);
    QCOMPARE(editor.values(), (ProgressiveValuePairList{{5, 1}}));
    QCOMPARE(changed.count(), 1);
}

void tst_ProgressiveValuesEditor::dialogLabels()
{
    ProgressiveValuesSettings settings = euroSettings();
    settings.thresholdLabel = QStringLiteral("price");
    settings.dialogTitle = QStringLiteral("Shipping");
    settings.thresholdDecimals = 3;
    UIProgressiveValueEditor builtIn({-1, -1}, settings);
    QCOMPARE(builtIn.windowTitle(), QStringLiteral("Shipping"));
    // With the default labels on, the threshold label "price" is only a word set into a ready-made
    // sentence.
    QCOMPARE(builtIn.findChild<QLabel *>(QStringLiteral("lMore"))->text(),
             QStringLiteral("If <b>total price</b> of the card is greater than"));
    QCOMPARE(builtIn.findChild<QLabel *>(QStringLiteral("lValue"))->text(),
             QStringLiteral("then shipping amount is"));
    auto *more = builtIn.findChild<QDoubleSpinBox *>(QStringLiteral("dsbMore"));
    // The space before the unit belongs to the suffix, so the box shows the number and EUR apart.
    QCOMPARE(more->suffix(), QStringLiteral(" EUR"));
    QCOMPARE(more->decimals(), 3);

    settings.useDefaultLabels = false;
    // With the default labels off the text is shown as given, so even a %1 in it must survive and
    // not be filled in.
    settings.thresholdLabel = QStringLiteral("Weight above %1");
    settings.valueLabel = QStringLiteral("costs");
    UIProgressiveValueEditor literal({2, 3}, settings);
    QCOMPARE(literal.findChild<QLabel *>(QStringLiteral("lMore"))->text(),
             QStringLiteral("Weight above %1"));
    QCOMPARE(literal.findChild<QLabel *>(QStringLiteral("lValue"))->text(),
             QStringLiteral("costs"));
    QCOMPARE(literal.threshold(), 2.0);
    QCOMPARE(literal.amount(), 3.0);
}

VELLORIA_TEST_MAIN(tst_ProgressiveValuesEditor)
#include "tst_ProgressiveValuesEditor.moc"
