/*
 * Maps the server's settings to XML in both directions. The two accepted identities are left out
 * of a written record while empty, but are looked for in every reading.
 */
#include "project/FtpSettings.h"

#include "core/xml/XmlMappingContext.h"

void FtpSettings::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("vfs_protocol"), vfsProtocol);
    xmlMap(context, QStringLiteral("host"), host);
    xmlMap(context, QStringLiteral("port"), port);
    xmlMap(context, QStringLiteral("passive_mode"), passiveMode);
    xmlMap(context, QStringLiteral("login"), login);
    xmlMap(context, QStringLiteral("password"), password);
    xmlMap(context, QStringLiteral("path"), path);
    // Written only once accepted, so that records without pins keep their earlier form.
    if (context->isReading() || !tlsPublicKeyPin.isEmpty())
        xmlMap(context, QStringLiteral("tls_public_key_pin"), tlsPublicKeyPin);
    if (context->isReading() || !sshHostKeySha256.isEmpty())
        xmlMap(context, QStringLiteral("ssh_host_key_sha256"), sshHostKeySha256);
    // Has to follow the mapping of vfs_protocol, which supplies the value tested. Writing leaves
    // the field alone, so a -1 set in memory is written as -1.
    if (context->isReading() && vfsProtocol == -1)
        vfsProtocol = 0;
}
