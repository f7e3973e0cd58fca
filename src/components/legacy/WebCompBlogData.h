#pragma once

#include "components/legacy/WebCompRichTextData.h"

// A blog text block of the oldest page format: stored and converted as the rich text.
class WebCompBlogData : public WebCompRichTextData
{
public:
    QString className() const override { return QStringLiteral("WebCompBlogData"); }
};
