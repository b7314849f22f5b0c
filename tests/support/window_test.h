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
        auto* control = window_under_test().findChild<Control*>(name);
        EXPECT_NE(control, nullptr) << name;
        return control;
    }

    VirtualClock clock;
};
