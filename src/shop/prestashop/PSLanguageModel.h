#pragma once

#include "shop/prestashop/PSCodeListModel.h"

// The shop's languages: codes in the order given, shown by their names in the current interface
// language.
class PSLanguageModel : public PSCodeListModel
{
    Q_OBJECT

public:
    explicit PSLanguageModel(QObject *parent = nullptr);

    void setLanguages(const QStringList &codes);

protected:
    QString displayName(const QString &code) const override;
};
