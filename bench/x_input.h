#pragma once
// Keys and clicks as a user makes them: faked through the X server's test extension, so that
// they reach the program by the same road as a keyboard's and a mouse's. Kept apart from Qt,
// whose names the X headers' macros would clash with.

#include <memory>
#include <string_view>

namespace bench {

class XInput {
 public:
  XInput();
  ~XInput();
  XInput(const XInput&) = delete;
  XInput& operator=(const XInput&) = delete;

  // Whether a display with the test extension was found.
  bool Usable() const;
  // Presses and releases the key of that keysym name ("v", "5", "Return"), with Control held
  // when asked.
  void Tap(std::string_view keysym, bool control = false);
  // Moves the pointer to the screen position and clicks the first button there.
  void Click(int x, int y);

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
};

}  // namespace bench
