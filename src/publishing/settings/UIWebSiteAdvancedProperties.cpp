/*
 * Asks whether the site is published to a local folder and which one, and closes with OK only when
 * that folder passes the checks. The constructor puts the current choice into the widgets, which
 * then hold the state: isLocalPublication and localPath read them directly. accept normalizes the
 * typed path, has refusal judge it when local publication is checked, and writes the normalized
 * form back to the field before closing. Browsing only fills the field, so a browsed folder goes
 * through the same checks as a typed one.
 */
#include "publishing/settings/UIWebSiteAdvancedProperties.h"

#include "project/ApplicationSettings.h"
#include "publishing/settings/SettingsPictures.h"
#include "ui_UIWebSiteAdvancedProperties.h"
#include "widgets/GUI_WidgetUtils.h"
#include "widgets/StylizedMessageBox.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>

namespace {

UIWebSiteAdvancedProperties::DirectoryChooser &directoryChooser()
{
    // One chooser shared by all these dialogs. It is returned by reference so that
    // setDirectoryChooser can assign it; while none is set, browsing uses Qt's own folder dialog.
    static UIWebSiteAdvancedProperties::DirectoryChooser chooser;
    return chooser;
}

// A folder as the checks compare it: cleaned, "/" separators, a trailing "/".
QString comparableFolder(const QString &path)
{
    QString folder = QDir::cleanPath(path.trimmed()).replace(QLatin1Char('\\'), QLatin1Char('/'));
    // cleanPath drops a trailing "/" except from a root, so "/srv/site/" has to get it back, while
    // "/" must not become "//".
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace

UIWebSiteAdvancedProperties::UIWebSiteAdvancedProperties(QWidget *parent, int typePublication,
                                                         const QString &localPath)
    : QDialog(parent)
    , m_form(new Ui::UIWebSiteAdvancedProperties)
{
    initSettingsPictures();
    m_form->setupUi(this);
    m_form->tbBrowse->setText(QStringLiteral("..."));
    m_form->gbPublishLocally->setChecked(typePublication == 1);
    m_form->leLocalPath->setText(localPath);
    GUI_WidgetUtils::fixDialogSize(this);
    for (QGroupBox *box : findChildren<QGroupBox *>())
        GUI_WidgetUtils::setFontSize(box, 11, true);
}

UIWebSiteAdvancedProperties::~UIWebSiteAdvancedProperties()
{
    delete m_form;
}

bool UIWebSiteAdvancedProperties::isLocalPublication() const
{
    return m_form->gbPublishLocally->isChecked();
}

QString UIWebSiteAdvancedProperties::localPath() const
{
    return m_form->leLocalPath->text();
}

void UIWebSiteAdvancedProperties::setDirectoryChooser(const DirectoryChooser &chooser)
{
    directoryChooser() = chooser;
}

void UIWebSiteAdvancedProperties::on_tbBrowse_clicked()
{
    const QString start = QDir::cleanPath(m_form->leLocalPath->text());
    const QString caption = tr("Choose a path to put your web site");
    const QString folder = directoryChooser()
                               ? directoryChooser()(window(), caption, start)
                               : QFileDialog::getExistingDirectory(
                                   window(), caption, start,
                                   QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    // An empty result means the choice was cancelled; the path already in the field is kept.
    if (!folder.isEmpty())
        m_form->leLocalPath->setText(folder);
}

// Returns the message and the advice to show, or two empty strings when the path is accepted;
// accept tests only the first. The path must already be cleaned, since the root is recognized by
// exact comparison.
QPair<QString, QString> UIWebSiteAdvancedProperties::refusal(const QString &path) const
{
    const QPair<QString, QString> notValid{tr("This path is not valid"),
                                           tr("Please choose another one and retry.")};
    // The empty path needs its own test because QDir takes it as the current folder, which would
    // pass as existing.
    if (path.isEmpty() || !QDir(path).exists())
        return {tr("This path doesn't exists"), tr("Please correct the path and retry.")};
    // The root of the file system is no place for a site, and a relative folder would be
    // taken from the working folder, which is the program's own when it publishes.
    if (path == QLatin1String("/") || QDir::isRelativePath(path))
        return notValid;
    // Compared as whole folders: "/home/u/data2/" does not lie inside "/home/u/data/".
    const QString folder = comparableFolder(path);
    // Both sides end with "/", so the program's folder and the data folder are refused themselves
    // as well as everything below them.
    if (folder.startsWith(comparableFolder(QCoreApplication::applicationDirPath()))
        || folder.startsWith(comparableFolder(ApplicationSettings::dataFolderPath())))
        return notValid;
    if (!QFileInfo(path).isWritable())
        return {tr("This path is not writable"), tr("Please check your permissions.")};
    return {};
}

void UIWebSiteAdvancedProperties::accept()
{
    QString path = QDir::cleanPath(m_form->leLocalPath->text().trimmed())
                       .replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (isLocalPublication()) {
        const QPair<QString, QString> refused = refusal(path);
        if (!refused.first.isEmpty()) {
            StylizedMessageBox::information(window(), QString(), refused.first, refused.second,
                                            QString(), QDialogButtonBox::Ok,
                                            QDialogButtonBox::NoButton);
            // Returning without calling QDialog::accept keeps the dialog open, with the text as
            // typed, for another try.
            return;
        }
    }
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    // localPath reads the field, so this is how the caller gets the normalized path:
    // "D:\sites\web" comes out as "D:/sites/web/".
    m_form->leLocalPath->setText(path);
    QDialog::accept();
}
