#pragma once

#include <string>
#include <string_view>

#include "platform/registry.h"

// The kinds of file the calculator's dialogs choose; each kind remembers its own folder.
enum class DialogFolder {
    settings,  // Save Settings and Load Settings
    image,     // Save Image and the chart as an SVG drawing
    report,    // the report as a PDF document
};

// The folder in which a file of each kind was last chosen, kept in the user's root of the
// registry so that the dialogs open there again in later runs.
class DialogFolders {
  public:
    explicit DialogFolders(platform::Registry& registry) : registry_(registry) {}

    // The folder last used for the kind; empty when none was kept.
    std::string folder(DialogFolder kind) const;

    // Keeps the folder of a file just chosen. A folder the registry cannot hold, or a registry
    // that cannot be written, leaves the kept folder as it was.
    void remember(DialogFolder kind, const std::string& chosen_file);

  private:
    platform::Registry& registry_;
};

// The calculator's key in the user's root.
inline constexpr std::string_view calculator_key = "Software\\Vandor\\PYL Calculation Tool";
