#pragma once

namespace orvanel::ui {

// Starts the program: options, fonts, data folders, then the windows.
int runApplication(int argc, char** argv);

}  // namespace orvanel::ui
