/*
 * Lets the user settle on a host code, either from a provider list filtered by country or by
 * choosing manual configuration. The constructor fills the countries from the enabled catalogue
 * entries, then onChangeCountries builds the provider list and passes row 0 to onChangeProviders,
 * which keeps OK disabled until another row is picked. The choice is held in m_selectedCode;
 * accept replaces it with "custom" when the manual box is checked and reject empties it, so its
 * final value is known once the dialog has closed.
 */
#include "publishing/settings/UIChooseHost.h"

#include "core/language/LanguageManager.h"
#include "core/util/QvBrowserLauncher.h"
#include "project/ApplicationSettings.h"
#include "project/HostConfig.h"
#include "publishing/settings/HostListModel.h"
#include "publishing/settings/SettingsPictures.h"
#include "ui_UIChooseHost.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/QvAdvancedTextBrowser.h"

#include <QGroupBox>
#include <QPushButton>
#include <QSortFilterProxyModel>

namespace {

// Serves both as the data of the first country entry and as a category code that makes a host
// appear under every country.
const QString allCountries = QStringLiteral("all");

} // namespace

UIChooseHost::UIChooseHost(QWidget *parent, const QString &currentHostCode)
    : QDialog(parent)
    , m_form(new Ui::UIChooseHost)
    , m_currentHostCode(currentHostCode)
{
    initSettingsPictures();
    m_form->setupUi(this);
    m_form->cbCountries->addItem(tr("Display all hosts"), allCountries);
    for (const HostConfigItem &item : HostConfig::instance().hostItems()) {
        if (!item.isEnabled())
            continue;
        // A host can belong to several countries: "fr,ca" offers both. A code already in the list
        // is skipped, and so is "all", whose entry was added before the loop.
        for (const QString &code : item.codeCategory().split(QLatin1Char(','))) {
            if (m_form->cbCountries->findData(code, Qt::UserRole,
                                              Qt::MatchExactly | Qt::MatchCaseSensitive)
                >= 0)
                continue;
            m_form->cbCountries->addItem(LanguageManager::translatedCountryName(code), code);
        }
    }
    connect(m_form->cbCountries, &QComboBox::activated, this,
            qOverload<int>(&UIChooseHost::onChangeCountries));
    connect(m_form->cbProviders, &QComboBox::activated, this, &UIChooseHost::onChangeProviders);
    connect(m_form->gbAutomatic, &QGroupBox::clicked, this, &UIChooseHost::onGbClicked);
    connect(m_form->gbManual, &QGroupBox::clicked, this, &UIChooseHost::onGbClicked);

    const QString language = ApplicationSettings::instance()->applicationLanguage();
    const QString country
        = language == QLatin1String("fr") ? QStringLiteral("fr") : QStringLiteral("ca");
    const int entry = m_form->cbCountries->findData(country, Qt::UserRole,
                                                    Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0)
        m_form->cbCountries->setCurrentIndex(entry);
    // Called directly because setCurrentIndex does not emit activated, which is sent for a user's
    // choice; without this call the provider list would start empty.
    onChangeCountries(country);
    GUI_WidgetUtils::fixDialogSize(this);
    for (QGroupBox *box : findChildren<QGroupBox *>())
        GUI_WidgetUtils::setFontSize(box, 11, true);
}

UIChooseHost::~UIChooseHost()
{
    delete m_form;
}

void UIChooseHost::setOkEnabled(bool enabled)
{
    m_form->dbbButtons->button(QDialogButtonBox::Ok)->setEnabled(enabled);
}

void UIChooseHost::onChangeCountries(int n)
{
    onChangeCountries(m_form->cbCountries->itemData(n).toString());
}

void UIChooseHost::onChangeCountries(const QString &cat)
{
    m_form->cbProviders->clear();
    delete m_providersModel;
    m_providersModel = new QSortFilterProxyModel(this);
    auto *model = new HostListModel(m_providersModel);
    model->addHost(QString(), tr("combo_box_select your Internet host"), 0);
    for (const HostConfigItem &item : HostConfig::instance().hostItems()) {
        if (!item.isEnabled())
            continue;
        const QStringList codes = item.codeCategory().split(QLatin1Char(','), Qt::SkipEmptyParts);
        // A host without any code is left out even under "all". One coded "fr,ca" is listed for
        // "ca" but not for "de".
        const bool matches
            = !codes.isEmpty()
              && (cat == allCountries || codes.contains(allCountries) || codes.contains(cat));
        if (!matches || item.code() == QLatin1String("apple_dot_mac"))
            continue;
        const QString text = item.code() == brandedHostCode() ? tr("Display name ") + item.code()
                                                              : item.displayName();
        model->addHost(item.code(), text, 4);
    }
    m_providersModel->setSourceModel(model);
    m_providersModel->setSortCaseSensitivity(Qt::CaseSensitive);
    m_providersModel->setSortLocaleAware(false);
    m_providersModel->sort(2, Qt::AscendingOrder);
    m_form->cbProviders->setModel(m_providersModel);
    m_form->cbProviders->setModelColumn(0);
    onChangeProviders(0);
}

void UIChooseHost::onChangeProviders(int i)
{
    // Row 0 is taken to be the prompt entry, so the sort on column 2 has to keep that entry first.
    setOkEnabled(i != 0);
    const QString code = m_providersModel->index(i, 1).data().toString();
    // The prompt's code is empty, so going back to it leaves the earlier code in place while OK is
    // disabled.
    if (!code.isEmpty())
        m_selectedCode = code;
}

void UIChooseHost::onGbClicked(bool clicked)
{
    // Keeps the two boxes opposite: unchecking gbManual arrives here with clicked false and checks
    // gbAutomatic. setChecked does not emit clicked, so changing the other box does not call this
    // slot again.
    if (sender() == m_form->gbAutomatic)
        m_form->gbManual->setChecked(!clicked);
    else if (sender() == m_form->gbManual)
        m_form->gbAutomatic->setChecked(!clicked);
    // The manual choice needs no provider, so OK is available at once.
    setOkEnabled(m_form->gbManual->isChecked());
}

void UIChooseHost::accept()
{
    if (m_form->gbManual->isChecked())
        m_selectedCode = QStringLiteral("custom");
    QDialog::accept();
}

void UIChooseHost::reject()
{
    m_selectedCode = QString();
    QDialog::reject();
}

void UIChooseHost::on_dbbButtons_helpRequested()
{
    QvBrowserLauncher::open(QvAdvancedTextBrowser::linkUrl(QStringLiteral("faq")));
}
