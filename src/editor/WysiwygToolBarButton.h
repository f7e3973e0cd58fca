#pragma once

#include <QToolButton>

// One square tab of the inspector's tab row.
class WysiwygToolBarButton : public QToolButton
{
    Q_OBJECT

public:
    explicit WysiwygToolBarButton(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    // True when the next visible widget after this one in the row is a checked tab.
    bool isLeftOfCheckedTab() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};
