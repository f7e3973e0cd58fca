/*
 * Keeps the tabs in two structures: an exclusive button group, which unchecks the old tab when
 * another is checked, and a horizontal layout that ends in a stretch. Listing and moving work on
 * the layout, so its order is the tab order. A click on a tab repaints the row and goes on as
 * buttonClicked.
 */
#include "editor/WysiwygToolBarButtonContainer.h"

#include "editor/WysiwygToolBarButton.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>

WysiwygToolBarButtonContainer::WysiwygToolBarButtonContainer(QWidget *parent)
    : QWidget(parent)
    , m_group(new QButtonGroup(this))
    , m_layout(new QHBoxLayout(this))
{
    m_group->setExclusive(true);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addStretch();
}

void WysiwygToolBarButtonContainer::addButton(QAbstractButton *button)
{
    auto *tab = qobject_cast<WysiwygToolBarButton *>(button);
    // Adding a tab twice would connect its clicked signal twice and announce each click two times.
    if (!button || (tab && buttons().contains(tab)))
        return;
    button->setCheckable(true);
    m_group->addButton(button);
    // The stretch has to stay last: with two tabs the count is 3, so the third goes in at index 2.
    m_layout->insertWidget(m_layout->count() - 1, button);
    connect(button, &QAbstractButton::clicked, this,
            &WysiwygToolBarButtonContainer::button_clicked);
}

QList<WysiwygToolBarButton *> WysiwygToolBarButtonContainer::buttons() const
{
    QList<WysiwygToolBarButton *> tabs;
    for (int i = 0; i < m_layout->count(); ++i) {
        auto *tab = qobject_cast<WysiwygToolBarButton *>(m_layout->itemAt(i)->widget());
        if (tab && m_group->buttons().contains(tab))
            tabs.append(tab);
    }
    return tabs;
}

void WysiwygToolBarButtonContainer::moveToFront(const QList<WysiwygToolBarButton *> &first)
{
    int position = 0;
    for (WysiwygToolBarButton *button : first) {
        const int index = m_layout->indexOf(button);
        if (index < 0)
            continue;
        if (index != position) {
            m_layout->removeWidget(button);
            m_layout->insertWidget(position, button);
        }
        // Advances only past buttons found in the row. With the row A B C and the list C, X, A,
        // where X is not in the row, C moves to 0 and A, now at 1, stays.
        ++position;
    }
    update();
}

void WysiwygToolBarButtonContainer::button_clicked()
{
    // The separators of the neighbours follow the checked tab.
    update();
    if (auto *tab = qobject_cast<WysiwygToolBarButton *>(sender()))
        emit buttonClicked(tab);
}

void WysiwygToolBarButtonContainer::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient fill(0, 0, 0, 42);
    fill.setColorAt(0, QColor(QStringLiteral("#2a2e2d")));
    fill.setColorAt(1, QColor(QStringLiteral("#000000")));
    painter.fillRect(rect(), fill);
    painter.setPen(QColor(QStringLiteral("#000000")));
    painter.drawLine(0, 0, width() - 1, 0);
    painter.setPen(QColor(QStringLiteral("#555958")));
    painter.drawLine(0, height() - 1, width() - 1, height() - 1);
}
