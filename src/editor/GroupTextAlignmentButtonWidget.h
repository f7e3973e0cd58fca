#pragma once

#include <QFrame>

class QButtonGroup;

// A row of exclusive buttons choosing one horizontal text alignment: left, centre, justify
// (hidden until a caller offers it) and right.
class GroupTextAlignmentButtonWidget : public QFrame
{
    Q_OBJECT

public:
    explicit GroupTextAlignmentButtonWidget(QWidget *parent = nullptr);

    // The checked button's alignment without the absolute bit; left when none is checked.
    Qt::Alignment alignment() const;
    QSize minimumSizeHint() const override;

public slots:
    void setAlignment(Qt::Alignment alignment);
    void setValue(int value);
    void setButtonEnabled(Qt::AlignmentFlag flag, bool enabled = true);

signals:
    void alignmentChanged(Qt::Alignment alignment);
    void valueChanged(int value);
    void valueChanged();

protected slots:
    void group_buttonClicked(int id);

private:
    QButtonGroup *m_group;
};
