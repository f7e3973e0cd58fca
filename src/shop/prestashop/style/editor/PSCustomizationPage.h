#pragma once

#include "project/shop/PSExposablePropertyGroupList.h"

#include <QUrl>
#include <QWidget>

class PrestaShopSynchronizer;
class PSCustomizationDialog;
class PSCustomizationPreview;
class PSExposablePropertyGroupListModel;
class QNetworkAccessManager;
class QPushButton;
class QTreeView;
class WebProject;

// One tab of the style customisation dialog: the working copy of one shop block's style groups
// in an editable tree, beside a live preview that the store renders and that every edit
// restyles at once. Subclasses give the form and what differs per block.
class PSCustomizationPage : public QWidget
{
    Q_OBJECT

public:
    explicit PSCustomizationPage(QWidget *parent = nullptr);

    // Attaches model and delegate to the tree and loads the kind's groups from the project.
    void initialize(int styleKind, WebProject *project);
    // Makes the groups, with the kind's editor limits, the model's content.
    void setPropertyGroups(int styleKind, PSExposablePropertyGroupList groups);
    // Commits the open editor, then copies the model's groups into the project.
    void storePropertyGroups(int styleKind, WebProject *project);

    PSExposablePropertyGroupListModel *model() const { return m_model; }
    // The shop client's network manager; null, with a warning, without a synchroniser.
    QNetworkAccessManager *networkManager() const;
    PSCustomizationDialog *customizationDialog() const;
    virtual QTreeView *propertiesView() const = 0;

    static PrestaShopSynchronizer *synchronizer();
    static QString currentLanguage();
    // "Restore Defaults" as the interface language's standard button says it.
    static QString restoreDefaultsText();

protected slots:
    void restoreToDefaults();
    void onPropertiesChanged();
    void onPropertiesCleared();
    void onLoadStarted();
    void onLoadFinished(bool ok);
    void replyFinished();

protected:
    // What a block's preview runs after the store's rendering loaded.
    struct PreviewScripts
    {
        int styleKind = 0;
        // Relative to the shop interface's "vq/" folder, with a leading slash.
        QString wrapperPath;
        QString handlerCall;
    };

    // Wires the form's widgets to the model and the preview; the subclass then starts the load.
    void setUpForm(PSCustomizationPreview *preview, QTreeView *view, QPushButton *restore,
                   int minimumWidth, const PreviewScripts &scripts);
    // The layout fixes evaluated, one statement each, once the frame of that address loaded.
    virtual QStringList corrections(const QString &frameUrl) const = 0;
    // Loads the block's renderer again.
    virtual void reloadPreview() = 0;
    // A renderer address on the configured shop address: the preview carries the shop's cookies.
    void loadPreview(const QString &url);
    PSCustomizationPreview *preview() const { return m_preview; }

private:
    QString styleScript() const;

    PSExposablePropertyGroupListModel *m_model;
    PSCustomizationPreview *m_preview = nullptr;
    PreviewScripts m_scripts;
    QNetworkAccessManager *m_ownNetworkManager = nullptr;
};
