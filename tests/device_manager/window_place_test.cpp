#include "device_manager/window_place.h"

#include <gtest/gtest.h>

#include <string>

#include "common_logic/registry_settings.h"
#include "tests/fakes/memory_registry.h"

namespace {

using platform::RegistryRoot;
using platform::RegistryValue;

const WindowPlace smallest{0, 0, 307, 173};

TEST(WindowPlaceSetting, IsKeptInTheUsersToolsKeyAndABrokenOneCountsAsNone) {
    platform::MemoryRegistry registry;
    EXPECT_FALSE(read_window_place(registry, smallest));

    // A screen left of and above the first one has negative edges.
    ASSERT_TRUE(write_window_place(registry, {-1200, -40, 600, 900}));
    EXPECT_EQ(read_window_place(registry, smallest), (WindowPlace{-1200, -40, 600, 900}));
    EXPECT_FALSE(registry.read_value(RegistryRoot::local_machine, tools_key, "window_width"));

    const struct {
        const char* name;
        RegistryValue value;
    } broken[] = {
        {"window_width", RegistryValue::of_text("600")},
        {"window_height", RegistryValue::of_number(172)},         // below the window's least
        {"window_width", RegistryValue::of_number(0xFFFFFFFFu)},  // -1
        {"window_height", RegistryValue::of_number(100001)},      // no screen is that large
        {"window_left", RegistryValue::of_number(0x80000000u)},   // the least 32-bit number
    };
    for (const auto& b : broken) {
        write_window_place(registry, {10, 20, 600, 900});
        registry.write_value(RegistryRoot::current_user, tools_key, b.name, b.value);
        EXPECT_FALSE(read_window_place(registry, smallest)) << b.name;
    }
    platform::MemoryRegistry without_height;
    for (const char* name : {"window_left", "window_top", "window_width"}) {
        without_height.open_key(RegistryRoot::current_user, tools_key, true);
        without_height.write_value(RegistryRoot::current_user, tools_key, name,
                                   RegistryValue::of_number(400));
    }
    EXPECT_FALSE(read_window_place(without_height, smallest));
}

TEST(WindowPlaceSetting, ComesBackWithinTheScreensAvailableArea) {
    const WindowPlace screen{0, 30, 1280, 770};  // below a panel of 30 pixels
    const struct {
        WindowPlace kept;
        WindowPlace placed;
    } cases[] = {
        {{100, 200, 422, 600}, {100, 200, 422, 600}},   // on the screen: as kept
        {{1100, 700, 422, 300}, {858, 500, 422, 300}},  // partly off: moved in
        {{-500, 0, 422, 300}, {0, 30, 422, 300}},       // a screen that is gone
        {{50, 40, 2000, 1200}, {0, 30, 1280, 770}},     // larger than the screen
        {{50, 40, 422, 300}, {50, 40, 422, 300}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(within_screen(c.kept, screen, smallest), c.placed)
            << c.kept.left << "," << c.kept.top << " " << c.kept.width << "x" << c.kept.height;
    }
    // A screen smaller than the window's least size still gets the least size.
    EXPECT_EQ(within_screen({0, 0, 500, 500}, {0, 0, 300, 150}, smallest),
              (WindowPlace{0, 0, 307, 173}));
}

}  // namespace
