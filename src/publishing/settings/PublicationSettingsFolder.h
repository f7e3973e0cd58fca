#pragma once

#include "publishing/settings/PublicationSettingsPage.h"

namespace Ui {
class PublicationSettingsFolder;
}

// The multi-site page: whether the site goes into a sub-folder of the web space, how many
// sites share it, and the sub-folder's name, which carries "(x)" for the site number when more
// than one site shares the web space.
class PublicationSettingsFolder : public PublicationSettingsPage
{
    Q_OBJECT

public:
    explicit PublicationSettingsFolder(QWidget *parent = nullptr);
    ~PublicationSettingsFolder() override;

    bool load(const CustomConnexionSettings *settings) override;
    bool save(CustomConnexionSettings *settings, bool silent) override;
    // "enabled" (bool), "count" (int), "path" (QString).
    QMap<QString, QVariant> values(bool silent) override;

public slots:
    virtual void retranslateUi();

protected slots:
    void on_cbMultisiteCount_activated(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    // Whether name stays inside the web space's folder.
    static bool isInsideWebSpace(const QString &name);

    Ui::PublicationSettingsFolder *m_form;
};
