/*
 * Fills a form from the application settings when constructed and writes it back when accepted. In
 * between, the slots change widgets and the dialog's own path members but no setting, which is why
 * cancelling needs no undo. The browser path and the data folder are kept apart from their text
 * fields, because those fields show the system's value while the custom one is switched off.
 * Accepting updates the settings in memory, saves them, and only then changes the data folder.
 */
#include "users/AppPreferencesDialog.h"

#include "ui_AppPreferencesDialog.h"

#include "core/language/LanguageManager.h"
#include "core/util/SystemUtil.h"
#include "project/ApplicationSettings.h"
#include "project/FrameworkComponentSettings.h"
#include "project/ImageImportSettings.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/HelpTopic.h"
#include "widgets/StylizedMessageBox.h"

#include <QFileDialog>

namespace {

// Returned by reference so that the setter can replace the stored function. It starts empty, which
// tests as false and makes the caller use the standard Qt dialog.
AppPreferencesDialog::DirectoryChooser &installedDirectoryChooser()
{
    static AppPreferencesDialog::DirectoryChooser chooser;
    return chooser;
}

AppPreferencesDialog::OpenFileChooser &installedPreferencesFileChooser()
{
    static AppPreferencesDialog::OpenFileChooser chooser;
    return chooser;
}

// The largest image sizes offered, before "original size".
constexpr int offeredImageSizes[] = {800, 1024, 1240, 1600};

// A size is the side of a square: 1024 gives "1024x1024".
QString imageSizeText(int size)
{
    return QStringLiteral("%1x%2").arg(size).arg(size);
}

} // namespace

AppPreferencesDialog::AppPreferencesDialog(QWidget *parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::AppPreferencesDialogClass>())
{
    ui->setupUi(this);
    // As the layout's menu bar, the tool bar stays above the page contents; this needs the layout
    // that setupUi() has just made.
    layout()->setMenuBar(ui->toolBar);
    ui->toolBar->layout()->setContentsMargins(5, 5, 5, 5);

    const auto groups = findChildren<QGroupBox *>();
    for (QGroupBox *group : groups)
        GUI_WidgetUtils::setFontSize(group, 11, true);
    ui->tbDataFolder->setText(QStringLiteral("..."));
    ui->tbCustomBrowser->setText(QStringLiteral("..."));
    // Read before the group box below is set, since onCustomDataFolder() shows this value.
    customDataFolder = ApplicationSettings::customDataFolder();

    // Each language is listed under its own name.
    const QStringList codes = LanguageManager::availableLanguages();
    // The code travels as item data, because accept() compares and stores codes and not the
    // displayed names.
    for (const QString &code : codes)
        ui->cbLanguages->addItem(LanguageManager::languageName(code, code), code);
    const int current = ui->cbLanguages->findData(LanguageManager::currentLanguage(), Qt::UserRole,
                                                  Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (current >= 0)
        ui->cbLanguages->setCurrentIndex(current);

    ApplicationSettings *settings = ApplicationSettings::instance();
    ui->cb_disable_html_preview->setChecked(settings->isHtmlPreviewDisabled());

    browserSetting = settings->internetBrowser();
    // Both start from the stored browser: one is the setting, the other remembers the custom path
    // while the default is shown.
    customBrowserPath = browserSetting;
    ui->leCustomBrowser->setPlaceholderText(tr("system default"));
    connect(ui->gbNavigator, &QGroupBox::toggled, this, &AppPreferencesDialog::onCheckBrowser);
    connect(ui->tbCustomBrowser, &QToolButton::clicked, this, &AppPreferencesDialog::onBrowseFile);
    if (browserSetting.isEmpty())
        ui->gbNavigator->setChecked(true);
    // toggled() is emitted only when the state changes, so the slot is called directly to bring
    // the fields in line even if the box already had the right state. The data folder box below
    // needs the same.
    onCheckBrowser(ui->gbNavigator->isChecked());

    connect(ui->gbDataFolder, &QGroupBox::toggled, this, &AppPreferencesDialog::onCustomDataFolder);
    connect(ui->tbDataFolder, &QToolButton::clicked, this,
            &AppPreferencesDialog::onBrowseDataFolder);
    ui->gbDataFolder->setChecked(!customDataFolder.isEmpty());
    onCustomDataFolder(!customDataFolder.isEmpty());

    for (const int size : offeredImageSizes)
        ui->cbImageSurface->addItem(imageSizeText(size), size);
    // The data -1 lets findData() select this row for a stored size of -1, and accept() stores it
    // like any other size.
    ui->cbImageSurface->addItem(tr("original size"), -1);
    ui->lwImageFormat->addItems(ApplicationSettings::writableImageFormats());

    connect(ui->sQuality, &QSlider::valueChanged, this,
            &AppPreferencesDialog::onQualitySliderChanged);
    // The size and format lists must be filled by now, as the stored values are looked up in them.
    loadImageSettings(*settings->imageSettings());

    const FrameworkComponentSettings grid = *settings->frameworkComponentSettings();
    ui->gbGrid->setChecked(grid.isMagneticGridEnabled());
    // While the grid is off its step reads -1, which the slider raises to its minimum.
    ui->sStep->setValue(grid.magneticGridStep());
    ui->cbAttraction->setChecked(grid.isInterComponentAttractionEnabled());

    const QList<QAction *> actions = ui->toolBar->actions();
    for (QAction *action : actions)
        connect(action, &QAction::triggered, this, &AppPreferencesDialog::changePage);
    connect(ui->dbbButtons, &QDialogButtonBox::helpRequested, this, &AppPreferencesDialog::onHelp);
    // Opens the first page through the same slot as a click, so it has to come after the
    // connections above.
    ui->aGeneral->trigger();

    GUI_WidgetUtils::fixDialogSize(this);
    GUI_WidgetUtils::centerOnParent(this);
}

AppPreferencesDialog::~AppPreferencesDialog() = default;

void AppPreferencesDialog::setDirectoryChooser(const DirectoryChooser &chooser)
{
    installedDirectoryChooser() = chooser;
}

void AppPreferencesDialog::setOpenFileChooser(const OpenFileChooser &chooser)
{
    installedPreferencesFileChooser() = chooser;
}

void AppPreferencesDialog::changePage()
{
    // The order must match the pages of the stacked widget, since the position found here is used
    // as the page index: aWeb is at 2 and shows page 2.
    const QList<QAction *> pages = {ui->aGeneral, ui->aImages, ui->aWeb, ui->aLanguages, ui->aGrid};
    auto *chosen = qobject_cast<QAction *>(sender());
    const int index = pages.indexOf(chosen);
    // Called other than by a signal of one of these actions, the slot finds no match and leaves
    // the page as it is.
    if (index < 0)
        return;
    // The actions are made exclusive by hand here; the chosen one keeps the state that its click
    // gave it.
    for (QAction *action : pages) {
        if (action != chosen)
            action->setChecked(false);
    }
    ui->stackedWidget->setCurrentIndex(index);
}

// A ticked box means the system's browser, so the custom field and its button are enabled in the
// opposite case.
void AppPreferencesDialog::onCheckBrowser(bool defaultBrowser)
{
    ui->leCustomBrowser->setEnabled(!defaultBrowser);
    ui->tbCustomBrowser->setEnabled(!defaultBrowser);
    // The default browser is only displayed; customBrowserPath is left alone and comes back when
    // the box is unticked.
    ui->leCustomBrowser->setText(defaultBrowser ? SystemUtil::defaultBrowser() : customBrowserPath);
}

void AppPreferencesDialog::onBrowseFile()
{
    const QString caption = tr("Choose a file to open");
    // Programs on this system mostly have no extension: every file is offered.
    const QString filter = tr("executable_browser_program") + QStringLiteral(" (*)");
    const OpenFileChooser &chooser = installedPreferencesFileChooser();
    const QString file
        = chooser ? chooser(this, caption, customBrowserPath, filter)
                  : QFileDialog::getOpenFileName(this, caption, customBrowserPath, filter);
    // An empty result means the choice was cancelled, and the previous path stays.
    if (file.isEmpty())
        return;
    customBrowserPath = file;
    ui->leCustomBrowser->setText(file);
}

void AppPreferencesDialog::onQualitySliderChanged(int value)
{
    ui->lPercentQuality->setText(QString::number(value) + QStringLiteral(" %"));
}

// Changes only what is shown. The chosen folder survives switching the box off and on again, and
// accept() decides by the box whether it counts.
void AppPreferencesDialog::onCustomDataFolder(bool on)
{
    ui->leDataFolder->setText(on ? customDataFolder
                                 : ApplicationSettings::documentsDataFolderPath());
    ui->leDataFolder->setEnabled(on);
    ui->tbDataFolder->setVisible(on);
}

void AppPreferencesDialog::onBrowseDataFolder()
{
    // Browsing starts in the folder chosen last, or in the documents folder if there is none yet.
    const QString start = customDataFolder.isEmpty()
                              ? ApplicationSettings::documentsDataFolderPath()
                              : customDataFolder;
    const QString caption = tr("Choose a global data folder");
    const DirectoryChooser &chooser = installedDirectoryChooser();
    const QString folder = chooser ? chooser(this, caption, start)
                                   : QFileDialog::getExistingDirectory(this, caption, start,
                                                                       QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    customDataFolder = folder;
    ui->leDataFolder->setText(folder);
}

void AppPreferencesDialog::loadImageSettings(const ImageImportSettings &settings)
{
    const int quality = settings.defaultQuality();
    const int size = settings.maxImportedImageSize();
    int row = ui->cbImageSurface->findData(size);
    // Set directly as well, because the slider reports no change when it already stands at this
    // value.
    ui->lPercentQuality->setText(QString::number(quality) + QStringLiteral(" %"));
    ui->sQuality->setValue(quality);
    // A stored size outside the offered ones gets its own row, so that accepting does not alter
    // it: 2000 adds "2000x2000" after "original size". Zero and unlisted negative sizes add
    // nothing and leave the selection as it was.
    if (row < 0 && size > 0) {
        ui->cbImageSurface->addItem(imageSizeText(size), size);
        row = ui->cbImageSurface->findData(size);
    }
    if (row >= 0)
        ui->cbImageSurface->setCurrentIndex(row);
    ui->cbImageAlwaysShowDialog->setChecked(settings.openDialogWhenImageDragging());
    // MatchFixedString ignores case, so a stored "PNG" finds "png". An unknown format falls back
    // to the first row.
    const QList<QListWidgetItem *> formats = ui->lwImageFormat->findItems(
        settings.defaultFormatForImageDragging(), Qt::MatchFixedString);
    if (!formats.isEmpty())
        ui->lwImageFormat->setCurrentItem(formats.first());
    else if (ui->lwImageFormat->count() > 0)
        ui->lwImageFormat->setCurrentRow(0);
}

void AppPreferencesDialog::storeImageSettings(ImageImportSettings &settings) const
{
    const QListWidgetItem *format = ui->lwImageFormat->currentItem();
    // With no format selected the stored one is passed back, since both values are set in one
    // call.
    settings.setImageDragging(ui->cbImageAlwaysShowDialog->isChecked(),
                              format ? format->text() : settings.defaultFormatForImageDragging());
    settings.setDefaultQuality(ui->sQuality->value());
    if (ui->cbImageSurface->currentIndex() >= 0)
        settings.setMaxImportedImageSize(ui->cbImageSurface->currentData().toInt());
}

void AppPreferencesDialog::accept()
{
    ApplicationSettings *settings = ApplicationSettings::instance();
    settings->setHtmlPreviewDisabled(ui->cb_disable_html_preview->isChecked());

    if (ui->cbLanguages->currentIndex() >= 0) {
        const QString code = ui->cbLanguages->currentData().toString();
        // An unchanged language is neither stored nor loaded again, and languageChanged stays
        // false for the caller.
        if (code != LanguageManager::currentLanguage()) {
            settings->setApplicationLanguage(code);
            LanguageManager::setCurrentLanguage(code);
            languageChanged = true;
        }
    }

    // Taken from the field so that a path typed by hand counts too. With the box ticked the field
    // shows the default browser's path, which is not stored: the setting becomes the empty string.
    customBrowserPath = ui->leCustomBrowser->text();
    browserSetting = ui->gbNavigator->isChecked() ? QString() : customBrowserPath;
    settings->setInternetBrowser(browserSetting);

    // The component settings are edited as a copy and handed back whole, while the image settings
    // below are changed in place.
    FrameworkComponentSettings grid = *settings->frameworkComponentSettings();
    grid.setMagneticGrid(ui->gbGrid->isChecked(), ui->sStep->value(), -1);
    grid.setInterComponentAttraction(ui->cbAttraction->isChecked());
    settings->setFrameworkComponentSettings(grid);

    storeImageSettings(*settings->imageSettings());

    // The settings are written into the folder in force until now; the values stay in memory
    // and are written again when the program closes.
    QString error;
    // A failed save is reported but does not keep the dialog open; the steps after it still run.
    if (!settings->save(&error)) {
        StylizedMessageBox::information(
            this, tr("Preferences"), tr("The preferences could not be saved."),
            QDir::toNativeSeparators(ApplicationSettings::settingsFilePath()) + QStringLiteral(": ")
                + error,
            QString(), QDialogButtonBox::Ok, QDialogButtonBox::Ok);
    }
    // Comes after save(), as it changes which folder is in force. A ticked box without a chosen
    // folder passes an empty string, the same as an unticked one.
    ApplicationSettings::setCustomDataFolder(ui->gbDataFolder->isChecked() ? customDataFolder
                                                                           : QString());
    QDialog::accept();
}

void AppPreferencesDialog::onHelp()
{
    HelpTopic::show(HelpTopic::preferences);
}
