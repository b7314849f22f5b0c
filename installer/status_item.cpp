/*
 * Draws a step's row from its index and active flag, and finds its texts in the catalogue under
 * keys built from its name. The hooks here do nothing and report success, so a derived step
 * overrides just those it needs.
 */
#include "installer/status_item.h"

#include "common_logic/language_manager.h"
#include "installer/status_manager.h"

namespace Status {

namespace {

constexpr int row_height = 30;
constexpr int row_right = 220;
constexpr int circle_left = 10;
constexpr int circle_size = 20;
constexpr int name_left = 40;

}  // namespace

Item::Item(Manager& manager, int index, std::string name)
    : manager(manager), index(index), name(std::move(name)) {}

// The index alone places the row: index 2 gives top 60, a circle from (10, 65) to (30, 85) and the
// number "3" at height 68.
void Item::draw(Canvas& canvas) const {
    const int top = row_height * index;
    const Colour fill = active ? maroon : white;
    const Rectangle circle{circle_left, top + 5, circle_left + circle_size, top + 5 + circle_size};
    canvas.draw_ellipse(circle, maroon, fill);
    // The number is centred across the circle, its top 3 pixels below the circle's.
    const std::string number = std::to_string(index + 1);
    const Rectangle number_box{circle.left, circle.top + 3, circle.right, circle.bottom};
    // A number 8 pixels wide starts at 10 + (20 - 8) / 2 = 16.
    const int x = number_box.left + (circle_size - canvas.text_width(number)) / 2;
    canvas.draw_text(x, number_box.top, number, active ? white : maroon, fill, number_box);
    draw_name(canvas);
}

void Item::draw_name(Canvas& canvas) const {
    const int top = row_height * index;
    const Rectangle row{name_left, top, row_right, top + row_height};
    // Clears the old name first, so the name can be redrawn without the circle.
    canvas.fill_rectangle(row, white);
    const std::string term = "status_name_" + name;
    const std::string label = manager.catalogue.term_label(term);
    const int y = top + row_height / 2 - canvas.text_height(label) / 2;
    canvas.draw_text(name_left, y, label, black, white, row);
}

std::string Item::description() const {
    const std::string term = "status_desc_" + name;
    return manager.catalogue.term_description(term);
}

bool Item::enter(Wizard&) {
    return true;
}

bool Item::leave(Wizard&) {
    return true;
}

bool Item::on_next(Wizard&) {
    return true;
}

}  // namespace Status
