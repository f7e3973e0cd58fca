#pragma once

#include "core/util/FactoryRegistry.h"

#include <QFont>
#include <QWidget>

// A font family chooser that editors of component families place in their forms. The chooser
// itself belongs to a higher area, which registers it under chooserName() at start-up; with
// nothing registered, create() answers null and the form goes without it.
class FontFamilyChooser : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    virtual QFont currentFont() const = 0;

    static QString chooserName() { return QStringLiteral("FontFamilyChooser"); }
    // A new chooser, a child of parent; null when none is registered.
    static FontFamilyChooser *create(QWidget *parent);

public slots:
    virtual void setCurrentFont(const QFont &font) = 0;

signals:
    void currentFontChanged(const QFont &font);
};

using FontFamilyChooserRegistry = FactoryRegistry<FontFamilyChooser, QWidget *>;
extern template class FactoryRegistry<FontFamilyChooser, QWidget *>;
