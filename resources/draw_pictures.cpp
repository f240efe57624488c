// Draws the program's two pictures: the logo "D2.png" (122 x 130) and the help icon
// "Fallowen1.png" (33 x 48), each at the size of the main window's canvas that shows it. The
// About window shows the logo in a canvas of 129 x 119, so the logo keeps everything visible
// within 122 x 119 at the top left.
// A build tool, not part of the program: run it once and commit the pictures.
//   dolvane_draw_pictures <folder>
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
#include <QString>
#include <QTransform>
#include <cstdio>

namespace {

const QColor kDeepGreen(0x2f, 0x6b, 0x12);
const QColor kGreen(0x40, 0x80, 0x00);  // the green of the window titles
const QColor kPaleGreen(0xee, 0xf7, 0xe2);
const QColor kSoftGreen(0xc8, 0xe4, 0xa4);

QImage NewPicture(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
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
  const bool saved =
      Save(DrawLogo(), folder, "D2.png") && Save(DrawHelpIcon(), folder, "Fallowen1.png");
  return saved ? 0 : 1;
}
