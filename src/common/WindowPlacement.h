#pragma once

class QWidget;

// Moves the window to the stored position of its frame's top left, no larger than the
// screen and wholly on the screen nearest to that position: a position saved on a
// larger or a second monitor brings the window back onto the one that shows it.
void placeWindow(QWidget *window, int top, int left);

// Shows a window of the program over the window that owns it: centred on the owner
// the first time, where the user last left it after that, wholly on the screen; then
// brings it to the front with the keyboard.
void showOverOwner(QWidget *window);

// Sets the window's height frame included, as the desktop draws it; a window not shown
// yet has no frame to count.
void setOuterHeight(QWidget *window, int height);
