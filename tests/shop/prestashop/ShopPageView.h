#pragma once

#include "editor/WysiwygTlvxScene.h"
#include "editor/WysiwygTolvexView.h"

#include <QString>

#include <memory>

// A page editor view over the current project, editing in the language, with room for blocks.
inline std::unique_ptr<WysiwygTolvexView> shopPageView(QString *language)
{
    auto view = std::make_unique<WysiwygTolvexView>();
    view->setCursorPath(QStringLiteral(VELLORIA_SOURCE_DIR "/datas/skins/default/images/wysiwyg/"));
    view->initialize(nullptr);
    view->setSelectedLanguage(language);
    view->pageScene()->setSceneRect(QRectF(0, 0, 2000, 1500));
    return view;
}
