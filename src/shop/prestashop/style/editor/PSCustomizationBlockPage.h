#pragma once

#include "shop/prestashop/style/editor/PSCustomizationPage.h"

#include <memory>

class PrestaShopSynchronizer;

namespace Ui {
class PSCustomizationBlockPage;
}

// The customisation page of a block the store renders by one service and styles through the
// shared wrapper script (cart, account, currency): one form, the corrections made per block.
class PSCustomizationBlockPage : public PSCustomizationPage
{
    Q_OBJECT

public:
    using RendererUrl = QString (PrestaShopSynchronizer::*)(const QString &, bool) const;

    ~PSCustomizationBlockPage() override;

    QTreeView *propertiesView() const override;

protected:
    PSCustomizationBlockPage(const QString &name, int styleKind, RendererUrl renderer,
                             int minimumWidth, const QStringList &corrections, QWidget *parent);

    QStringList corrections(const QString &frameUrl) const override;
    void reloadPreview() override;

private:
    std::unique_ptr<Ui::PSCustomizationBlockPage> m_ui;
    RendererUrl m_renderer;
    QStringList m_corrections;
};

class PSCustomizationPageCart : public PSCustomizationBlockPage
{
    Q_OBJECT

public:
    explicit PSCustomizationPageCart(QWidget *parent = nullptr);
};

class PSCustomizationPageAccount : public PSCustomizationBlockPage
{
    Q_OBJECT

public:
    explicit PSCustomizationPageAccount(QWidget *parent = nullptr);
};

class PSCustomizationPageCurrency : public PSCustomizationBlockPage
{
    Q_OBJECT

public:
    explicit PSCustomizationPageCurrency(QWidget *parent = nullptr);
};
