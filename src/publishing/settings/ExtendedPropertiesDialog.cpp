/*
 * Shows one project setting as a check box and writes it back on acceptance. The project open at
 * construction is kept for the dialog's whole life, and it may be null, which the constructor,
 * exec() and accept() each check.
 */
#include "publishing/settings/ExtendedPropertiesDialog.h"

#include "project/SitemapContainer.h"
#include "project/WebProject.h"
#include "ui_ExtendedPropertiesDialog.h"
#include "widgets/StylizedMessageBox.h"

ExtendedPropertiesDialog::ExtendedPropertiesDialog(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ExtendedPropertiesDialog)
    , project(WebProject::openedProject())
{
    ui->setupUi(this);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &ExtendedPropertiesDialog::accept);
    connect(ui->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    ui->cb_enable_multidomain_feature->setChecked(
        project && project->generalSettings().multidomainFeatures());
}

ExtendedPropertiesDialog::~ExtendedPropertiesDialog()
{
    delete ui;
}

int ExtendedPropertiesDialog::exec()
{
    // The result is also stored, so that result() agrees with the returned value.
    if (!project) {
        setResult(Rejected);
        return Rejected;
    }
    return QDialog::exec();
}

void ExtendedPropertiesDialog::accept()
{
    if (!project)
        return QDialog::reject();
    // The setting and the sitemap mark are both made before save(), so that the saved site
    // includes them.
    project->generalSettings().setMultidomainFeatures(
        ui->cb_enable_multidomain_feature->isChecked());
    // A site may have no sitemap; the setting is then saved alone.
    if (SitemapContainer *sitemap = project->sitemap())
        sitemap->setModified();
    // A failed save keeps the dialog open: the switch stays set in the open site, which is
    // saved again later.
    if (!project->save()) {
        StylizedMessageBox::information(this, windowTitle(), project->lastError(), QString(),
                                        QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        return;
    }
    QDialog::accept();
}
