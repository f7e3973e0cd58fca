/*
 * Sets and maps the raw port; the default for a negative one is applied only by port().
 */
#include "project/FtpConfig.h"

FtpConfig::FtpConfig(int port, bool passive)
    : m_passive(passive)
    , m_port(port)
{}

void FtpConfig::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("port"), m_port);
    xmlMap(context, QStringLiteral("pasv"), m_passive);
}
