#include "TestFiles.h"
#include "TestMain.h"
#include "widgets/CopyDialog.h"
#include "widgets/StylizedMessageBox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Clicks the standard button of each message box that opens, in turn; counts the boxes.
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(QList<QDialogButtonBox::StandardButton> buttons)
        : m_buttons(std::move(buttons))
    {
        connect(&m_timer, &QTimer::timeout, this, &BoxAnswerer::poll);
        m_timer.start(20);
    }
    int answered = 0;

private:
    void poll()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<StylizedMessageBox *>(widget);
            if (!box || !box->isVisible() || m_buttons.isEmpty())
                continue;
            if (QPushButton *button = box->buttonBox()->button(m_buttons.takeFirst())) {
                ++answered;
                button->click();
            }
        }
    }
    QList<QDialogButtonBox::StandardButton> m_buttons;
    QTimer m_timer;
};

} // namespace

class tst_CopyDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void closesItselfWhenDone();
    void asksAboutExistingFiles();
    void cancelEndsRejected();
    void failureFinishedBeforeTheLoopEndsRejected();

private:
    QScopedPointer<QTemporaryDir> m_dir;
};

void tst_CopyDialog::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void tst_CopyDialog::closesItselfWhenDone()
{
    QVERIFY(QDir().mkpath(m_dir->filePath("tree/sub")));
    QVERIFY(TestFiles::writeFile(m_dir->filePath("tree/sub/a.txt"), "a"));
    FileCopier copier;
    copier.copyDirectory(m_dir->filePath("tree"), m_dir->filePath("copy"),
                         FileCopier::NonInteractive);
    CopyDialog dialog(&copier);
    dialog.setAutoClose(true);
    QVERIFY(dialog.property("autoClose").toBool());
    QCOMPARE(dialog.exec(), int(QDialog::Accepted));
    QCOMPARE(TestFiles::readFile(m_dir->filePath("copy/sub/a.txt")), QByteArray("a"));
}

void tst_CopyDialog::asksAboutExistingFiles()
{
    const QString source = m_dir->filePath("new.txt");
    QVERIFY(TestFiles::writeFile(source, "new"));
    QVERIFY(TestFiles::writeFile(m_dir->filePath("one.txt"), "old"));
    QVERIFY(TestFiles::writeFile(m_dir->filePath("two.txt"), "old"));
    FileCopier copier;
    CopyDialog dialog(&copier);
    dialog.setAutoClose(true);
    copier.copy(source, m_dir->filePath("one.txt"));
    copier.copy(source, m_dir->filePath("two.txt"));
    BoxAnswerer answerer({QDialogButtonBox::Yes, QDialogButtonBox::No});
    // A skipped file leaves the copy incomplete.
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QCOMPARE(answerer.answered, 2);
    QCOMPARE(TestFiles::readFile(m_dir->filePath("one.txt")), QByteArray("new"));
    QCOMPARE(TestFiles::readFile(m_dir->filePath("two.txt")), QByteArray("old"));
}

// The copier may fail and fall idle before the dialog's loop runs: the dialog still ends
// Rejected, not on the idle state it saw when it was made.
void tst_CopyDialog::failureFinishedBeforeTheLoopEndsRejected()
{
    const QString source = m_dir->filePath("a.txt");
    QVERIFY(TestFiles::writeFile(source, "a"));
    FileCopier copier;
    CopyDialog dialog(&copier);
    dialog.setAutoClose(true);
    // The copier's end, seen in its own thread: the dialog's queued handlers have not run.
    QSemaphore idle;
    connect(
        &copier, &FileCopier::done, &copier, [&idle] { idle.release(); }, Qt::DirectConnection);
    // The destination's folder would have to be made inside a file: the copy fails.
    QVERIFY(copier.copy(source, m_dir->filePath("a.txt/b.txt"), FileCopier::NonInteractive) >= 0);
    QVERIFY(idle.tryAcquire(1, 30000));
    QCOMPARE(copier.state(), FileCopier::Idle);
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
}

void tst_CopyDialog::cancelEndsRejected()
{
    const QString source = m_dir->filePath("big.bin");
    QVERIFY(TestFiles::writeSizedFile(source, qint64(200) << 20));
    QVERIFY(QDir().mkpath(m_dir->filePath("out")));
    FileCopier copier;
    CopyDialog dialog(&copier);
    copier.copy(source, m_dir->filePath("out/big.bin"), FileCopier::NonInteractive);
    QTimer::singleShot(0, &dialog, [&dialog]() {
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Cancel)->click();
    });
    // Without automatic closing the dialog waits for its Close button once the copier is done.
    QTimer::singleShot(0, &dialog, [&]() {
        QTRY_COMPARE_WITH_TIMEOUT(copier.state(), FileCopier::Idle, 20000);
        QTRY_VERIFY(dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close));
        dialog.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Close)->click();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(QDir(m_dir->filePath("out"))
                .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

VELLORIA_TEST_MAIN(tst_CopyDialog)
#include "tst_CopyDialog.moc"
