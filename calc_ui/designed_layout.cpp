/*
 * Moves and stretches recorded controls by as much as the window exceeds its designed size. Each
 * placement starts from the recorded geometry, not the present one, so repeated resizing does not
 * add up.
 */
#include "calc_ui/designed_layout.h"

#include <QWidget>

#include <algorithm>

void DesignedLayout::follow(QWidget* control, Across across, Down down) {
    anchors_.push_back({control, control->geometry(), across, down});
}

void DesignedLayout::place(QSize size) const {
    // Designed 400 wide, a window of 500 gives 100, which shifts a half-moving control by 50; one
    // of 380 gives 0.
    const int wider = std::max(0, size.width() - designed_size_.width());
    const int taller = std::max(0, size.height() - designed_size_.height());
    for (const Anchor& a : anchors_) {
        QRect placed = a.placed;
        switch (a.across) {
            case Across::stays:
                break;
            case Across::moves:
                placed.translate(wider, 0);
                break;
            case Across::moves_half:
                placed.translate(wider / 2, 0);
                break;
            case Across::stretches:
                placed.setWidth(placed.width() + wider);
                break;
        }
        if (a.down == Down::moves) {
            placed.translate(0, taller);
        } else if (a.down == Down::stretches) {
            placed.setHeight(placed.height() + taller);
        }
        a.control->setGeometry(placed);
    }
}
