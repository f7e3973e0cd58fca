#pragma once

#include "core/xml/XmlMapping.h"

// Port and passive mode of the server of a web space.
class FtpConfig : public XmlMapping
{
public:
    FtpConfig() = default;
    FtpConfig(int port, bool passive);

    QString xmlTagName() const override { return QStringLiteral("ftp_config"); }
    void xmlSerialize(XmlMappingContext *context) override;

    // The stored port, or the standard FTP port 21 when none (a negative one) is stored.
    int port() const { return m_port < 0 ? 21 : m_port; }
    bool passiveMode() const { return m_passive; }

private:
    bool m_passive = true;
    int m_port = -1;
};
