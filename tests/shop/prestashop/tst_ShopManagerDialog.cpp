#include "CarriedShopVersion.h"
#include "FtpPeer.h"
#include "InstallerJobSite.h"
#include "ModalAnswerer.h"
#include "NamedChild.h"
#include "OpenSite.h"
#include "SettingsSandbox.h"
#include "ShopStatePeer.h"
#include "ShopStateUser.h"
#include "ShopStub.h"
#include "TestFiles.h"

#include "core/util/DebugWidget.h"
#include "editor/TlvxLinkDialog.h"
#include "project/ApplicationSettings.h"
#include "project/CustomConnexionSettings.h"
#include "project/SynchronizedContainer.h"
#include "project/UserSettings.h"
#include "shop/prestashop/LoginDialog.h"
#include "shop/prestashop/PSInstallerWidget.h"
#include "shop/prestashop/PSManagerDialog.h"
#include "shop/prestashop/PSNotification.h"
#include "shop/prestashop/PSNotificationContainer.h"
#include "shop/prestashop/PSStateManagerWidget.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QLocalServer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QTextBrowser>

namespace {

// Pages are told apart by object name, so the tests do not depend on their order in the stack.
QString shownPage(PSManagerDialog &dialog)
{
    return namedChild<QStackedWidget>(&dialog, "swPages")->currentWidget()->objectName();
}

bool okEnabled(PSManagerDialog &dialog)
{
    return namedChild<QDialogButtonBox>(&dialog, "dbbButtons")
        ->button(QDialogButtonBox::Ok)
        ->isEnabled();
}

QString logText(PSManagerDialog &dialog)
{
    return namedChild<QPlainTextEdit>(&dialog, "pteLog")->toPlainText();
}

// The last test searches several stored and displayed texts for this value, so it has to be
// something that would not turn up there by chance.
const QString adminPassword = QStringLiteral("Adm1n-Secret");

// Settings whose tasks reach the site over FTP, with an administrator the installer accepts.
CustomConnexionSettings taskSettings(const InstallerJobSite &site)
{
    CustomConnexionSettings settings;
    // A reference into the settings, like the one for the shop below. A copy would leave the
    // returned object without these values.
    FtpSettings &ftp = settings.ftpSettings();
    ftp.host = QStringLiteral("127.0.0.1");
    ftp.port = site.ftp().port();
    ftp.login = FtpPeer::defaultUser();
    ftp.password.setValue(FtpPeer::defaultPassword());
    PrestaShopInstallSettings &shop = settings.prestaShopInstallSettings();
    shop.firstName = QStringLiteral("Anne");
    shop.lastName = QStringLiteral("Martin");
    shop.email = QStringLiteral("anne@example.org");
    shop.adminPassword.setValue(adminPassword);
    shop.shopName = QStringLiteral("Shop");
    shop.shopActivity = QStringLiteral("Books");
    return settings;
}

// The installer job site as the user's web space, whose shop folder install answers the state
// check with data; the job's requests reach its scripted entry.
bool startTaskSite(InstallerJobSite &site, const QString &install, const QJsonObject &data)
{
    if (!site.start())
        return false;
    // init() has signed the user in at m_peer. This replaces that address for the current test,
    // and the next init() sets it back.
    ShopStateUser::signIn(site.rootUrl());
    // The state is wrapped in the fields of an interface reply: success, message, messageId and
    // data.
    const QJsonObject answer{{QStringLiteral("success"), true},
                             {QStringLiteral("message"), QJsonValue::Null},
                             {QStringLiteral("messageId"), 0},
                             {QStringLiteral("data"), data}};
    // The JSON follows the closing PHP tag directly, so PHP sends it unchanged after the header.
    // The file gives this one answer whatever it is asked.
    return TestFiles::writeFile(site.root() + QLatin1Char('/') + install
                                    + QStringLiteral("/vq/index.php"),
                                "<?php header('Content-Type: application/json'); ?>"
                                    + QJsonDocument(answer).toJson(QJsonDocument::Compact));
}

// The rectangle of a child in the dialog's coordinates.
QRect placeIn(const QWidget *child, const QWidget *dialog)
{
    // Puts widgets with different parents into one coordinate system, so that their rectangles can
    // be compared.
    return QRect(child->mapTo(dialog, QPoint(0, 0)), child->size());
}

} // namespace

// Qt Test calls init() and cleanup() around every test and every data row. The peer is started
// once and shared, so whatever a test changes on it has to be reset there.
class tst_ShopManagerDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void opensOnTheStatePageReadyToInstall();
    void withoutAShopTheInstallerWelcomesTheUser();
    void aFailedCheckOfARecordedShopOffersNoInstallation();
    void thePendingActionRunsOnceAfterAShopIsFound();
    void bothQuestionsDefaultToNo();
    void synchronizerErrorsAreLoggedWithATimeStamp();
    void imagesImportAsksForACsvFileAndRefusesAnUnreadableOne();
    void onlyAChangedShopLinkMarksTheShopConfiguration_data();
    void onlyAChangedShopLinkMarksTheShopConfiguration();
    void theApiNoticeStartsTheInterfaceUpdate();
    void closingDuringATaskAbortsItAndCloses_data();
    void closingDuringATaskAbortsItAndCloses();
    void anAcceptedEmailChangeIsStoredWithoutThePassword();

private:
    void setInstallations(const QStringList &installations);
    // Waits for the end of the state check that the dialog started.
    bool waitForCheck(PSManagerDialog &dialog);

    ShopStatePeer m_peer;
};

void tst_ShopManagerDialog::initTestCase()
{
    QVERIFY(m_peer.start());
    DebugWidget::instance();
}

// Returns the shared peer to a known state: user signed in at its address, no special scenario,
// and no requests left from the test before.
void tst_ShopManagerDialog::init()
{
    ShopStateUser::signIn(m_peer.baseUrl() + QStringLiteral("/"));
    // Takes back the "500" scenario that one of the tests sets.
    m_peer.setScenario(QString());
    m_peer.clearRequests();
}

void tst_ShopManagerDialog::cleanup()
{
    // Runs after a failed test too, so the recent user set by the last test does not stay behind.
    ApplicationSettings::instance()->setRecentUser(QString());
}

void tst_ShopManagerDialog::cleanupTestCase()
{
    ShopStateUser::signOut();
}

// Describes a current shop interface with its token file. Only the list of installations varies,
// and an empty one means that there is no shop.
void tst_ShopManagerDialog::setInstallations(const QStringList &installations)
{
    m_peer.setState(
        {{QStringLiteral("installedVersions"), QJsonArray::fromStringList(installations)},
         {QStringLiteral("prestaVersion"), QStringLiteral("1.5.2.0")},
         {QStringLiteral("apiVersion"), QStringLiteral("1.17.48")},
         {QStringLiteral("tokenFileAvailable"), true}});
}

bool tst_ShopManagerDialog::waitForCheck(PSManagerDialog &dialog)
{
    // The spy is attached after the dialog has started its check. That is in time because the
    // answer is handled only when the event loop runs, which happens in wait(). Callers must
    // therefore not process events between creating the dialog and this call.
    QSignalSpy finished(namedChild<PSStateManagerWidget>(&dialog, "psmStatus"),
                        &PSStateManagerWidget::finished);
    return finished.wait(10000);
}

// Looks at the dialog before the event loop has delivered the state answer, so these are the
// values it opens with.
void tst_ShopManagerDialog::opensOnTheStatePageReadyToInstall()
{
    OpenSite site;
    QVERIFY(site.opened);
    setInstallations({});
    CustomConnexionSettings settings;
    PSManagerDialog dialog(&settings);
    dialog.show();
    // Equal minimum and maximum sizes mean that the window cannot be resized.
    QCOMPARE(dialog.minimumSize(), QSize(900, 700));
    QCOMPARE(dialog.maximumSize(), QSize(900, 700));
    auto *buttons = namedChild<QDialogButtonBox>(&dialog, "dbbButtons");
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Install"));
    QVERIFY(!buttons->button(QDialogButtonBox::Abort)->isEnabled());
    QVERIFY(!namedChild<QPlainTextEdit>(&dialog, "pteLog")->isVisible());
    QCOMPARE(shownPage(dialog), QStringLiteral("psmStatus"));
    // The state check has started: Ok waits for its answer.
    QVERIFY(!buttons->button(QDialogButtonBox::Ok)->isEnabled());
    // Lets the running check finish before the dialog and the site are destroyed.
    QVERIFY(waitForCheck(dialog));
}

// The same start as in the test before, but examined after the check: the empty list of
// installations leads to the installer page, and Ok becomes available.
void tst_ShopManagerDialog::withoutAShopTheInstallerWelcomesTheUser()
{
    OpenSite site;
    QVERIFY(site.opened);
    setInstallations({});
    CustomConnexionSettings settings;
    PSManagerDialog dialog(&settings);
    dialog.show();
    QVERIFY(waitForCheck(dialog));
    QCOMPARE(shownPage(dialog), QStringLiteral("wInstaller"));
    QVERIFY(okEnabled(dialog));
}

// A server error does not tell whether the recorded shop still exists. The dialog must therefore
// stay on the state page with Ok disabled, unlike after an answer that lists no shop.
void tst_ShopManagerDialog::aFailedCheckOfARecordedShopOffersNoInstallation()
{
    OpenSite site;
    QVERIFY(site.opened);
    site.project.setPrestaShopCurrentInstall(QStringLiteral("shop"));
    m_peer.setScenario(QStringLiteral("500"));
    CustomConnexionSettings settings;
    PSManagerDialog dialog(&settings);
    dialog.show();
    QVERIFY(waitForCheck(dialog));
    QCOMPARE(shownPage(dialog), QStringLiteral("psmStatus"));
    QVERIFY(!okEnabled(dialog));
    QVERIFY(namedChild<QPlainTextEdit>(&dialog, "pteLog")
                ->toPlainText()
                .contains(QStringLiteral("Internal Server Error")));
}

// The third constructor argument asks for an action after the check, and the value 1 opens the
// link dialog here. A second check on the same dialog must not open it again.
void tst_ShopManagerDialog::thePendingActionRunsOnceAfterAShopIsFound()
{
    OpenSite site;
    QVERIFY(site.opened);
    site.project.setPrestaShopCurrentInstall(QStringLiteral("shop"));
    setInstallations({QStringLiteral("shop")});
    // Captured by reference, so it is declared before the answerer and outlives it.
    int linkDialogs = 0;
    ModalAnswerer answerer([&linkDialogs](QWidget *modal) {
        if (auto *dialog = qobject_cast<TlvxLinkDialog *>(modal)) {
            ++linkDialogs;
            dialog->reject();
        }
    });
    CustomConnexionSettings settings;
    PSManagerDialog dialog(&settings, nullptr, 1);
    dialog.show();
    QVERIFY(waitForCheck(dialog));
    QTRY_COMPARE(linkDialogs, 1);
    // Delivers pending deleteLater() calls now, so that nothing of the first round is left when
    // the second check starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The slot is called by name. The call returns false, and the test fails, if no invokable
    // method has that name.
    QVERIFY(QMetaObject::invokeMethod(&dialog, "checkState"));
    QVERIFY(waitForCheck(dialog));
    // A pending action runs within the check's end, before the test hears of it.
    QCOMPARE(linkDialogs, 1);
    QCOMPARE(shownPage(dialog), QStringLiteral("psmStatus"));
}

// Refuses both questions first, then accepts the reinstallation. The test needs a recorded and
// reported shop so that the state page stays up after the check.
void tst_ShopManagerDialog::bothQuestionsDefaultToNo()
{
    OpenSite site;
    QVERIFY(site.opened);
    site.project.setPrestaShopCurrentInstall(QStringLiteral("shop"));
    setInstallations({QStringLiteral("shop")});
    CustomConnexionSettings settings;
    PSManagerDialog dialog(&settings);
    dialog.show();
    QVERIFY(waitForCheck(dialog));
    auto *pages = namedChild<QStackedWidget>(&dialog, "swPages");

    QStringList questions;
    // The answerer holds a reference to this variable, so the later assignment of Yes changes how
    // the next question is answered.
    QMessageBox::StandardButton answer = QMessageBox::No;
    ModalAnswerer answerer([&questions, &answer](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            // A text is noted only if No is the default button. Comparing the list below therefore
            // checks the wording and the default together.
            if (box->defaultButton() == box->button(QMessageBox::No))
                questions << box->text();
            box->button(answer)->click();
        }
    });
    // The question is asked within click(), so it is already answered when the call returns. The
    // list can be compared without waiting.
    namedChild<QPushButton>(&dialog, "pbUninstall")->click();
    namedChild<QPushButton>(&dialog, "pbReinstallPresta")->click();
    QCOMPARE(questions,
             (QStringList{"Are you sure you want to uninstall the shop?",
                          "Are you sure you want to force a reinstallation ?\nThis will lead to "
                          "all your current shop being resetted."}));
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("psmStatus"));

    // Yes to the reinstallation only shows the installer form; nothing starts yet.
    answer = QMessageBox::Yes;
    namedChild<QPushButton>(&dialog, "pbReinstallPresta")->click();
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("wInstaller"));
    QVERIFY(okEnabled(dialog));
}

// Emits the synchronizer's error signal directly and takes the resulting last log line apart.
void tst_ShopManagerDialog::synchronizerErrorsAreLoggedWithATimeStamp()
{
    OpenSite site;
    QVERIFY(site.opened);
    setInstallations({});
    CustomConnexionSettings settings;
    PSManagerDialog dialog(&settings);
    // The dialog is not shown in this test: creating it is enough to start the check.
    QVERIFY(waitForCheck(dialog));
    emit PrestaShopSynchronizer::current()->error(3, 12, QStringLiteral("Invalid data."));
    const QStringList lines
        = namedChild<QPlainTextEdit>(&dialog, "pteLog")->toPlainText().split(QLatin1Char('\n'));
    // The signal's numbers end up at both ends of the text, the service 3 in front and the message
    // number 12 in brackets behind.
    const QString suffix = QStringLiteral(" Service #3 error: Invalid data. (#12)");
    QVERIFY(lines.last().endsWith(suffix));
    // Everything before the suffix must be the time stamp. Any further text there would make the
    // date parsing fail.
    const QString stamp = lines.last().chopped(suffix.size());
    QVERIFY2(QDateTime::fromString(stamp, Qt::TextDate).isValid(), qPrintable(stamp));
}

void tst_ShopManagerDialog::imagesImportAsksForACsvFileAndRefusesAnUnreadableOne()
{
    OpenSite site;
    QVERIFY(site.opened);
    setInstallations({});
    // A socket exists but cannot be read as a file, even by a privileged user.
    QLocalServer socket;
    // The path makes the server create its socket file inside the temporary site folder. The
    // object has to live until the end of the test, because closing the server removes the file.
    QVERIFY(socket.listen(site.root.filePath(QStringLiteral("images.csv"))));
    CustomConnexionSettings settings;
    PSManagerDialog dialog(&settings);
    dialog.show();
    QVERIFY(waitForCheck(dialog));
    // Drops the requests of the state check, so that the empty list at the end speaks for the
    // import alone.
    m_peer.clearRequests();

    QStringList filters;
    QStringList messages;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            filters = files->nameFilters();
            // The typed name is the answer; the base class's done() skips the file checks.
            files->setDirectory(QFileInfo(socket.fullServerName()).absolutePath());
            // This object name belongs to the line edit of Qt's own file dialog. A native dialog
            // would not have it.
            if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(QFileInfo(socket.fullServerName()).fileName());
            // done() is protected in QFileDialog but public in QDialog, which is why the call goes
            // through the base type.
            static_cast<QDialog *>(files)->done(QDialog::Accepted);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages << box->text();
            // Closes the message box, whose modal loop would otherwise keep the click below from
            // returning.
            box->button(QMessageBox::Ok)->click();
        }
    });
    namedChild<QPushButton>(&dialog, "pbImportImages")->click();
    QCOMPARE(filters, QStringList{QStringLiteral("CSV Files (*.csv)")});
    QCOMPARE(messages, QStringList{QStringLiteral("The file can't be opened, import canceled.")});
    // The import gave up within the click, before any request was made.
    QVERIFY(m_peer.requests().isEmpty());
}

// An empty newUrl means that the link dialog is accepted without a change.
void tst_ShopManagerDialog::onlyAChangedShopLinkMarksTheShopConfiguration_data()
{
    QTest::addColumn<QString>("newUrl");
    QTest::addColumn<bool>("marked");

    QTest::newRow("unchanged") << QString() << false;
    QTest::newRow("changed") << "shop.html" << true;
}

void tst_ShopManagerDialog::onlyAChangedShopLinkMarksTheShopConfiguration()
{
    QFETCH(QString, newUrl);
    QFETCH(bool, marked);

    OpenSite site;
    QVERIFY(site.opened);
    site.project.setPrestaShopCurrentInstall(QStringLiteral("shop"));
    setInstallations({QStringLiteral("shop")});
    // A site file counts as marked when its modification id changes, so the test compares ids and
    // needs no access to the upload state.
    SynchronizedContainer *configuration = site.project.siteFileAt(QStringLiteral("_.config.php"));
    QVERIFY(configuration);
    // Taken before the dialog exists. The unchanged row thus also shows that opening the dialog
    // and checking the state leave the file unmarked.
    const QString id = configuration->modificationId();
    CustomConnexionSettings settings;
    PSManagerDialog dialog(&settings);
    dialog.show();
    QVERIFY(waitForCheck(dialog));

    ModalAnswerer answerer([&newUrl](QWidget *modal) {
        if (auto *links = qobject_cast<TlvxLinkDialog *>(modal)) {
            // The dialog is accepted in both rows, so accepting alone must not mark the
            // configuration.
            if (!newUrl.isEmpty()) {
                HyperLink link = links->link();
                link.setUrl(newUrl);
                links->onValueChanged(link);
            }
            links->accept();
        }
    });
    namedChild<QPushButton>(&dialog, "pbEditShop")->click();
    QCOMPARE(configuration->modificationId() != id, marked);
    // The unchanged row has no address to compare, only the unchanged id.
    if (marked)
        QCOMPARE(settings.prestaShopInstallSettings().shopLink.getUrl(), newUrl);
}

// Follows one notice from the state check to the installer's first request. The site is outdated
// in two ways, so two notices appear: their order, place and painting are checked before the one
// for the interface is clicked.
void tst_ShopManagerDialog::theApiNoticeStartsTheInterfaceUpdate()
{
    CarriedShopVersion carried(QStringLiteral("1.6.1.4"), QStringLiteral("1.18.0"));
    QVERIFY(carried.isRegistered());
    InstallerJobSite site;
    const QString install = QStringLiteral("shop_1_5_2_0");
    // An old interface without its token file, on a shop older than the one carried.
    QVERIFY(startTaskSite(site, install,
                          {{QStringLiteral("installedVersions"), QJsonArray{install}},
                           {QStringLiteral("prestaVersion"), QStringLiteral("1.5.2.0")},
                           {QStringLiteral("apiVersion"), QStringLiteral("0.9")}}));
    // The job ends at its first request.
    site.reply(QStringLiteral("execute_autotests"), {{QStringLiteral("success"), false}});
    OpenSite open;
    QVERIFY(open.opened);
    open.project.setPrestaShopCurrentInstall(install);
    CustomConnexionSettings settings = taskSettings(site);
    PSManagerDialog dialog(&settings);
    dialog.show();
    QVERIFY(waitForCheck(dialog));
    // The page is laid out again for the summary shown at the end of the check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(shownPage(dialog), QStringLiteral("psmStatus"));
    // The state widget has a page stack with the same object name as the dialog's, so the search
    // starts at that widget.
    QCOMPARE(namedChild<QStackedWidget>(namedChild<QWidget>(&dialog, "psmStatus"), "swPages")
                 ->currentWidget()
                 ->objectName(),
             QStringLiteral("wState"));

    auto *versions = namedChild<QLabel>(&dialog, "lLoadingInformation");
    QVERIFY(versions->isVisible());
    // Compares only the beginning, up to the start of the link to the back office. The text of the
    // link is left open.
    QVERIFY2(versions->text().startsWith(
                 QStringLiteral("Your shop (1.5.2.0) with api (0.9) is already installed and "
                                "configured.<br /><a href=\"backoffice\">")),
             qPrintable(versions->text()));
    auto *bar = namedChild<PSNotificationContainer>(&dialog, "pncBar");
    QVERIFY(bar->isVisible());
    QList<PSNotification *> notices = bar->findChildren<PSNotification *>();
    QCOMPARE(notices.size(), 2);
    // findChildren() does not order by position. After sorting by x, index 0 is the left notice
    // and index 1 the right one, which all later checks rely on.
    std::sort(notices.begin(), notices.end(),
              [](PSNotification *a, PSNotification *b) { return a->x() < b->x(); });
    QCOMPARE(notices.at(0)->mode(), PSBaseBlockingThread::ModeInstall);
    QCOMPARE(notices.at(1)->mode(), PSBaseBlockingThread::ModeUpdateApi);

    // Both notices sit side by side at the bottom right of the state page, below the versions.
    const QRect page = placeIn(namedChild<QWidget>(&dialog, "psmStatus"), &dialog);
    const QRect shop = placeIn(notices.at(0), &dialog);
    const QRect api = placeIn(notices.at(1), &dialog);
    // Lists all three rectangles, so that any failed position check below shows the whole layout.
    const QString where = QStringLiteral("page %1,%2 %3x%4; shop %5,%6 %7x%8; api %9,%10 %11x%12")
                              .arg(page.x())
                              .arg(page.y())
                              .arg(page.width())
                              .arg(page.height())
                              .arg(shop.x())
                              .arg(shop.y())
                              .arg(shop.width())
                              .arg(shop.height())
                              .arg(api.x())
                              .arg(api.y())
                              .arg(api.width())
                              .arg(api.height());
    QVERIFY2(page.contains(shop) && page.contains(api), qPrintable(where));
    // QRect::right() is the last column inside the rectangle, so a strictly smaller value means
    // that the two do not overlap.
    QVERIFY2(shop.right() < api.left(), qPrintable(where));
    QVERIFY2(page.right() - api.right() <= 12, qPrintable(where));
    QVERIFY2(page.bottom() - api.bottom() <= 12 && page.bottom() - shop.bottom() <= 12,
             qPrintable(where));
    // The interface notice lies further right than this one, so both are in the right half of the
    // page.
    QVERIFY2(shop.left() > page.center().x(), qPrintable(where));
    QVERIFY(placeIn(versions, &dialog).bottom() < shop.top());

    // The screenshot shows the notices painted where they lie: their icon and text make more
    // than a background.
    const QImage shot = dialog.grab().toImage();
    // The image is measured in device pixels. On a screen with a ratio of 2 it is 1800 by 1400,
    // and dividing by the ratio gives back the size of the dialog.
    QCOMPARE(shot.size() / shot.devicePixelRatio(), QSize(900, 700));
    for (const QRect &notice : {shop, api}) {
        // copy() expects device pixels, so position and size are scaled up from the dialog's
        // coordinates.
        const QImage area = shot.copy(QRect(notice.topLeft() * shot.devicePixelRatio(),
                                            notice.size() * shot.devicePixelRatio()));
        // A plain area would give a single colour, while smoothed text and an icon give many.
        QSet<QRgb> colours;
        for (int y = 0; y < area.height(); ++y)
            for (int x = 0; x < area.width(); ++x)
                colours.insert(area.pixel(x, y));
        QVERIFY2(colours.size() > 8, qPrintable(QString::number(colours.size())));
    }

    auto *installer = namedChild<PSInstallerWidget>(&dialog, "piwInstaller");
    // The spy has to be in place before the click that starts the job.
    QSignalSpy finished(installer, &PSInstallerWidget::finished);
    QTest::mouseClick(notices.at(1), Qt::LeftButton);
    QVERIFY(finished.wait(60000));
    const QList<QJsonObject> requests = site.requests();
    QVERIFY(!requests.isEmpty());
    // The scripted failure of the first service ends the job, so the first request is the one that
    // shows which kind of task was started.
    const QJsonObject post = requests.first().value(QStringLiteral("post")).toObject();
    QCOMPARE(post.value(QStringLiteral("service")).toString(), QStringLiteral("execute_autotests"));
    // The interface update alone: neither an installation nor a removal.
    QCOMPARE(post.value(QStringLiteral("updating_api")).toString(), QStringLiteral("1"));
    QCOMPARE(post.value(QStringLiteral("is_installing")).toString(), QStringLiteral("0"));
    QCOMPARE(post.value(QStringLiteral("is_uninstalling")).toString(), QStringLiteral("0"));
    QCOMPARE(shownPage(dialog), QStringLiteral("wInstaller"));
    // The shop notice stays.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The clicked notice is gone once the deferred deletions have been delivered. Its pointer is
    // still in the list at index 1 and must not be used from here on.
    QCOMPARE(bar->findChildren<PSNotification *>(), QList<PSNotification *>{notices.at(0)});
}

// The two rows close the window at different moments of the task: once its first request has
// reached the server, and directly after the click.
void tst_ShopManagerDialog::closingDuringATaskAbortsItAndCloses_data()
{
    QTest::addColumn<bool>("whileItAsks");
    QTest::newRow("while the task waits on the server") << true;
    // Before the dialog has heard that the task started: its Abort button is still disabled.
    QTest::newRow("right after the start") << false;
}

// Closing during a task must not happen at once: the dialog first aborts the task and then closes
// by itself when the task has ended.
void tst_ShopManagerDialog::closingDuringATaskAbortsItAndCloses()
{
    QFETCH(bool, whileItAsks);
    InstallerJobSite site;
    QVERIFY(startTaskSite(site, QStringLiteral("shop"),
                          {{QStringLiteral("installedVersions"), QJsonArray{"shop"}},
                           {QStringLiteral("prestaVersion"), QStringLiteral("1.5.2.0")},
                           {QStringLiteral("apiVersion"), QStringLiteral("1.17.48")},
                           {QStringLiteral("tokenFileAvailable"), true}}));
    // Holds back the answer to this service, so the task is still under way when the window is
    // closed.
    site.sleep(QStringLiteral("execute_autotests"));
    OpenSite open;
    QVERIFY(open.opened);
    open.project.setPrestaShopCurrentInstall(QStringLiteral("shop"));
    CustomConnexionSettings settings = taskSettings(site);
    PSManagerDialog dialog(&settings);
    dialog.show();
    QVERIFY(waitForCheck(dialog));
    namedChild<QPushButton>(&dialog, "pbReinstallPlugin")->click();
    if (whileItAsks)
        QTRY_VERIFY_WITH_TIMEOUT(site.services().contains(QStringLiteral("execute_autotests")),
                                 60000);
    // Makes sure in both rows that a task is really running. Otherwise close() would just close
    // the window and the test would show nothing.
    QVERIFY(namedChild<PSInstallerWidget>(&dialog, "piwInstaller")->isRunning());

    // The window's close box: the task is aborted and the window waits for its end.
    QElapsedTimer timer;
    timer.start();
    // close() returns false because the dialog refuses the event for now. Its Close button is
    // disabled until the task has ended.
    QVERIFY(!dialog.close());
    QVERIFY(!namedChild<QDialogButtonBox>(&dialog, "dbbButtons")
                 ->button(QDialogButtonBox::Close)
                 ->isEnabled());
    // The wait is far longer than the 3 seconds allowed below, so a slow abort is reported with
    // the time it took and not just as a timeout.
    QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 30000);
    QVERIFY2(timer.elapsed() < 3000, qPrintable(QString::number(timer.elapsed())));
    // A dialog closed in this way counts as rejected, even though it closed itself.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY2(logText(dialog).contains(QStringLiteral("Aborted by user.")),
             qPrintable(logText(dialog)));
}

// Changes the e-mail address through the link in the summary and follows it to every place where
// it must arrive. The password has to stay as it is, be stored only in encrypted form and appear
// in none of the readable texts.
void tst_ShopManagerDialog::anAcceptedEmailChangeIsStoredWithoutThePassword()
{
    // A second server beside m_peer: the peer answers the state check, while the stub receives the
    // e-mail change and records it.
    ShopStub stub;
    QVERIFY(stub.start());
    OpenSite site;
    QVERIFY(site.opened);
    site.project.setPrestaShopCurrentInstall(QStringLiteral("shop"));
    site.project.setPrestaShopSecurityToken(QStringLiteral("shop"), QStringLiteral("t0ken"));
    setInstallations({QStringLiteral("shop")});
    UserSettings *user
        = ApplicationSettings::instance()->userSettings(QStringLiteral("tester"), true);
    QVERIFY(user);
    // The accepted change is stored with the recent user, so the account made above has to be that
    // user. cleanup() resets this.
    ApplicationSettings::instance()->setRecentUser(QStringLiteral("tester"));
    // Empties the debug view, so that the log saved at the end covers this test.
    DebugWidget::clearView();

    CustomConnexionSettings settings;
    PrestaShopInstallSettings &shop = settings.prestaShopInstallSettings();
    shop.email = QStringLiteral("anne@example.org");
    shop.adminPassword.setValue(adminPassword);
    PSManagerDialog dialog(&settings);
    dialog.show();
    // The check must be over before the base address is switched, because it is m_peer and not the
    // stub that knows the shop's state.
    QVERIFY(waitForCheck(dialog));
    // The e-mail service is the stub's.
    PrestaShopSynchronizer::current()->setBaseUrl(stub.baseUrl());
    auto *summary = namedChild<QTextBrowser>(&dialog, "tbVariables");
    // Shows that the summary really offers the link whose click is emitted below.
    QVERIFY(summary->toHtml().contains(QStringLiteral("edit_email_link")));

    QString shownEmail;
    // Notes the name offered by the login dialog and replaces it, leaving the password field
    // untouched. An accepted dialog must therefore send the password that is already set.
    ModalAnswerer answerer([&shownEmail](QWidget *modal) {
        if (auto *login = qobject_cast<LoginDialog *>(modal)) {
            shownEmail = login->userName();
            login->setUserName(QStringLiteral("new@example.org"));
            login->accept();
        }
    });
    // Emitting the signal stands for a click on the link and saves looking for its position in the
    // text. The login dialog runs within this call, so its offered name can be compared right
    // after.
    emit summary->anchorClicked(QUrl(QStringLiteral("edit_email_link")));
    QCOMPARE(shownEmail, QStringLiteral("anne@example.org"));
    // The address is taken over only after the server's answer, which arrives through the event
    // loop.
    QTRY_COMPARE_WITH_TIMEOUT(settings.prestaShopInstallSettings().email,
                              QStringLiteral("new@example.org"), 10000);
    QCOMPARE(settings.prestaShopInstallSettings().adminPassword.value(), adminPassword);
    // The settings given to the dialog and those of the user account are separate objects, and
    // both have to receive the new address.
    QCOMPARE(user->customConnexionSettings().prestaShopInstallSettings().email,
             QStringLiteral("new@example.org"));
    // The stub was asked with the new e-mail and the unchanged password.
    const QList<QJsonObject> requests = stub.requests();
    QCOMPARE(requests.size(), 1);
    const QJsonObject post = requests.first().value(QStringLiteral("post")).toObject();
    QCOMPARE(post.value(QStringLiteral("email")).toString(), QStringLiteral("new@example.org"));
    QCOMPARE(post.value(QStringLiteral("password")).toString(), adminPassword);

    // Reads the file on disk, so a change made only in memory would not pass.
    const QByteArray stored
        = TestFiles::readFile(ApplicationSettings::userXmlPath(QStringLiteral("tester")));
    QVERIFY(stored.contains("new@example.org"));
    // Matches the opening tag alone, since "[^>]*" stops at its end. The attribute checked below
    // must therefore belong to this element and not to a later one.
    const QRegularExpression password(QStringLiteral("<admin_password[^>]*>"));
    const QRegularExpressionMatch element = password.match(QString::fromUtf8(stored));
    QVERIFY2(element.hasMatch()
                 && element.captured().contains(QStringLiteral("encrypted=\"true\"")),
             stored.constData());
    // The log goes into the temporary site folder and disappears with it.
    const QString logFile = site.root.filePath(QStringLiteral("debug.html"));
    QVERIFY(DebugWidget::instance()->saveLogTo(logFile));
    const QString debugLog = QString::fromUtf8(TestFiles::readFile(logFile));
    QVERIFY(summary->toHtml().contains(QStringLiteral("new@example.org")));
    // Each text has a short label, which QVERIFY2 prints to tell in which place the password was
    // found.
    const QList<QPair<const char *, QString>> places{{"user.xml", QString::fromUtf8(stored)},
                                                     {"log", logText(dialog)},
                                                     {"summary", summary->toHtml()},
                                                     {"debug log", debugLog}};
    for (const auto &[place, text] : places)
        QVERIFY2(!text.contains(adminPassword), place);
}

SETTINGS_TEST_MAIN(tst_ShopManagerDialog)
#include "tst_ShopManagerDialog.moc"
