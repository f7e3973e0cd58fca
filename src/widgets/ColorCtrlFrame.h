#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QPointer>

#include <memory>

class ColorControlPicker;
class QRegularExpressionValidator;

namespace Ui {
class color_frameClass;
}

// The popup a colour picker opens below itself: standard, custom and theme colour grids, a
// preview, a hex field, an eyedropper, an opacity slider and a transparent button. A picked
// colour is reported by colorChanged and closes the popup; theme colours also reach the picker
// as theme references.
class ColorCtrlFrame : public QFrame
{
    Q_OBJECT

public:
    ColorCtrlFrame(QWidget *picker, const QColor &colour, bool showTransparentButton,
                   bool showOpacitySlider);
    ~ColorCtrlFrame() override;

    QColor color() const { return m_colour; }
    void setColor(const QColor &c, bool updateLineEdit);
    QColor grabbedColor() const { return m_grabbedColour; }
    bool isGrabbing() const { return m_grabbing; }

    void setOwnerWindow(QWidget *owner);
    QWidget *ownerWindow() const { return m_ownerWindow; }

    // The application's theme editor: a slot of the receiver that returns true when the theme
    // was changed. Process-wide; set on the GUI thread.
    static void setThemeEditor(QObject *receiver, const QByteArray &slot);
    static bool hasThemeEditor();

signals:
    void colorChanged(const QColor &color);

public slots:
    void validateEditRgb(bool emitSignal);
    void validateEditRgb();
    void colorHighlighted(const QColor &c, bool updateLineEdit);
    void colorHighlighted(const QColor &c);
    void colorClicked(const QColor &c);

protected slots:
    void on_edit_rgb_textEdited(const QString &text);
    void on_butCustom_clicked();
    void on_butGrabColor_clicked();
    void on_bt_theme_clicked();
    void on_slider_opacity_valueChanged(int value);
    void on_butTransparent_clicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildThemeGrids();
    // Enter in the hex field: its colour is the pick. Only Enter commits the field; a popup that
    // is dismissed (Escape, a click outside) changes nothing.
    void commitEditRgb();
    void sampleScreen(const QPoint &globalPos);

    QColor m_colour;
    std::unique_ptr<Ui::color_frameClass> m_ui;
    QPointer<QWidget> m_ownerWindow;
    QPointer<ColorControlPicker> m_picker;
    bool m_showTransparentButton;
    bool m_showOpacitySlider;
    bool m_grabbing = false;
    QColor m_grabbedColour;
    QRegularExpressionValidator *m_validator;
    QFont m_editFont;
};
