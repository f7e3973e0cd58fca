/*
 * Shows the open site's lightbox settings in three combo boxes and a check box and writes them
 * back on OK. The constructor builds the widgets, fills the lists and then selects the stored
 * values, in that order, since a value can only be selected once its item exists. accept reads the
 * items' data, not their labels, changes a copy of the project's general settings, puts it back
 * and saves the project. Without a current project the form shows default settings and accept just
 * closes it.
 */
#include "components/image/editor/FancyBoxSettingsDialog.h"

#include "project/WebProject.h"
#include "widgets/StylizedMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Finds an item by its stored data, so the translated labels play no part. A value that is not in
// the list gives index -1, which is turned into 0.
void selectData(QComboBox *combo, const QVariant &value)
{
    const int index
        = combo->findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index < 0 ? 0 : index);
}

} // namespace

FancyBoxSettingsDialog::FancyBoxSettingsDialog(QWidget *parent)
    : QDialog(parent)
{
    buildForm();
    // Eleven sizes from 200 to 1200; arg fills both %1 places, so the label reads 400 x 400 while
    // the data is the number 400.
    for (int size = 200; size <= 1200; size += 100)
        cbImageSize->addItem(tr("%1 x %1").arg(size), size);
    // The second argument is what gets stored, and it does not follow the label throughout: the
    // translation item stores elastic, the elastic item elastic_1. If a string changed here,
    // settings already stored with the old one would no longer be found and would show the first
    // item.
    cbAnimationType->addItem(tr("fancybox_animation_fade"), QStringLiteral("fade"));
    cbAnimationType->addItem(tr("fancybox_animation_translation"), QStringLiteral("elastic"));
    cbAnimationType->addItem(tr("fancybox_animation_elastic"), QStringLiteral("elastic_1"));
    cbAnimationType->addItem(tr("fancybox_animation_none"), QStringLiteral("none"));
    cbTitlePosition->addItem(tr("fancybox_title_float"), QStringLiteral("float"));
    cbTitlePosition->addItem(tr("fancybox_title_inside"), QStringLiteral("inside"));
    cbTitlePosition->addItem(tr("fancybox_title_over"), QStringLiteral("over"));

    const WebProject *project = WebProject::currentProject();
    const FancyBoxSettings settings
        = project ? project->generalSettings().fancyboxSettings() : FancyBoxSettings();
    // A stored value none of the boxes offers shows the box's first item.
    selectData(cbImageSize, settings.sizemaxImages());
    selectData(cbAnimationType, settings.transitionIn());
    selectData(cbTitlePosition, settings.titlePosition());
    cb_enable_cyclic_mode->setChecked(settings.cyclicMode());
    // Freezes the 414 x 294 that buildForm set, so it has to come after it.
    setFixedSize(size());
}

void FancyBoxSettingsDialog::buildForm()
{
    setObjectName(QStringLiteral("FancyBoxSettingsDialog"));
    resize(414, 294);
    setStyleSheet(QStringLiteral("*{font-size:11px;}"));
    auto *layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout_2"));
    layout->setSpacing(9);
    layout->setContentsMargins(11, 11, 11, 11);

    // Each setting is a label above its combo box's row.
    const auto addSetting = [this, layout](const char *labelName, const QString &text,
                                           const char *comboName, const char *rowName) {
        auto *label = new QLabel(text, this);
        label->setObjectName(QLatin1String(labelName));
        layout->addWidget(label);
        auto *combo = new QComboBox(this);
        combo->setObjectName(QLatin1String(comboName));
        auto *row = new QHBoxLayout;
        row->setObjectName(QLatin1String(rowName));
        row->addWidget(combo);
        row->addSpacerItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
        layout->addLayout(row);
        // The combo box is returned empty; the constructor fills it after buildForm.
        return combo;
    };
    cbImageSize
        = addSetting("lImageSize", tr("Images Max size"), "cbImageSize", "horizontalLayout");
    cbAnimationType = addSetting("lAnimationType", tr("Animation type"), "cbAnimationType",
                                 "horizontalLayout_2");
    cbTitlePosition = addSetting("lTitlePosition", tr("Title position"), "cbTitlePosition",
                                 "horizontalLayout_3");

    auto *grouping = new QGroupBox(tr("Photo grouping options"), this);
    grouping->setObjectName(QStringLiteral("groupBox"));
    auto *groupingLayout = new QVBoxLayout(grouping);
    groupingLayout->setObjectName(QStringLiteral("verticalLayout"));
    cb_enable_cyclic_mode = new QCheckBox(tr("Enable cyclic mode"), grouping);
    cb_enable_cyclic_mode->setObjectName(QStringLiteral("cb_enable_cyclic_mode"));
    groupingLayout->addWidget(cb_enable_cyclic_mode);
    layout->addWidget(grouping);
    layout->addSpacerItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel,
                                         Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    layout->addWidget(buttons);
    // OK goes through the override, which stores the settings before closing; Cancel leaves the
    // project as it was.
    connect(buttons, &QDialogButtonBox::accepted, this, &FancyBoxSettingsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FancyBoxSettingsDialog::reject);
}

void FancyBoxSettingsDialog::accept()
{
    WebProject *project = WebProject::currentProject();
    if (project) {
        ProjectGeneralSettings general = project->generalSettings();
        // A reference into the copy above: the changes reach the project only with
        // setGeneralSettings below.
        FancyBoxSettings &settings = general.fancyboxSettings();
        settings.setSizemaxImages(cbImageSize->currentData().toInt());
        const QString transition = cbAnimationType->currentData().toString();
        // One list serves both directions; the constructor reads back only transitionIn.
        settings.setTransitionOut(transition);
        settings.setTransitionIn(transition);
        settings.setTitlePosition(cbTitlePosition->currentData().toString());
        settings.setCyclicMode(cb_enable_cyclic_mode->isChecked());
        project->setGeneralSettings(general);
        // The settings are kept in the open site either way; a file that could not be written
        // is said, not passed over.
        if (!project->save()) {
            StylizedMessageBox::information(
                this, windowTitle(), tr("The site's settings could not be saved."),
                project->lastError(), QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
        }
    }
    // Closes with Accepted even when saving failed or no project is open, so the caller carries on
    // in the same way in all these cases.
    QDialog::accept();
}
