/*
 * Edits a list of promotional codes, each kept as a pair of texts in its list item's user data.
 * The constructor turns the entries into items, and codes() turns the items back into entries.
 * Selecting an item loads its pair into the fields, and a change in a field goes straight back
 * into the selected item through updateItem(), so there is no separate save step. accept() checks
 * the codes and closes the dialog only when none is empty or repeated.
 */
#include "shop/market/UIPromotionalCodesOptions.h"

#include "core/util/DecimalText.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpressionValidator>

namespace {

const char *const promoFieldStyle = "*{font-size:11px;font-weight:normal}";
constexpr double maximumPromoAmount = 6400000;
constexpr double maximumPromoPercent = 100;
const QLatin1Char promoPercentSign('%');

// The number of a value text (without its "%" signs) in hundredths; 0 when it is no number.
qint64 promoHundredths(const QString &valueText)
{
    QString number = valueText;
    number.remove(promoPercentSign);
    qint64 units = 0;
    if (!DecimalText::toUnits(number.trimmed(), 2, &units))
        units = 0;
    return units;
}

QString promoTwoDecimals(qint64 hundredths)
{
    // The sign is written apart because integer division loses it for small values: -5 splits into
    // 0 and 5 and becomes "-0.05". The second part is padded to two digits, so 1205 gives "12.05"
    // and not "12.5".
    const qint64 magnitude = hundredths < 0 ? -hundredths : hundredths;
    return QStringLiteral("%1%2.%3")
        .arg(hundredths < 0 ? QStringLiteral("-") : QString())
        .arg(magnitude / 100)
        .arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

// The number of a value text (without its "%" signs); 0 when it is no number.
double promoNumber(const QString &valueText)
{
    QString number = valueText;
    number.remove(promoPercentSign);
    bool ok = false;
    const double value = number.trimmed().toDouble(&ok);
    return ok ? value : 0;
}

} // namespace

int UIPromotionalCodesOptions::promoCodeCounter = 0;

UIPromotionalCodesOptions::UIPromotionalCodesOptions(const QStringList &entries, QWidget *parent)
    : QDialog(parent)
{
    qRegisterMetaType<PairPromoCode>("PairPromoCode");
    buildForm();
    lCode->setText(lCode->text() + QLatin1Char(':'));
    lValue->setText(lValue->text() + QLatin1Char(':'));
    pbAddCode->setEngravedIcon(QPixmap(QStringLiteral(":/normal_mac_icones/add.png")));
    pbRemoveCode->setEngravedIcon(QPixmap(QStringLiteral(":/normal_mac_icones/minus.png")));
    sgbEdit->addButton(pbAddCode);
    sgbEdit->addButton(pbRemoveCode);
    pbRemoveCode->setEnabled(false);
    // Keeps "=" out of typed codes, since readEntry() splits an entry there. The field can still
    // be emptied; accept() refuses that.
    leCode->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9_-]+")), leCode));
    connect(pbAddCode, &StylizedButton::clicked, this, &UIPromotionalCodesOptions::addEntry);
    connect(pbRemoveCode, &StylizedButton::clicked, this, &UIPromotionalCodesOptions::removeEntry);
    for (const QString &entry : entries)
        updateItem(new QListWidgetItem(lwCodes), readEntry(entry));

    connect(lwCodes, &QListWidget::itemSelectionChanged, this,
            &UIPromotionalCodesOptions::on_lwCodes_itemSelectionChanged);
    connect(leCode, &QLineEdit::textChanged, this,
            &UIPromotionalCodesOptions::on_leCode_textChanged);
    connect(dsbValue, &QDoubleSpinBox::valueChanged, this,
            &UIPromotionalCodesOptions::on_dsbValue_valueChanged);
    connect(cbPercent, &QCheckBox::toggled, this, &UIPromotionalCodesOptions::on_cbPercent_toggled);
}

UIPromotionalCodesOptions::~UIPromotionalCodesOptions() = default;

// The list covers rows 1 to 6 of the left column, beside the fields in rows 1 to 5 and the
// stretching spacer in row 6; the dialog buttons take row 7 across both columns.
void UIPromotionalCodesOptions::buildForm()
{
    setObjectName(QStringLiteral("UIPromotionalCodesOptions"));
    resize(500, 300);
    const QString style = QLatin1String(promoFieldStyle);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(10);
    grid->setContentsMargins(10, 10, 10, 10);

    auto *editRow = new QHBoxLayout;
    editRow->setObjectName(QStringLiteral("horizontalLayout"));
    sgbEdit = new StylizedGroupButton(this, Qt::Horizontal);
    sgbEdit->setObjectName(QStringLiteral("sgbEdit"));
    sgbEdit->setFixedSize(61, 26);
    pbAddCode = new StylizedButton(sgbEdit);
    pbAddCode->setObjectName(QStringLiteral("pbAddCode"));
    pbRemoveCode = new StylizedButton(sgbEdit);
    pbRemoveCode->setObjectName(QStringLiteral("pbRemoveCode"));
    editRow->addWidget(sgbEdit);
    editRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    grid->addLayout(editRow, 0, 0, 1, 2);

    lwCodes = new QListWidget(this);
    lwCodes->setObjectName(QStringLiteral("lwCodes"));
    lwCodes->setMaximumWidth(250);
    lwCodes->setSelectionMode(QAbstractItemView::SingleSelection);
    lwCodes->setStyleSheet(style);
    grid->addWidget(lwCodes, 1, 0, 6, 1);

    lCode = new QLabel(tr("Code"), this);
    lCode->setObjectName(QStringLiteral("lCode"));
    lCode->setStyleSheet(style);
    grid->addWidget(lCode, 1, 1);
    leCode = new QLineEdit(this);
    leCode->setObjectName(QStringLiteral("leCode"));
    leCode->setEnabled(false);
    leCode->setStyleSheet(style);
    grid->addWidget(leCode, 2, 1);
    lValue = new QLabel(tr("Value"), this);
    lValue->setObjectName(QStringLiteral("lValue"));
    lValue->setStyleSheet(style);
    grid->addWidget(lValue, 3, 1);
    dsbValue = new QDoubleSpinBox(this);
    dsbValue->setObjectName(QStringLiteral("dsbValue"));
    dsbValue->setEnabled(false);
    dsbValue->setDecimals(2);
    dsbValue->setRange(0, maximumPromoAmount);
    dsbValue->setStyleSheet(style);
    grid->addWidget(dsbValue, 4, 1);
    cbPercent = new QCheckBox(tr("Global Percentage"), this);
    cbPercent->setObjectName(QStringLiteral("cbPercent"));
    cbPercent->setStyleSheet(style);
    grid->addWidget(cbPercent, 5, 1);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 6, 1);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("dbbButtons"));
    grid->addWidget(buttons, 7, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &UIPromotionalCodesOptions::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

PairPromoCode UIPromotionalCodesOptions::readEntry(const QString &entry)
{
    // "SALE=10%" becomes "SALE" and "10%"; "SALE" alone gets an empty value, because value(1) past
    // the end of the list returns an empty string.
    const QStringList parts = entry.split(QLatin1Char('='), Qt::SkipEmptyParts);
    return PairPromoCode(parts.value(0), parts.value(1));
}

QStringList UIPromotionalCodesOptions::codes() const
{
    QStringList entries;
    for (int row = 0; row < lwCodes->count(); ++row) {
        const auto pair = lwCodes->item(row)->data(Qt::UserRole).value<PairPromoCode>();
        // One arg() call with both texts fills the places in a single pass, so a percent sign
        // inside a text is not taken for a placeholder.
        entries.append(QStringLiteral("%1=%2").arg(pair.first, pair.second));
    }
    return entries;
}

void UIPromotionalCodesOptions::updateItem(QListWidgetItem *item, const PairPromoCode &pair)
{
    QString shown;
    // 10000 hundredths are 100.00, the most a percentage shows: "12.5%" reads as 1250 and shows as
    // "12.50%", and "150%" shows as "100.00%". Only the text is capped; the pair is stored as
    // given.
    if (pair.second.contains(promoPercentSign))
        shown = promoTwoDecimals(qMin(promoHundredths(pair.second), qint64(10000)))
                + promoPercentSign;
    else
        shown = promoTwoDecimals(promoHundredths(pair.second));
    item->setText(QStringLiteral("%1 (%2)").arg(pair.first, shown));
    item->setData(Qt::UserRole, QVariant::fromValue(pair));
}

QListWidgetItem *UIPromotionalCodesOptions::selectedItem() const
{
    const QList<QListWidgetItem *> selected = lwCodes->selectedItems();
    return selected.isEmpty() ? nullptr : selected.first();
}

void UIPromotionalCodesOptions::addEntry()
{
    // The number isn't compared with the codes already in the list; accept() catches a clash.
    const int n = promoCodeCounter++;
    auto *item = new QListWidgetItem(lwCodes);
    // Must come before setCurrentItem(), whose selection signal makes the handler read the item's
    // pair.
    updateItem(item, PairPromoCode(QStringLiteral("PROMO_%1").arg(n), QStringLiteral("0.00")));
    lwCodes->setCurrentItem(item);
    lwCodes->scrollToItem(item);
}

void UIPromotionalCodesOptions::removeEntry()
{
    // Deleting a QListWidgetItem also takes it out of its list, and deleting null does nothing.
    delete selectedItem();
}

void UIPromotionalCodesOptions::on_lwCodes_itemSelectionChanged()
{
    QListWidgetItem *item = selectedItem();
    const bool selected = item != nullptr;
    pbRemoveCode->setEnabled(selected);
    leCode->setEnabled(selected);
    dsbValue->setEnabled(selected);
    cbPercent->setEnabled(selected);
    // Filling the fields would otherwise run their change handlers: the value would be written
    // back with the percent state of the item shown before, because cbPercent is set last.
    const bool codeBlocked = leCode->blockSignals(true);
    const bool valueBlocked = dsbValue->blockSignals(true);
    if (item) {
        const auto pair = item->data(Qt::UserRole).value<PairPromoCode>();
        leCode->setText(pair.first);
        const bool percent = pair.second.contains(promoPercentSign);
        // A percentage stops at 100 in the field, so that a new value is never shown capped
        // while stored larger.
        dsbValue->setMaximum(percent ? maximumPromoPercent : maximumPromoAmount);
        dsbValue->setSuffix(percent ? QString(promoPercentSign) : QString());
        // Set after the maximum: with the 100 of an earlier percentage still in force, an amount
        // of 250 would be cut to 100.
        dsbValue->setValue(promoNumber(pair.second));
        // cbPercent isn't blocked, so a change here runs on_cbPercent_toggled(), which calls this
        // method again. The nested run finds the box already matching the pair, so it goes no
        // deeper.
        cbPercent->setChecked(percent);
    } else {
        leCode->clear();
        dsbValue->setValue(0);
        cbPercent->setChecked(false);
    }
    // Restores the earlier state instead of plain false, because in a nested run the outer one
    // still needs the signals blocked.
    leCode->blockSignals(codeBlocked);
    dsbValue->blockSignals(valueBlocked);
}

void UIPromotionalCodesOptions::on_leCode_textChanged(const QString &text)
{
    QListWidgetItem *item = selectedItem();
    if (!item)
        return;
    auto pair = item->data(Qt::UserRole).value<PairPromoCode>();
    pair.first = text;
    updateItem(item, pair);
}

void UIPromotionalCodesOptions::on_dsbValue_valueChanged(double value)
{
    QListWidgetItem *item = selectedItem();
    if (!item)
        return;
    auto pair = item->data(Qt::UserRole).value<PairPromoCode>();
    // value() leaves out the suffix shown in the field, so the percent sign has to be added again
    // from the check box.
    pair.second = DecimalText::fromDouble(value);
    if (cbPercent->isChecked())
        pair.second += promoPercentSign;
    updateItem(item, pair);
}

void UIPromotionalCodesOptions::on_cbPercent_toggled(bool checked)
{
    QListWidgetItem *item = selectedItem();
    if (!item)
        return;
    auto pair = item->data(Qt::UserRole).value<PairPromoCode>();
    // Going through the number drops any sign already there, so switching on can't leave two and
    // switching off leaves none.
    pair.second = DecimalText::fromDouble(promoNumber(pair.second));
    if (checked)
        pair.second += promoPercentSign;
    updateItem(item, pair);
    // Reloads the fields, because the maximum and the suffix of dsbValue depend on the kind of
    // value.
    on_lwCodes_itemSelectionChanged();
}

void UIPromotionalCodesOptions::refuse(QListWidgetItem *item, const QString &message)
{
    // Selecting the item loads it into the fields, so the refused code is ready for editing once
    // the message is closed.
    lwCodes->setCurrentItem(item);
    lwCodes->scrollToItem(item);
    StylizedMessageBox::information(this, QStringLiteral("Informations..."), message, QString(),
                                    QString(), QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
}

void UIPromotionalCodesOptions::accept()
{
    QStringList seen;
    for (int row = 0; row < lwCodes->count(); ++row) {
        QListWidgetItem *item = lwCodes->item(row);
        const QString code = item->data(Qt::UserRole).value<PairPromoCode>().first;
        if (code.isEmpty()) {
            refuse(item, tr("The code can't be empty."));
            return;
        }
        // Case is ignored, so "SALE" followed by "sale" is refused, and the later row is the one
        // selected.
        if (seen.contains(code, Qt::CaseInsensitive)) {
            refuse(item, tr("The codes can't have the same name."));
            return;
        }
        seen.append(code);
    }
    QDialog::accept();
}
