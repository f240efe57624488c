// Saves pictures of the main window with a computed example and of the Description window,
// made headless, for the README: dolvane_screenshots <folder>
#include <QApplication>
#include <QDir>
#include <QWidget>
#include <cstdlib>
#include <string>

#include "tests/support/window_classes.h"
#include "ui/controls.h"
#include "ui/picture.h"
#include "ui/runtime.h"
#include "windows/about/AboutWnd.h"
#include "windows/description/DescriptionWnd.h"
#include "windows/main/ControlWnd.h"

int main(int argc, char** argv) {
  // Uses the offscreen platform unless the caller chose one, so the pictures can be made with no
  // display.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  // With no folder argument, the pictures go to the current directory.
  const QDir folder(argc > 1 ? argv[1] : ".");
  ui::seams::SetResourceFolder(DOLVANE_PICTURE_DIR);
  testing_support::InitWindowClasses();

  auto main_window = dolvane::shared::ControlWnd();
  main_window->Show();
  // Two variables and two subjects, so each matrix below is 2 x 2, with tabs between columns and
  // CR between rows.
  main_window->Nvariables()->Text("2");
  main_window->Nsubs()->Text("2");
  main_window->InputPMFld()->Text("2\t1\r1\t3");
  main_window->InputPCFld()->Text("1\t2\r0\t1");
  main_window->CalculateBtn()->Push();
  // Lets the window handle the calculation's events and repaint before grab takes the picture.
  QApplication::processEvents();
  bool saved = main_window->Widget()->grab().save(folder.filePath("main-window.png"));

  auto description = dolvane::shared::DescriptionWnd();
  description->Show();
  QApplication::processEvents();
  // The second save is evaluated before `&& saved`, so both pictures are tried. The exit status is
  // 1 if either failed.
  saved = description->Widget()->grab().save(folder.filePath("description-window.png")) && saved;
  return saved ? 0 : 1;
}
