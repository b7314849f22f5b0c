/*
 * Sets the form's fonts: the window's own first, which controls without a font of their own
 * inherit, then the bold ones for titles and buttons.
 */
#include "calc_ui/design_fonts.h"

#include <QFont>

#include "ui_reading_field_form.h"

// The condensed DejaVu Sans is the one Debian installs.
QFont design_font(int pixels, bool bold) {
    QFont font;
    font.setFamilies({"Tahoma", "DejaVu Sans Condensed", "Liberation Sans Narrow", "DejaVu Sans"});
    // The hint guides the choice of a substitute when none of the families is installed.
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels does not depend on the screen's resolution as one in points does.
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

void set_design_fonts(QWidget& window, Ui::TForm1& ui) {
    window.setFont(design_font(window_font_pixels));
    for (QLabel* title : {ui.VRX_title_label_, ui.tool_title_label_}) {
        title->setFont(design_font(21, true));
    }
    QFont suffix = design_font(21, true);
    suffix.setItalic(true);
    ui.VRX_title_n_label_->setFont(suffix);
    for (QPushButton* button : {ui.save_button_, ui.load_button_, ui.save_graph_button_,
                                ui.default_settings_button_, ui.close_button_}) {
        button->setFont(design_font(11, true));
    }
    ui.calculation_button_->setFont(design_font(13, true));
    ui.full_reading_label_->setFont(design_font(11, true));
}
