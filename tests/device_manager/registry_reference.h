#pragma once

#include <optional>
#include <string_view>

#include "platform/registry.h"

// An accessor to one registry held elsewhere, so that the window and its device manager, each
// owning an accessor, see the same values.
class RegistryReference final : public platform::Registry {
  public:
    explicit RegistryReference(platform::Registry& registry) : registry_(registry) {}
    bool open_key(platform::RegistryRoot root, std::string_view key, bool create) override {
        return registry_.open_key(root, key, create);
    }
    std::optional<platform::RegistryValue> read_value(platform::RegistryRoot root,
                                                      std::string_view key,
                                                      std::string_view name) override {
        return registry_.read_value(root, key, name);
    }
    bool write_value(platform::RegistryRoot root, std::string_view key, std::string_view name,
                     const platform::RegistryValue& value) override {
        return registry_.write_value(root, key, name, value);
    }

  private:
    platform::Registry& registry_;
};
