#pragma once
// The program's document file types: plain text and an empty untitled type. The program opens
// and saves no documents; start-up only registers the two types with the framework.

#include <memory>

#include "ui/filetype.h"

namespace dolvane::FileTypes {

// The two types, nil until _Initialize has run.
extern std::shared_ptr<ui::FileType> pText;
extern std::shared_ptr<ui::FileType> pUntitledType;

// The globals' static initialisers.
void InitPText();
void InitPUntitledType();

std::shared_ptr<ui::FileType> Text();
std::shared_ptr<ui::FileType> UntitledType();

// Creates both types and registers them, the text type first.
void _Initialize();

}  // namespace dolvane::FileTypes
