/*
 * Runs the search on a thread started by the constructor and follows it with a timer on the
 * window's thread, so that only the latter touches widgets. Cancelling, progress and completion
 * cross between the threads as atomics; the proposal itself is a plain member, handed over by
 * finished_. When poll() sees that flag it joins the thread and shows the result. Cancel and the
 * destructor go through stop_search() instead.
 */
#include "calc_ui/orientation_proposal_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

#include "calc_model/proposal_text.h"

OrientationProposalDialog::OrientationProposalDialog(const InputSnapshot& inputs, QWidget* parent)
    : QDialog(parent), inputs_(inputs) {
    setObjectName("orientation_proposal_dialog_");
    setWindowTitle("Propose scanner orientations");
    auto* layout = new QVBoxLayout(this);
    message_ = new QLabel(
        "Searching for the fewest scanners that turn the 360° indicator "
        "green, and their widest mounting tolerance…",
        this);
    message_->setObjectName("proposal_message_label_");
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setMinimumWidth(420);
    progress_ = new QProgressBar(this);
    progress_->setObjectName("proposal_progress_bar_");
    progress_->setRange(0, 1000);
    progress_->setTextVisible(false);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    layout->addWidget(message_);
    layout->addWidget(progress_);
    layout->addWidget(buttons_);
    connect(buttons_, &QDialogButtonBox::rejected, this, &OrientationProposalDialog::reject);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);

    poll_timer_ = new QTimer(this);
    connect(poll_timer_, &QTimer::timeout, this, &OrientationProposalDialog::poll);
    poll_timer_->start(40);

    // Started last, when the members and widgets are ready. The thread works on this object, so
    // the object must not go away before the join.
    search_ = std::thread([this] {
        SearchControl control;
        control.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        control.cancel = &cancel_;
        control.progress = [this](double done) {
            // A share of 0.375 becomes 375 on the bar's scale of 1000. Relaxed order is enough,
            // since no other data depends on it.
            progress_permille_.store(static_cast<int>(done * 1000), std::memory_order_relaxed);
        };
        proposal_ = propose_orientations(inputs_, max_scanners, control);
        // The release pairs with the acquire in poll(): a reader that sees true also sees the
        // complete proposal_.
        finished_.store(true, std::memory_order_release);
    });
}

OrientationProposalDialog::~OrientationProposalDialog() {
    stop_search();
}

void OrientationProposalDialog::stop_search() {
    cancel_.store(true);
    // The join blocks the caller until the search returns. The thread may have been joined before,
    // by poll() or an earlier call, and joining it twice would throw.
    if (search_.joinable()) {
        search_.join();
    }
}

void OrientationProposalDialog::reject() {
    stop_search();
    QDialog::reject();
}

void OrientationProposalDialog::poll() {
    if (!finished_.load(std::memory_order_acquire)) {
        progress_->setValue(progress_permille_.load(std::memory_order_relaxed));
        return;
    }
    // finished_ stays true, so another tick would join again.
    poll_timer_->stop();
    search_.join();
    show_proposal();
}

void OrientationProposalDialog::show_proposal() {
    shown_ = true;
    progress_->hide();
    QString text = QString::fromStdString(proposal_text(proposal_));
    // Takes Cancel away. Close, added below, also ends in reject(), which then finds no thread
    // left to join.
    buttons_->clear();
    if (proposal_.outcome == OrientationProposal::Outcome::green) {
        text +=
            "\nApply sets the number of scanners and their orientations and "
            "recalculates.";
        apply_ = buttons_->addButton("Apply", QDialogButtonBox::AcceptRole);
        apply_->setObjectName("apply_proposal_button_");
        apply_->setDefault(true);
    }
    buttons_->addButton(QDialogButtonBox::Close);
    message_->setText(text.trimmed());
    adjustSize();
}
