#pragma once

#include "generation/sitefiles/RobotsTxtContainer.h"

#include <QDialog>

#include <memory>

namespace Ui {
class RobotsTxtEditor;
}

// Edits the robots.txt settings of a site on a copy; OK copies them back into the container.
class RobotsTxtEditor : public QDialog
{
    Q_OBJECT

public:
    // The container must outlive the dialog.
    RobotsTxtEditor(QWidget *parent, RobotsTxtContainer *container);
    ~RobotsTxtEditor() override;

public slots:
    void accept() override;

private:
    std::unique_ptr<Ui::RobotsTxtEditor> m_ui;
    RobotsTxtContainer *m_container;
    RobotsTxtContainer m_copy;
};
