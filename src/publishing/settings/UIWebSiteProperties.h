#pragma once

#include "project/CustomConnexionSettings.h"

#include <QDialog>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVariant>

class PublicationSettingsFolder;
class PublicationSettingsGeneral;
class PublicationSettingsPage;
class QAbstractButton;

namespace Ui {
class UIWebSiteProperties;
}

// Edits the publication settings of a web space on a private copy: the host, chosen in the host
// chooser, and one tab per page. OK validates every page into a copy and keeps it only when all
// agreed; the opener reads settings() back after acceptance. The header shows the site's public
// address as the pages currently describe it.
class UIWebSiteProperties : public QDialog
{
    Q_OBJECT

public:
    UIWebSiteProperties(QWidget *parent, const QString &webSpaceName,
                        const CustomConnexionSettings &settings);
    ~UIWebSiteProperties() override;

    CustomConnexionSettings *settings() { return &m_settings; }
    QString webSpaceName() const { return m_webSpaceName; }
    // The tab to show first, by the object name of its page ("wGeneral", "wFolder"...).
    void setInitialPage(const QString &pageObjectName);
    // The settings page at a tab position; null when there is none.
    PublicationSettingsPage *page(int tabIndex) const;
    QMap<QString, QVariant> pageValues(int tabIndex, bool silent) const;
    // The public address with a trailing "/", the sub-folder when asked and enabled; empty when
    // it cannot be told yet.
    QString publicUrl(bool silent, bool withSubfolder) const;

public slots:
    void done(int r) override;
    // Validates every page, also those whose tab is hidden, into target; on success the target
    // gets a new modification id so that dependent pages are generated again.
    bool validateProperties(bool silent, CustomConnexionSettings *target);

protected slots:
    void initializeProperties();
    void updatePublicUrl();
    void on_pbChooseHost_clicked();
    // A link in the host's name opens the host's own help topic, whatever the link points to.
    void on_lHostName_linkActivated(const QString &url);
    void on_twProperties_currentChanged(int index);
    void on_dbbButtons_clicked(QAbstractButton *button);

private:
    QList<PublicationSettingsPage *> pages() const;
    PublicationSettingsGeneral *generalPage() const;
    PublicationSettingsFolder *folderPage() const;
    void showHelp();

    Ui::UIWebSiteProperties *m_form;
    QString m_webSpaceName;
    CustomConnexionSettings m_settings;
    // Every tab as the form built it: its text and position, to put optional tabs back in place.
    QMap<QWidget *, QPair<QString, int>> m_tabs;
};
