#include "editor/UIProgressiveValueEditor.h"

#include "widgets/GUI_WidgetUtils.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QLabel>

namespace {

QDoubleSpinBox *createAmountSpinBox(QWidget *parent, const QString &name)
{
    auto *spin = new QDoubleSpinBox(parent);
    spin->setObjectName(name);
    spin->setRange(0, 1000000000);
    spin->setMinimumHeight(25);
    spin->setMaximumWidth(90);
    spin->setStyleSheet(UIProgressiveValueEditor::smallFontStyleSheet);
    return spin;
}

QLabel *createRightLabel(QWidget *parent, const QString &name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setStyleSheet(UIProgressiveValueEditor::smallFontStyleSheet);
    return label;
}

} // namespace

UIProgressiveValueEditor::UIProgressiveValueEditor(const ProgressiveValuePair &pair,
                                                   const ProgressiveValuesSettings &settings,
                                                   QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UIProgressiveValueEditor"));
    resize(452, 132);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    m_lMore = createRightLabel(this, QStringLiteral("lMore"));
    m_dsbMore = createAmountSpinBox(this, QStringLiteral("dsbMore"));
    m_lValue = createRightLabel(this, QStringLiteral("lValue"));
    m_dsbValue = createAmountSpinBox(this, QStringLiteral("dsbValue"));
    m_dsbValue->setDecimals(2);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("dbbButtons"));
    grid->addWidget(m_lMore, 0, 0);
    grid->addWidget(m_dsbMore, 0, 1);
    grid->addWidget(m_lValue, 1, 0);
    grid->addWidget(m_dsbValue, 1, 1);
    grid->addWidget(buttons, 2, 0, 1, 2);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setWindowTitle(settings.dialogTitle);
    if (settings.useDefaultLabels) {
        m_lMore->setText(
            tr("If <b>total %1</b> of the card is greater than").arg(settings.thresholdLabel));
        m_lValue->setText(tr("then shipping amount is"));
    } else {
        m_lMore->setText(settings.thresholdLabel);
        m_lValue->setText(settings.valueLabel);
    }
    m_dsbMore->setSuffix(QLatin1Char(' ') + settings.thresholdUnit);
    m_dsbValue->setSuffix(QLatin1Char(' ') + settings.valueUnit);
    m_dsbMore->setDecimals(settings.thresholdDecimals);
    if (pair.first != -1 && pair.second != -1) {
        m_dsbMore->setValue(pair.first);
        m_dsbValue->setValue(pair.second);
    }
    GUI_WidgetUtils::fixDialogSize(this);
}

double UIProgressiveValueEditor::threshold() const
{
    return m_dsbMore->value();
}

double UIProgressiveValueEditor::amount() const
{
    return m_dsbValue->value();
}
