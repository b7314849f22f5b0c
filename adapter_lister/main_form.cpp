/*
 * Shows the adapter text and positions the controls by hand. The constructor records the designed
 * geometry, from which each resize is computed. Showing the window and clicking Refresh share one
 * refill, which queries the adapters anew.
 */
#include "adapter_lister/main_form.h"

#include <QResizeEvent>
#include <QShowEvent>

#include "adapter_lister/adapter_list_text.h"
#include "ui_main_form.h"
#include "window_helpers/utf8_text.h"

TMainForm::TMainForm(const platform::NetworkAdapters& adapters, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::TMainForm>()), adapters_(adapters) {
    ui_->setupUi(this);
    designed_size_ = size();
    memo_placed_ = ui_->message_memo_->geometry();
    refresh_placed_ = ui_->refresh_button_->pos();
    move(0, 0);
    connect(ui_->refresh_button_, &QPushButton::clicked, this, &TMainForm::refresh_button_Click);
    connect(ui_->close_button_, &QPushButton::clicked, this, &TMainForm::close_button_Click);
}

TMainForm::~TMainForm() = default;

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Spontaneous show events come from the window system, for instance on restoring a minimised
    // window, and leave the text alone.
    if (!event->spontaneous()) {
        refresh_button_Click();
    }
}

// The text box follows all four edges and Refresh keeps its distance to the lower left
// corner; Close stays where it was placed.
void TMainForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Measured from the designed size, not the previous one, so resizes don't accumulate: 30 wider
    // and 20 higher enlarges the box by 30 x 20 and lowers Refresh by 20.
    const QSize grown = event->size() - designed_size_;
    ui_->message_memo_->resize(memo_placed_.size() + grown);
    ui_->refresh_button_->move(refresh_placed_ + QPoint(0, grown.height()));
}

void TMainForm::refresh_button_Click() {
    ui_->message_memo_->clear();
    ui_->message_memo_->setPlainText(utf8_text(adapter_list_text(adapters_)));
}

void TMainForm::close_button_Click() {
    close();
}
