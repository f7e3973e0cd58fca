#include "ModalAnswerer.h"
#include "NamedChild.h"
#include "OpenSite.h"
#include "SettingsSandbox.h"
#include "ShopStatePeer.h"
#include "ShopStateUser.h"

#include "editor/TlvxLinkDialog.h"
#include "project/CustomConnexionSettings.h"
#include "project/SynchronizedContainer.h"
#include "shop/prestashop/PSManagerDialog.h"
#include "shop/prestashop/PSStateManagerWidget.h"
#include "shop/prestashop/PrestaShopSynchronizer.h"

#include <QApplication>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>
#include <QLocalServer>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

namespace {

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

} // namespace

class tst_ShopManagerDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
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

private:
    void setInstallations(const QStringList &installations);
    // Waits for the end of the state check that the dialog started.
    bool waitForCheck(PSManagerDialog &dialog);

    ShopStatePeer m_peer;
};

void tst_ShopManagerDialog::initTestCase()
{
    QVERIFY(m_peer.start());
    ShopStateUser::signIn(m_peer);
}

void tst_ShopManagerDialog::init()
{
    m_peer.setScenario(QString());
    m_peer.clearRequests();
}

void tst_ShopManagerDialog::cleanupTestCase()
{
    ShopStateUser::signOut();
}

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
    QSignalSpy finished(namedChild<PSStateManagerWidget>(&dialog, "psmStatus"),
                        &PSStateManagerWidget::finished);
    return finished.wait(10000);
}

void tst_ShopManagerDialog::opensOnTheStatePageReadyToInstall()
{
    OpenSite site;
    QVERIFY(site.opened);
    setInstallations({});
    CustomConnexionSettings settings;
    PSManagerDialog dialog(&settings);
    dialog.show();
    QCOMPARE(dialog.minimumSize(), QSize(900, 700));
    QCOMPARE(dialog.maximumSize(), QSize(900, 700));
    auto *buttons = namedChild<QDialogButtonBox>(&dialog, "dbbButtons");
    QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Install"));
    QVERIFY(!buttons->button(QDialogButtonBox::Abort)->isEnabled());
    QVERIFY(!namedChild<QPlainTextEdit>(&dialog, "pteLog")->isVisible());
    QCOMPARE(shownPage(dialog), QStringLiteral("psmStatus"));
    // The state check has started: Ok waits for its answer.
    QVERIFY(!buttons->button(QDialogButtonBox::Ok)->isEnabled());
    QVERIFY(waitForCheck(dialog));
}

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

void tst_ShopManagerDialog::thePendingActionRunsOnceAfterAShopIsFound()
{
    OpenSite site;
    QVERIFY(site.opened);
    site.project.setPrestaShopCurrentInstall(QStringLiteral("shop"));
    setInstallations({QStringLiteral("shop")});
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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QMetaObject::invokeMethod(&dialog, "checkState"));
    QVERIFY(waitForCheck(dialog));
    QTest::qWait(100);
    QCOMPARE(linkDialogs, 1);
    QCOMPARE(shownPage(dialog), QStringLiteral("psmStatus"));
}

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
    QMessageBox::StandardButton answer = QMessageBox::No;
    ModalAnswerer answerer([&questions, &answer](QWidget *modal) {
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            if (box->defaultButton() == box->button(QMessageBox::No))
                questions << box->text();
            box->button(answer)->click();
        }
    });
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

void tst_ShopManagerDialog::synchronizerErrorsAreLoggedWithATimeStamp()
{
    OpenSite site;
    QVERIFY(site.opened);
    setInstallations({});
    CustomConnexionSettings settings;
    PSManagerDialog dialog(&settings);
    QVERIFY(waitForCheck(dialog));
    emit PrestaShopSynchronizer::current()->error(3, 12, QStringLiteral("Invalid data."));
    const QStringList lines
        = namedChild<QPlainTextEdit>(&dialog, "pteLog")->toPlainText().split(QLatin1Char('\n'));
    const QString suffix = QStringLiteral(" Service #3 error: Invalid data. (#12)");
    QVERIFY(lines.last().endsWith(suffix));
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
    QVERIFY(socket.listen(site.root.filePath(QStringLiteral("images.csv"))));
    CustomConnexionSettings settings;
    PSManagerDialog dialog(&settings);
    dialog.show();
    QVERIFY(waitForCheck(dialog));
    m_peer.clearRequests();

    QStringList filters;
    QStringList messages;
    ModalAnswerer answerer([&](QWidget *modal) {
        if (auto *files = qobject_cast<QFileDialog *>(modal)) {
            filters = files->nameFilters();
            // The typed name is the answer; the base class's done() skips the file checks.
            files->setDirectory(QFileInfo(socket.fullServerName()).absolutePath());
            if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
                name->setText(QFileInfo(socket.fullServerName()).fileName());
            static_cast<QDialog *>(files)->done(QDialog::Accepted);
        } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            messages << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    namedChild<QPushButton>(&dialog, "pbImportImages")->click();
    QCOMPARE(filters, QStringList{QStringLiteral("CSV Files (*.csv)")});
    QCOMPARE(messages, QStringList{QStringLiteral("The file can't be opened, import canceled.")});
    QTest::qWait(200);
    QVERIFY(m_peer.requests().isEmpty());
}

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
    SynchronizedContainer *configuration = site.project.siteFileAt(QStringLiteral("_.config.php"));
    QVERIFY(configuration);
    const QString id = configuration->modificationId();
    CustomConnexionSettings settings;
    PSManagerDialog dialog(&settings);
    dialog.show();
    QVERIFY(waitForCheck(dialog));

    ModalAnswerer answerer([&newUrl](QWidget *modal) {
        if (auto *links = qobject_cast<TlvxLinkDialog *>(modal)) {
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
    if (marked)
        QCOMPARE(settings.prestaShopInstallSettings().shopLink.getUrl(), newUrl);
}

SETTINGS_TEST_MAIN(tst_ShopManagerDialog)
#include "tst_ShopManagerDialog.moc"
