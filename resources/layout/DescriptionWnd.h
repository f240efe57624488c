/*
 * Holds the Description window's build data as two compile-time ui::Property arrays: the window's
 * own stream, and the stream of the read-only text area that shows texts::kDescription. The area's
 * Height of 476 from Top -1 ends at y 475, so 16 units of the 491-unit content height stay free
 * below it. Its four Lock entries keep that bottom gap, as well as the side and top margins, when
 * the window is resized.
 */
#pragma once
// The Description window's layout: its own stream and the stream of its one text area.

#include "resources/texts.h"
#include "ui/properties.h"

namespace dolvane::layout::DescriptionWnd {

// A resizable window titled "Description" whose only title-bar button is the close button; its 427
// by 491 content area cannot shrink below 64 by 64.
inline constexpr ui::Property Window[] = {
    {"Width", 427},
    {"Height", 491},
    {"MinimumWidth", 64},
    {"MinimumHeight", 64},
    {"MaximumWidth", 32000},
    {"MaximumHeight", 32000},
    {"Type", 0},
    {"Title", "Description"},
    {"HasCloseButton", true},
    {"HasMaximizeButton", false},
    {"HasMinimizeButton", false},
    {"HasFullScreenButton", false},
    {"Resizeable", true},
    {"Composite", false},
    {"MacProcID", 0},
    {"FullScreen", false},
    {"DefaultLocation", 0},
    {"Visible", true},
    {"HasBackgroundColor", false},
    {"BackgroundColor", ui::Color{0xFF, 0xFF, 0xFF, 0x00}},
    {"MenuBarVisible", true},
    {"LiveResize", false},
};

// The read-only text area fills the window one unit past its left, top and right edges and
// keeps those margins as the window is resized.
inline constexpr ui::Property DescribeFld2[] = {
    {"InitialParent", ""},
    {"DataField", ""},
    {"DataSource", ""},
    {"ReadOnly", true},
    {"Underline", false},
    {"Italic", false},
    {"Bold", false},
    {"Visible", true},
    {"Transparent", true},
    {"TextColor", ui::Color{0x00, 0x00, 0x00, 0x00}},
    {"Multiline", true},
    {"LineSpacing", 1.0},
    {"LineHeight", 0},
    {"HideSelection", true},
    {"Format", ""},
    {"Enabled", true},
    {"TabStop", true},
    {"TabPanelIndex", 0},
    {"TabIndex", 0},
    {"LockBottom", true},
    {"LockRight", true},
    {"LockTop", true},
    {"LockLeft", true},
    {"Height", 476},
    {"Width", 429},
    {"Top", -1},
    {"Left", -1},
    {"Index", ui::NoIndex{}},
    {"Name", "DescribeFld2"},
    {"AllowAutoDeactivate", true},
    {"BackgroundColor", ui::Color{0xFF, 0xFF, 0xFF, 0x00}},
    {"HasBorder", true},
    {"Tooltip", ""},
    {"HasHorizontalScrollbar", false},
    {"HasVerticalScrollbar", true},
    {"AllowStyledText", true},
    {"AllowFocusRing", false},
    {"FontName", "System"},
    {"FontSize", 12.0f},
    {"FontUnit", ui::FontUnit{0}},
    {"Value", texts::kDescription},
    {"AllowTabs", false},
    {"TextAlignment", 1},
    {"AllowSpellChecking", false},
    {"MaximumCharactersAllowed", 0},
    {"ValidationMask", ""},
};

}  // namespace dolvane::layout::DescriptionWnd
