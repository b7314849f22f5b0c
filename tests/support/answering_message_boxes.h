#pragma once

#include <string>
#include <vector>

#include "common_forms/message_boxes.h"
#include "tests/support/next_answers.h"

// The device tools' message boxes answered ahead: a question takes the next answer queued for it
// (No when none is), and every box is noted in the order shown, so no box appears and no timer
// waits for one.
class AnsweringMessageBoxes final : public MessageBoxes {
  public:
    struct Shown {
        std::string kind;  // "question", "warning" or "error"
        std::string title;
        std::string text;
    };

    void answer_next_question(bool yes) { answers_.answer_next("question", yes); }

    bool ask_yes_no(const std::string& title, const std::string& text) override {
        shown.push_back({"question", title, text});
        return answers_.take("question");
    }
    void show_warning(const std::string& title, const std::string& text) override {
        shown.push_back({"warning", title, text});
    }
    void show_error(const std::string& title, const std::string& text) override {
        shown.push_back({"error", title, text});
    }

    std::vector<Shown> shown;

  private:
    NextAnswers<bool> answers_;
};
