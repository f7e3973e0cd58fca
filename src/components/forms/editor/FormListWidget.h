#pragma once

#include <QListWidget>

// The field types of the form designer: an entry is dragged onto the page, or clicked to insert
// a field of its type. The entries' texts are the type names the page understands.
class FormListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit FormListWidget(QWidget *parent = nullptr);

signals:
    void sig_insertNewFormElement(QString type);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QListWidgetItem *m_pressedItem = nullptr;
};
