#pragma once

#include "core/xml/XmlMappingVector.h"
#include "project/FlashVariableEntry.h"
#include "project/HyperLink.h"
#include "project/TlvxDataGeneric.h"

#include <QMap>
#include <QString>

// A Flash movie on a page (a file of the site's resources or a movie on the web), placed by the
// site's swfobject library into an empty target element of a positioned wrapper.
class TlvxDataFlash : public TlvxDataGeneric
{
public:
    TlvxDataFlash();

    QString className() const override { return QStringLiteral("TlvxDataFlash"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    bool blocksRotation() const override { return true; }
    bool hasContent() const override { return m_file.isDefined(); }
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;

    // The target element and the embedding script; empty without a movie.
    QString flashEmbedHtml(HTMLElementTemplateContext *ctx) const;
    // "var name = {" and one key:"value" line per entry in key order. Keys and values are
    // written as given: callers escape them.
    static QString javascriptObject(const QString &name, const QMap<QString, QString> &entries);
    // A Flash variable's name and value made safe for javascriptObject: markup characters as
    // entities, backslashes doubled, a name that is not an identifier as a quoted string.
    static QString flashVariableKey(const QString &name);
    static QString flashVariableValue(const QString &value);
    // The element id shared by the target element and the embedding call.
    QString flashElementId() const { return QStringLiteral("flash-comp-") + unid(); }

    QString description() const { return m_compDesc; }
    void setDescription(const QString &text) { m_compDesc = text; }
    HyperLink &file() { return m_file; }
    const HyperLink &file() const { return m_file; }
    FlashVariableEntryList &flashVariables() { return m_flashVars; }
    const FlashVariableEntryList &flashVariables() const { return m_flashVars; }
    bool usesFullscreen() const { return m_useFullscreen; }
    void setUsesFullscreen(bool on) { m_useFullscreen = on; }
    bool loops() const { return m_loop; }
    void setLoops(bool on) { m_loop = on; }
    // The fields themselves, for the inspector's bindings.
    QString &descriptionField() { return m_compDesc; }
    bool &fullscreenField() { return m_useFullscreen; }
    bool &loopField() { return m_loop; }

private:
    QString m_compDesc;
    HyperLink m_file;
    FlashVariableEntryList m_flashVars;
    bool m_useFullscreen = false;
    bool m_loop = false;
};
