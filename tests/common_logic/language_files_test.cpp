/*
 * Checks the language files in the lang folder against each other, against the source code and
 * against the docs folder. Two helpers collect the term names the programs need: one scans the
 * sources for lookups with a literal name, the other rebuilds the names that are put together from
 * step names and so escape the scan. The fixture loads the files into a catalogue before each
 * test, and the tests then compare its locations term by term.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "common_logic/language_manager.h"

namespace {

std::filesystem::path source_folder() {
    const char* folder = std::getenv("VANDOR_SOURCE_DIR");
    return folder != nullptr ? std::filesystem::path(folder) : std::filesystem::current_path();
}

// The term names that the programs' sources look up with a literal name.
std::set<std::string> terms_used_in_sources() {
    // The second group is the term name, so term_label("about_title") yields about_title. White
    // space may include line breaks, which finds wrapped calls too. The backslash before the last
    // quote keeps the pattern from containing the two characters that end the raw string.
    const std::regex lookup(
        R"((term_label|term_description|open_details_document)\s*\(\s*"([^"]*)\")");
    std::set<std::string> terms;
    for (const char* area : {"common_logic", "common_forms", "device_manager", "installer"}) {
        const auto folder = source_folder() / area;
        // A missing folder adds no terms instead of throwing from the iterator. The test that uses
        // the scan checks for some known names, so an empty scan does not pass unnoticed.
        if (!std::filesystem::exists(folder)) {
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            const auto extension = entry.path().extension();
            if (extension != ".cpp" && extension != ".h") {
                continue;
            }
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            // The match iterators point into this string, so it needs a name and has to outlive
            // the loop.
            const std::string source = text.str();
            for (std::sregex_iterator match(source.begin(), source.end(), lookup), end;
                 match != end; ++match) {
                terms.insert((*match)[2]);
            }
        }
    }
    return terms;
}

// The terms the installer builds from its step names.
std::set<std::string> step_terms() {
    std::set<std::string> terms{"status_desc_finish_cancel", "status_finish_msg_cancel"};
    for (const char* step : {"welcome", "install_usb_driver", "connect_usb_driver_ask",
                             "connect_usb_driver", "present", "check_windows_setting", "finish"}) {
        terms.insert(std::string("status_name_") + step);
        terms.insert(std::string("status_desc_") + step);
    }
    return terms;
}

class ShippedLanguageFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        catalogue.load_language_files(source_folder() / "lang");
        // A fatal failure here keeps the test body from running, which matters because a test
        // reads locations[0] and locations[1] without a further check.
        ASSERT_EQ(catalogue.locations.size(), 2u);
    }

    std::set<std::string> names_of(const Language::Location& location) {
        std::set<std::string> names;
        for (const Language::Item& item : location.items) {
            // insert reports false for a name that is already in the set, which is how a term
            // given twice in one language is found; the set alone would hide it.
            EXPECT_TRUE(names.insert(item.internal_name).second)
                << item.internal_name << " twice in language " << location.id;
        }
        return names;
    }

    Language::Manager catalogue;
};

TEST_F(ShippedLanguageFiles, AreEnglishAndGermanWithTheSameTerms) {
    std::set<int> ids;
    for (const auto& location : catalogue.locations) {
        ids.insert(location->id);
    }
    EXPECT_EQ(ids, (std::set<int>{1, 2}));
    EXPECT_EQ(names_of(*catalogue.locations[0]), names_of(*catalogue.locations[1]));
    for (const auto& location : catalogue.locations) {
        for (const Language::Item& item : location->items) {
            // Either text being empty fails: a term needs both its label and its long description.
            EXPECT_FALSE(item.label.empty() || item.description_long.empty())
                << item.internal_name << " in language " << location->id;
        }
    }
}

TEST_F(ShippedLanguageFiles, HoldEveryTermTheProgramsLookUp) {
    std::set<std::string> used = terms_used_in_sources();
    // One known name from each of several lookups proves that the scan found the folders and that
    // the pattern still matches; otherwise the loop below would check next to nothing and pass.
    ASSERT_TRUE(used.count("about_title") && used.count("dialup_message") &&
                used.count("proxy_details_pdf"))
        << "the source scan found too little";
    used.merge(step_terms());
    for (const auto& location : catalogue.locations) {
        const std::set<std::string> names = names_of(*location);
        for (const std::string& term : used) {
            EXPECT_TRUE(names.count(term)) << term << " missing in language " << location->id;
        }
    }
}

TEST_F(ShippedLanguageFiles, NameHelpDocumentsThatExistInDocs) {
    for (const auto& location : catalogue.locations) {
        catalogue.select_language(location->id);
        for (const char* term : {"dialup_details_pdf", "proxy_details_pdf"}) {
            const std::string name = catalogue.term_label(term);
            // A path equals its own filename only without a folder part, so a label such as
            // sub/help.pdf fails here even if that file exists.
            EXPECT_EQ(std::filesystem::path(name).filename(), name);
            EXPECT_TRUE(std::filesystem::is_regular_file(source_folder() / "docs" / name))
                << name << " of language " << location->id;
        }
    }
}

}  // namespace
