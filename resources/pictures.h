#pragma once
// The program's two pictures, each opened from the application's resources on first use and
// then shared by every caller for the life of the program. While opening yields no picture,
// every call tries the file again.

#include <memory>

namespace ui {
class Picture;
}

namespace dolvane::shared {

// The logo, "D2.png", or nil while it has not been opened.
std::shared_ptr<ui::Picture> D2();
// The help icon, "Fallowen1.png", or nil while it has not been opened.
std::shared_ptr<ui::Picture> Fallowen1();

}  // namespace dolvane::shared
