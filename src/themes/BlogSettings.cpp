/*
 * Maps the e-mail switch to the XML name has_mail.
 */
#include "themes/BlogSettings.h"

void BlogSettings::xmlSerialize(XmlMappingContext *ctx)
{
    xmlMap(ctx, QStringLiteral("has_mail"), m_hasMail);
}
