#pragma once

#include "components/forms/Form5CssFile.h"
#include "components/forms/Form5Item.h"
#include "components/forms/Form5PostDefinitionFile.h"
#include "core/xml/XmlMappingVector.h"
#include "project/TlvxDataGeneric.h"

#include <QString>
#include <QVariant>

class TlvxLanguageDataContactForm5;

// A form composed of typed fields in the form designer. Its fields are written from the HTML
// templates of the field declaration; every form publishes a post script and a style sheet of
// its own, named after its page and id.
class TlvxDataContactForm5 : public TlvxDataGeneric
{
public:
    TlvxDataContactForm5();

    QString className() const override { return QStringLiteral("TlvxDataContactForm5"); }
    void copyFrom(const XmlMapping &other) override;
    void copy(const WysiwygDataGeneric &other) override;
    // A new id, and with it files of its own.
    void renewIdentity() override;
    void xmlSerializeData(XmlMappingContext *ctx) override;
    void applyResourceOperation(ResourceReferenceOperation *op) override;
    bool hasBackground() const override { return true; }
    QString componentHtml(HTMLElementTemplateContext *ctx) override;
    void writeIntoPage(PageHTMLGenerationContext *ctx, int z) override;

    // The item of the language, created when missing.
    TlvxLanguageDataContactForm5 *languageData(const QString &code);
    // The parsed field declaration of the application data, or a null value.
    static QVariant getFormDeJsDeclaration();

    // "vq_form5_post_" + page + "_" + id with every "." as "_", then ".php".
    QString phpFileName() const;
    // "vq_form5_" + page + "_" + id with every "." as "_", then ".css".
    QString cssFileName() const;
    // Gives both records their names for this form; a record already named so is left alone.
    void updateFileNames();
    // The names, then new references: both files are written again at the next publication.
    void updateDefinitionFiles();

    QVector<Form5Item> &items() { return m_items.items; }
    const QVector<Form5Item> &items() const { return m_items.items; }
    Form5PostDefinitionFile &phpFile() { return m_phpFileFormPost; }
    Form5CssFile &cssFile() { return m_cssFileForm; }

private:
    XmlMappingVector<Form5Item> m_items;
    Form5PostDefinitionFile m_phpFileFormPost;
    Form5CssFile m_cssFileForm;
};
