#pragma once
// Pictures read from the application's resource folder.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QImage;

namespace ui {

class Picture {
 public:
  explicit Picture(const QImage& image);
  ~Picture();
  std::int64_t Width() const;
  std::int64_t Height() const;
  const QImage& Image() const { return *image_; }

  // Reads the image file of that name from the application's resource folder: "resources"
  // beside the executable, or the installed data folder. A missing or unreadable file gives
  // nil, never an error.
  static std::shared_ptr<Picture> _OpenFromApp(std::string_view file_name);

 private:
  std::unique_ptr<QImage> image_;
};

namespace seams {
// Looks for pictures in this folder first (tests point it at a folder of their own); an empty
// text restores the default search.
void SetResourceFolder(std::string folder);
}  // namespace seams

}  // namespace ui
