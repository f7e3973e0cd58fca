#include "ModalAnswerer.h"
#include "TestHome.h"
#include "TestMain.h"

#include "app/MainWindow.h"
#include "project/ApplicationSettings.h"
#include "project/ProjectXmlClasses.h"
#include "users/UIAbout.h"

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class tst_AboutCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aboutShowsTheBoxOverTheWindow();

private:
    QTemporaryDir m_home;
};

void tst_AboutCommand::initTestCase()
{
    useTemporaryHome(m_home.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Quorvel"));
    QCoreApplication::setApplicationName(QStringLiteral("Velloria4"));
    registerProjectXmlClasses();
    QDir::setCurrent(QFileInfo(QStringLiteral(VELLORIA_PROGRAM)).absolutePath());
    const QString data = m_home.filePath(QStringLiteral("data/"));
    QVERIFY(QDir().mkpath(data));
    ApplicationSettings::setCustomDataFolder(data);
}

void tst_AboutCommand::aboutShowsTheBoxOverTheWindow()
{
    MainWindow window;
    // No profile is chosen: only the command is run.
    QCoreApplication::removePostedEvents(&window, QEvent::MetaCall);
    QPointer<UIAbout> shown;
    QWidget *parent = nullptr;
    ModalAnswerer answerer([&shown, &parent](QWidget *modal) {
        auto *about = qobject_cast<UIAbout *>(modal);
        if (!about || shown)
            return;
        shown = about;
        parent = about->parentWidget();
        about->findChild<QDialogButtonBox *>(QStringLiteral("dbbButtons"))
            ->button(QDialogButtonBox::Close)
            ->click();
    });
    window.findChild<QAction *>(QStringLiteral("action_About"))->trigger();
    QCOMPARE(parent, &window);
    // Built for the one run and gone with it.
    QVERIFY(shown.isNull());
    QVERIFY(window.findChildren<UIAbout *>().isEmpty());
}

VELLORIA_TEST_MAIN(tst_AboutCommand)
#include "tst_AboutCommand.moc"
