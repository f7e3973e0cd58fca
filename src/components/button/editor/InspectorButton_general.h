#pragma once

#include "editor/WysiwygInspectorSheet.h"

#include <QColor>
#include <QList>

class ButtonGraphicProperties;
class ButtonStateProperties;
class ColorControlPicker;
class PickerBoolGroupWidget;
class PickerDropShadowWidget;
class PickerImageWidget;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QTabWidget;

// The look of the selected buttons: style, corner, drop shadow and the colours, background
// picture, label colour and pictogram of the resting, hovered and active states. A state whose
// colours are chained takes its border, inner border and gradient colours from its background
// colour by the style's rule whenever that colour, the chain or the style changes.
class InspectorButton_general : public WysiwygInspectorSheet
{
    Q_OBJECT

public:
    enum State { Normal = 0, Over = 1, Active = 2 };

    explicit InspectorButton_general(QWidget *parent = nullptr);

    int minimumSheetHeight() const override { return 0; }
    QString iconName() const override { return QStringLiteral("general_button.png"); }
    bool acceptsMultipleSelection() const override { return true; }
    void initMapProperties(WysiwygDataGeneric *data, WysiwygModuleGeneric *module) override;

    // The graphics bound last; null before a binding.
    ButtonGraphicProperties *boundGraphics() const { return m_graphics; }

public slots:
    void onButtonStyleChanged(int index);
    void onToggled3dEffect(bool on);
    void onChangeBgColor(const QColor &color);
    void onToggledChainColors(bool on);

private:
    // The widgets of one state; the groups of the resting state cannot be switched off.
    struct StateWidgets
    {
        QGroupBox *colorGroup = nullptr;
        ColorControlPicker *background = nullptr;
        QCheckBox *chain = nullptr;
        ColorControlPicker *border = nullptr;
        ColorControlPicker *innerBorder = nullptr;
        ColorControlPicker *gradient = nullptr;
        PickerImageWidget *backgroundImage = nullptr;
        QGroupBox *textGroup = nullptr;
        ColorControlPicker *textColor = nullptr;
        QCheckBox *underline = nullptr;
        QGroupBox *pictoGroup = nullptr;
        PickerImageWidget *picto = nullptr;
        QComboBox *pictoSize = nullptr;
    };

    void buildForm();
    QWidget *buildStatePage(State state);
    void buildColorGroup(State state, QGroupBox *group);
    void buildTextGroup(State state, QGroupBox *group);
    void buildPictoGroup(State state, QGroupBox *group);
    // Shows what the bound component's buttons can use: background pictures and pictograms of
    // the resting and hovered states, and the "Active" page (added back last when it is missing).
    void adaptPages(bool backgroundImages, bool pictos, bool activePage);
    void bindState(State state);
    ButtonStateProperties &boundState(State state) const;
    // Sets the state's background colour in the bound graphics, derives its other colours and
    // shows them in the pickers, which write them into every selected component.
    void applyBaseColor(State state, const QColor &color);
    // The state of the running slot's sender: the hovered or active state's widget, else the
    // resting state.
    State senderState(const QObject *over, const QObject *active) const;

    ButtonGraphicProperties *m_graphics = nullptr;
    QList<QCheckBox *> chainBoxes;
    StateWidgets m_states[3];

    QComboBox *cb_style_button = nullptr;
    QComboBox *cb_corner_button = nullptr;
    QTabWidget *tab_button = nullptr;
    QWidget *tab_3 = nullptr;
    PickerBoolGroupWidget *state_over_enabled = nullptr;
    PickerBoolGroupWidget *state_active_enabled = nullptr;
    PickerDropShadowWidget *widget_drop_shadow = nullptr;
};
