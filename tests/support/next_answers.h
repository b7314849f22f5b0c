#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>
#include <utility>

// The answers a test gives, ahead, to the next message boxes and file dialogs a window opens,
// for the test stand-in of the window's dialog seam: each dialog the window opens takes the
// next answer queued for its kind, so no dialog is shown and no timer waits for one. A dialog
// opened without an answer queued is cancelled (it takes the empty answer); an answer still
// queued when the test ends names a dialog that never opened, and fails the test.
template <class Answer = std::string>
class NextAnswers {
  public:
    NextAnswers() = default;
    NextAnswers(const NextAnswers&) = delete;
    NextAnswers& operator=(const NextAnswers&) = delete;
    ~NextAnswers() {
        for (const auto& [kind, queued] : queued_) {
            EXPECT_TRUE(queued.empty())
                << queued.size() << " answer(s) to the '" << kind << "' dialog were never taken";
        }
    }

    void answer_next(const std::string& kind, Answer answer) {
        queued_[kind].push_back(std::move(answer));
    }

    // What the window's dialog of that kind returns now.
    Answer take(const std::string& kind) {
        std::deque<Answer>& queued = queued_[kind];
        Answer answer{};
        if (!queued.empty()) {
            answer = std::move(queued.front());
            queued.pop_front();
        }
        taken_[kind] = answer;
        return answer;
    }

    // The answer the dialog of that kind took last; empty when it never opened.
    Answer last_answer(const std::string& kind) const {
        const auto found = taken_.find(kind);
        return found == taken_.end() ? Answer{} : found->second;
    }

  private:
    std::map<std::string, std::deque<Answer>> queued_;
    std::map<std::string, Answer> taken_;
};
