/*
 * Turns a combo box into a list of check boxes by using a list widget as both its model and its
 * popup view. The check states live in the model, and the texts, the closed face and the tips are
 * worked out from them on each call, so there is no copy to keep in step. showPopup prepares the
 * rows each time.
 */
#include "shop/prestashop/style/editor/CheckableComboBox.h"

#include <QHelpEvent>
#include <QListWidget>
#include <QStylePainter>
#include <QToolTip>
#include <QWhatsThis>

namespace {

constexpr int popupRowHeight = 21;

} // namespace

CheckableComboBox::CheckableComboBox(QWidget *parent)
    : QComboBox(parent)
    , m_listWidget(new QListWidget(this))
{
    m_listWidget->setUniformItemSizes(true);
    m_listWidget->setAlternatingRowColors(false);
    // The model has to be set before the view: a list widget brings its own model and does not
    // accept another.
    setModel(m_listWidget->model());
    setView(m_listWidget);
}

QModelIndex CheckableComboBox::rowIndex(int row) const
{
    return model()->index(row, modelColumn(), rootModelIndex());
}

QList<int> CheckableComboBox::checkedRows() const
{
    QList<int> rows;
    for (int row = 0; row < count(); ++row) {
        // Rows come in ascending order. A row without a check state reads as 0, which is
        // unchecked, and a partly checked row is not counted.
        if (rowIndex(row).data(Qt::CheckStateRole).toInt() == Qt::Checked)
            rows.append(row);
    }
    return rows;
}

QList<QModelIndex> CheckableComboBox::checkedIndexes() const
{
    QList<QModelIndex> indexes;
    for (const int row : checkedRows())
        indexes.append(rowIndex(row));
    return indexes;
}

QStringList CheckableComboBox::checkedTexts() const
{
    QStringList texts;
    for (const QModelIndex &index : checkedIndexes())
        texts.append(index.data(Qt::DisplayRole).toString());
    return texts;
}

QString CheckableComboBox::checkedText() const
{
    return checkedTexts().join(QStringLiteral(", "));
}

void CheckableComboBox::uncheckAll()
{
    // The checked rows are gathered before the first change, so unchecking does not disturb the
    // loop.
    for (const QModelIndex &index : checkedIndexes())
        model()->setData(index, Qt::Unchecked, Qt::CheckStateRole);
}

void CheckableComboBox::showPopup()
{
    if (!model())
        return;
    // Row flags are set through the list widget's items, which belong to the popup only while the
    // own view is in use.
    const bool ownView = view() == m_listWidget;
    for (int row = 0; row < count(); ++row) {
        const QModelIndex index = rowIndex(row);
        // Done at each opening, so that rows added since the last one get their height and check
        // box too.
        model()->setData(index, QSize(0, popupRowHeight), Qt::SizeHintRole);
        if (ownView)
            m_listWidget->item(row)->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        // Only a missing state is filled in; existing ticks survive reopening.
        if (!index.data(Qt::CheckStateRole).isValid())
            model()->setData(index, Qt::Unchecked, Qt::CheckStateRole);
    }
    // Sent after the rows are ready and before the popup shows, so receivers can still change the
    // items.
    emit popupAboutToShow();
    QComboBox::showPopup();
}

void CheckableComboBox::hidePopup()
{
    emit popupAboutToHide();
    QComboBox::hidePopup();
}

void CheckableComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // The current item's icon and text give way to the joined checked texts, as the current row
    // says nothing about what is ticked.
    option.currentIcon = QIcon();
    option.currentText = checkedText();
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

bool CheckableComboBox::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        // The text is built when the tip is asked for, so it shows the present ticks.
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), checkedText(), this);
        return true;
    }
    if (event->type() == QEvent::WhatsThis) {
        QWhatsThis::showText(static_cast<QHelpEvent *>(event)->globalPos(), checkedText(), this);
        return true;
    }
    return QComboBox::event(event);
}
