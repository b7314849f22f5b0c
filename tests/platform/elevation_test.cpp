#include "platform/elevation.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Elevation;
using platform::ProcessUsers;

TEST(Elevation, PkexecOrASetUidStartIsElevatedForTheCallerAndTheToolkitSeesNoOption) {
    struct Case {
        const char* what;
        ProcessUsers users;
        Elevation elevation;
    };
    const Case cases[] = {
        {"a user's own start", {1000, 1000, std::nullopt}, {}},
        {"root's own start", {0, 0, std::nullopt}, {}},
        {"pkexec for a user", {0, 0, "1000"}, {true, 1000}},
        {"pkexec for root", {0, 0, "0"}, {}},
        {"pkexec to another user than root", {1001, 1001, "1000"}, {true, 1000}},
        {"PKEXEC_UID of the user itself", {1000, 1000, "1000"}, {}},
        {"PKEXEC_UID that is no number", {0, 0, "1000x"}, {true, std::nullopt}},
        {"PKEXEC_UID empty", {0, 0, ""}, {true, std::nullopt}},
        {"PKEXEC_UID out of range", {0, 0, "99999999999"}, {true, std::nullopt}},
        {"PKEXEC_UID negative", {0, 0, "-1"}, {true, std::nullopt}},
        {"set-uid root", {1000, 0, std::nullopt}, {true, 1000}},
        {"root's real uid, a user's effective one", {0, 1000, std::nullopt}, {}},
    };
    for (const Case& c : cases) {
        const Elevation elevation = platform::elevation_of(c.users);
        EXPECT_EQ(elevation, c.elevation) << c.what;
        // "VRX410n_Setup -platformpluginpath DIR -platform NAME" gives the toolkit 5 arguments,
        // or only the program name when elevated.
        EXPECT_EQ(platform::toolkit_argument_count(5, elevation),
                  c.elevation.for_another_user ? 1 : 5)
            << c.what;
        EXPECT_EQ(platform::toolkit_argument_count(1, elevation), 1) << c.what;
    }
}

}  // namespace
