#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common_logic/language_location.h"

namespace Language {

// The catalogue of the language files. Texts are looked up by internal name in the current
// language; a missing term, or no language at all, gives the internal name itself.
//
// The most recently constructed manager is the current instance, through which the dialogs reach
// the catalogue of the window that owns it.
class Manager {
  public:
    Manager();
    ~Manager();
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    // The current instance; constructs one, which lives until the program ends, if there is none.
    static Manager& instance();

    // Appends the languages of the "*.xml" files in the folder, in directory order. Hidden files
    // are passed over, files that do not parse are skipped, and a file without TermListe or ID
    // ends the scan. Selects no language.
    void load_language_files(const std::filesystem::path& folder = "lang");

    // Makes the first language with the id current, or the first loaded one if none has it.
    void select_language(int id);

    // The rendered Label or DescriptionLong of the term in the current language.
    std::string term_label(std::string_view internal_name) const;
    std::string term_description(std::string_view internal_name) const;

    // Replaces %dn, %da, %nl and %ca, in this order, each once per occurrence.
    std::string render_term_text(std::string_view text) const;

    std::vector<std::unique_ptr<Location>> locations;
    std::string device_name;     // replaces %dn
    std::string device_address;  // replaces %da
    const Location* current = nullptr;

  private:
    const Item* find_term(std::string_view internal_name) const;
};

}  // namespace Language
