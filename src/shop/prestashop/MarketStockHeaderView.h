#pragma once

#include <QHeaderView>

class QCheckBox;

// A horizontal header with a check box over its first section, through which a list checks or
// unchecks all its rows. The box only reports clicks; it does not follow the rows' states.
class MarketStockHeaderView : public QHeaderView
{
    Q_OBJECT

public:
    explicit MarketStockHeaderView(QWidget *parent = nullptr);

    QCheckBox *checkBox() const { return m_checkBox; }

signals:
    void checkBoxClicked(bool checked);

private slots:
    void _q_changed();

private:
    QCheckBox *m_checkBox;
};
