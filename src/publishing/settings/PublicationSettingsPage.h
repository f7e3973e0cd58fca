#pragma once

#include "project/CustomConnexionSettings.h"
#include "project/HostConfigItem.h"

#include <QMap>
#include <QString>
#include <QVariant>
#include <QWidget>

class QLineEdit;
class UIWebSiteProperties;

// One tab of the publication settings dialog. The dialog drives every page through the
// operations below and never touches a page's widgets; a page edits one slice of the dialog's
// working settings and validates into whatever settings it is given, so that a refused value
// never reaches the dialog's own copy.
class PublicationSettingsPage : public QWidget
{
    Q_OBJECT

public:
    explicit PublicationSettingsPage(QWidget *parent);

    void setPropertiesDialog(UIWebSiteProperties *dialog) { m_propertiesDialog = dialog; }
    UIWebSiteProperties *propertiesDialog() const { return m_propertiesDialog; }

    // The dialog's working settings; null without a dialog.
    CustomConnexionSettings *settings() const;
    QString webSpaceName() const;
    // The dialog's validation of every page into settings, or into its working settings when
    // settings is null; false without a dialog.
    bool validateProperties(bool silent, CustomConnexionSettings *settings = nullptr);
    // The catalogue entry of the dialog's host code; a default entry for "custom", no host code
    // or a code the catalogue lacks.
    HostConfigItem hostConfigItem() const;
    // Refuses a field that holds only blanks: unless silent, says so over the dialog, makes this
    // page the current tab and focuses the field.
    bool checkField(QLineEdit *field, bool silent);

public slots:
    // Fills the widgets from settings.
    virtual bool load(const CustomConnexionSettings *settings) = 0;
    // Checks the widgets and writes them into settings; false when a value is refused (the
    // values checked before it are already written).
    virtual bool save(CustomConnexionSettings *settings, bool silent) = 0;
    // What the page would save, computed on a copy of the dialog's settings.
    virtual QMap<QString, QVariant> values(bool silent);
    // Whether the dialog may close now.
    virtual bool isReadyToClose();
    // Whether the page is shown as a tab for the current host.
    virtual bool isAvailable();

signals:
    void updatePublicUrlRequested();
    void setDialogButtonBoxEnabledRequested(bool enabled);

protected:
    // A copy of the dialog's settings with this page saved into it, refused or not: what the
    // page's values are read from.
    CustomConnexionSettings savedCopy(bool silent);
    // Brings field forward inside the page before it is reported; nothing by default.
    virtual void revealField(QWidget *field);

private:
    UIWebSiteProperties *m_propertiesDialog = nullptr;
};
