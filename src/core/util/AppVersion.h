#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>
#include <QStringList>

// A dotted three-part version of the program as published in a version list: its number, the
// operating-system family it is meant for, whether an automatic check may announce it, and the
// address of its download page. Parts compare as integers.
class AppVersion : public XmlMapping
{
public:
    explicit AppVersion(const QString &number = QString());

    using XmlMapping::operator==;
    using XmlMapping::operator!=;
    // Every field equal: equal numbers with other addresses differ.
    bool operator==(const AppVersion &other) const;
    bool operator!=(const AppVersion &other) const { return !(*this == other); }

    void xmlSerialize(XmlMappingContext *context) override;

    // Valid for a non-empty number of exactly three parts meant for no system or for "win";
    // clears the automatic-notification flag.
    void setNumber(const QString &number);
    int major() const;
    int minor() const;
    int patch() const;
    bool isGreaterThan(const AppVersion &other) const;
    bool isLessThan(const AppVersion &other) const;
    QString displayNumber() const;

    QString number() const { return m_number; }
    QString url() const { return m_url; }
    QString os() const { return m_os; }
    bool isValid() const { return m_valid; }
    bool autoNotification() const { return m_autoNotification; }

private:
    int part(int index) const;
    // Negative when this is lower, positive when higher, 0 when equal.
    int compare(const AppVersion &other) const;

    bool m_valid = false;
    QString m_number;
    QStringList m_parts;
    bool m_autoNotification = false;
    QString m_os;
    QString m_url;
};
