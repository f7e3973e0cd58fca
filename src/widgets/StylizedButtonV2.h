#pragma once

#include <QColor>
#include <QMap>
#include <QPixmap>
#include <QToolButton>

// The program's general push button, drawn from a theme: a folder of pictures, one per shape and
// visual state, stretched to the button's size by keeping both ends and tiling the middle.
// Themes are read once per process; composed backgrounds are kept in QPixmapCache.
class StylizedButtonV2 : public QToolButton
{
    Q_OBJECT

public:
    enum Style { Single = 0, Left = 1, Center = 2, Right = 4 };
    enum State { Normal = 0, Hovered = 1, Pressed = 2, Focused = 4, Disabled = 8 };
    Q_DECLARE_FLAGS(States, State)

    explicit StylizedButtonV2(QWidget *parent = nullptr);

    bool setTheme(const QString &path);
    QString theme() const { return m_theme; }
    void setButtonStyle(Style style);
    Style buttonStyle() const { return m_buttonStyle; }
    void setOrientation(Qt::Orientation orientation);
    Qt::Orientation orientation() const { return m_orientation; }
    void setStates(const States &states);
    States states() const { return m_states; }
    void setBorderWidth(int width);
    int borderWidth() const { return m_borderWidth; }
    void setTextVisible(bool on);
    bool isTextVisible() const { return m_textVisible; }
    void setKeepIconSize(bool on);
    bool keepIconSize() const { return m_keepIconSize; }

    void setTextColor(const States &states, const QColor &color);
    void setTextColors(const QMap<int, QColor> &colors);
    QMap<int, QColor> textColors() const { return m_textColors; }
    QColor textColor(const States &states) const;
    QColor resolvedTextColor(States states, bool *exact = nullptr) const;

    // The picture of a loaded theme for the shape and states, after dropping Focused, Hovered,
    // Pressed and Disabled in turn; null when the theme is not loaded or nothing matches.
    static const QPixmap *themePixmap(Style style, States states, const QString &theme,
                                      bool *exact = nullptr);
    QPixmap createPixmap(Style style, States states, const QString &theme, const QSize &size,
                         const QPixmap &source) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void updateLook();

    Style m_buttonStyle = Single;
    States m_states = Normal;
    Qt::Orientation m_orientation = Qt::Horizontal;
    QMap<int, QColor> m_textColors;
    int m_borderWidth = 15;
    bool m_textVisible = false;
    bool m_keepIconSize = false;
    QString m_theme;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(StylizedButtonV2::States)
