/*
 * Keeps the window's place as four numbers in the registry and fits a place to a screen. Reading
 * is all or nothing: one missing or out-of-range number discards the whole place. Reading and
 * writing both walk value_names, so its order must match the order of the number arrays and of
 * WindowPlace's fields.
 */
#include "device_manager/window_place.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "common_logic/registry_settings.h"

using platform::RegistryRoot;
using platform::RegistryValue;

namespace {

constexpr std::array<std::string_view, 4> value_names = {"window_left", "window_top",
                                                         "window_width", "window_height"};
// Bounds the edges as well as the sizes: a left edge of -1920 passes, -100001 does not.
constexpr int largest_side = 100000;

// A number value, read as the signed 32-bit number it was written from: a left or top edge on a
// screen left of or above the first one is negative.
std::optional<int> read_number(platform::Registry& registry, std::string_view name) {
    const auto value = registry.read_value(RegistryRoot::current_user, tools_key, name);
    if (!value || value->type != RegistryValue::Type::number) {
        return std::nullopt;
    }
    // 0xFFFFFF80 comes back as -128, undoing the cast to unsigned in write_window_place.
    return static_cast<std::int32_t>(value->number);
}

}  // namespace

std::optional<WindowPlace> read_window_place(platform::Registry& registry,
                                             const WindowPlace& smallest) {
    if (!registry.open_key(RegistryRoot::current_user, tools_key, false)) {
        return std::nullopt;
    }
    std::array<int, value_names.size()> numbers{};
    for (std::size_t i = 0; i < value_names.size(); ++i) {
        const std::optional<int> number = read_number(registry, value_names[i]);
        if (!number) {
            return std::nullopt;
        }
        numbers[i] = *number;
    }
    const WindowPlace place{numbers[0], numbers[1], numbers[2], numbers[3]};
    const auto beyond = [](int edge) { return edge < -largest_side || edge > largest_side; };
    if (place.width < smallest.width || place.height < smallest.height || beyond(place.width) ||
        beyond(place.height) || beyond(place.left) || beyond(place.top)) {
        return std::nullopt;
    }
    return place;
}

bool write_window_place(platform::Registry& registry, const WindowPlace& place) {
    if (!registry.open_key(RegistryRoot::current_user, tools_key, true)) {
        return false;
    }
    const std::array<int, value_names.size()> numbers = {place.left, place.top, place.width,
                                                         place.height};
    // Stops at the first failed write; the values written before it stay.
    for (std::size_t i = 0; i < value_names.size(); ++i) {
        if (!registry.write_value(
                RegistryRoot::current_user, tools_key, value_names[i],
                RegistryValue::of_number(static_cast<std::uint32_t>(numbers[i])))) {
            return false;
        }
    }
    return true;
}

WindowPlace within_screen(WindowPlace place, const WindowPlace& screen,
                          const WindowPlace& smallest) {
    // The size is settled first because the edges depend on it. The outer max wins, so on a screen
    // smaller than `smallest` the window keeps its smallest size and reaches past the screen.
    place.width = std::max(std::min(place.width, screen.width), smallest.width);
    place.height = std::max(std::min(place.height, screen.height), smallest.height);
    // On a screen from 0 to 1920 a window 800 wide with its left edge at 1500 moves to 1120. One
    // wider than the screen starts at the screen's left edge, since the outer max is applied last.
    place.left =
        std::max(std::min(place.left, screen.left + screen.width - place.width), screen.left);
    place.top =
        std::max(std::min(place.top, screen.top + screen.height - place.height), screen.top);
    return place;
}
