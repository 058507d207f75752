// The remembered passage written from the windows: a write that fails is said.
#pragma once

#include "core/display/remembered_passage.h"

namespace orvanel::ui {

// Writes the remembered passage; when the file cannot be written, says so, once until a write
// works again (a read-only folder does not bring a message at every passage shown). False on
// failure.
bool rememberPassage(const Passage& passage);

}  // namespace orvanel::ui
