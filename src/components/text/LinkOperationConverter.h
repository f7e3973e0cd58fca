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

    // False when the operation cannot act on any link of the markup, so that the text need not
    // be read: most operations look at no link; the collections of internal files or pages only
    // at links of their one form, whose prefix a link value starts with; the others at any link.
    static bool mayConcern(const ResourceReferenceOperation *operation, QStringView markup);

protected:
    QString header() override;
    void run(QStringView text, QString &out) override;
    void paragraph(QStringView content, QString &out) override;
    QString emptyLines(int count) override;

private:
    bool isRewriting() const;
    // The prefix of the only links the operation acts on; empty when it may act on any link.
    static QStringView actedOnPrefix(const ResourceReferenceOperation *operation);

    ResourceReferenceOperation *m_operation;
    bool m_changed = false;
};
