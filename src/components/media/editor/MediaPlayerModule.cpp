/*
 * Keeps a player's component from shrinking below the size given at construction.
 */
#include "components/media/editor/MediaPlayerModule.h"

#include "editor/WysiwygComponent.h"

MediaPlayerModule::MediaPlayerModule(const QSize &minimumSize)
    : m_minimumSize(minimumSize)
{
    m_createPage = false;
}

void MediaPlayerModule::onPropertyChanged(const QString &property)
{
    TlvxModuleGeneric::onPropertyChanged(property);
    // The limit is set again after each change, once the base class has handled it; without a
    // component there is nothing to limit.
    if (WysiwygComponent *item = component())
        item->setMinimumSize(m_minimumSize);
}

bool MediaPlayerModule::onInspectorValueChanged(QWidget *, WysiwygDataGeneric *,
                                                WysiwygDataGeneric *)
{
    return false;
}
