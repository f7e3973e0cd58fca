/*
 * Edits the sub-folder and the number of sites that share the web space, keeping the site-number
 * token in the folder name in step with that number. The count slot adds or removes the token
 * while the page is used, and save adds it again if it is missing. Changes of the name or of the
 * group's check box are passed on as requests to refresh the public address.
 */
#include "publishing/settings/PublicationSettingsFolder.h"

#include "project/CustomConnexionSettings.h"
#include "publishing/settings/SettingsPictures.h"
#include "ui_PublicationSettingsFolder.h"
#include "widgets/StylizedMessageBox.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

PublicationSettingsFolder::PublicationSettingsFolder(QWidget *parent)
    : PublicationSettingsPage(parent)
    , m_form(new Ui::PublicationSettingsFolder)
{
    initSettingsPictures();
    m_form->setupUi(this);
    m_form->cbMultisiteCount->clear();
    // The item at index i stands for i + 1 sites, which load and save rely on: 3 sites is index 2.
    for (int count = 1; count <= 10; ++count)
        m_form->cbMultisiteCount->addItem(QString::number(count));
    // Dots and slashes may be typed, so "../a" gets past this validator; isInsideWebSpace refuses
    // it on saving.
    m_form->leMultisitePath->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Z|a-z|0-9|\\-|.|(|)|_|/]+")),
        m_form->leMultisitePath));
    connect(m_form->leMultisitePath, &QLineEdit::textChanged, this,
            &PublicationSettingsPage::updatePublicUrlRequested);
    connect(m_form->gbMultisiteEnabled, &QGroupBox::toggled, this,
            &PublicationSettingsPage::updatePublicUrlRequested);
}

PublicationSettingsFolder::~PublicationSettingsFolder()
{
    delete m_form;
}

bool PublicationSettingsFolder::load(const CustomConnexionSettings *settings)
{
    m_form->gbMultisiteEnabled->setChecked(settings->enabledMultisite());
    const int index = settings->nbSites() - 1;
    // A stored count above the list falls back to one site: 12 gives index 11, which is not below
    // 10.
    m_form->cbMultisiteCount->setCurrentIndex(index < m_form->cbMultisiteCount->count() ? index
                                                                                        : 0);
    // Setting the index in code does not emit activated, so the slot is called by hand for the
    // sake of the label. The text it writes is replaced just below.
    on_cbMultisiteCount_activated(m_form->cbMultisiteCount->currentIndex());
    QString name = settings->extendedSitePath();
    if (name.isEmpty())
        name = QStringLiteral("tolvex") + CustomConnexionSettings::siteNumberToken();
    m_form->leMultisitePath->setText(name);
    return true;
}

// Adds the token once when several sites are chosen and removes it for a single one: "shop"
// becomes "shop(x)" and goes back to "shop".
void PublicationSettingsFolder::on_cbMultisiteCount_activated(int index)
{
    const QString token = CustomConnexionSettings::siteNumberToken();
    QString text = m_form->leMultisitePath->text();
    const bool severalSites = index > 0;
    if (severalSites) {
        if (!text.contains(token))
            text += token;
    } else {
        text.remove(token);
    }
    m_form->leMultisitePath->setText(text);
    m_form->label_multisite_more_than_one_site->setVisible(severalSites);
}

// A leading slash is refused, and so is a whole part equal to "..": "a/../b" fails, while "a..b"
// and an empty name pass.
bool PublicationSettingsFolder::isInsideWebSpace(const QString &name)
{
    if (name.startsWith(QLatin1Char('/')))
        return false;
    return !name.split(QLatin1Char('/')).contains(QStringLiteral(".."));
}

// Writes into settings before checking, so after a refusal they already hold the new values.
bool PublicationSettingsFolder::save(CustomConnexionSettings *settings, bool silent)
{
    settings->setEnabledMultisite(m_form->gbMultisiteEnabled->isChecked());
    settings->setNbSites(m_form->cbMultisiteCount->currentIndex() + 1);
    QString name = m_form->leMultisitePath->text().trimmed();
    settings->setExtendedSitePath(name);
    if (settings->enabledMultisite() && !checkField(m_form->leMultisitePath, silent))
        return false;
    // The sub-folder is created and cleaned on the server: it must not lead out of the web space.
    if (!isInsideWebSpace(name)) {
        if (!silent) {
            StylizedMessageBox::information(
                window(), window()->windowTitle(), tr("The sub folder name is not valid"),
                QString(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            m_form->leMultisitePath->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    const QString token = CustomConnexionSettings::siteNumberToken();
    // The user can delete the token after choosing the count, so it is put back here.
    if (settings->nbSites() > 1 && !name.contains(token))
        settings->setExtendedSitePath(name + token);
    return true;
}

QMap<QString, QVariant> PublicationSettingsFolder::values(bool silent)
{
    const CustomConnexionSettings copy = savedCopy(silent);
    return {{QStringLiteral("enabled"), copy.enabledMultisite()},
            {QStringLiteral("count"), copy.nbSites()},
            {QStringLiteral("path"), copy.extendedSitePath()}};
}

void PublicationSettingsFolder::retranslateUi()
{
    m_form->retranslateUi(this);
    m_form->leMultisitePath->clear();
}

void PublicationSettingsFolder::changeEvent(QEvent *event)
{
    PublicationSettingsPage::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
}
