// Window layouts are given in twips (1/1440 inch); Qt places widgets in pixels.
#pragma once

class QLabel;
class QListWidget;
class QString;
class QWidget;

namespace orvanel::ui {

int twipsToPixelsX(double twips, const QWidget* widget = nullptr);
int twipsToPixelsY(double twips, const QWidget* widget = nullptr);

// Places a control at a layout given in twips, in the pixels of its window's screen.
void placeInTwips(QWidget* control, double left, double top, double width, double height);

// A layout given in twips was drawn for a narrower font than the program's: lowers the point
// size of a control's font, by half points down to `smallest`, until `text` and `extra` pixels
// (a button's margins, a box's arrow) fit the control's width. Returns whether it fits.
bool fitTextToWidth(QWidget* control, const QString& text, int extra = 0, double smallest = 7.0);
// The same for a list: its longest item beside the vertical scroll bar; an item too long even
// in the smallest size makes the items wrap onto further lines (false).
bool fitItemsToWidth(QListWidget* list, double smallest = 7.0);
// A list whose items wrap onto further lines at its width: each item whole, no sideways scrolling.
void wrapItems(QListWidget* list);
// The same for a word-wrapped label: all its lines within its height.
bool fitWrappedText(QLabel* label, double smallest = 7.0);

// The outer width a window needs for the window manager to show its title whole in its title
// bar, beside the icon and the buttons; never more than the screen's free width.
int widthForTitle(const QWidget* window);
// A window narrower than its title (the window manager would cut the title short) is widened
// to widthForTitle: a window laid out by a grid (a message box) through a blank row of that
// width, a fixed-size window by its width, its controls moved right by half the added width so
// that they stay centred.
void widenForTitle(QWidget* window);

}  // namespace orvanel::ui
