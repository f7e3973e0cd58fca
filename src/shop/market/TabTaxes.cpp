/*
 * Edits one tax record per country code in a map that init() fills from two option lists, one with
 * the tax kinds and one with the rates. The list widget is only a view of that map: refresh()
 * rebuilds it for the countries selected in the options, and the edit slot changes the map and
 * then calls refresh(). apply() turns the map back into the two lists, so edits reach the options
 * only there.
 */
#include "shop/market/TabTaxes.h"

#include "core/language/LanguageManager.h"
#include "core/util/DecimalText.h"
#include "project/shop/MarketOptions.h"
#include "shop/market/UIMarketOptions.h"
#include "shop/market/UITVAOptions.h"
#include "ui_TabTaxes.h"

#include <QButtonGroup>

#include <map>

namespace {

// "codes=value" of a tax list: the codes and the value text (empty when missing).
struct TaxEntry
{
    QStringList codes;
    QString value;
};

// Reads "FR|DE=1" as the codes FR and DE with the value "1"; an empty entry gives no codes, so the
// loops over them do nothing.
TaxEntry readTaxEntry(const QString &entry)
{
    const QStringList parts = entry.split(QLatin1Char('='), Qt::SkipEmptyParts);
    TaxEntry read;
    if (!parts.isEmpty())
        read.codes = parts.at(0).split(QLatin1Char('|'), Qt::SkipEmptyParts);
    if (parts.size() > 1)
        read.value = parts.at(1);
    return read;
}

} // namespace

TabTaxes::TabTaxes(MarketOptions *options, UIMarketOptions *dialog)
    : UIMarketOptionsTab(options, dialog)
    , ui(std::make_unique<Ui::TabTaxes>())
{
    ui->setupUi(this);
    ui->pbEditTVA->setEngravedIcon(QPixmap(QStringLiteral(":/normal_mac_icones/edit.png")));
    // The button ids are the TvaMode values, so checkedId() can be stored as the mode without a
    // translation.
    tvaModeGroup = new QButtonGroup(ui->wTVAMode);
    tvaModeGroup->addButton(ui->rbNoTVA, TVA_MODE_NONE);
    tvaModeGroup->addButton(ui->rbTVAInPrice, TVA_MODE_IN_PRICE);
    tvaModeGroup->addButton(ui->rbTVAInFinalPrice, TVA_MODE_IN_FINAL_PRICE);
    // Connected by hand because the slot is named after the button; the slot takes no item and
    // works on the selection.
    connect(ui->lwTVACountries, &QListWidget::itemDoubleClicked, this,
            &TabTaxes::on_pbEditTVA_clicked);
}

TabTaxes::~TabTaxes() = default;

bool TabTaxes::isValid()
{
    return true;
}

int TabTaxes::globalTvaType() const
{
    return tvaModeGroup->checkedId();
}

void TabTaxes::init()
{
    // init() may run again, and a country gone from the lists must not keep its earlier record.
    m_tvaByCountry.clear();
    for (const QString &entry : std::as_const(options->tva_type)) {
        const TaxEntry read = readTaxEntry(entry);
        const int kind = read.value.toInt(nullptr, 10);
        for (const QString &code : read.codes) {
            // operator[] creates the record on first use. A personalized country gets 0 here only
            // until the rate list is read below.
            TvaProperties &properties = m_tvaByCountry[code];
            properties.type = kind;
            if (kind == TVA_NONE || kind == TVA_PERSONALIZED)
                properties.value = 0;
            else if (kind == TVA_DEFAULT)
                properties.value = -1;
        }
    }
    // The second pass must follow the first, which resets the values. It sets only the rate: a
    // country without a kind entry stays TVA_NONE, and apply() then leaves it out.
    for (const QString &entry : std::as_const(options->tva)) {
        const TaxEntry read = readTaxEntry(entry);
        const double rate = read.value.toDouble();
        for (const QString &code : read.codes)
            m_tvaByCountry[code].value = rate;
    }
    if (QAbstractButton *mode = tvaModeGroup->button(options->global_tva_type)) {
        mode->click();
    } else {
        // A mode this version does not know: no button shows it, and apply() keeps it.
        tvaModeGroup->setExclusive(false);
        // An exclusive group does not let its checked button be unchecked, so exclusivity is off
        // just for this loop.
        for (QAbstractButton *button : tvaModeGroup->buttons())
            button->setChecked(false);
        tvaModeGroup->setExclusive(true);
    }
}

void TabTaxes::refresh()
{
    const QStringList countries = selectedCountries();
    const QList<QListWidgetItem *> selected = ui->lwTVACountries->selectedItems();
    // clear() deletes the items, so the selection is kept as a row number; -1 means nothing was
    // selected.
    const int row = selected.isEmpty() ? -1 : ui->lwTVACountries->row(selected.first());
    // Keeps the selection slot from running while the list is emptied and refilled.
    const bool wasBlocked = ui->lwTVACountries->blockSignals(true);
    ui->lwTVACountries->clear();
    const QString language = interfaceLanguage();
    // Walking the full code list, not the selected countries, gives the rows the order of
    // LanguageManager.
    for (const QString &code : LanguageManager::countryCodes()) {
        if (!countries.contains(code))
            continue;
        const QString name = LanguageManager::countryName(code, language);
        QString text = name;
        // constFind() does not add a record for a country that has none; such a country shows its
        // bare name.
        const auto found = m_tvaByCountry.constFind(code);
        if (found != m_tvaByCountry.cend() && found->type == TVA_PERSONALIZED)
            text = QStringLiteral("%1 (%2%)").arg(name, DecimalText::fromDouble(found->value));
        else if (found != m_tvaByCountry.cend() && found->type == TVA_DEFAULT)
            text = QStringLiteral("%1 (%2)").arg(name, tr("Default Taxe"));
        auto *item = new QListWidgetItem(text);
        // The label is translated and may carry a rate, so the code stored here is what ties a row
        // to its record.
        item->setData(Qt::UserRole, code);
        ui->lwTVACountries->addItem(item);
    }
    ui->lwTVACountries->blockSignals(wasBlocked);
    if (row >= 0)
        ui->lwTVACountries->setCurrentRow(row);
    ui->pbEditTVA->setEnabled(false);
}

void TabTaxes::on_lwTVACountries_itemSelectionChanged()
{
    ui->pbEditTVA->setEnabled(!ui->lwTVACountries->selectedItems().isEmpty());
}

void TabTaxes::on_pbEditTVA_clicked()
{
    const QList<QListWidgetItem *> selected = ui->lwTVACountries->selectedItems();
    if (selected.isEmpty())
        return;
    // A copy, as it also fills the editor. A country without a record gets a TVA_NONE one here,
    // which apply() skips.
    const TvaProperties first = m_tvaByCountry[selected.first()->data(Qt::UserRole).toString()];
    bool mixed = false;
    for (const QListWidgetItem *item : selected) {
        const TvaProperties &other = m_tvaByCountry[item->data(Qt::UserRole).toString()];
        if (other.type != first.type || other.value != first.value) {
            mixed = true;
            break;
        }
    }
    // The editor shows only the first country's tax and its result replaces all the selected ones,
    // so differing records need the user's consent.
    if (mixed && !UIMarketOptions::confirmMixedSelection(this))
        return;
    UITVAOptions editor(first, this);
    if (editor.exec() != QDialog::Accepted)
        return;
    TvaProperties chosen;
    chosen.type = editor.tvaType();
    chosen.value = chosen.type == TVA_PERSONALIZED ? editor.tvaValue()
                   : chosen.type == TVA_DEFAULT    ? -1
                                                   : 0;
    // Must come before refresh(), which deletes the items these pointers refer to.
    for (const QListWidgetItem *item : selected)
        m_tvaByCountry[item->data(Qt::UserRole).toString()] = chosen;
    refresh();
}

bool TabTaxes::apply()
{
    // The maps group countries that share a kind or a rate and sort the entries. With FR at 20, DE
    // at 19 and BE on the default tax, the kinds become "DE|FR=1" and "BE=2", and the rates one
    // entry for DE, then one for FR.
    std::map<int, QStringList> byKind;
    std::map<double, QStringList> byRate;
    for (auto it = m_tvaByCountry.cbegin(); it != m_tvaByCountry.cend(); ++it) {
        // No tax is stored as absence from both lists. The loop walks the map and not the rows, so
        // countries not listed at present are written too.
        if (it->type == TVA_NONE)
            continue;
        byKind[it->type].append(it.key());
        if (it->type == TVA_PERSONALIZED)
            byRate[it->value].append(it.key());
    }
    options->tva_type.clear();
    options->tva.clear();
    for (const auto &[kind, codes] : byKind)
        options->tva_type.append(
            QStringLiteral("%1=%2").arg(codes.join(QLatin1Char('|')), QString::number(kind)));
    for (const auto &[rate, codes] : byRate)
        options->tva.append(QStringLiteral("%1=%2").arg(codes.join(QLatin1Char('|')),
                                                        DecimalText::fromDouble(rate)));
    // checkedId() is -1 when no button is checked, and the stored mode then stays.
    if (tvaModeGroup->checkedId() >= 0)
        options->global_tva_type = tvaModeGroup->checkedId();
    return true;
}

void TabTaxes::retranslateUi()
{
    ui->retranslateUi(this);
}
