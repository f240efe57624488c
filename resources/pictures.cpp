#include "resources/pictures.h"

#include "ui/picture.h"

namespace dolvane::shared {
namespace {

// One accessor's state: its once-flag and its cache, both living for the whole run.
struct PictureCache {
  bool once = false;
  std::shared_ptr<ui::Picture> pic;
};

std::shared_ptr<ui::Picture> Open(PictureCache& cache, const char* file_name) {
  if (!cache.once) {
    cache.once = true;
    cache.pic = nullptr;
  }
  // Kept only once an open succeeds; a nil result leaves the cache empty, so the next call
  // reads the file again.
  if (!cache.pic) cache.pic = ui::Picture::_OpenFromApp(file_name);
  return cache.pic;
}

}  // namespace

std::shared_ptr<ui::Picture> D2() {
  static PictureCache cache;
  return Open(cache, "D2.png");
}

std::shared_ptr<ui::Picture> Fallowen1() {
  static PictureCache cache;
  return Open(cache, "Fallowen1.png");
}

}  // namespace dolvane::shared
