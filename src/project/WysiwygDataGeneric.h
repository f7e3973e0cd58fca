#pragma once

#include "project/ComponentLanguageDataList.h"
#include "project/WysiwygComponentGeometricData.h"

#include <QSize>
#include <QStringList>

class WysiwygClipboardItem;
class WysiwygModuleGeneric;

// The editor's base of every component's data object: its geometry and its per-language items,
// and the protocol through which the editor, the page model and generation reach it. Stored as
// "geometry", "lang_datas", then the keys of the class (xmlSerializeData).
class WysiwygDataGeneric : public XmlMapping
{
public:
    WysiwygDataGeneric() = default;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // Replaces every stored field, language items included, by those of other (same keys).
    virtual void copy(const WysiwygDataGeneric &other);
    // A new module of the component's own class that the caller owns: the one registered in
    // ModuleRegistry under the class name; null for no module.
    virtual WysiwygModuleGeneric *createModule();
    // Called on a duplicated or pasted component so that it is no longer the one it came from.
    virtual void renewIdentity();
    // Called on a component read from the clipboard, with the place it was copied from and the
    // place it is pasted into; false when it could not be adopted.
    virtual bool adoptAfterPaste(const WysiwygClipboardItem &source,
                                 const WysiwygClipboardItem &target);
    virtual void xmlSerializeData(XmlMappingContext *ctx);

    WysiwygComponentGeometricData &geometry() { return m_geometry; }
    const WysiwygComponentGeometricData &geometry() const { return m_geometry; }
    void setGeometry(const WysiwygComponentGeometricData &geometry) { m_geometry = geometry; }
    void setSize(const QSize &size) { m_geometry.setSize(size); }

    ComponentLanguageDataList &languageDataList() { return m_langDatas; }
    const ComponentLanguageDataList &languageDataList() const { return m_langDatas; }
    // The item of the language; see ComponentLanguageDataList::find.
    ComponentLanguageData *getLanguageData(const QString &code, bool create,
                                           const QString &className);
    QStringList getLanguages() const { return m_langDatas.languages(); }

    // Pasted components are ordered with it: true when both are set and a is lower.
    static bool lessThanZ(const WysiwygDataGeneric *a, const WysiwygDataGeneric *b);

private:
    ComponentLanguageDataList m_langDatas;
    WysiwygComponentGeometricData m_geometry;
};
