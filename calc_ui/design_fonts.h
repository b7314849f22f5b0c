#pragma once

#include <QFont>

class QWidget;
namespace Ui {
class TForm1;
}

// The calculator window's fonts as designed: the window's at 11 pixels, bold titles and
// buttons, the Calculation button larger.
void set_design_fonts(QWidget& window, Ui::TForm1& ui);

// The window's font family at that size in pixels: Tahoma where it is installed, else the
// closest sans-serif of similar width.
QFont design_font(int pixels, bool bold = false);

// The window's own font, which its chart shows.
inline constexpr int window_font_pixels = 11;
