#pragma once

class QWidget;
namespace Ui {
class TForm1;
}

// The calculator window's fonts as designed: the window's at 11 pixels, bold titles and
// buttons, the Calculation button larger.
void set_design_fonts(QWidget& window, Ui::TForm1& ui);
