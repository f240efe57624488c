// The main window's behaviour towards the user: the key filter of the two count fields,
// Clear, Calculate, the logo's mouse handlers and the window's Close event.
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
  // Re-setting the whole results text for each line would lay the growing text out again for
  // every line (about 91 s for 9,999 lines). The lines of a run are collected and appended at
  // the end in one edit once the calculation returns (14 ms for 9,999 lines; appending each as
  // it comes costs 100 ms). The text that results is the same, and so is what the user sees:
  // every message of a run comes before its first result line.
  std::string results;
  calc::CalculateDistances(
      variables, subjects, matrix, data, [](std::string_view message) { ui::MsgBox(message); },
      [&results](std::string_view line) { results += line; });
  if (!results.empty()) ui::NotNil(OutFld()).AppendText(results);
}

void ControlWnd::Canvas1_MouseExit(ui::Canvas& canvas) { (void)canvas; }

void ControlWnd::Canvas1_MouseEnter(ui::Canvas& canvas) { (void)canvas; }

void ControlWnd::Event_Close() { ui::Quit(0); }

}  // namespace dolvane
