#pragma once

#include <QWidget>

#include <gtest/gtest.h>

#include "tests/support/gui_application.h"
#include "tests/support/virtual_clock.h"

// The base of the window tests: the one application object, the window's child controls by
// their design names, and virtual time for the waits of windows that take a sleep function.
// The dialogs a window opens are answered ahead through its dialog seam's test stand-in (see
// NextAnswers). A fixture names the window it tests by window_under_test().
class WindowTestBase : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { test_application(); }

    virtual QWidget& window_under_test() = 0;

    // The window's child control of that name and class; a test failure when there is none.
    template <class Control>
    Control* find(const char* name) {
        return control<Control>(window_under_test(), name);
    }

    // The same in another window, such as a dialog the window under test opened.
    template <class Control>
    static Control* control(QWidget& window, const char* name) {
        auto* found = window.findChild<Control*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    VirtualClock clock;
};
