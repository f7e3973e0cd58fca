#pragma once

#include <QWidget>

class QAbstractButton;
class QButtonGroup;
class QHBoxLayout;
class WysiwygToolBarButton;

// The row of the inspector's tab buttons, one of them checked, packed to the left.
class WysiwygToolBarButtonContainer : public QWidget
{
    Q_OBJECT

public:
    explicit WysiwygToolBarButtonContainer(QWidget *parent = nullptr);

    void addButton(QAbstractButton *button);
    // In the order of the row.
    QList<WysiwygToolBarButton *> buttons() const;
    // Puts these buttons, in this order, at the start of the row; the others follow as they were.
    void moveToFront(const QList<WysiwygToolBarButton *> &first);

signals:
    void buttonClicked(WysiwygToolBarButton *button);

public slots:
    void button_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QButtonGroup *m_group;
    QHBoxLayout *m_layout;
};
