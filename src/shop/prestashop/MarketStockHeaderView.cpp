/*
 * Keeps the check box aligned with the first section by recomputing its place after each change of
 * the sections or of the geometry, and passes its clicks on as a signal.
 */
#include "shop/prestashop/MarketStockHeaderView.h"

#include <QCheckBox>

MarketStockHeaderView::MarketStockHeaderView(QWidget *parent)
    : QHeaderView(Qt::Horizontal, parent)
    , m_checkBox(new QCheckBox(this))
{
    setSectionsMovable(true);
    setStretchLastSection(true);
    m_checkBox->setToolTip(tr("Check/Uncheck products"));
    // clicked comes from the user only: a setChecked on the box emits nothing here.
    connect(m_checkBox, &QCheckBox::clicked, this, &MarketStockHeaderView::checkBoxClicked);
    connect(this, &QHeaderView::geometriesChanged, this, &MarketStockHeaderView::_q_changed);
    connect(this, &QHeaderView::sectionCountChanged, this, &MarketStockHeaderView::_q_changed);
    connect(this, &QHeaderView::sectionMoved, this, &MarketStockHeaderView::_q_changed);
    connect(this, &QHeaderView::sectionResized, this, &MarketStockHeaderView::_q_changed);
}

void MarketStockHeaderView::_q_changed()
{
    // A height of 24 gives a box of 20, placed 2 below the top. Section 0 is a logical index, so
    // the box follows that column when it is moved.
    const int side = height() - 4;
    m_checkBox->resize(side, side);
    if (isSectionHidden(0)) {
        m_checkBox->hide();
        return;
    }
    m_checkBox->move(sectionViewportPosition(0) + 5, (height() - side) / 2);
    m_checkBox->show();
}
