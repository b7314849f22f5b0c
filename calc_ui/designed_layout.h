#pragma once

#include <QRect>
#include <QSize>

#include <vector>

class QWidget;

// Where a window's design placed the controls that follow its right and lower edges, and how
// each follows them once the window is larger than designed; below the designed size every
// control keeps its designed place.
class DesignedLayout {
  public:
    enum class Across { stays, moves, moves_half, stretches };
    enum class Down { stays, moves, stretches };

    // The window at its designed size, before anything has moved.
    explicit DesignedLayout(QSize designed_size) : designed_size_(designed_size) {}

    // Records the control's present place as its designed one.
    void follow(QWidget* control, Across across, Down down);
    // Places every recorded control for the window's new size.
    void place(QSize size) const;

  private:
    struct Anchor {
        QWidget* control;
        QRect placed;
        Across across;
        Down down;
    };

    QSize designed_size_;
    std::vector<Anchor> anchors_;
};
