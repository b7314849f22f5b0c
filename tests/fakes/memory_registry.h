#pragma once

#include "platform/registry.h"
#include "platform/registry_tree.h"

namespace platform {

// A registry held in memory, for tests. A root can be made unopenable, as a key is that the user
// has no rights to.
class MemoryRegistry final : public Registry {
  public:
    RegistryTree local_machine;
    RegistryTree current_user;
    bool local_machine_fails = false;
    bool current_user_fails = false;

    bool open_key(RegistryRoot root, std::string_view key, bool create) override;
    std::optional<RegistryValue> read_value(RegistryRoot root, std::string_view key,
                                            std::string_view name) override;
    bool write_value(RegistryRoot root, std::string_view key, std::string_view name,
                     const RegistryValue& value) override;

  private:
    RegistryTree* tree(RegistryRoot root);
};

}  // namespace platform
