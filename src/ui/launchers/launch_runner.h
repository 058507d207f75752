// Runs the launch table's procedures on the analysis window.
#pragma once

#include <string_view>

namespace orvanel::ui {

class frmBible;

// Runs a procedure of the launch table: an alias runs the procedure it names; a procedure of
// its own runs as the window codes it; the others load their window, run their steps in order
// and show it, modal or modeless as the table says. An unknown name does nothing.
void runLauncher(frmBible& bible, std::string_view procedure);

}  // namespace orvanel::ui
