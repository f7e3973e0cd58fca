#pragma once

#include "components/text/RichTextConverterContext.h"

class ResourceReferenceOperation;

// Shows the links of a stored text to a project-wide operation. For the operations that remove
// links the result is the text written again without the links they cleared; the caller
// replaces the stored text only when isChanged() says a link was cleared.
class LinkOperationConverter : public RichTextConverterContext
{
public:
    // The operation stays owned by the caller.
    LinkOperationConverter(ResourceReferenceOperation *operation, const QString &source);

    bool isChanged() const { return m_changed; }

protected:
    QString header() override;
    void run(QStringView text, QString &out) override;
    void paragraph(QStringView content, QString &out) override;
    QString emptyLines(int count) override;

private:
    bool isRewriting() const;

    ResourceReferenceOperation *m_operation;
    bool m_changed = false;
};
