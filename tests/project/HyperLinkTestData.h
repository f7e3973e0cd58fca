#pragma once

#include "project/HyperLink.h"

#include <QMetaType>
#include <QString>

Q_DECLARE_METATYPE(HyperLink)

// A link with every field set, for the tables of the link tests.
inline HyperLink makeLink(int type, const QString &url, int opening = -1,
                          const QString &anchor = {}, const QString &language = {},
                          const QString &frame = {}, const QString &script = {})
{
    HyperLink link;
    link.setType(type);
    link.setUrl(url);
    link.setOpening(opening);
    link.setAnchor(anchor);
    link.setTargetLanguage(language);
    link.setFrameTarget(frame);
    link.setJsOnClick(script);
    return link;
}
