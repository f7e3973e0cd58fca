#pragma once

#include <QDialog>

class WebProject;

namespace Ui {
class ExtendedPropertiesDialog;
}

// Edits the open site's switch that gives each language a domain of its own. Accepting stores
// it, marks the sitemap (whose addresses depend on it) for the next publication and saves the
// site.
class ExtendedPropertiesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ExtendedPropertiesDialog(QWidget *parent);
    ~ExtendedPropertiesDialog() override;

    // Rejected at once, without showing, when no site is open.
    int exec() override;

public slots:
    void accept() override;

private:
    Ui::ExtendedPropertiesDialog *ui;
    WebProject *project = nullptr;
};
