#pragma once

#include "editor/FontFamilyChooser.h"

#include <QFont>
#include <QPointer>

// The font family chooser of the inspector sheets: a thin widget around one inner box, the web
// font list (InternalFontComboBox) or the toolkit's list of every system font. Setting a font
// while the chooser's signals are blocked signals nothing from the inner box either.
class FontComboBox : public FontFamilyChooser
{
    Q_OBJECT

public:
    enum Type : qint32 { WebFontBox = 0, SystemFontBox = 1 };
    Q_ENUM(Type)

    explicit FontComboBox(QWidget *parent = nullptr);

    QFont currentFont() const override;
    Type type() const { return m_type; }
    QWidget *innerComboBox() const { return m_innerComboBox; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

public slots:
    // Replaces the inner box, keeping the shown family.
    void setType(FontComboBox::Type type);
    void setCurrentFont(const QFont &font) override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Type m_type = WebFontBox;
    QPointer<QWidget> m_innerComboBox;
};
