#pragma once

#include <QStandardItemModel>

// The hosting providers offered for one country: column 0 the text shown, column 1 the host
// code, column 2 the sort key ("<order>_<text>").
class HostListModel : public QStandardItemModel
{
public:
    explicit HostListModel(QObject *parent = nullptr);

    void addHost(const QString &code, const QString &displayName, int order);
};
