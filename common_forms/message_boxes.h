#pragma once

#include <QString>

// The device tools' message boxes. They have no owner window, show their text as plain text,
// stay on top of every window and keep the whole program waiting.

// Asks with Yes and No and a question mark; true for Yes.
bool ask_yes_no(const QString& title, const QString& text);

// Tells with OK and a warning sign.
void show_warning(const QString& title, const QString& text);

// Tells with OK and an error sign.
void show_error(const QString& title, const QString& text);
