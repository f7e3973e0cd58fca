/*
 * Shows a container's settings in a dialog. The widgets are filled from a private copy and read
 * back into it on acceptance, so cancelling leaves the container as it was.
 */
#include "generation/sitefiles/RobotsTxtEditor.h"

#include "ui_RobotsTxtEditor.h"

RobotsTxtEditor::RobotsTxtEditor(QWidget *parent, RobotsTxtContainer *container)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::RobotsTxtEditor>())
    , m_container(container)
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &RobotsTxtEditor::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &RobotsTxtEditor::reject);
    m_copy.copyFrom(*m_container);
    m_ui->groupBox->setChecked(m_copy.isEnabled());
    m_ui->edit_content->setPlainText(m_copy.content());
    m_ui->cb_manage_auto_ignored_pages->setChecked(m_copy.isAutoManaged());
}

// Defined here, where the Ui class is complete, as unique_ptr needs to delete it.
RobotsTxtEditor::~RobotsTxtEditor() = default;

void RobotsTxtEditor::accept()
{
    m_copy.setEnabled(m_ui->groupBox->isChecked());
    m_copy.setContent(m_ui->edit_content->toPlainText());
    m_copy.setAutoManaged(m_ui->cb_manage_auto_ignored_pages->isChecked());
    // The container changes only here, in one step, before the dialog closes.
    m_container->copyFrom(m_copy);
    QDialog::accept();
}
