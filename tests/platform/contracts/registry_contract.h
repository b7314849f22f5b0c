/*
 * Pins down how keys and values behave across the two registry roots: a key must exist before a
 * value can be written, names match in any case, and a value comes back with the type it was last
 * written with. The tests see a backend only through the Registry interface. The suite is
 * type-parameterized, so it runs nothing until a test source instantiates it with a backend's
 * fixture type.
 */
#pragma once

// What every Registry backend does, as one test body for all of them. A backend's fixture type
// gives `platform::Registry& registry()` on two empty roots of its own.

#include <gtest/gtest.h>

#include "platform/registry.h"

template <class Backend>
class RegistryContract : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so each starts with a new Backend; the
    // missing-key test depends on finding its key absent.
    Backend backend;
};
TYPED_TEST_SUITE_P(RegistryContract);

namespace registry_contract {
using platform::RegistryRoot;
using platform::RegistryValue;
// The leading backslash is optional: the tests also read through the same path without it.
inline constexpr std::string_view key = "\\Software\\Vandor\\ZenkDeviceManager";
}  // namespace registry_contract

TYPED_TEST_P(RegistryContract, TextsAndNumbersComeBackUnderNamesOfAnyCase) {
    using namespace registry_contract;
    platform::Registry& registry = this->backend.registry();
    ASSERT_TRUE(registry.open_key(RegistryRoot::current_user, key, true));
    // The literal is split after \x9F because a hex escape takes every hex digit that follows, and
    // the "e" would become part of it.
    const RegistryValue text = RegistryValue::of_text(
        "C:\\Gr\xC3\xB6\xC3\x9F"
        "e \"q\" \xE2\x82\xAC");
    ASSERT_TRUE(registry.write_value(RegistryRoot::current_user, key, "language", text));
    // 0xDEADBEEF is above 0x7FFFFFFF, so a backend that squeezes numbers through a signed 32-bit
    // type is likely to show it here.
    ASSERT_TRUE(registry.write_value(RegistryRoot::current_user, key, "dialup_dont_ask",
                                     RegistryValue::of_number(0xDEADBEEF)));
    ASSERT_TRUE(
        registry.write_value(RegistryRoot::current_user, key, "empty", RegistryValue::of_text("")));

    EXPECT_EQ(registry.read_value(RegistryRoot::current_user, "software\\VANDOR\\zenkdevicemanager",
                                  "LANGUAGE"),
              text);
    EXPECT_EQ(registry.read_value(RegistryRoot::current_user, key.substr(1), "Dialup_Dont_Ask"),
              RegistryValue::of_number(0xDEADBEEF));
    // An empty text is a stored value and must not read back as nullopt, which stands for a
    // missing one.
    EXPECT_EQ(registry.read_value(RegistryRoot::current_user, key, "empty"),
              RegistryValue::of_text(""));

    // A value takes the type of its last write; the other root holds none of it.
    ASSERT_TRUE(registry.write_value(RegistryRoot::current_user, key, "language",
                                     RegistryValue::of_number(2)));
    EXPECT_EQ(registry.read_value(RegistryRoot::current_user, key, "language"),
              RegistryValue::of_number(2));
    EXPECT_EQ(registry.read_value(RegistryRoot::local_machine, key, "language"), std::nullopt);
    EXPECT_FALSE(registry.open_key(RegistryRoot::local_machine, key, false));
}

TYPED_TEST_P(RegistryContract, MissingKeysAreCreatedOnlyOnRequest) {
    using namespace registry_contract;
    platform::Registry& registry = this->backend.registry();
    EXPECT_FALSE(registry.open_key(RegistryRoot::local_machine, key, false));
    // A write does not create its key, and the failed open before it must not have done so either.
    EXPECT_FALSE(
        registry.write_value(RegistryRoot::local_machine, key, "x", RegistryValue::of_number(1)));
    EXPECT_EQ(registry.read_value(RegistryRoot::local_machine, key, "x"), std::nullopt);

    EXPECT_TRUE(registry.open_key(RegistryRoot::local_machine, key, true));
    EXPECT_TRUE(registry.open_key(RegistryRoot::local_machine, key, false));
    // The key is new and empty, so the write refused earlier must not turn up in it.
    EXPECT_EQ(registry.read_value(RegistryRoot::local_machine, key, "x"), std::nullopt);
    EXPECT_TRUE(
        registry.write_value(RegistryRoot::local_machine, key, "x", RegistryValue::of_number(1)));
    EXPECT_EQ(registry.read_value(RegistryRoot::local_machine, key, "x"),
              RegistryValue::of_number(1));
}

TYPED_TEST_P(RegistryContract, ValuesOfOtherTypesKeepTheirExportForm) {
    using namespace registry_contract;
    platform::Registry& registry = this->backend.registry();
    ASSERT_TRUE(registry.open_key(RegistryRoot::current_user, key, true));
    for (const char* form :
         {"hex:01,02,03,ff", "hex(2):25,00,00,00", "hex(b):01,00,00,00,00,00,00,00"}) {
        SCOPED_TRACE(form);
        // For this type the text member holds the export form and the number stays 0. Each round
        // overwrites the same name, so a leftover from the round before would fail the comparison.
        const RegistryValue value{RegistryValue::Type::other, form, 0};
        ASSERT_TRUE(registry.write_value(RegistryRoot::current_user, key, "other", value));
        EXPECT_EQ(registry.read_value(RegistryRoot::current_user, key, "other"), value);
    }
}

// Each TYPED_TEST_P above has to be listed here, as GoogleTest checks this list against the tests
// defined.
REGISTER_TYPED_TEST_SUITE_P(RegistryContract, TextsAndNumbersComeBackUnderNamesOfAnyCase,
                            MissingKeysAreCreatedOnlyOnRequest,
                            ValuesOfOtherTypesKeepTheirExportForm);
