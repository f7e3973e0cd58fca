#pragma once

#include <QLabel>

// A label painted with the program's own look: a pale-to-grey gradient, a grey border and the
// text with a white relief line under it.
class StylizedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit StylizedLabel(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
