/*
 * Shows the current project's search options and stores them on acceptance. The project is looked
 * up anew when the dialog opens and when it is accepted, rather than kept in a pointer between the
 * two.
 */
#include "generation/sitefiles/UISearchSettings.h"

#include "project/SearchIndexContainer.h"
#include "project/WebProject.h"
#include "ui_UISearchSettings.h"
#include "widgets/GUI_WidgetUtils.h"

UISearchSettings::UISearchSettings(QWidget *parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::UISearchSettings>())
{
    m_ui->setupUi(this);
    connect(m_ui->dbbButtons, &QDialogButtonBox::accepted, this, &UISearchSettings::accept);
    connect(m_ui->dbbButtons, &QDialogButtonBox::rejected, this, &UISearchSettings::reject);
    GUI_WidgetUtils::fixDialogSize(this);
    const WebProject *project = WebProject::currentProject();
    // Without a project the form keeps its initial state, and accept then closes the dialog
    // without storing anything.
    if (!project)
        return;
    const SearchSettings settings = project->generalSettings().searchIndexationSettings();
    m_ui->gbImagesIndexation->setChecked(settings.enableImageIndexation());
    m_ui->cbImagesFileNameIndexation->setChecked(settings.enableImageFilenameIndexation());
    m_ui->cb_index_meta_titles->setChecked(settings.indexMetaPageTitle());
    m_ui->cb_index_meta_keywords->setChecked(settings.indexMetaPageKeywords());
    m_ui->cb_index_meta_description->setChecked(settings.indexMetaPageDescription());
}

// Defined here, where the Ui class is complete, as unique_ptr needs to delete it.
UISearchSettings::~UISearchSettings() = default;

void UISearchSettings::accept()
{
    if (WebProject *project = WebProject::currentProject()) {
        // This is a copy, and search refers into it: the setters below reach the project only
        // through setGeneralSettings.
        ProjectGeneralSettings settings = project->generalSettings();
        SearchSettings &search = settings.searchIndexationSettings();
        search.setEnableImageIndexation(m_ui->gbImagesIndexation->isChecked());
        // Kept as the user left it, even when the group is off.
        search.setEnableImageFilenameIndexation(m_ui->cbImagesFileNameIndexation->isChecked());
        search.setIndexMetaPageTitle(m_ui->cb_index_meta_titles->isChecked());
        search.setIndexMetaPageKeywords(m_ui->cb_index_meta_keywords->isChecked());
        search.setIndexMetaPageDescription(m_ui->cb_index_meta_description->isChecked());
        project->setGeneralSettings(settings);
        // The index is written again with the new options at the next generation.
        if (SearchIndexContainer *index = project->searchIndexContainer())
            index->setModified();
        // Saved last, once the settings are stored and the index is marked.
        project->save();
    }
    QDialog::accept();
}
