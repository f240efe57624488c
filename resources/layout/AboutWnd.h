/*
 * Holds the About window's build data as compile-time arrays of named properties, each a
 * ui::Property pairing a property name with a typed value such as an int, bool, float, text,
 * ui::Color or ui::NoIndex. The window stream sets a 300 by 243 content area. The three controls'
 * Top, Left, Width and Height place them inside it, and all four Lock entries of each keep them
 * anchored as the window is resized. Timer1 carries only its Period and RunMode and has no
 * position.
 */
#pragma once
// The About window's layout: its own stream, then one stream per control in creation order.
// The labels and the canvas list their entries in the order in which they are stored.

#include "resources/texts.h"
#include "ui/properties.h"

namespace dolvane::layout::AboutWnd {

// Title is empty and the close, minimize and maximize buttons are all on; the minimum of 64 by 64
// and the maximum of 32000 by 32000 bound how far the content area can be resized.
inline constexpr ui::Property Window[] = {
    {"Width", 300},
    {"Height", 243},
    {"MinimumWidth", 64},
    {"MinimumHeight", 64},
    {"MaximumWidth", 32000},
    {"MaximumHeight", 32000},
    {"Type", 2},
    {"Title", ""},
    {"HasCloseButton", true},
    {"HasMaximizeButton", true},
    {"HasMinimizeButton", true},
    {"HasFullScreenButton", false},
    {"Resizeable", true},
    {"Composite", false},
    {"MacProcID", 0},
    {"FullScreen", false},
    {"DefaultLocation", 0},
    {"Visible", true},
    {"HasBackgroundColor", true},
    {"BackgroundColor", ui::Color{0xFF, 0xFF, 0xFF, 0x00}},
    {"MenuBarVisible", true},
    {"LiveResize", false},
};

// The bottom line of the window: Left 1 with Width 299 reaches x 300, and Top 224 with Height 12
// ends at y 236, inside the 243-unit height; TextAlignment 2 shows as horizontally centred text.
inline constexpr ui::Property StaticText5[] = {
    {"InitialParent", ""},
    {"DataField", ""},
    {"DataSource", ""},
    {"Underline", false},
    {"Italic", false},
    {"Bold", false},
    {"Visible", true},
    {"Transparent", true},
    {"TextColor", ui::Color{0x40, 0x7F, 0x10, 0x00}},
    {"Selectable", false},
    {"Multiline", false},
    {"Enabled", true},
    {"TabStop", false},
    {"TabPanelIndex", 0},
    {"TabIndex", 0},
    {"LockBottom", true},
    {"LockRight", true},
    {"LockTop", true},
    {"LockLeft", true},
    {"Height", 12},
    {"Width", 299},
    {"Top", 224},
    {"Left", 1},
    {"Index", ui::NoIndex{}},
    {"Name", "StaticText5"},
    {"AllowAutoDeactivate", true},
    {"Tooltip", ""},
    {"TextAlignment", 2},
    {"Value", texts::kAboutCopyright},
    {"FontName", "Times"},
    {"FontSize", 9.0f},
    {"FontUnit", ui::FontUnit{0}},
};

// The product name across the top, from y 2 to 52, in bold 32-unit System type, which resolves to
// the application's font; the logo canvas starts below it at y 69.
inline constexpr ui::Property StaticText1[] = {
    {"InitialParent", ""},
    {"DataField", ""},
    {"DataSource", ""},
    {"Underline", false},
    {"Italic", false},
    {"Bold", true},
    {"Visible", true},
    {"Transparent", true},
    {"TextColor", ui::Color{0x40, 0x80, 0x00, 0x00}},
    {"Selectable", false},
    {"Multiline", false},
    {"Enabled", true},
    {"TabStop", false},
    {"TabPanelIndex", 0},
    {"TabIndex", 2},
    {"LockBottom", true},
    {"LockRight", true},
    {"LockTop", true},
    {"LockLeft", true},
    {"Height", 50},
    {"Width", 282},
    {"Top", 2},
    {"Left", 9},
    {"Index", ui::NoIndex{}},
    {"Name", "StaticText1"},
    {"AllowAutoDeactivate", true},
    {"Tooltip", ""},
    {"TextAlignment", 2},
    {"Value", "Dolvane"},
    {"FontName", "System"},
    {"FontSize", 32.0f},
    {"FontUnit", ui::FontUnit{0}},
};

// The logo is set as the backdrop from code before this stream is applied.
inline constexpr ui::Property Canvas1[] = {
    {"InitialParent", ""},
    {"Transparent", true},
    {"DoubleBuffer", false},
    {"Visible", true},
    {"Enabled", true},
    {"TabStop", true},
    {"TabPanelIndex", 0},
    {"TabIndex", 3},
    {"LockBottom", true},
    {"LockRight", true},
    {"LockTop", true},
    {"LockLeft", true},
    {"Height", 119},
    {"Width", 129},
    {"Top", 69},
    {"Left", 85},
    {"Index", ui::NoIndex{}},
    {"Name", "Canvas1"},
    {"AllowAutoDeactivate", true},
    {"Tooltip", ""},
    {"AllowFocusRing", true},
    {"AllowFocus", false},
    {"AllowTabs", false},
};

// Applying this stream arms the timer: it fires once, 4000 ms after the window is built.
inline constexpr ui::Property Timer1[] = {
    {"Period", 4000},
    {"RunMode", 1},
};

}  // namespace dolvane::layout::AboutWnd
