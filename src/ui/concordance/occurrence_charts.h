// The occurrence charts of the statistics buttons: the scratch list \tools\temp.txt (written by
// the caller) counted per book, charted in a window of its own and saved as \tools\stats.xlsx.
#pragma once

namespace orvanel::ui {

void fctGraphNT();   // the 27 books of the New Testament
void fctGraphAT();   // the 39 books of the Old Testament
void fctGraphLSG();  // the 66 books of the whole Bible

}  // namespace orvanel::ui
