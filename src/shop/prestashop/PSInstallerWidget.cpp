/*
 * Lets the user enter a shop's installation settings, carries them between the form and the
 * connection record, checks them and sums them up as HTML. A record enters through
 * setConnexionSettings() and comes back through connexionSettings(), which updates the same stored
 * copy. Choosing a language preselects a country, and a country preselects a time zone, so code
 * that fills the form must set these three in that order. The widget owns the installer thread and
 * ends it before its form goes.
 */
#include "shop/prestashop/PSInstallerWidget.h"

#include "ui_PSInstallerWidget.h"

#include "core/util/DebugWidget.h"
#include "project/WebProject.h"
#include "shop/prestashop/MySqlPrefixValidator.h"
#include "shop/prestashop/PSCountryModel.h"
#include "shop/prestashop/PSInstaller.h"
#include "shop/prestashop/PSLanguageModel.h"
#include "shop/prestashop/PSTimeZoneModel.h"
#include "shop/prestashop/PrestashopResources.h"
#include "widgets/GUI_InputValidators.h"

#include <QLocale>
#include <QMessageBox>
#include <QRegularExpressionValidator>
#include <QShortcut>

namespace {

// Letters, blanks, hyphens and the accented letters of the shop's own check.
const char *const adminNamePattern = "[\\sçéèàâêîôûäëïöüA-Za-z-]+";

// A value the box doesn't offer gives index -1, which clears the selection instead of keeping the
// old one.
void selectByData(QComboBox *box, const QVariant &value, int role = Qt::UserRole)
{
    box->setCurrentIndex(box->findData(value, role, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The text when the field's validator accepts it, else a null string.
QString acceptedText(const QLineEdit *field)
{
    // Validation sees the text as typed; blanks at the ends are cut only afterwards.
    return field->hasAcceptableInput() ? field->text().trimmed() : QString();
}

// The value is inserted as HTML, so callers must escape text taken from the record. All three
// parts go into one arg() call, which keeps a "%1" typed into a shop name from being replaced.
QString summaryLine(const QString &label, const QString &separator, const QString &value)
{
    return QStringLiteral("* %1%2<b>%3</b>").arg(label, separator, value);
}

} // namespace

PSInstallerWidget::PSInstallerWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::PSInstallerWidget)
    , m_languageModel(new PSLanguageModel(this))
    , m_countryModel(new PSCountryModel(this))
    , m_timeZoneModel(new PSTimeZoneModel(this))
    , m_installer(new PSInstaller(this))
{
    // The form's picture lives in the library's resources.
    static const bool registered = [] {
        // Resources in a static library have to be registered by hand. This must happen before
        // setupUi() loads the picture; the static variable limits it to one run for all widgets.
        Q_INIT_RESOURCE(prestashop_archives);
        return true;
    }();
    Q_UNUSED(registered)
    m_ui->setupUi(this);
    m_ui->gbGroupPermission->hide();
    // setupUi() has connected slots by their on_object_signal names, so renaming these boxes in
    // the form would cut the language and country handlers off.
    m_ui->cbPrestaLanguage->setModel(m_languageModel);
    m_ui->cbPrestaShopCountry->setModel(m_countryModel);
    m_ui->cbPrestaShopTimeZone->setModel(m_timeZoneModel);

    m_ui->lePrestaAdminEmail->setValidator(GUI_InputValidators::emailValidator());
    m_ui->leMySQLPrefix->setValidator(new MySqlPrefixValidator(this));
    const QRegularExpression names(QString::fromUtf8(adminNamePattern));
    m_ui->lePrestaFirstName->setValidator(new QRegularExpressionValidator(names, this));
    m_ui->lePrestaLastName->setValidator(new QRegularExpressionValidator(names, this));

    // The item data is the stored value and differs from the index: "All write" is entry 3 but
    // stores 4. Always look entries up by data.
    m_ui->cbPermissions->addItem(tr("None"), 0);
    m_ui->cbPermissions->addItem(tr("User write (0755/0644)"), 1);
    m_ui->cbPermissions->addItem(tr("Group write (0775/0664)"), 2);
    m_ui->cbPermissions->addItem(tr("All write (0777/0666)"), 4);
    m_ui->swPages->setCurrentWidget(m_ui->wConfiguration);

    m_languageModel->setLanguages({QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("es"),
                                   QStringLiteral("fr"), QStringLiteral("it")});
    m_countryModel->load(PrestashopResources::dataXmlPath(QStringLiteral("country.xml")));
    m_timeZoneModel->load(PrestashopResources::dataXmlPath(QStringLiteral("timezone.xml")));
    // The country handler uses this table to find the zone that belongs to a country.
    m_countryToTimeZone.load(
        PrestashopResources::dataXmlPath(QStringLiteral("iso_to_timezone.xml")));

    // Editing the table prefix is for support only: the key is shown nowhere.
    auto *shortcut
        = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::META | Qt::Key_P), this);
    connect(shortcut, &QShortcut::activated, this, &PSInstallerWidget::toggleMySQLPrefixReadOnly);
    connectInstaller();
}

// Deleting the installer blocks the GUI thread until a running job has ended; its destructor first
// answers a pending web installer wait with false. Left to QObject, it would be deleted only after
// the form.
PSInstallerWidget::~PSInstallerWidget()
{
    // The job ends first: its answers and signals reach a complete widget.
    delete m_installer;
    delete m_ui;
}

// Takes over the record and shows it in the form. The defaults for language and table prefix go
// into the stored record too, since shop refers to it.
void PSInstallerWidget::setConnexionSettings(const CustomConnexionSettings &settings)
{
    m_settings = settings;
    PrestaShopInstallSettings &shop = m_settings.prestaShopInstallSettings();
    if (shop.languageCode.isEmpty())
        shop.languageCode = defaultLanguageCode();
    if (shop.dbTablePrefix.isEmpty())
        shop.dbTablePrefix = PrestashopResources::namePrefix();
    // The language cascade below preselects a country and a zone: the record's own win.
    const PrestaShopInstallSettings record = shop;
    showWelcome();
    // An engine the box doesn't list leaves it without a selection, and connexionSettings() then
    // reads an empty name.
    m_ui->cbMySQLEngine->setCurrentIndex(m_ui->cbMySQLEngine->findText(record.dbEngine));
    m_ui->leMySQLPrefix->setText(record.dbTablePrefix);
    m_ui->lePrestaAdminEmail->setText(record.email);
    m_ui->lePrestaShopName->setText(record.shopName);
    m_ui->lePrestaShopActivity->setText(record.shopActivity);
    m_ui->lePrestaFirstName->setText(record.firstName);
    m_ui->lePrestaLastName->setText(record.lastName);
    m_ui->lePrestaAdminPassword->setText(record.adminPassword.value());
    // A change of index here runs the language handler, which sets the country and through it the
    // zone. The record's country and zone must therefore be applied after this line.
    selectByData(m_ui->cbPrestaLanguage, record.languageCode);

    QComboBox *countries = m_ui->cbPrestaShopCountry;
    // connexionSettings() stores the code in lower case, while the model's case may differ, so
    // both are tried: "fr" is looked up as "FR", then as "fr". If neither is found, the country
    // preselected by the language stays.
    int country = countries->findData(record.countryCode.toUpper(), Qt::UserRole,
                                      Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (country < 0)
        country = countries->findData(record.countryCode.toLower(), Qt::UserRole,
                                      Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (country >= 0)
        countries->setCurrentIndex(country);

    QComboBox *zones = m_ui->cbPrestaShopTimeZone;
    // The visible text comes first because connexionSettings() saves that; the item data is the
    // second try. An unknown zone keeps the one the country preselected.
    int zone = zones->findText(record.timezoneCode, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (zone < 0)
        zone = zones->findData(record.timezoneCode, Qt::UserRole,
                               Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (zone >= 0)
        zones->setCurrentIndex(zone);

    // A value outside 0, 1, 2 and 4 selects nothing, and connexionSettings() then reads it back as
    // 0.
    selectByData(m_ui->cbPermissions, record.permissions, Qt::UserRole);
    m_ui->cbForceLocalUnzip->setChecked(record.forceLocalUnzip);
}

// Copies the form into the stored record and returns it; what the form doesn't cover keeps the
// values from setConnexionSettings(). Nothing is reported here: text that a validator rejects
// becomes a null string, which a later check can recognise by its length.
CustomConnexionSettings PSInstallerWidget::connexionSettings()
{
    PrestaShopInstallSettings &shop = m_settings.prestaShopInstallSettings();
    shop.dbEngine = m_ui->cbMySQLEngine->currentText();
    shop.dbTablePrefix = acceptedText(m_ui->leMySQLPrefix);
    shop.email = acceptedText(m_ui->lePrestaAdminEmail);
    shop.shopName = m_ui->lePrestaShopName->text().trimmed();
    shop.shopActivity = m_ui->lePrestaShopActivity->text().trimmed();
    shop.firstName = acceptedText(m_ui->lePrestaFirstName);
    shop.lastName = acceptedText(m_ui->lePrestaLastName);
    // Blanks at either end don't become part of the password.
    shop.adminPassword.setValue(m_ui->lePrestaAdminPassword->text().trimmed());
    shop.languageCode = m_ui->cbPrestaLanguage->currentData(Qt::UserRole).toString();
    shop.countryCode = m_ui->cbPrestaShopCountry->currentData(Qt::UserRole).toString().toLower();
    // The zone is saved as its visible text, not its item data; setConnexionSettings() searches in
    // the same order.
    shop.timezoneCode = m_ui->cbPrestaShopTimeZone->currentText();
    shop.permissions = m_ui->cbPermissions->currentData().toInt();
    shop.forceLocalUnzip = m_ui->cbForceLocalUnzip->isChecked();
    return m_settings;
}

void PSInstallerWidget::showWelcome()
{
    showShopIcon();
    m_ui->lMessage->setText(tr("Welcome to the Prestashop installer."));
    m_ui->swPages->setCurrentWidget(m_ui->wConfiguration);
}

void PSInstallerWidget::showShopIcon()
{
    m_ui->lIcon->setPixmap(
        QPixmap(QStringLiteral(":/prestashop/prestashop/install-presta-medium.png")));
}

// Picks the first language the shop offers: the opened project's, then the widget's locale, then
// English. It searches the language box, so the model must be filled before the call.
QString PSInstallerWidget::defaultLanguageCode() const
{
    const auto offered = [this](const QString &code) {
        return m_ui->cbPrestaLanguage->findData(code, Qt::UserRole,
                                                Qt::MatchExactly | Qt::MatchCaseSensitive)
               >= 0;
    };
    const WebProject *project = WebProject::openedProject();
    const QString siteLanguage = project ? project->defaultLanguage() : QString();
    if (offered(siteLanguage))
        return siteLanguage;
    // Only the part before the underscore counts: "fr_CA" gives "fr", which is offered, while
    // "pt_BR" gives "pt", which isn't, and the result is "en".
    const QString localeLanguage = locale().name().section(QLatin1Char('_'), 0, 0);
    if (offered(localeLanguage))
        return localeLanguage;
    return QStringLiteral("en");
}

// Stops at the first setting that is too short, so the user gets one message at a time, in the
// order of the table. A missing key reads as an empty string and fails like an empty field.
bool PSInstallerWidget::validateSettings(const MapStringString &settings)
{
    struct Check
    {
        const char *key;
        // The least number of characters: a password of 7 fails, one of 8 passes. For the other
        // keys 1 merely means not empty.
        int minimum;
        // Only marked for translation in the table; tr() translates it when it is shown.
        const char *message;
        QLineEdit *field;
    };
    const Check checks[] = {
        {"admin_firstname", 1, QT_TR_NOOP("Please fill the admin first name.."),
         m_ui->lePrestaFirstName},
        {"admin_lastname", 1, QT_TR_NOOP("Please fill the admin last name."),
         m_ui->lePrestaLastName},
        {"admin_email", 1, QT_TR_NOOP("Your admin email is not valid, please fill it."),
         m_ui->lePrestaAdminEmail},
        {"admin_password", 8,
         QT_TR_NOOP("Your admin password is not valid (password need 8 characters minimum), "
                    "please fix it."),
         m_ui->lePrestaAdminPassword},
        {"shop_name", 1, QT_TR_NOOP("The name of your shop is mandatory, please fill it."),
         m_ui->lePrestaShopName},
        {"shop_activity", 1, QT_TR_NOOP("The activity of your shop is mandatory, please fill it."),
         m_ui->lePrestaShopActivity},
    };
    for (const Check &check : checks) {
        if (settings.value(QLatin1String(check.key)).size() >= check.minimum)
            continue;
        const QString text = tr(check.message);
        emit appendLog(text);
        // The focus is set before the modal box opens, so that the user returns to the field to be
        // corrected once it closes.
        check.field->setFocus(Qt::OtherFocusReason);
        QMessageBox::warning(window(), window()->windowTitle(), text, QMessageBox::Ok);
        return false;
    }
    return true;
}

// Builds the summary from the record passed in, not from the current input; the form only lends
// its labels and the names of the permission entries.
QString PSInstallerWidget::settingsSummary(const CustomConnexionSettings &settings) const
{
    const PrestaShopInstallSettings &shop = settings.prestaShopInstallSettings();
    // Names and addresses are free text: a shop called "A <b> C" would otherwise change the markup
    // of the summary.
    const auto escaped = [](const QString &text) {
        return text.toHtmlEscaped();
    };
    // The numbers follow the arguments, not the text: target, visible word, then tooltip, although
    // the tooltip stands before the word.
    const QString link = QStringLiteral(" ( <a href=\"%1\" title=\"%3\">%2</a> )");
    const QString space = QStringLiteral(" ");
    const QString colon = QStringLiteral(": ");
    // An unknown value gives -1 and is shown as an empty entry.
    const int permission = m_ui->cbPermissions->findData(shop.permissions);
    const QStringList lines{
        summaryLine(m_ui->lDBEngine->text(), space, escaped(shop.dbEngine)),
        summaryLine(m_ui->lDBTablePrefix->text(), space, escaped(shop.dbTablePrefix)),
        summaryLine(m_ui->lAdminEmail->text(), space, escaped(shop.email))
            + link.arg(QStringLiteral("edit_email_link"), tr("Modify"),
                       tr("You can modify your email by clicking this link")),
        summaryLine(m_ui->lShopName->text(), space, escaped(shop.shopName)),
        summaryLine(m_ui->lShopActivity->text(), space, escaped(shop.shopActivity)),
        summaryLine(m_ui->lFirstName->text(), space, escaped(shop.firstName)),
        summaryLine(m_ui->lLastName->text(), space, escaped(shop.lastName)),
        // The password is never shown: the link changes it.
        summaryLine(m_ui->lAdminPassword->text(), space,
                    QStringLiteral("\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022"))
            + link.arg(QStringLiteral("edit_password_link"), tr("Modify"),
                       tr("You can modify your password by clicking this link")),
        summaryLine(m_ui->lLanguage->text(), space, escaped(shop.languageCode)),
        summaryLine(m_ui->lCountry->text(), space, escaped(shop.countryCode)),
        summaryLine(m_ui->lTimeZone->text(), space, escaped(shop.timezoneCode)),
        summaryLine(
            m_ui->lPermissions->text(), space,
            escaped(permission >= 0 ? m_ui->cbPermissions->itemText(permission) : QString())),
        summaryLine(m_ui->cbForceLocalUnzip->text(), colon,
                    shop.forceLocalUnzip ? tr("true") : tr("false")),
        summaryLine(tr("Shop link"), colon,
                    escaped(shop.shopLink.description(WebProject::openedProject(), false))),
    };
    return lines.join(QStringLiteral("\n<br />"));
}

// Preselects the language's default country, whose change of index in turn sets the time zone.
void PSInstallerWidget::on_cbPrestaLanguage_currentIndexChanged(int index)
{
    const QString code = m_ui->cbPrestaLanguage->itemData(index, Qt::UserRole).toString();
    // QLocale completes the bare code with its usual country: "de" becomes "de_DE" and yields
    // "DE". With no language selected the code is empty, the C locale's name has no underscore,
    // and the country is cleared.
    const QString country = QLocale(code).name().section(QLatin1Char('_'), 1);
    selectByData(m_ui->cbPrestaShopCountry, country);
}

void PSInstallerWidget::on_cbPrestaShopCountry_currentIndexChanged(int index)
{
    // The zone table is queried with lower-case codes, whatever case the country model uses.
    const QString iso
        = m_ui->cbPrestaShopCountry->itemData(index, Qt::UserRole).toString().toLower();
    QComboBox *zones = m_ui->cbPrestaShopTimeZone;
    // A country without a matching zone clears the zone box, so no zone of the previous country
    // remains.
    zones->setCurrentIndex(zones->findText(m_countryToTimeZone.timeZone(iso),
                                           Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The message label's links carry command words instead of addresses; a word not listed here is
// ignored.
void PSInstallerWidget::on_lMessage_linkActivated(const QString &link)
{
    if (link == QLatin1String("open_debug_widget"))
        DebugWidget::showView();
    else if (link == QLatin1String("resume") || link == QLatin1String("remove"))
        continueStoppedInstallation(link == QLatin1String("resume"));
    else if (link == QLatin1String("connection_test"))
        testConnection();
}

// Flips the current state, so the same shortcut locks the field again. The prefix validator stays
// in force while it is editable.
void PSInstallerWidget::toggleMySQLPrefixReadOnly()
{
    m_ui->leMySQLPrefix->setReadOnly(!m_ui->leMySQLPrefix->isReadOnly());
}
