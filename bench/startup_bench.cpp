// Time from process start to the About window on screen: starts the executable again and
// again on the current X display and waits for the window of the About window's size to be
// mapped. Prints each run and the median.
//   xvfb-run -a <build>/bench/startup_bench <build>/app/dolvane [runs]

#include <X11/Xlib.h>
#include <signal.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The About window's content size; with no window manager the frame adds nothing.
constexpr int kAboutWidth = 300;
constexpr int kAboutHeight = 243;

bool IsAboutWindow(Display* display, Window window) {
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, window, &attributes)) return false;
  return attributes.width == kAboutWidth && attributes.height == kAboutHeight;
}

// Waits for the next top-level window of the About window's size to be mapped; nothing after
// `limit`.
std::optional<Clock::time_point> WaitForAboutWindow(Display* display, Clock::duration limit) {
  const Clock::time_point deadline = Clock::now() + limit;
  const int fd = ConnectionNumber(display);
  while (Clock::now() < deadline) {
    while (XPending(display)) {
      XEvent event;
      XNextEvent(display, &event);
      if (event.type == MapNotify && IsAboutWindow(display, event.xmap.window)) return Clock::now();
    }
    fd_set readable;
    FD_ZERO(&readable);
    FD_SET(fd, &readable);
    timeval wait{0, 100000};
    select(fd + 1, &readable, nullptr, nullptr, &wait);
  }
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <dolvane executable> [runs]\n", argv[0]);
    return 2;
  }
  const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "No X display; run it under xvfb-run -a.\n");
    return 2;
  }
  XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
  XSync(display, True);

  std::vector<double> milliseconds;
  for (int run = 0; run < runs; ++run) {
    const Clock::time_point start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
      setenv("QT_QPA_PLATFORM", "xcb", 1);
      execl(argv[1], argv[1], static_cast<char*>(nullptr));
      _exit(127);
    }
    const auto shown = WaitForAboutWindow(display, std::chrono::seconds(30));
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XSync(display, True);  // the events of this run's windows are not the next run's
    if (!shown) {
      std::fprintf(stderr, "run %d: no About window within 30 s\n", run + 1);
      return 1;
    }
    milliseconds.push_back(std::chrono::duration<double, std::milli>(*shown - start).count());
    std::printf("run %2d: %7.1f ms\n", run + 1, milliseconds.back());
  }
  std::sort(milliseconds.begin(), milliseconds.end());
  std::printf("median of %d runs: %.1f ms (process start to About window mapped)\n", runs,
              milliseconds[milliseconds.size() / 2]);
  XCloseDisplay(display);
  return 0;
}
