#pragma once

#include <QDialog>

#include <atomic>
#include <thread>

#include "calc/input_snapshot.h"
#include "calc/orientation_optimiser.h"

class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

// Searches the fewest scanners and their orientations for a copy of the window's inputs on
// a thread of its own, shows the progress, and then the proposal with its mounting
// tolerance. Accepted (Apply) only for a green proposal; Cancel stops the search.
class OrientationProposalDialog : public QDialog {
    Q_OBJECT

  public:
    OrientationProposalDialog(const InputSnapshot& inputs, QWidget* parent);
    ~OrientationProposalDialog() override;

    bool searching() const { return !shown_; }
    const OrientationProposal& proposal() const { return proposal_; }

    void reject() override;

  private:
    void poll();
    void show_proposal();
    void stop_search();

    InputSnapshot inputs_;  // read by the search thread only
    std::atomic<bool> cancel_{false};
    std::atomic<bool> finished_{false};
    std::atomic<int> progress_permille_{0};
    OrientationProposal proposal_;  // written by the search until finished_
    std::thread search_;
    bool shown_ = false;

    QLabel* message_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QDialogButtonBox* buttons_ = nullptr;
    QPushButton* apply_ = nullptr;
    QTimer* poll_timer_ = nullptr;
};
