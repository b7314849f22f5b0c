/*
 * Widens the buttons whose text does not fit, measured with their own style and font, and shifts
 * the later ones by the width gained so far.
 */
#include "window_helpers/fitted_button_row.h"

#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>

namespace window_helpers {

namespace {

// The width at which the button's text fills the room inside its frame exactly.
int width_for_text(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.rect = button.rect();
    if (button.autoDefault() || button.isDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    // What the style leaves for the text: a button 80 wide with room 68 loses 12 to its frame, so
    // a text of 83 needs 95.
    const int room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
    QString text = button.text();
    text.remove('&');
    return button.width() - room + button.fontMetrics().horizontalAdvance(text);
}

}  // namespace

void fit_button_row(std::initializer_list<QPushButton*> from_edge, AnchoredEdge edge) {
    // Sum of the growth so far: from the left, if a button at 10 grows from 80 to 95, the next
    // moves from 100 to 115.
    int moved = 0;
    for (QPushButton* button : from_edge) {
        QRect placed = button->geometry();
        placed.translate(edge == AnchoredEdge::left ? moved : -moved, 0);
        const int more = width_for_text(*button) - placed.width();
        if (more > 0) {
            if (edge == AnchoredEdge::left) {
                placed.setRight(placed.right() + more);
            } else {
                placed.setLeft(placed.left() - more);
            }
            moved += more;
        }
        button->setGeometry(placed);
    }
}

}  // namespace window_helpers
