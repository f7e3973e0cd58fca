#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class UISearchSettings;
}

// Edits what the site search indexes beyond the visible texts, in the current project's
// general settings; OK stores them and saves the project at once.
class UISearchSettings : public QDialog
{
    Q_OBJECT

public:
    explicit UISearchSettings(QWidget *parent = nullptr);
    ~UISearchSettings() override;

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::UISearchSettings> m_ui;
};
