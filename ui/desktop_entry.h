#pragma once
// The program as the desktop knows it, from data its executable carries: resources compiled
// into it under :/application, read from memory, so that naming itself opens no file.
//   :/application/id           the application id, the name of its desktop entry
//   :/application/icons/*.png  the window icon, one picture per size

namespace ui {

// Gives the platform the desktop entry's name "<id>.desktop" (Wayland matches windows to
// entries by it), and every window the icon. What the executable does not carry keeps the
// platform's default. Part of the framework's initialisation, before the first window.
void _ApplyDesktopIdentity();

}  // namespace ui
