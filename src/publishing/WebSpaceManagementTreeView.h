#pragma once

#include <QTreeWidget>

// The tree of the web space browser: several lines can be selected, Delete and Return are
// reported as signals instead of being handled by the tree.
class WebSpaceManagementTreeView : public QTreeWidget
{
    Q_OBJECT

public:
    explicit WebSpaceManagementTreeView(QWidget *parent = nullptr);

signals:
    void sig_keyDelete();
    void sig_keyReturn();

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
