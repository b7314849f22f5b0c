#include <gtest/gtest.h>

#include "platform/win32/win32_system.h"

TEST(Win32System, Placeholder) {
    EXPECT_TRUE(platform::Win32System().supported_version());
}
