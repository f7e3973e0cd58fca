/*
 * Runs one opening of the colour popup, from filling the grids to reporting the pick. m_colour is
 * the chosen colour and changes through setColor, while colorHighlighted only shows a colour in
 * the preview, hex field and slider, so hovering can be undone. Grid clicks, the custom dialog,
 * the eyedropper and the transparent button end in colorClicked, which emits and closes; Enter in
 * the hex field emits and closes through commitEditRgb. Moving the slider emits but leaves the
 * popup open. The eyedropper holds the mouse from its button click until closeEvent.
 */
#include "widgets/ColorCtrlFrame.h"

#include "ui_ColorCtrlFrame.h"
#include "widgets/ColorControlPicker.h"
#include "widgets/ColorPickerResources.h"
#include "widgets/QvEventFilter.h"
#include "widgets/ThemePalette.h"

#include <QColorDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QSignalBlocker>
#include <QToolTip>

namespace {

struct ThemeEditorTarget
{
    // Not owned; it turns null when the receiver is destroyed, which makes hasThemeEditor false.
    QPointer<QObject> receiver;
    QByteArray slot;
};

ThemeEditorTarget &themeEditor()
{
    // Created on first use and shared by the popups of the process.
    static ThemeEditorTarget target;
    return target;
}

// Both theme rows come out equally wide, 5 * 40 = 20 * 10 = 200 pixels plus the closing line, so
// one base cell spans four shade cells. A change to one row needs a matching change to the other.
const QSize themeBaseGrid(5, 1);
const QSize themeBaseCell(40, 10);
const QSize themeShadeGrid(20, 1);
const QSize customGrid(20, 3);

QCursor grabCursor()
{
    return QCursor(QPixmap(QStringLiteral(":/color_picker/cursor.png")), 8, 23);
}

} // namespace

// The parent is the picker's window, not the picker, so the picker's destructor has to delete the
// popup itself. m_picker stays null when the given widget is not a ColorControlPicker, hence the
// checks before its use.
ColorCtrlFrame::ColorCtrlFrame(QWidget *picker, const QColor &colour, bool showTransparentButton,
                               bool showOpacitySlider)
    : QFrame(picker ? picker->window() : nullptr, Qt::Popup)
    , m_ui(std::make_unique<Ui::color_frameClass>())
    , m_picker(qobject_cast<ColorControlPicker *>(picker))
    , m_showTransparentButton(showTransparentButton)
    , m_showOpacitySlider(showOpacitySlider)
{
    ColorPickerResources::ensureLoaded();
    {
        // Makes the platform dialog load the stored custom colours.
        QColorDialog dialog;
        // Has to happen before the custom colour grid is built below, because that grid copies the
        // colours into an image once.
        dialog.setCurrentColor(QColor());
    }

    // Also connects the on_<object>_<signal> slots by name. Renaming such a slot or its widget in
    // the form breaks the link without a compile error.
    m_ui->setupUi(this);

    // Accepts one to six hex digits with an optional "#". An empty field or a lone "#" is not
    // acceptable, which validateEditRgb relies on.
    m_validator = new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("#?[0-9A-Fa-f]{1,6}")), this);
    m_editFont = m_ui->edit_rgb->font();
    m_editFont.setPixelSize(11);

    setLineWidth(1);
    setFrameShape(QFrame::Box);
    setFocusPolicy(Qt::NoFocus);
    // Without tracking, moves arrive only while a button is held, and the eyedropper samples on
    // moves with no button pressed.
    setMouseTracking(true);
    QvEventFilter::instance()->registerEditActions(this);

    // Outside the layout's margins: the standard grid spans the whole width.
    layout()->setMenuBar(m_ui->fTop);

    m_ui->gcfColors->setGridSize(ColorGradientFrame::defaultGridSize());
    m_ui->gcfColors->setImage(ColorGradientFrame::defaultImage());
    m_ui->gcfCustomColors->setGridSize(customGrid);
    m_ui->gcfCustomColors->setImage(ColorGradientFrame::createCustomColorsImage(
        customGrid, ColorGradientFrame::defaultCellSize()));
    buildThemeGrids();

    // The "&" marks a shortcut on a button; a tooltip would show it as a character.
    m_ui->butCustom->setToolTip(
        QCoreApplication::translate("QColorDialog", "&Custom colors").remove(QLatin1Char('&')));
    m_ui->butCustom->setTheme(QStringLiteral(":/color_picker/theme-large-button-generic"));
    m_ui->bt_theme->setTheme(QStringLiteral(":/color_picker/theme-large-button-generic"));
    m_ui->butGrabColor->setTheme(QStringLiteral(":/color_picker/theme-button-generic"));
    m_ui->butTransparent->setTheme(QStringLiteral(":/color_picker/theme-button-generic"));

    // Decided once per popup; an editor registered later shows its button from the next opening
    // on.
    m_ui->bt_theme->setHidden(!hasThemeEditor());

    m_ui->bt_close->setAttribute(Qt::WA_MacSmallSize);
    m_ui->bt_close->setText(QCoreApplication::translate("QDialogButtonBox", "Close"));

    m_ui->butTransparent->setHidden(!m_showTransparentButton);

    m_ui->edit_rgb->setValidator(m_validator);
    m_ui->edit_rgb->setFont(m_editFont);

    TransparencySlider *slider = m_ui->slider_opacity;
    slider->setChildAttribute(Qt::WA_MacSmallSize, true);
    slider->setHidden(!m_showOpacitySlider);
    slider->setButtonSymbols(QAbstractSpinBox::NoButtons);
    slider->setLabelMode(TransparencySlider::LabelHidden);
    slider->setOrientation(Qt::Horizontal);
    slider->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    for (ColorGradientFrame *grid : {m_ui->gcfColors, m_ui->gcfThemeColorsTop,
                                     m_ui->gcfThemeColorsBottom, m_ui->gcfCustomColors}) {
        connect(grid, &ColorGradientFrame::colorHighlighted, this,
                qOverload<const QColor &>(&ColorCtrlFrame::colorHighlighted));
        connect(grid, qOverload<const QColor &>(&ColorGradientFrame::colorClicked), this,
                &ColorCtrlFrame::colorClicked);
    }
    // Finishing the edit also happens on loss of focus, so it updates the popup without emitting.
    // Return is the commit.
    connect(m_ui->edit_rgb, &QLineEdit::editingFinished, this,
            qOverload<>(&ColorCtrlFrame::validateEditRgb));
    connect(m_ui->edit_rgb, &QLineEdit::returnPressed, this, &ColorCtrlFrame::commitEditRgb);
    connect(m_ui->bt_close, &QPushButton::clicked, this, &QWidget::close);
    m_ui->bt_close->setFixedHeight(27);

    // Set before the popup is shown, since the picker reads width() and height() to place it. The
    // width is that of 27 standard cells of 10 pixels plus the closing line.
    setFixedSize(271, 220);
    // Comes last because it writes to the preview, field, slider and grids set up above.
    setColor(colour, true);
}

// Defined here, where the generated form class is complete; the unique_ptr could not delete it
// from the header's forward declaration.
ColorCtrlFrame::~ColorCtrlFrame() = default;

void ColorCtrlFrame::setThemeEditor(QObject *receiver, const QByteArray &slot)
{
    // Replaces the previous editor. The receiver must outlive neither popup nor process, as the
    // pointer clears itself.
    themeEditor().receiver = receiver;
    themeEditor().slot = slot;
}

bool ColorCtrlFrame::hasThemeEditor()
{
    return themeEditor().receiver && !themeEditor().slot.isEmpty();
}

void ColorCtrlFrame::setOwnerWindow(QWidget *owner)
{
    m_ownerWindow = owner;
}

void ColorCtrlFrame::buildThemeGrids()
{
    // Reads the palette current at the call, so on_bt_theme_clicked calls this again after the
    // theme was edited.
    const ThemePalette &palette = ThemePalette::current();
    const QSize cell = ColorGradientFrame::defaultCellSize();
    m_ui->gcfThemeColorsTop->setGridSize(themeBaseGrid);
    m_ui->gcfThemeColorsTop->setImage(
        ColorGradientFrame::createPaletteImage(palette, true, themeBaseGrid, themeBaseCell));
    m_ui->gcfThemeColorsBottom->setGridSize(themeShadeGrid);
    m_ui->gcfThemeColorsBottom->setImage(
        ColorGradientFrame::createPaletteImage(palette, false, themeShadeGrid, cell));
}

void ColorCtrlFrame::setColor(const QColor &c, bool updateLineEdit)
{
    m_colour = c;
    colorHighlighted(c, updateLineEdit);
    // Only the first colour is marked: the one the popup was opened with.
    if (m_ui->gcfColors->initialColor().isValid())
        return;
    for (ColorGradientFrame *grid : {m_ui->gcfColors, m_ui->gcfThemeColorsTop,
                                     m_ui->gcfThemeColorsBottom, m_ui->gcfCustomColors})
        grid->setInitialColor(c);
}

void ColorCtrlFrame::colorHighlighted(const QColor &c, bool updateLineEdit)
{
    // Grids send an invalid colour when the pointer leaves them, which brings the chosen colour
    // back into view.
    const QColor shown = c.isValid() ? c : m_colour;
    m_ui->color_preview->setColor(shown);
    if (updateLineEdit)
        m_ui->edit_rgb->setText(shown.name());
    const int percent = ColorControlPicker::alphaToPercent(shown.alpha());
    if (m_ui->slider_opacity->value() != percent) {
        // Unblocked, the new value would run on_slider_opacity_valueChanged, and merely hovering
        // over a cell would change and emit the colour.
        const QSignalBlocker blocker(m_ui->slider_opacity);
        m_ui->slider_opacity->setValue(percent);
    }
}

void ColorCtrlFrame::colorHighlighted(const QColor &c)
{
    colorHighlighted(c, true);
}

void ColorCtrlFrame::validateEditRgb(bool emitSignal)
{
    QString text = m_ui->edit_rgb->text();
    int position = 0;
    if (m_validator->validate(text, position) != QValidator::Acceptable) {
        // The unfinished text stays in the field for further typing; the preview falls back to the
        // chosen colour.
        colorHighlighted(m_colour, false);
        return;
    }
    if (!text.startsWith(QLatin1Char('#')))
        text.prepend(QLatin1Char('#'));
    // Fills missing digits with zeros on the right: "f8" becomes "#f80000". It also keeps three
    // digits from being read as the short form, so "abc" is "#abc000" and not "#aabbcc".
    text = text.leftJustified(7, QLatin1Char('0'));

    QColor c = QColor::fromString(text);
    if (m_showOpacitySlider)
        c.setAlpha(ColorControlPicker::percentToAlpha(m_ui->slider_opacity->value()));
    if (!c.isValid())
        return;
    // The field is left alone, since rewriting it would put the padded text in place while the
    // user is still typing.
    setColor(c, false);
    if (emitSignal)
        emit colorChanged(m_colour);
}

void ColorCtrlFrame::validateEditRgb()
{
    validateEditRgb(false);
}

void ColorCtrlFrame::colorClicked(const QColor &c)
{
    colorHighlighted(c, true);
    // Must come before applyThemeColor: the picker's handler for this signal stores a fixed colour
    // and would wipe the theme reference.
    emit colorChanged(c);

    // Tells a theme grid click from the other callers. The eyedropper and the custom and
    // transparent buttons call this method directly, so the sender is neither theme grid and no
    // reference is applied.
    QObject *from = sender();
    const bool baseRow = from == m_ui->gcfThemeColorsTop;
    if (baseRow || from == m_ui->gcfThemeColorsBottom) {
        int index = -1;
        int role = QPalette::NoRole;
        ColorGradientFrame::findThemeColor(c, ThemePalette::current(), baseRow, &index, &role);
        if (m_picker)
            m_picker->applyThemeColor(index, role, ColorControlPicker::alphaToPercent(c.alpha()));
    }
    close();
}

void ColorCtrlFrame::commitEditRgb()
{
    validateEditRgb(true);
    close();
}

void ColorCtrlFrame::on_edit_rgb_textEdited(const QString &)
{
    validateEditRgb(false);
}

void ColorCtrlFrame::on_butCustom_clicked()
{
    // An open popup holds mouse and keyboard input, so it closes before the modal dialog starts.
    close();
    // A picker without a colour has only an invalid one to offer, so the dialog starts from white.
    const QColor start = m_picker && m_picker->isNoColor() ? QColor(Qt::white) : m_colour;
    const QColorDialog::ColorDialogOptions options = m_showTransparentButton
                                                         ? QColorDialog::ShowAlphaChannel
                                                         : QColorDialog::ColorDialogOptions();
    const QColor result = QColorDialog::getColor(start, this, QString(), options);
    // The dialog returns an invalid colour when cancelled; nothing is changed or emitted then.
    if (!result.isValid())
        return;
    setColor(result, true);
    colorClicked(result);
}

void ColorCtrlFrame::on_butGrabColor_clicked()
{
    if (m_grabbing)
        return;
    // Forgets an earlier sample so that a press or key before the first move cannot pick it.
    m_grabbedColour = QColor();
    setCursor(grabCursor());
    grabMouse();
    // Keeps the child widgets from reacting to the mouse while the frame itself picks. closeEvent
    // undoes this together with the grab.
    m_ui->fTop->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_ui->fBottom->setAttribute(Qt::WA_TransparentForMouseEvents, true);
    m_grabbing = true;
}

void ColorCtrlFrame::on_bt_theme_clicked()
{
    if (!hasThemeEditor())
        return;
    bool changed = false;
    // The call has to be direct, as a queued one could not hand back the return value. If the slot
    // cannot be invoked or returns false, the grids stay as they are.
    if (QMetaObject::invokeMethod(themeEditor().receiver, themeEditor().slot.constData(),
                                  Qt::DirectConnection, Q_RETURN_ARG(bool, changed))
        && changed)
        buildThemeGrids();
}

void ColorCtrlFrame::on_slider_opacity_valueChanged(int value)
{
    // rgb() leaves alpha out, so this asks whether the popup still shows the picker's theme
    // colour, whatever its opacity. Then only the percentage changes and the reference is kept.
    // This path does not emit the popup's colorChanged, which would turn the picker's colour into
    // a fixed one.
    if (m_picker && m_picker->color().rgb() == m_colour.rgb() && m_picker->isDynamicColor()) {
        int index = -1;
        int role = QPalette::NoRole;
        m_picker->dynamicColor(&index, &role, nullptr);
        m_picker->applyThemeColor(index, role, value);
        setColor(m_picker->color(), true);
        return;
    }
    QColor c = m_colour;
    c.setAlpha(ColorControlPicker::percentToAlpha(value));
    setColor(c, true);
    emit colorChanged(m_colour);
}

void ColorCtrlFrame::on_butTransparent_clicked()
{
    QColor c = m_colour;
    // Red, green and blue are kept; only the alpha changes.
    c.setAlpha(0);
    setColor(c, true);
    colorClicked(m_colour);
}

void ColorCtrlFrame::sampleScreen(const QPoint &globalPos)
{
    if (QScreen *screen = QGuiApplication::screenAt(globalPos)) {
        // grabWindow counts from the screen's own corner: on a screen starting at x 1920, global x
        // 2000 is 80.
        const QPoint onScreen = globalPos - screen->geometry().topLeft();
        const QImage pixel = screen->grabWindow(0, onScreen.x(), onScreen.y(), 1, 1).toImage();
        // A failed grab keeps the previous sample.
        if (!pixel.isNull())
            m_grabbedColour = pixel.pixelColor(0, 0);
    }

    const QString name = m_grabbedColour.name();
    // Non-breaking spaces hold the prompt on one line of the rich-text tooltip.
    const QString line
        = QStringLiteral("<b>")
          + tr("Press a key to select a Color").replace(QLatin1Char(' '), QStringLiteral("&nbsp;"))
          + QStringLiteral("</b><br>%1 (x:%2 y:%3)")
                .arg(name)
                .arg(globalPos.x())
                .arg(globalPos.y());
    QToolTip::showText(globalPos, QStringLiteral("<span style=\"background-color:") + name
                                      + QStringLiteral(";\">&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;"
                                                       "</span>&nbsp;<span>")
                                      + line + QStringLiteral("</span>"));
    // Shows the sample without choosing it; that takes a press or a key.
    colorHighlighted(m_grabbedColour, true);
}

void ColorCtrlFrame::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_grabbing) {
        QFrame::mouseMoveEvent(event);
        return;
    }
    // Holding a button or modifier freezes the sample while the mouse moves.
    if (event->buttons() != Qt::NoButton || event->modifiers() != Qt::NoModifier)
        return;
    sampleScreen(event->globalPosition().toPoint());
}

void ColorCtrlFrame::mousePressEvent(QMouseEvent *event)
{
    if (!m_grabbing) {
        QFrame::mousePressEvent(event);
        return;
    }
    // A press before anything was sampled has no colour to give.
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier
        && m_grabbedColour.isValid())
        colorClicked(m_grabbedColour);
}

void ColorCtrlFrame::keyPressEvent(QKeyEvent *event)
{
    // The base class closes a popup on Escape, which also ends a grab through closeEvent without a
    // pick.
    if (event->key() == Qt::Key_Escape) {
        QFrame::keyPressEvent(event);
        return;
    }
    if (m_grabbing && m_grabbedColour.isValid())
        colorClicked(m_grabbedColour);
    else
        event->ignore();
}

void ColorCtrlFrame::closeEvent(QCloseEvent *event)
{
    // The one place that ends a grab. Picking and dismissing both close the popup, so mouse and
    // cursor are given back either way.
    if (m_grabbing) {
        m_ui->fTop->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        m_ui->fBottom->setAttribute(Qt::WA_TransparentForMouseEvents, false);
        releaseMouse();
        unsetCursor();
        m_grabbing = false;
    }
    QFrame::closeEvent(event);
}
