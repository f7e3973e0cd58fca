#pragma once

#include <QGroupBox>

namespace Ui {
class PSCacheCleanerWidget;
}

// The "Reload" box: its button has the open site's shop client fetch again everything it keeps
// in its cache, so that changes made in the shop reach the editor.
class PSCacheCleanerWidget : public QGroupBox
{
    Q_OBJECT

public:
    explicit PSCacheCleanerWidget(QWidget *parent = nullptr);
    ~PSCacheCleanerWidget() override;

private slots:
    void on_pbUpdateCache_clicked();

private:
    Ui::PSCacheCleanerWidget *m_ui;
};
