#pragma once

#include <QAbstractItemDelegate>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <functional>
#include <utility>

// Rows of a fixed height, each painted by the window that owns the list: the owner drawing of
// a list box.
class RowDrawingDelegate final : public QAbstractItemDelegate {
  public:
    // Paints one row: the painter, the row's index and rectangle, and whether it is selected.
    using DrawRow = std::function<void(QPainter&, int, const QRect&, bool)>;

    RowDrawingDelegate(int row_height, DrawRow draw_row, QObject* parent = nullptr)
        : QAbstractItemDelegate(parent), row_height_(row_height), draw_row_(std::move(draw_row)) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        draw_row_(*painter, index.row(), option.rect,
                  option.state.testFlag(QStyle::State_Selected));
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {0, row_height_};
    }

  private:
    int row_height_;
    DrawRow draw_row_;
};
