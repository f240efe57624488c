// Draws the program's two pictures: the logo "D2.png" (122 x 130) and the help icon
// "Fallowen1.png" (33 x 48), each at the size of the main window's canvas that shows it. The
// About window shows the logo in a canvas of 129 x 119, so the logo keeps everything visible
// within 122 x 119 at the top left.
// A build tool, not part of the program: run it once and commit the pictures.
//   dolvane_draw_pictures <folder>
// It also draws the application icons, desktop/icon-<size>.png in that folder, from the logo.
// Everything is drawn from geometry, with no font, so the result does not depend on the
// fonts of the machine that runs it.

#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <QRect>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <cstdio>
#include <string>

namespace {

const QColor kDeepGreen(0x2f, 0x6b, 0x12);
const QColor kGreen(0x40, 0x80, 0x00);  // the green of the window titles
const QColor kPaleGreen(0xee, 0xf7, 0xe2);
const QColor kSoftGreen(0xc8, 0xe4, 0xa4);

// The scale at which NewPicture makes its canvas, the drawing staying in the picture's own
// units. The program's pictures are drawn at 1; the icons draw the logo larger, so that none
// of them is an enlarged bitmap.
double picture_scale = 1;

QImage NewPicture(int width, int height) {
  QImage image(qRound(width * picture_scale), qRound(height * picture_scale),
               QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(picture_scale);
  image.fill(Qt::transparent);
  return image;
}

// The logo: a soft green tile with a large "D" whose bowl holds the constant-distance
// contours of a correlated pair of variables (tilted ellipses around the mean) and one
// observation joined to the mean.
QImage DrawLogo() {
  QImage image = NewPicture(122, 130);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  const QRectF tile(3, 3, 116, 113);
  QLinearGradient fill(tile.topLeft(), tile.bottomLeft());
  fill.setColorAt(0, kPaleGreen);
  fill.setColorAt(1, kSoftGreen);
  painter.setPen(QPen(kGreen, 2.5));
  painter.setBrush(fill);
  painter.drawRoundedRect(tile, 20, 20);

  // The "D": a stem, a short foot and head, and a half-ellipse bowl, drawn as one stroke.
  const QRectF box(27, 18, 70, 83);
  const double bowl = box.width() * 0.7;
  QPainterPath letter;
  letter.moveTo(box.left(), box.top());
  letter.lineTo(box.left(), box.bottom());
  letter.lineTo(box.right() - bowl, box.bottom());
  letter.arcTo(QRectF(box.right() - 2 * bowl, box.top(), 2 * bowl, box.height()), -90, 180);
  letter.closeSubpath();
  painter.setBrush(QColor(0xff, 0xff, 0xff, 0xc0));
  painter.setPen(QPen(kDeepGreen, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(letter);

  const QPointF mean(61, 60);
  painter.save();
  painter.translate(mean);
  painter.rotate(-38);
  painter.setBrush(Qt::NoBrush);
  for (int ring = 3; ring >= 1; --ring) {
    QColor stroke = kGreen;
    stroke.setAlphaF(0.35 + 0.2 * (3 - ring));
    painter.setPen(QPen(stroke, 1.6));
    painter.drawEllipse(QPointF(0, 0), 10.0 * ring, 4.6 * ring);
  }
  painter.restore();

  // An observation across the main axis: near the mean in plain distance, far in this one.
  const QPointF observation(73, 79);
  painter.setPen(QPen(kDeepGreen, 1.4, Qt::DashLine, Qt::RoundCap));
  painter.drawLine(mean, observation);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kDeepGreen);
  painter.drawEllipse(mean, 3, 3);
  painter.drawEllipse(observation, 3.5, 3.5);
  return image;
}

// The help icon: a round green badge with a white question mark, above the middle of its
// canvas.
QImage DrawHelpIcon() {
  QImage image = NewPicture(33, 48);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);

  const QPointF centre(16.5, 24);
  QRadialGradient fill(centre - QPointF(4, 5), 18);
  fill.setColorAt(0, QColor(0x7c, 0xb8, 0x42));
  fill.setColorAt(1, kGreen);
  painter.setPen(QPen(kDeepGreen, 1.5));
  painter.setBrush(fill);
  painter.drawEllipse(centre, 14.5, 14.5);

  QPainterPath hook;
  hook.moveTo(centre + QPointF(-5.5, -4.5));
  hook.arcTo(QRectF(centre.x() - 5.5, centre.y() - 10, 11, 11), 180, -225);
  hook.lineTo(centre + QPointF(0, 3.5));
  painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(hook);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawEllipse(centre + QPointF(0, 8.5), 2, 2);
  return image;
}

// The smallest rectangle that holds every pixel that is not fully transparent.
QRect VisibleBounds(const QImage& image) {
  QRect bounds;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qAlpha(image.pixel(x, y)) != 0) bounds |= QRect(x, y, 1, 1);
  return bounds;
}

// The application icon, `size` pixels square: the logo drawn eight times larger, cut to what
// is visible of it, centred in a square with a margin of 3 of the logo's units, then reduced.
QImage DrawAppIcon(int size) {
  constexpr double kScale = 8;
  picture_scale = kScale;
  QImage logo = DrawLogo();
  picture_scale = 1;
  logo.setDevicePixelRatio(1);

  const QRect visible = VisibleBounds(logo);
  const int margin = qRound(3 * kScale);
  const int side = std::max(visible.width(), visible.height()) + 2 * margin;
  QImage square(side, side, QImage::Format_ARGB32_Premultiplied);
  square.fill(Qt::transparent);
  QPainter(&square).drawImage(QPoint((side - visible.width()) / 2, (side - visible.height()) / 2),
                              logo, visible);
  return square.scaled(size, size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool Save(const QImage& image, const QDir& folder, const char* name) {
  const QString path = folder.filePath(QString::fromLatin1(name));
  if (image.save(path, "PNG")) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  if (!folder.exists()) {
    std::fprintf(stderr, "no such folder: %s\n", argv[1]);
    return 2;
  }
  bool saved = Save(DrawLogo(), folder, "D2.png") && Save(DrawHelpIcon(), folder, "Fallowen1.png");
  // The sizes the desktop's icon theme is given.
  folder.mkpath("desktop");
  for (const int size : {48, 128, 256}) {
    const std::string name = "desktop/icon-" + std::to_string(size) + ".png";
    saved = saved && Save(DrawAppIcon(size), folder, name.c_str());
  }
  return saved ? 0 : 1;
}
