#pragma once

#include "editor/WysiwygInspectorSheet.h"

#include <memory>

namespace Ui {
class GeneralPrestaShopBlockInspector;
}

// The general sheet of the account, cart and currency blocks: a short text about the block.
// These blocks have nothing to set here; their style and geometry have sheets of their own.
class GeneralPrestaShopBlockInspector : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    ~GeneralPrestaShopBlockInspector() override;

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return m_iconName; }
    bool acceptsMultipleSelection() const override { return false; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    QString text() const;

protected:
    // className names the sheet (object name, translation context); text is translated in it.
    GeneralPrestaShopBlockInspector(QWidget *parent, const char *className, const char *text,
                                    const QString &iconName);

private:
    std::unique_ptr<Ui::GeneralPrestaShopBlockInspector> ui;
    QString m_iconName;
};
