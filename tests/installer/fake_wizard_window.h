#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "installer/bold_markers.h"
#include "installer/wizard_window.h"

// A window that keeps what the steps did to it. Its event processing runs the test's script;
// message boxes take their answers from a queue (Yes when it is empty).
class FakeWizardWindow final : public Status::WizardWindow {
  public:
    struct Line {
        std::string text;
        std::vector<Status::BoldItem> bold;
        Status::Colour colour;
    };
    struct Box {
        std::string title;
        std::string text;
    };

    class RecordingCanvas final : public Status::Canvas {
      public:
        int draws = 0;
        void fill_rectangle(const Status::Rectangle&, Status::Colour) override { ++draws; }
        void draw_ellipse(const Status::Rectangle&, Status::Colour, Status::Colour) override {
            ++draws;
        }
        int text_width(const std::string& text) override { return 6 * int(text.size()); }
        int text_height(const std::string&) override { return 13; }
        void draw_text(int, int, const std::string&, Status::Colour, Status::Colour,
                       const Status::Rectangle&) override {
            ++draws;
        }
    };

    std::map<Status::Button, bool> visible{{Status::Button::start, true},
                                           {Status::Button::close, true}};
    std::map<Status::Button, bool> enabled;
    Status::Button focused = Status::Button::start;
    bool logo_shown = false;
    std::string description;
    std::vector<Line> lines;
    std::vector<std::string> rewrites;  // every countdown text, in order
    std::vector<Box> error_boxes;
    std::vector<Box> questions;
    std::deque<bool> answers;
    RecordingCanvas canvas;
    std::vector<bool> busy_changes;
    std::function<void()> on_events;
    int calls = 0;  // every operation but the event processing

    bool shown(Status::Button button) const {
        const auto found = visible.find(button);
        return found != visible.end() && found->second;
    }
    bool is_enabled(Status::Button button) const {
        const auto found = enabled.find(button);
        return found == enabled.end() || found->second;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> result;
        for (const Line& line : lines) {
            result.push_back(line.text);
        }
        return result;
    }

    void show_button(Status::Button button, bool show) override {
        ++calls;
        visible[button] = show;
    }
    void enable_button(Status::Button button, bool enable) override {
        ++calls;
        enabled[button] = enable;
    }
    void focus_button(Status::Button button) override {
        ++calls;
        focused = button;
    }
    void show_logo() override {
        ++calls;
        logo_shown = true;
    }
    void set_description(const std::string& text) override {
        ++calls;
        description = text;
    }
    int add_marked_line(const Status::MarkedLine& marked) override {
        ++calls;
        lines.push_back({marked.text, marked.bold, colour_});
        return int(lines.size()) - 1;
    }
    void rewrite_message_line(int line, const std::string& text) override {
        ++calls;
        rewrites.push_back(text);
        if (line >= 0 && line < int(lines.size())) {
            lines[std::size_t(line)].text = text;
        }
    }
    void set_message_color(Status::Colour colour) override {
        ++calls;
        colour_ = colour;
    }
    void set_message_bold() override { ++calls; }
    void set_message_underline() override { ++calls; }
    void set_message_plain() override { ++calls; }
    void clear_messages() override {
        ++calls;
        lines.clear();
    }
    Status::Canvas& status_canvas() override {
        ++calls;
        return canvas;
    }
    void set_busy(bool busy) override {
        ++calls;
        busy_changes.push_back(busy);
    }
    void process_events() override {
        if (on_events) {
            on_events();
        }
    }
    void show_error_box(const std::string& title, const std::string& text) override {
        ++calls;
        error_boxes.push_back({title, text});
    }
    bool ask_question(const std::string& title, const std::string& text) override {
        ++calls;
        questions.push_back({title, text});
        if (answers.empty()) {
            return true;
        }
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }

  private:
    Status::Colour colour_ = Status::black;
};
