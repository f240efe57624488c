/*
 * Opens one X connection per XInput and keeps it only if the display offers the XTest extension,
 * together with the keyboard state read at construction. Construction turns auto-repeat off for
 * the whole display. The destructor turns it back on only if it was on before, then closes the
 * connection. Tap and Click fake their events through that connection and flush them at once. Both
 * do nothing when no usable connection was found.
 */
#include "bench/x_input.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <string>

namespace bench {

struct XInput::Connection {
  Display* display = nullptr;
  XKeyboardState keyboard{};
};

XInput::XInput() : connection_(std::make_unique<Connection>()) {
  Display* display = XOpenDisplay(nullptr);
  int event_base = 0, error_base = 0, major = 0, minor = 0;
  if (!display) return;
  if (!XTestQueryExtension(display, &event_base, &error_base, &major, &minor)) {
    XCloseDisplay(display);
    return;
  }
  // The display is stored only after the extension check, so a non-null display means XTest is
  // available.
  connection_->display = display;
  // A key held while the program is busy would repeat; the taps here are single presses.
  XGetKeyboardControl(display, &connection_->keyboard);
  XAutoRepeatOff(display);
  XSync(display, False);
}

XInput::~XInput() {
  if (Display* display = connection_->display) {
    if (connection_->keyboard.global_auto_repeat == AutoRepeatModeOn) XAutoRepeatOn(display);
    XCloseDisplay(display);
  }
}

bool XInput::Usable() const { return connection_->display != nullptr; }

void XInput::Tap(std::string_view keysym, bool control) {
  Display* display = connection_->display;
  if (!display) return;
  const KeyCode key = XKeysymToKeycode(display, XStringToKeysym(std::string(keysym).c_str()));
  const KeyCode ctrl = XKeysymToKeycode(display, XK_Control_L);
  // Control goes down before the key and comes up after it, so the program sees Control+key.
  if (control) XTestFakeKeyEvent(display, ctrl, True, CurrentTime);
  XTestFakeKeyEvent(display, key, True, CurrentTime);
  XTestFakeKeyEvent(display, key, False, CurrentTime);
  if (control) XTestFakeKeyEvent(display, ctrl, False, CurrentTime);
  XFlush(display);
}

void XInput::Click(int x, int y) {
  Display* display = connection_->display;
  if (!display) return;
  XTestFakeMotionEvent(display, -1, x, y, CurrentTime);
  XTestFakeButtonEvent(display, 1, True, CurrentTime);
  XTestFakeButtonEvent(display, 1, False, CurrentTime);
  XFlush(display);
}

}  // namespace bench
