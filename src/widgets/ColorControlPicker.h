#pragma once

#include <QColor>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QToolButton>

class ColorCtrlFrame;

// The small button that shows a colour as a swatch over a checkerboard, opens the colour popup
// when clicked and takes dropped colours. It holds either a fixed colour or, with dynamic colour
// management, a theme colour reference (palette index and role) resolved when it is set.
class ColorControlPicker : public QToolButton
{
    Q_OBJECT

public:
    explicit ColorControlPicker(QWidget *parent = nullptr, const QColor &initial = QColor(),
                                const char *objectName = nullptr);
    ~ColorControlPicker() override;

    // Alpha travels as a percentage; both conversions round halves up.
    static int alphaToPercent(int alpha);
    static int percentToAlpha(int percent);

    // A theme colour picked in the popup or the theme colour dialog.
    void applyThemeColor(int n, int role, int alphaPercent);

    QColor color() const { return m_colour; }
    bool hasAlphaChoice() const { return m_hasAlphaChoice; }
    bool isNoColor() const { return m_noColour; }
    bool isDynamicColor() const;
    void dynamicColor(int *n, int *role, int *alphaPercent) const;

    void setPopupOwner(QWidget *owner);
    QWidget *popupOwner() const;
    // The popup of the last opening while it exists.
    ColorCtrlFrame *popup() const;

signals:
    void colorChanged(const QColor &color);
    void colorChanged(int n, QPalette::ColorRole role, int alpha);

public slots:
    void setColor(const QColor &c);
    void setColorAndSendSignal(const QColor &c);
    void setHasAlphaChoice(bool b);
    void enableDynamicColorManagement(bool enabled);
    void setDynamicColor(int n, int role = QPalette::Light, int alpha = 100);
    void onChooseColor();

protected slots:
    void onColorChanged(const QColor &c);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QColor m_colour;
    bool m_hasAlphaChoice = true;
    bool m_keepAlpha = true;
    QPixmap m_transparentPattern;
    bool m_noColour = false;
    int m_themeIndex = -1;
    int m_themeRole = QPalette::NoRole;
    bool m_dynamicEnabled = false;
    QPointer<QWidget> m_popupOwner;
    QPointer<ColorCtrlFrame> m_popup;
};
