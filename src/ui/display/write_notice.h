// The one notice that the user layer takes no writes, and the notice of a working file that
// could not be written.
#pragma once

#include <QString>
#include <string_view>

namespace orvanel::ui {

// Says once for each folder and cause (after the window being built is shown) that the user layer
// takes no writes: the folder is read-only, or its disk is full (as the last failed write found
// it), naming the file that failed by its path in the folder ("tools/temp.htm") and the reason.
// Pages are still shown; nothing can be saved.
void sayNothingCanBeSaved(std::string_view legacyPath = {});

// Says that the working page could not be written (the last failed write) and is shown without
// it: through the notice above when the folder itself takes no writes, else once for each file
// and reason.
void sayPageNotWritten(std::string_view legacyPath);
// The same for a working file that is not a page.
void sayFileNotWritten(std::string_view legacyPath);

// Whether the last failed write failed for the folder itself (read-only, no permission, a full
// disk): the notice above says it, and no message of its own is needed.
bool lastWriteFailedForTheFolder();

// Why a write failed, in French, for a system error number ("disque plein", "dossier en
// lecture seule"…).
QString writeFailureReason(int error);

// A legacy path as messages name it: its path inside its folder ("tools/temp.htm").
QString shownLegacyPath(std::string_view legacyPath);

}  // namespace orvanel::ui
