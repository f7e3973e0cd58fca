#include "editor/UIFlashVariablesEditor.h"

#include "editor/FlashVariablesDelegate.h"
#include "editor/FlashVariablesModel.h"
#include "editor/InspectorResources.h"
#include "widgets/StylizedButton.h"
#include "widgets/StylizedGroupButton.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Shared by every editor of the process and never reset, so that names made in two editors
// never collide.
int addedVariableCount = 0;

} // namespace

UIFlashVariablesEditor::UIFlashVariablesEditor(QWidget *parent, bool dialogMode)
    : QDialog(parent)
{
    InspectorResources::ensureLoaded();
    buildForm();

    m_model = new FlashVariablesModel(this);
    m_delegate = new FlashVariablesDelegate(m_tvVariables, m_model);
    m_tvVariables->setModel(m_model);
    m_tvVariables->setItemDelegate(m_delegate);
    m_tvVariables->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);

    m_addButton
        = createButton(QStringLiteral(":/normal_mac_icones/add.png"), tr("Add a new variable"));
    connect(m_addButton, &StylizedButton::clicked, this, &UIFlashVariablesEditor::addVariable);
    m_removeButton = createButton(QStringLiteral(":/normal_mac_icones/minus.png"),
                                  tr("Remove the current variable"));
    m_removeButton->setEnabled(false);
    connect(m_removeButton, &StylizedButton::clicked, this,
            &UIFlashVariablesEditor::removeVariable);
    m_sgbButtons->setOrientation(Qt::Horizontal);
    m_sgbButtons->addButton(m_addButton);
    m_sgbButtons->addButton(m_removeButton);

    if (dialogMode)
        setWindowTitle(tr("Edit variables..."));
    else
        setWindowFlags(Qt::Widget);
    setButtonBoxVisible(dialogMode);

    connect(m_model, &FlashVariablesModel::dataChanged, this,
            &UIFlashVariablesEditor::model_dataChanged);
    connect(m_tvVariables->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &UIFlashVariablesEditor::tvVariables_selectionModel_selectionChanged);
    connect(m_pbResetAll, &QPushButton::clicked, this, &UIFlashVariablesEditor::resetAllVariables);
}

void UIFlashVariablesEditor::buildForm()
{
    setObjectName(QStringLiteral("UIFlashVariablesEditor"));
    resize(515, 365);
    setWindowTitle(tr("UIFlashVariablesEditor"));
    m_vlDialog = new QVBoxLayout(this);
    m_vlDialog->setObjectName(QStringLiteral("vlDialog"));
    m_vlDialog->setSpacing(10);
    m_vlDialog->setContentsMargins(10, 10, 10, 10);

    m_lText = new QLabel(this);
    m_lText->setObjectName(QStringLiteral("lText"));
    m_lText->setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    m_lText->setWordWrap(true);
    m_lText->setOpenExternalLinks(true);
    m_vlDialog->addWidget(m_lText);

    m_sgbButtons = new StylizedGroupButton(this);
    m_sgbButtons->setObjectName(QStringLiteral("sgbButtons"));
    m_vlDialog->addWidget(m_sgbButtons);

    m_tvVariables = new QTreeView(this);
    m_tvVariables->setObjectName(QStringLiteral("tvVariables"));
    m_tvVariables->setMouseTracking(true);
    m_tvVariables->setFocusPolicy(Qt::NoFocus);
    m_tvVariables->setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    m_tvVariables->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tvVariables->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_tvVariables->setTabKeyNavigation(true);
    m_tvVariables->setAlternatingRowColors(true);
    m_tvVariables->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_tvVariables->setIndentation(2);
    m_tvVariables->setRootIsDecorated(false);
    m_tvVariables->setUniformRowHeights(true);
    m_tvVariables->setItemsExpandable(false);
    m_tvVariables->setAnimated(false);
    m_tvVariables->setAllColumnsShowFocus(false);
    m_tvVariables->setExpandsOnDoubleClick(false);
    m_vlDialog->addWidget(m_tvVariables);

    auto *resetRow = new QWidget(this);
    resetRow->setObjectName(QStringLiteral("widget"));
    auto *resetLayout = new QHBoxLayout(resetRow);
    resetLayout->setObjectName(QStringLiteral("horizontalLayout_2"));
    resetLayout->setSpacing(0);
    resetLayout->setContentsMargins(0, 0, 0, 0);
    m_pbResetAll = new QPushButton(tr("Reset all variables to default"), resetRow);
    m_pbResetAll->setObjectName(QStringLiteral("pbResetAll"));
    m_pbResetAll->setToolTip(tr("Reset all variables to their default values"));
    m_pbResetAll->setEnabled(false);
    resetLayout->addWidget(m_pbResetAll);
    resetLayout->addSpacerItem(new QSpacerItem(277, 20, QSizePolicy::Expanding));
    m_vlDialog->addWidget(resetRow);

    m_wButtons = new QWidget(this);
    m_wButtons->setObjectName(QStringLiteral("wButtons"));
    auto *buttonsLayout = new QHBoxLayout(m_wButtons);
    buttonsLayout->setObjectName(QStringLiteral("horizontalLayout"));
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    m_dbbButtons
        = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, m_wButtons);
    m_dbbButtons->setObjectName(QStringLiteral("dbbButtons"));
    buttonsLayout->addWidget(m_dbbButtons);
    m_vlDialog->addWidget(m_wButtons);
    connect(m_dbbButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_dbbButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

StylizedButton *UIFlashVariablesEditor::createButton(const QString &icon, const QString &toolTip)
{
    auto *button = new StylizedButton(this);
    button->setSkinFolder(QStringLiteral(":/styled_button-new"));
    button->setEngravedIcon(QPixmap(icon));
    button->setToolTip(toolTip);
    return button;
}

FlashVariableList UIFlashVariablesEditor::variables() const
{
    return m_model->variables();
}

void UIFlashVariablesEditor::done(int r)
{
    // An embedded editor never closes itself, whatever key or button asks.
    if (!m_buttonBoxVisible)
        return;
    if (r == QDialog::Rejected && m_boundList && m_listChanged) {
        *m_boundList = m_listAtBinding;
        m_listChanged = false;
        emit notifyPropertyChanged();
    }
    QDialog::done(r);
}

void UIFlashVariablesEditor::setLabelText(const QString &text)
{
    m_lText->setText(text);
}

void UIFlashVariablesEditor::setButtonBoxVisible(bool visible)
{
    m_buttonBoxVisible = visible;
    const int margin = visible ? 10 : 0;
    m_vlDialog->setContentsMargins(margin, margin, margin, margin);
    m_wButtons->setVisible(visible);
}

void UIFlashVariablesEditor::setVariables(FlashVariableEntryList *list)
{
    const bool wasBlocked = blockSignals(true);
    m_boundList = list;
    m_listAtBinding = list ? *list : FlashVariableEntryList();
    m_listChanged = false;
    if (list)
        m_model->addVariables(toFlashVariables(*list));
    tvVariables_selectionModel_selectionChanged();
    blockSignals(wasBlocked);
}

void UIFlashVariablesEditor::setDefaultVariables(const FlashVariableList &variables)
{
    const bool wasBlocked = blockSignals(true);
    m_model->setVariables(variables);
    tvVariables_selectionModel_selectionChanged();
    blockSignals(wasBlocked);
}

void UIFlashVariablesEditor::updateData()
{
    if (!m_boundList)
        return;
    *m_boundList = toFlashVariableEntries(m_model->variables());
    m_listChanged = true;
    emit notifyPropertyChanged();
}

void UIFlashVariablesEditor::model_dataChanged(const QModelIndex &, const QModelIndex &)
{
    updateData();
}

void UIFlashVariablesEditor::tvVariables_selectionModel_selectionChanged()
{
    const QModelIndexList selected = m_tvVariables->selectionModel()->selectedIndexes();
    const FlashVariable *variable
        = selected.isEmpty() ? nullptr : m_model->variable(selected.first());
    m_removeButton->setEnabled(variable && variable->deletable);
    m_pbResetAll->setEnabled(m_model->rowCount() > 0);
}

void UIFlashVariablesEditor::addVariable()
{
    const int number = addedVariableCount++;
    const FlashVariable variable(QStringLiteral("my name %1").arg(number),
                                 QStringLiteral("my value"), FlashVariable::String);
    const QModelIndex index = m_model->addVariable(variable);
    m_tvVariables->setCurrentIndex(index);
    m_tvVariables->scrollTo(index);
    updateData();
}

void UIFlashVariablesEditor::removeVariable()
{
    const QModelIndexList selected = m_tvVariables->selectionModel()->selectedIndexes();
    const FlashVariable *variable
        = selected.isEmpty() ? nullptr : m_model->variable(selected.first());
    if (!variable)
        return;
    m_model->removeVariable(*variable);
    updateData();
    m_tvVariables->viewport()->update();
}

void UIFlashVariablesEditor::resetRow(int row)
{
    // Empty user texts bring back the default name and value.
    m_model->setData(m_model->index(row, 0), QVariant(), Qt::EditRole);
    m_model->setData(m_model->index(row, 1), QVariant(), Qt::EditRole);
}

void UIFlashVariablesEditor::resetVariable()
{
    const QModelIndexList selected = m_tvVariables->selectionModel()->selectedIndexes();
    if (selected.isEmpty() || !m_model->variable(selected.first()))
        return;
    resetRow(selected.first().row());
    updateData();
}

void UIFlashVariablesEditor::resetAllVariables()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        resetRow(row);
    updateData();
}
