#include "vfs/VFSSettings.h"

VFSSettings::VFSSettings(const QString &login, const QString &password)
    : m_login(login)
    , m_password(password)
{}

void VFSSettings::setLogin(const QString &login)
{
    m_login = login;
}

void VFSSettings::setPassword(const QString &password)
{
    m_password = password;
}

void VFSSettings::setHost(const QString &host, quint16 port)
{
    QString bare = host;
    bare.remove(QStringLiteral("ftp:"), Qt::CaseSensitive);
    bare.remove(QLatin1Char('/'));
    m_host = bare;
    m_port = port;
}

void VFSSettings::setPath(const QString &path)
{
    m_path = path;
}

void VFSSettings::setPassiveMode(bool passive)
{
    m_passive = passive;
}

void VFSSettings::setProtocol(int protocol)
{
    m_protocol = protocol;
}

void VFSSettings::setTlsPublicKeyPin(const QString &pin)
{
    m_tlsPublicKeyPin = pin;
}

void VFSSettings::setSshHostKeySha256(const QString &fingerprint)
{
    m_sshHostKeySha256 = fingerprint;
}

bool VFSSettings::operator==(const VFSSettings &other) const
{
    return m_login == other.m_login && m_password == other.m_password && m_host == other.m_host
           && m_port == other.m_port && m_path == other.m_path && m_passive == other.m_passive
           && m_protocol == other.m_protocol && m_tlsPublicKeyPin == other.m_tlsPublicKeyPin
           && m_sshHostKeySha256 == other.m_sshHostKeySha256;
}
