/*
 * Holds plain values with their defaults. The setters store what they are given, and xmlSerialize
 * maps the same fields, so a new setting needs a field here and a key there.
 */
#pragma once

#include "core/xml/XmlMapping.h"

#include <QString>

// The lightbox settings that every lightbox of a site shares.
class FancyBoxSettings : public XmlMapping
{
public:
    ~FancyBoxSettings() override = default;

    int sizemaxImages() const { return m_sizemaxImages; }
    void setSizemaxImages(int pixels) { m_sizemaxImages = pixels; }
    QString transitionOut() const { return m_transitionOut; }
    void setTransitionOut(const QString &transition) { m_transitionOut = transition; }
    QString transitionIn() const { return m_transitionIn; }
    void setTransitionIn(const QString &transition) { m_transitionIn = transition; }
    QString titlePosition() const { return m_titlePosition; }
    void setTitlePosition(const QString &position) { m_titlePosition = position; }
    bool cyclicMode() const { return m_cyclicMode; }
    void setCyclicMode(bool on) { m_cyclicMode = on; }

    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    int m_sizemaxImages = 800;
    // The transitions and the title position are free text: no setter compares them with a list of
    // known names, and they are stored exactly as given.
    QString m_transitionOut = QStringLiteral("elastic");
    QString m_transitionIn = QStringLiteral("elastic");
    QString m_titlePosition = QStringLiteral("inside");
    bool m_cyclicMode = false;
};
