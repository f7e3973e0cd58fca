#pragma once

#include <QHeaderView>
#include <QList>
#include <QPixmap>

class QAction;

// A dark title bar in place of a tree's column header: the title in bold white at the left and
// a row of small buttons at the right, each triggering an action. It neither sorts nor selects.
class StylizedHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    StylizedHeaderView(const QString &title, QWidget *parent = nullptr);

    void setTitle(const QString &title);
    QString title() const { return m_title; }
    // The action becomes the rightmost button; with a picture, it shows that icon here and none
    // in menus.
    void addButton(QAction *action, const QString &iconPath);
    QList<QAction *> buttons() const { return m_buttons; }

    QSize sizeHint() const override;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    void paintSectionBackground(QPainter *painter, const QRect &rect, int logicalIndex,
                                int buttonIndex, int buttonCount) const;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The button under a point of the header, or null.
    QAction *buttonAt(const QPoint &position) const;

    QString m_title;
    QPixmap m_background;
    QList<QAction *> m_buttons;
};
