#pragma once

#include <QComboBox>
#include <QFont>

// The list of the fonts a generated site can show: the web-safe fonts, then the installed fonts
// the web-font catalogue offers (marked with the web-font icon), then the other installed fonts.
// Each item stores its family under Qt::UserRole; the box reports and finds fonts by it.
class InternalFontComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit InternalFontComboBox(QWidget *parent = nullptr);

    QFont currentFont() const;
    // The font of the item at index; its family is empty for no item.
    QFont fontAt(int index) const;

    static QString webFontIconPath() { return QStringLiteral(":/webfont_icon.png"); }

public slots:
    // Makes the item of the font's base family current; with none, no item is current.
    void setCurrentFont(const QFont &font);

signals:
    void currentFontChanged(const QFont &font);

protected slots:
    void _q_currentIndexChanged(int index);

private:
    void fill();
};
