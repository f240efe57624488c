#pragma once
// The program as the desktop knows it: by its application id, the name of its desktop entry
// and of its icon in the icon theme.

#include <string>
#include <string_view>

namespace ui {

// Ties the program's windows to the desktop entry "<application_id>.desktop": the platform is
// given the entry's name (Wayland matches windows to entries by it), and every window shows
// the icon installed under the id in the hicolor theme beside the executable,
// ../share/icons/hicolor/<size>/apps/<application_id>.png, in each size found there up to 128
// pixels. Where no such picture can be read, the windows keep the platform's default icon.
// Call it once the runtime has made the platform's application instance.
void SetApplicationId(std::string_view application_id);

namespace seams {
// Looks for the icon in this theme folder (the one that holds the <size>/apps folders)
// instead; an empty text restores the default.
void SetIconThemeFolder(std::string folder);
}  // namespace seams

}  // namespace ui
