#pragma once

#include "core/xml/XmlMapping.h"

#include <QMap>
#include <QMetaType>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <utility>

// One named, typed style value of a shop block (a colour, an image, a font style...) with the
// limit its editor keeps to. Stored in "web_project.xml" as "type", "name" and "value"; the
// limit is never stored. A value type: lists hold copies.
class PSExposableProperty : public XmlMapping
{
public:
    // The numbers are what the project file stores.
    enum Type {
        Undefined = 0,
        Int = 1,
        Real = 2,
        LongLong = 3,
        ULongLong = 4,
        Color = 5,
        FontStyle = 6,
        Text = 7,
        Choice = 8,
        FontFamily = 9,
        Image = 10
    };
    enum Style { Normal = 0, Bold = 1, Italic = 2, Underline = 4, Overline = 8, LineThrough = 16 };
    Q_DECLARE_FLAGS(Styles, Style)

    // (minimum, maximum); two zeros set no range.
    using PairIntInt = std::pair<int, int>;
    using PairRealReal = std::pair<double, double>;
    using PairLongLongLongLong = std::pair<qint64, qint64>;
    using PairULongLongULongLong = std::pair<quint64, quint64>;

    explicit PSExposableProperty(Type type = Undefined, const QString &name = QString(),
                                 const QVariant &value = QVariant());

    Type type() const { return m_type >= Undefined && m_type <= Image ? Type(m_type) : Undefined; }
    void setType(Type type) { m_type = type; }
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }
    QVariant value() const { return m_value; }
    // Stored as it is, without conversion to the kind.
    void setValue(const QVariant &value) { m_value = value; }

    QVariant constraint() const { return m_constraint; }
    void setConstraint(const QVariant &constraint) { m_constraint = constraint; }
    void setConstraint(bool constraint) { m_constraint = constraint; }
    void setConstraint(const QString &constraint) { m_constraint = constraint; }
    void setConstraint(const QStringList &constraint) { m_constraint = constraint; }
    void setConstraint(const PairIntInt &constraint);
    void setConstraint(const PairRealReal &constraint);
    void setConstraint(const PairLongLongLongLong &constraint);
    void setConstraint(const PairULongLongULongLong &constraint);
    bool constraintBool() const { return m_constraint.toBool(); }
    QString constraintString() const { return m_constraint.toString(); }
    QStringList constraintStringList() const { return m_constraint.toStringList(); }
    PairIntInt constraintPairIntInt() const;
    PairRealReal constraintPairRealReal() const;
    PairLongLongLongLong constraintPairLongLongLongLong() const;
    PairULongLongULongLong constraintPairULongLongULongLong() const;

    // Empty for a value that is not one of the six styles.
    static QString styleName(Style style);
    // In the order Bold, Italic, Underline, Overline, Line-through; "Normal" alone for none.
    static QStringList styleNames(Styles styles);
    // The value as the style list shows it.
    QString displayText() const;

    void xmlSerialize(XmlMappingContext *ctx) override;

    // The pixel size the block of a style kind (0 cart, 1 account, 2 currency, 3 product) shows
    // the image of a property at; -1 x -1 for another kind.
    static QSize imageSize(int styleKind, const PSExposableProperty &property);
    // local false: the published name "ps-images/WxH-name". local true: the file URL of the
    // scaled copy in the open site's cache folder, made when missing; empty when it cannot be
    // made. An empty or unsafe value, or no open site, gives the published name.
    static QString imageFilePath(int styleKind, const PSExposableProperty &property, bool local);
    // The CSS value texts of the property by key; images as published names, or embedded as
    // PNG data when asked.
    QMap<QString, QString> cssValues(int styleKind, bool embedImages) const;
    static QStringList fontFamilies();

    // The image file the value names inside the site's images folder: empty, with a warning,
    // for a value that would reach outside it (absolute, drive, "..", control characters).
    QString imageName() const;
    static QString safeImageName(const QString &value);

private:
    QString valueText() const;
    static QString colorCss(const QColor &color, bool withAlpha);

    // The stored kind's number: one this program does not know is kept as read and written back.
    int m_type = Undefined;
    QString m_name;
    QVariant m_value;
    QVariant m_constraint;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(PSExposableProperty::Styles)
Q_DECLARE_METATYPE(PSExposableProperty::Style)
Q_DECLARE_METATYPE(PSExposableProperty::Styles)
