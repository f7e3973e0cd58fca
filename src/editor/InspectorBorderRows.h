#pragma once

class ColorControlPicker;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class StylizedButtonV2;

// The border rows that the sheets of several components share, laid out in a grid in their
// group: the corner presets with the corner editor's button, then the border width (0 to 10,
// then 15 to 45 in steps of 5) with the border colour.
struct InspectorBorderRows
{
    QGridLayout *layout = nullptr;
    QComboBox *corner = nullptr;
    StylizedButtonV2 *editCorner = nullptr;
    QLabel *borderLabel = nullptr;
    QComboBox *borderSize = nullptr;
    ColorControlPicker *borderColor = nullptr;

    // The labels are translated in the sheet's form context.
    static InspectorBorderRows build(QGroupBox *group, const char *context);
};
