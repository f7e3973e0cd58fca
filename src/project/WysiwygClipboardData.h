#pragma once

#include "project/WysiwygClipboardItem.h"

#include <QList>
#include <QPoint>
#include <QString>

class QMimeData;
class WysiwygDataGeneric;

// The components put on the system clipboard: the place they were copied from and a dump of
// each data object. Stored as "dump" with "context" and "list_components"; resources stay
// referenced by name and are brought over from the source site's resources folder when the
// components are pasted into another site.
class WysiwygClipboardData : public XmlMapping
{
public:
    // The one clipboard format of copied components.
    static const QString &mimeType();

    WysiwygClipboardData() = default;
    ~WysiwygClipboardData() override;
    WysiwygClipboardData(const WysiwygClipboardData &) = delete;
    WysiwygClipboardData &operator=(const WysiwygClipboardData &) = delete;

    void xmlSerialize(XmlMappingContext *ctx) override;

    WysiwygClipboardItem &context() { return m_context; }
    const WysiwygClipboardItem &context() const { return m_context; }
    QString keyPage() const { return m_context.keyPage(); }
    // Owned by the document.
    QList<XmlMapping *> &components() { return m_components; }

    // New mime data holding the document under the clipboard format only; the caller owns it.
    QMimeData *toMimeData() const;
    // Reads the document from mime data; false, leaving it empty, when the data has no
    // components or does not parse.
    bool read(const QMimeData *mime);
    static bool hasComponents(const QMimeData *mime);

    // The components made ready for the place described by target, lowest z first: converted
    // from older classes when they come from another site, adopted by the target page (new
    // ids, images brought from another site), moved by the growing cascade offset when pasted
    // back into their own page. The caller owns them; the document is left without them.
    QList<WysiwygDataGeneric *> takeForPaste(const WysiwygClipboardItem &target);

    // The cascade offset of pastes into the page copied from, shared by the whole program.
    static QPoint pasteOffset() { return s_pasteOffset; }
    static void resetPasteOffset() { s_pasteOffset = QPoint(); }

private:
    // The stored context with a resources folder only when it is the one of the project file
    // the key names: the clipboard may have been written by any program.
    WysiwygClipboardItem trustedSource() const;

    static inline QPoint s_pasteOffset;

    WysiwygClipboardItem m_context;
    QList<XmlMapping *> m_components;
};
