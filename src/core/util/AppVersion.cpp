#include "core/util/AppVersion.h"

#include "core/xml/XmlMappingContext.h"

AppVersion::AppVersion(const QString &number)
{
    setNumber(number);
}

bool AppVersion::operator==(const AppVersion &other) const
{
    return m_valid == other.m_valid && m_number == other.m_number && m_parts == other.m_parts
           && m_autoNotification == other.m_autoNotification && m_os == other.m_os
           && m_url == other.m_url;
}

void AppVersion::xmlSerialize(XmlMappingContext *context)
{
    xmlMap(context, QStringLiteral("os"), m_os);
    xmlMap(context, QStringLiteral("number"), m_number);
    if (context->isReading())
        setNumber(m_number);
    xmlMap(context, QStringLiteral("auto_notification"), m_autoNotification);
    xmlMap(context, QStringLiteral("url"), m_url);
}

void AppVersion::setNumber(const QString &number)
{
    m_number = number;
    m_valid = !number.isEmpty();
    m_autoNotification = false;
    if (!m_os.isEmpty() && m_os != QLatin1String("win"))
        m_valid = false;
    m_parts = number.split(QLatin1Char('.'));
    if (m_parts.size() != 3)
        m_valid = false;
}

int AppVersion::part(int index) const
{
    return index < m_parts.size() ? m_parts.at(index).toInt() : 0;
}

int AppVersion::major() const
{
    return part(0);
}

int AppVersion::minor() const
{
    return part(1);
}

int AppVersion::patch() const
{
    return part(2);
}

int AppVersion::compare(const AppVersion &other) const
{
    for (int i = 0; i < 3; ++i) {
        if (part(i) != other.part(i))
            return part(i) < other.part(i) ? -1 : 1;
    }
    return 0;
}

bool AppVersion::isGreaterThan(const AppVersion &other) const
{
    return compare(other) > 0;
}

bool AppVersion::isLessThan(const AppVersion &other) const
{
    return compare(other) < 0;
}

QString AppVersion::displayNumber() const
{
    return m_parts.join(QLatin1Char('.'));
}
