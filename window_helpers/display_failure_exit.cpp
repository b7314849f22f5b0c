#include "window_helpers/display_failure_exit.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace window_helpers {

namespace {

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

struct DisplayCheck {
    bool active = false;
    std::string program;
    QtMessageHandler previous = nullptr;
    std::vector<HeldMessage> held;
};

DisplayCheck& check() {
    static DisplayCheck state;
    return state;
}

// The display variables that are set, as `DISPLAY=":1"`; what is said when none is.
std::string tried_displays() {
    std::string tried;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            tried += (tried.empty() ? "" : ", ") + std::string(name) + "=\"" + value + "\"";
        }
    }
    return tried.empty() ? "neither DISPLAY nor WAYLAND_DISPLAY is set" : tried;
}

// Why no platform plugin could be started: Qt's last word on a plugin tells whether the platform
// asked for is not installed (-platform NAME of one that does not exist) or, as on a desktop
// system without a display, was found but could not open its display.
std::string start_failure(const DisplayCheck& state) {
    for (auto message = state.held.rbegin(); message != state.held.rend(); ++message) {
        if (message->text.contains("Qt platform plugin")) {
            if (message->text.contains("Could not find")) {
                return message->text.toStdString();
            }
            break;
        }
    }
    return "no display could be opened (" + tried_displays() + ")";
}

// Qt ends with a fatal message when no platform plugin could be started.
void hold_or_exit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    DisplayCheck& state = check();
    if (type == QtFatalMsg && text.contains("platform plugin")) {
        std::fprintf(stderr, "%s: %s\n", state.program.c_str(), start_failure(state).c_str());
        std::fflush(stderr);
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        state.previous(type, context, text);  // Qt aborts once it returns
        return;
    }
    state.held.push_back({type, context.category != nullptr ? context.category : "", text});
}

}  // namespace

DisplayFailureExit::DisplayFailureExit(const char* program_path) {
    DisplayCheck& state = check();
    const std::string path = program_path != nullptr ? program_path : "";
    state.program = path.substr(path.find_last_of('/') + 1);
    state.held.clear();
    state.previous = qInstallMessageHandler(hold_or_exit);
    state.active = true;
}

DisplayFailureExit::~DisplayFailureExit() {
    display_opened();
}

void DisplayFailureExit::display_opened() {
    DisplayCheck& state = check();
    if (!state.active) {
        return;
    }
    state.active = false;
    qInstallMessageHandler(state.previous);
    for (const HeldMessage& message : state.held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    state.held.clear();
}

}  // namespace window_helpers
