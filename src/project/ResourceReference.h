#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

class HTMLElementTemplateContext;
class PageHTMLGenerationContext;
class WebProject;

// A reference from project data to an item of the site's resource library: the item's key, the
// name under which it is published and the modification id that changes with every committed
// edit (written into URLs as "?v=" and compared with the last publication).
class ResourceReference : public XmlMapping
{
public:
    enum Kind { Undefined = 0, Image = 1, File = 2, Multilang = 3, ImageRecord = 4 };

    int type() const { return m_type; }
    bool isImage() const { return m_type == Image || m_type == ImageRecord; }
    bool isFile() const { return m_type == File; }
    bool isModified() const { return m_modified; }
    void setModified(bool modified = true) { m_modified = modified; }
    QString syncModification() const { return m_syncMod; }
    void setSyncModification(const QString &id) { m_syncMod = id; }
    void setSyncPublication(const QString &name) { m_syncPub = name; }
    // Commits a pending edit: new modification id, published name emptied.
    void updateSyncModification();

    virtual QString key() const = 0;
    virtual void clearRef() { setRef(QString()); }
    virtual void setRef(const QString &key) = 0;
    virtual bool isMultilang() const = 0;
    virtual QString syncPublication() const { return m_syncPub; }
    // The file name under which the image is published: the publication id here; references
    // that keep the name in a field of their own answer that field.
    virtual QString publishedImage() const { return m_syncPub; }
    // The published name as it stands in generated HTML of a page; empty without a key.
    virtual QString publishedName(PageHTMLGenerationContext *ctx) const;
    // The local file of an image in the project's images folder; empty for other kinds and for
    // a key that names no file directly inside that folder.
    QString projectFilePath(const WebProject *project) const;
    // The same for an image's key.
    static QString imageFilePath(const WebProject *project, const QString &key);
    // The same for the context's project (the current project when it has none); empty without
    // a context.
    QString projectFilePathFor(const HTMLElementTemplateContext *ctx) const;
    // The form written into generated HTML: the key itself without a context, the local file
    // when the context renders for the editor, else the versioned published name.
    QString elementUrl(const HTMLElementTemplateContext *ctx) const;

    // The published name with every character but letters, digits, "." and "_" escaped; with
    // keepSeparators "-" and "/" are kept too.
    static QString encodeUrlName(const QString &name, bool keepSeparators);
    // The published form of a URL in generated output: the name with its separators kept,
    // followed by "?v=" and the modification id.
    QString versionedUrl() const;
    static QString newModificationId(quintptr number);
    // A name relative to the generated site: empty, or neither absolute nor climbing out of it.
    static bool isSafePublishedName(const QString &name);

    void xmlSerialize(XmlMappingContext *ctx) override;

protected:
    explicit ResourceReference(int type)
        : m_type(type)
    {}

    int m_type;
    QString m_syncMod;
    QString m_syncPub;
    bool m_modified = false;
};
