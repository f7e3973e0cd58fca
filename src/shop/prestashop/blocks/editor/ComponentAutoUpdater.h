#pragma once

#include <QPointer>
#include <QTimer>

class WysiwygModuleGeneric;

// Repaints a shop block every 5 seconds for as long as its module exists, reading the network
// state first: every paint looks at the block's page again, so the block notices when the store
// becomes reachable or unreachable.
class ComponentAutoUpdater : public QTimer
{
    Q_OBJECT

public:
    explicit ComponentAutoUpdater(QObject *module);
    ~ComponentAutoUpdater() override;

protected slots:
    virtual void _q_timeout();

protected:
    void repaintModule();

    QPointer<WysiwygModuleGeneric> m_module;
};
