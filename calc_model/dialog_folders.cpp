/*
 * Keeps one folder for each kind of dialog as a text value under the calculator's registry key.
 * Reading and writing both get the value's name from value_name, so a changed name would lose the
 * folders already kept.
 */
#include "calc_model/dialog_folders.h"

#include <filesystem>
#include <optional>

namespace {

std::string_view value_name(DialogFolder kind) {
    switch (kind) {
        case DialogFolder::settings:
            return "settings_folder";
        case DialogFolder::image:
            return "image_folder";
        case DialogFolder::report:
            return "report_folder";
    }
    return "settings_folder";
}

constexpr auto user = platform::RegistryRoot::current_user;

}  // namespace

std::string DialogFolders::folder(DialogFolder kind) const {
    const std::optional<platform::RegistryValue> value =
        registry_.read_value(user, calculator_key, value_name(kind));
    // A value of another type counts as none kept.
    if (!value || value->type != platform::RegistryValue::Type::text) {
        return {};
    }
    return value->text;
}

void DialogFolders::remember(DialogFolder kind, const std::string& chosen_file) {
    const std::string folder = std::filesystem::path(chosen_file).parent_path().string();
    // A bare file name such as "a.txt" has no parent path and leaves the kept folder alone.
    if (folder.empty() || !registry_.open_key(user, calculator_key, true)) {
        return;
    }
    registry_.write_value(user, calculator_key, value_name(kind),
                          platform::RegistryValue::of_text(folder));
}
