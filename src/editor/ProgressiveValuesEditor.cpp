#include "editor/ProgressiveValuesEditor.h"

#include "editor/InspectorResources.h"
#include "editor/UIProgressiveValueEditor.h"
#include "widgets/GUI_ItemViewUtils.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"
#include "widgets/StylizedMessageBox.h"

#include <QGridLayout>
#include <QListWidget>
#include <algorithm>

ProgressiveValuesEditor::ProgressiveValuesEditor(QWidget *parent)
    : QWidget(parent)
{
    InspectorResources::ensureLoaded();
    setObjectName(QStringLiteral("ProgressiveValuesEditor"));
    resize(401, 300);
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setSpacing(3);
    grid->setContentsMargins(0, 0, 0, 0);

    m_sgbValues = new StylizedGroupButton(this);
    m_sgbValues->setObjectName(QStringLiteral("sgbValues"));
    m_sgbValues->setMinimumSize(90, 30);
    m_sbAdd = createButton(QStringLiteral("sbAdd"), QStringLiteral(":/normal_mac_icones/add.png"));
    m_sbEdit
        = createButton(QStringLiteral("sbEdit"), QStringLiteral(":/normal_mac_icones/edit.png"));
    m_sbRemove
        = createButton(QStringLiteral("sbRemove"), QStringLiteral(":/normal_mac_icones/minus.png"));
    m_sgbValues->addButton(m_sbAdd);
    m_sgbValues->addButton(m_sbEdit);
    m_sgbValues->addButton(m_sbRemove);
    grid->addWidget(m_sgbValues, 0, 0);
    grid->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);

    m_lwValues = new QListWidget(this);
    m_lwValues->setObjectName(QStringLiteral("lwValues"));
    m_lwValues->setAlternatingRowColors(true);
    m_lwValues->setSelectionMode(QAbstractItemView::SingleSelection);
    m_lwValues->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_lwValues->setStyleSheet(UIProgressiveValueEditor::smallFontStyleSheet);
    grid->addWidget(m_lwValues, 1, 0, 1, 2);

    connect(m_sbAdd, &StylizedButton::clicked, this, &ProgressiveValuesEditor::on_sbAdd_clicked);
    connect(m_sbEdit, &StylizedButton::clicked, this, &ProgressiveValuesEditor::on_sbEdit_clicked);
    connect(m_sbRemove, &StylizedButton::clicked, this,
            &ProgressiveValuesEditor::on_sbRemove_clicked);
    connect(m_lwValues, &QListWidget::itemSelectionChanged, this,
            &ProgressiveValuesEditor::on_lwValues_itemSelectionChanged);
    connect(m_lwValues, &QListWidget::itemDoubleClicked, this,
            &ProgressiveValuesEditor::on_sbEdit_clicked);
    GUI_ItemViewUtils::installDeleteShortcuts(m_lwValues, this, SLOT(on_sbRemove_clicked()),
                                              nullptr, Qt::WidgetShortcut);
    updateToolTips();
    on_lwValues_itemSelectionChanged();
}

StylizedButton *ProgressiveValuesEditor::createButton(const QString &name, const QString &icon)
{
    auto *button = new StylizedButton(this);
    button->setObjectName(name);
    button->setSkinFolder(QStringLiteral(":/styled_button-new"));
    button->setEngravedIcon(QPixmap(icon));
    button->setStyleSheet(UIProgressiveValueEditor::smallFontStyleSheet);
    return button;
}

void ProgressiveValuesEditor::setup(const ProgressiveValuesSettings &settings)
{
    m_settings = settings;
    updateToolTips();
    refreshList(false);
}

void ProgressiveValuesEditor::setValues(const ProgressiveValuePairList &values)
{
    m_values = values;
    refreshList(false);
}

QString ProgressiveValuesEditor::lineText(const ProgressiveValuePair &pair,
                                          const ProgressiveValuesSettings &settings)
{
    // The 'g' form with a point whatever the interface language.
    return QStringLiteral("> %1 %2 (%3 %4)")
        .arg(QString::number(pair.first, 'g', 6), settings.thresholdUnit,
             QString::number(pair.second, 'g', 6), settings.valueUnit);
}

void ProgressiveValuesEditor::updateToolTips()
{
    const bool builtIn = m_settings.useDefaultToolTips;
    m_sbAdd->setToolTip(builtIn ? tr("Add a new value...") : m_settings.addToolTip);
    m_sbEdit->setToolTip(builtIn ? tr("Edit the current value...") : m_settings.editToolTip);
    m_sbRemove->setToolTip(builtIn ? tr("Remove the current value...") : m_settings.removeToolTip);
}

void ProgressiveValuesEditor::on_lwValues_itemSelectionChanged()
{
    const bool selected = !m_lwValues->selectedItems().isEmpty();
    m_sbEdit->setEnabled(selected);
    m_sbRemove->setEnabled(selected);
    m_sbAdd->setEnabled(true);
}

void ProgressiveValuesEditor::refreshList(bool notify)
{
    const QList<QListWidgetItem *> selected = m_lwValues->selectedItems();
    const int row = selected.isEmpty() ? -1 : m_lwValues->row(selected.first());
    std::sort(m_values.begin(), m_values.end());
    const bool wasBlocked = m_lwValues->blockSignals(true);
    m_lwValues->clear();
    for (const ProgressiveValuePair &pair : std::as_const(m_values)) {
        auto *item = new QListWidgetItem(lineText(pair, m_settings), m_lwValues);
        item->setData(Qt::UserRole, int(m_values.indexOf(pair)));
    }
    m_lwValues->blockSignals(wasBlocked);
    m_lwValues->setCurrentRow(row);
    on_lwValues_itemSelectionChanged();
    if (notify) {
        emit valuesChanged();
        emit valuesChanged(m_values);
    }
}

bool ProgressiveValuesEditor::refuseDuplicate(double threshold, int skipped)
{
    for (int i = 0; i < m_values.size(); ++i) {
        if (i != skipped && m_values.at(i).first == threshold) {
            StylizedMessageBox::information(this, tr("Information..."),
                                            tr("An entry with the same value already exists."),
                                            tr("Please use another value entry."), QString(),
                                            QDialogButtonBox::Ok, QDialogButtonBox::NoButton);
            return true;
        }
    }
    return false;
}

void ProgressiveValuesEditor::on_sbAdd_clicked()
{
    UIProgressiveValueEditor dialog({-1, -1}, m_settings, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (refuseDuplicate(dialog.threshold(), -1))
        return;
    m_values.append({dialog.threshold(), dialog.amount()});
    refreshList(true);
}

void ProgressiveValuesEditor::on_sbEdit_clicked()
{
    const QList<QListWidgetItem *> selected = m_lwValues->selectedItems();
    if (selected.isEmpty())
        return;
    const int index = selected.first()->data(Qt::UserRole).toInt();
    if (index < 0 || index >= m_values.size())
        return;
    UIProgressiveValueEditor dialog(m_values.at(index), m_settings, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (refuseDuplicate(dialog.threshold(), index))
        return;
    m_values[index] = {dialog.threshold(), dialog.amount()};
    refreshList(true);
}

void ProgressiveValuesEditor::on_sbRemove_clicked()
{
    const QList<QListWidgetItem *> selected = m_lwValues->selectedItems();
    if (selected.isEmpty())
        return;
    QListWidgetItem *item = selected.first();
    const int index = item->data(Qt::UserRole).toInt();
    if (index >= 0 && index < m_values.size())
        m_values.removeAt(index);
    delete item;
    refreshList(true);
}
