// The one notice that the user layer takes no writes.
#pragma once

namespace orvanel::ui {

// Says once for each folder and cause (after the window being built is shown) that the user layer takes no writes: the
// folder is read-only, or its disk is full (as the last failed write found it). Pages are still
// shown; nothing can be saved.
void sayNothingCanBeSaved();

// Whether the last failed write failed for the folder itself (read-only, no permission, a full
// disk): the notice above says it, and no message of its own is needed.
bool lastWriteFailedForTheFolder();

}  // namespace orvanel::ui
