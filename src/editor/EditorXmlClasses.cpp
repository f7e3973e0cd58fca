/*
 * Puts WysiwygClipboardItem into the XML mapping, keyed by its own class name.
 */
#include "editor/EditorXmlClasses.h"

#include "core/xml/XmlMappingRegistration.h"
#include "editor/WysiwygClipboardItem.h"

void registerEditorXmlClasses()
{
    XmlMappingRegistration::add<WysiwygClipboardItem>(QStringLiteral("WysiwygClipboardItem"));
}
