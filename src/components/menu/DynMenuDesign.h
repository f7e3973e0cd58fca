/*
 * Holds the values that describe how a menu looks, for the code that draws, edits and saves it.
 * The non-const accessors return references into the object, so callers change styles, colours and
 * gradients in place, and such a reference is good only as long as the design lives. No setter
 * checks its value or tells anyone of a change.
 */
#pragma once

#include "components/menu/DynMenuItemStyle.h"
#include "core/xml/XmlMapping.h"
#include "project/GradientValue.h"
#include "widgets/TlvxColor.h"

// The look of a menu: orientation, the styles of the top-level items and of the sub-items,
// their text heights, backgrounds, borders, corners, separators and the sub-menu shadow.
class DynMenuDesign : public XmlMapping
{
public:
    // The numbers are written to saved designs, so they must keep their values.
    enum Orientation { Horizontal = 0, Vertical = 1 };

    DynMenuDesign();

    // Changes made through this reference go straight into the design; the const form is for
    // reading.
    DynMenuItemStyle &rootStyle() { return m_rootStyle; }
    const DynMenuItemStyle &rootStyle() const { return m_rootStyle; }
    DynMenuItemStyle &submenuStyle() { return m_submenuStyle; }
    const DynMenuItemStyle &submenuStyle() const { return m_submenuStyle; }

    // Compares with exactly 1, as isHorizontal() does with exactly 0, so any other number would
    // answer false to both.
    bool isVertical() const { return m_menuOrientation == Vertical; }
    bool isHorizontal() const { return m_menuOrientation == Horizontal; }
    void setVertical(bool on) { m_menuOrientation = on ? Vertical : Horizontal; }
    int orientation() const { return m_menuOrientation; }
    // Stores the number as given; pass 0 or 1, the values of Orientation.
    void setOrientation(int orientation) { m_menuOrientation = orientation; }
    // There is no separate switch: an invalid colour means no separators. The default is black, so
    // a new menu has them.
    bool hasSeparator() const { return m_colorSeparator.isValid(); }

    // The text heights of the two levels, set by the component's layout refresh.
    int heightRootMenu() const { return m_heightRootMenu; }
    void setHeightRootMenu(int height) { m_heightRootMenu = height; }
    int heightSubMenu() const { return m_heightSubMenu; }
    void setHeightSubMenu(int height) { m_heightSubMenu = height; }
    // Assigning an invalid colour through this reference turns the separators off.
    TlvxColor &colorSeparator() { return m_colorSeparator; }
    const TlvxColor &colorSeparator() const { return m_colorSeparator; }
    GradientValue &gradientBgMainMenu() { return m_gradientBgMainMenu; }
    const GradientValue &gradientBgMainMenu() const { return m_gradientBgMainMenu; }
    GradientValue &gradientBgSubMenu() { return m_gradientBgSubMenu; }
    const GradientValue &gradientBgSubMenu() const { return m_gradientBgSubMenu; }
    TlvxColor &mainMenuBorderColor() { return m_mainMenuBorderColor; }
    const TlvxColor &mainMenuBorderColor() const { return m_mainMenuBorderColor; }
    TlvxColor &subMenuBorderColor() { return m_subMenuBorderColor; }
    const TlvxColor &subMenuBorderColor() const { return m_subMenuBorderColor; }
    // Corner radii in pixels.
    int mainMenuCornerSize() const { return m_mainMenuCornerSize; }
    void setMainMenuCornerSize(int radius) { m_mainMenuCornerSize = radius; }
    int subMenuCornerSize() const { return m_subMenuCornerSize; }
    void setSubMenuCornerSize(int radius) { m_subMenuCornerSize = radius; }
    bool subMenuHasShadow() const { return m_subMenuHasShadow; }
    void setSubMenuHasShadow(bool on) { m_subMenuHasShadow = on; }
    // The fields themselves, for the inspector's bindings.
    int &orientationField() { return m_menuOrientation; }
    // Writing through the reference has the same effect as the setter, which does nothing beyond
    // storing the value.
    int &mainMenuCornerSizeField() { return m_mainMenuCornerSize; }
    int &subMenuCornerSizeField() { return m_subMenuCornerSize; }
    bool &subMenuHasShadowField() { return m_subMenuHasShadow; }

    // Field names in the XML are fixed by saved designs; renaming one would lose its stored value.
    void xmlSerialize(XmlMappingContext *ctx) override;

private:
    // The constructor gives both styles their fonts and colours: bold 12 for the top level, plain
    // 11 for the sub-items.
    DynMenuItemStyle m_rootStyle;
    DynMenuItemStyle m_submenuStyle;
    // Unset until the first layout refresh measures the fonts.
    int m_heightRootMenu = 0;
    // Saved with the design like its top-level counterpart, so a design read from XML can bring
    // heights from an earlier layout.
    int m_heightSubMenu = 0;
    TlvxColor m_colorSeparator{QColor(0, 0, 0)};
    GradientValue m_gradientBgMainMenu;
    GradientValue m_gradientBgSubMenu;
    TlvxColor m_mainMenuBorderColor{QColor(0, 0, 0)};
    TlvxColor m_subMenuBorderColor{QColor(0x33, 0x33, 0x33)};
    int m_mainMenuCornerSize = 0;
    // Starts at 1, while the main menu's corners start square at 0.
    int m_subMenuCornerSize = 1;
    bool m_subMenuHasShadow = false;
    // Kept as an int, the type that orientationField() hands out by reference and that
    // orientation() returns.
    int m_menuOrientation = Horizontal;
};
