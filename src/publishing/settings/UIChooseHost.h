#pragma once

#include <QDialog>
#include <QString>

class QSortFilterProxyModel;

namespace Ui {
class UIChooseHost;
}

// Says how a site's web space is configured: automatically, by picking a provider of the host
// catalogue from a list filtered by country, or manually. Reports the provider's code, "custom"
// for the manual configuration, or a null code when cancelled.
class UIChooseHost : public QDialog
{
    Q_OBJECT

public:
    // currentHostCode: the host code of the site's settings.
    UIChooseHost(QWidget *parent, const QString &currentHostCode);
    ~UIChooseHost() override;

    QString selectedHostCode() const { return m_selectedCode; }
    // The provider whose list text is "Display name " followed by its code.
    static QString brandedHostCode() { return QStringLiteral("hosting.quorvel.com"); }

protected slots:
    void onGbClicked(bool clicked);
    void onChangeCountries(const QString &cat);
    void onChangeCountries(int n);
    void onChangeProviders(int i);
    void on_dbbButtons_helpRequested();
    void accept() override;
    void reject() override;

private:
    void setOkEnabled(bool enabled);

    Ui::UIChooseHost *m_form;
    QString m_selectedCode;
    QString m_currentHostCode;
    QSortFilterProxyModel *m_providersModel = nullptr;
};
