#pragma once

#include <QComboBox>
#include <QList>
#include <QModelIndex>
#include <QStringList>

class QListWidget;

// A combo box whose items carry check boxes; the closed face and the tool tip list the checked
// items, joined by ", ".
class CheckableComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit CheckableComboBox(QWidget *parent = nullptr);

    QStringList checkedTexts() const;
    QString checkedText() const;
    void uncheckAll();
    QList<int> checkedRows() const;
    QList<QModelIndex> checkedIndexes() const;

    void showPopup() override;
    void hidePopup() override;

signals:
    void popupAboutToShow();
    void popupAboutToHide();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

    // The item of a row, as every operation addresses it.
    QModelIndex rowIndex(int row) const;

private:
    QListWidget *m_listWidget;
};
