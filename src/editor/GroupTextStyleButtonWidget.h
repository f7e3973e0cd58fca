#pragma once

#include <QFrame>

class QButtonGroup;

// A row of three toggle buttons setting any combination of bold, italic and underline.
class GroupTextStyleButtonWidget : public QFrame
{
    Q_OBJECT

public:
    enum StyleFlag { None = 0, Bold = 1, Italic = 2, Underline = 4 };
    Q_DECLARE_FLAGS(Style, StyleFlag)
    Q_FLAG(Style)

    explicit GroupTextStyleButtonWidget(QWidget *parent = nullptr);

    // The OR of the flags of the checked buttons.
    Style style() const;
    QSize minimumSizeHint() const override;

public slots:
    void setStyle(GroupTextStyleButtonWidget::Style style);
    void setValue(int value);
    void setButtonEnabled(GroupTextStyleButtonWidget::StyleFlag flag, bool enabled = true);

signals:
    void styleChanged(GroupTextStyleButtonWidget::Style style);
    void styleFlagChanged(GroupTextStyleButtonWidget::StyleFlag flag, bool on);
    void valueChanged(int value);

protected slots:
    void group_buttonClicked(int id);

protected:
    void changeEvent(QEvent *event) override;

private:
    void reloadIcons();

    QButtonGroup *m_group;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(GroupTextStyleButtonWidget::Style)
