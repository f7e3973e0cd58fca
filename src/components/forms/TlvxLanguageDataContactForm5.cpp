/*
 * Copies just the language code, whatever class of language item it comes from.
 */
#include "components/forms/TlvxLanguageDataContactForm5.h"

void TlvxLanguageDataContactForm5::copyFrom(const XmlMapping &other)
{
    if (const auto *language = dynamic_cast<const ComponentLanguageData *>(&other))
        setLang(language->lang());
}
