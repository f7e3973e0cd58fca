#pragma once

#include "core/xml/XmlMapping.h"

#include <QColor>
#include <QString>

// A colour of the site model: either a fixed colour with its own alpha, or a reference to a
// colour of the current theme palette (index, QPalette role, opacity in percent) resolved on
// every use, so that it follows theme changes.
class TlvxColor : public XmlMapping
{
public:
    TlvxColor() = default;
    TlvxColor(const TlvxColor &other) = default;
    TlvxColor(const QColor &color);
    TlvxColor(int index, int role, int opacity);
    TlvxColor &operator=(const TlvxColor &other) = default;

    TlvxColor &setColor(const QColor &color);
    void setDynamicColor(int index, int role, int opacity);
    void setAlphaF(double alpha);
    double alphaF() const { return m_opacity / 100.0; }
    int alphaPercent() const { return m_opacity; }
    int alpha255() const;
    bool isDynamic() const { return m_themeIndex >= 0; }
    int themeIndex() const { return m_themeIndex; }
    int colorRole() const { return m_colorRole; }
    QColor fixedColor() const { return m_fixedColor; }

    QColor toQColor() const;
    bool isValid() const { return toQColor().isValid(); }

    bool operator==(const TlvxColor &other) const { return toQColor() == other.toQColor(); }
    bool operator!=(const TlvxColor &other) const { return !(*this == other); }

    // One-line form: "@index[-role][:opacity]" or the fixed colour's hex digits.
    QString toString() const;
    bool fromString(const QString &text);

    void xmlSerialize(XmlMappingContext *ctx) override;
    // An empty fixed colour is written with the older form's empty "val" beside its "col", which
    // every reading takes for an empty colour: "col" alone would read back as the owner's
    // default, and a saved site would show another colour than before.
    void xmlSerializeElement(XmlMappingContext *context, const QString &name,
                             bool withType) override;

private:
    QColor m_fixedColor;
    int m_themeIndex = -1;
    int m_colorRole = 17; // QPalette::NoRole: the palette colour itself
    int m_opacity = 100;
};
