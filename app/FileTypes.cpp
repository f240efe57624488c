/*
 * Holds the program's two file-type objects as module globals, reset to nil by the static
 * initialisers and filled by _Initialize, which builds each type, sets its properties through a
 * reference and then converts it through its accessor.
 */
#include "app/FileTypes.h"

#include "ui/exceptions.h"

namespace dolvane::FileTypes {

std::shared_ptr<ui::FileType> pText;
std::shared_ptr<ui::FileType> pUntitledType;

void InitPText() { pText = nullptr; }
void InitPUntitledType() { pUntitledType = nullptr; }

std::shared_ptr<ui::FileType> Text() { return pText; }
std::shared_ptr<ui::FileType> UntitledType() { return pUntitledType; }

void _Initialize() {
  // Every property is set before the conversion registers the type, so neither registration
  // is ever withdrawn.
  pText = std::make_shared<ui::FileType>();
  // The property setters below go through this reference, not the shared pointer.
  ui::FileType& text = ui::NotNil(pText);
  text.Name("text");
  text.Extensions("");
  text.MacType("TEXT");
  text.MacCreator("R*ch");
  text.MimeType("");
  text.Imported(true);
  text.ConformsTo("");
  (void)ui::NotNil(Text()).Operator_Convert();

  // The untitled type goes through the same steps as the text type, with its own property values.
  pUntitledType = std::make_shared<ui::FileType>();
  ui::FileType& untitled = ui::NotNil(pUntitledType);
  untitled.Name("");
  untitled.Extensions("");
  untitled.MacType("");
  untitled.MacCreator("");
  untitled.MimeType("");
  untitled.Imported(true);
  untitled.ConformsTo("");
  (void)ui::NotNil(UntitledType()).Operator_Convert();
}

}  // namespace dolvane::FileTypes
