#include "core/xml/StoredDateTime.h"

#include "core/xml/XmlMapping.h"

StoredDateTime &StoredDateTime::operator=(const QDateTime &value)
{
    m_value = value;
    m_text.clear();
    m_readAt.reset();
    return *this;
}

void StoredDateTime::read(const QString &text, qint64 now)
{
    // A read that leaves the value as it was keeps the moment of the read that set it.
    if (!text.isEmpty()) {
        m_text = text;
        m_readAt = now;
    } else if (!m_readAt) {
        m_readAt = now;
    }
}

QDateTime StoredDateTime::value() const
{
    const QDateTime value = m_text.isEmpty() ? m_value : XmlMapping::dateTimeFromText(m_text);
    if (value.isValid() || !m_readAt)
        return value;
    return QDateTime::fromMSecsSinceEpoch(*m_readAt);
}
