// The main window's behaviour towards the user: the key filter of the two count fields,
// Clear, Calculate, the logo's mouse handlers and the window's Close event (Parts 1.101, 1.106).
#include <string>

#include "calc/distances.h"
#include "ui/controls.h"
#include "ui/runtime.h"
#include "ui/text.h"
#include "windows/main/ControlWnd.h"

namespace dolvane {
namespace {

// The count fields take the ten digits and control keys (codes below 32, and 127); any other
// typed key is refused with the alert sound.
bool RefuseKey(std::string_view key) {
  const std::int64_t a = ui::Asc(key);
  if (ui::Compare(key, "0") >= 0 && ui::Compare(key, "9") <= 0) return false;
  if (a < 32) return false;
  if (a == 127) return false;
  ui::Beep();
  return true;
}

}  // namespace

bool ControlWnd::Nvariables_KeyDown(ui::TextField& field, std::string_view key) {
  (void)field;
  return RefuseKey(key);
}

bool ControlWnd::Nsubs_KeyDown(ui::TextField& field, std::string_view key) {
  (void)field;
  return RefuseKey(key);
}

void ControlWnd::ClearBtn_Action(ui::PushButton& button) {
  (void)button;
  ui::NotNil(Nvariables()).Text("");
  ui::NotNil(Nsubs()).Text("");
  ui::NotNil(Nvariables()).SetFocus();
  ui::NotNil(InputPMFld()).Text("");
  ui::NotNil(InputPCFld()).Text("");
  ui::NotNil(OutFld()).Text("");
}

void ControlWnd::CalculateBtn_Action(ui::PushButton& button) {
  (void)button;
  const std::string variables = ui::NotNil(Nvariables()).Text();
  const std::string subjects = ui::NotNil(Nsubs()).Text();
  const std::string matrix = ui::NotNil(InputPMFld()).Text();
  const std::string data = ui::NotNil(InputPCFld()).Text();
  calc::CalculateDistances(
      variables, subjects, matrix, data, [](std::string_view message) { ui::MsgBox(message); },
      // Append rather than re-set: re-setting the whole text re-lays out the whole document
      // for every line (about 91 s for 9,999 lines); the text that results is the same.
      [this](std::string_view line) { ui::NotNil(OutFld()).AppendText(line); });
}

void ControlWnd::Canvas1_MouseExit(ui::Canvas& canvas) { (void)canvas; }

void ControlWnd::Canvas1_MouseEnter(ui::Canvas& canvas) { (void)canvas; }

void ControlWnd::Event_Close() { ui::Quit(0); }

}  // namespace dolvane
