#pragma once

#include "editor/TlvxModuleGeneric.h"

#include <QSize>

// The base of the player modules (Flash movie, sound, video): the editor never plays their
// content, so they paint themselves and take no offscreen rendering; they have no border to
// keep, and resizing with the grips stops at the module's minimum size.
class MediaPlayerModule : public TlvxModuleGeneric
{
    Q_OBJECT

public:
    explicit MediaPlayerModule(const QSize &minimumSize);

    void onPropertyChanged(const QString &property) override;
    bool onInspectorValueChanged(QWidget *widget, WysiwygDataGeneric *before,
                                 WysiwygDataGeneric *after) override;

private:
    QSize m_minimumSize;
};
