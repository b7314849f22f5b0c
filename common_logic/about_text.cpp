#include "common_logic/about_text.h"

#include <cstdio>

#include "common_logic/language_manager.h"

namespace {

constexpr const char* release_date = "Jul 11 2016";
constexpr const char* author_name = "Vandor Software";

std::string about_line(const std::string& label, const std::string& value) {
    return label + ":\t " + value + "\n";
}

}  // namespace

std::string revision_text(unsigned revision) {
    char text[32];
    std::snprintf(text, sizeof text, "%u.%02u", revision / 100, revision % 100);
    return text;
}

std::string about_text(unsigned revision, const Language::Manager& catalogue) {
    return about_line(catalogue.term_label("about_revision"), revision_text(revision)) +
           about_line(catalogue.term_label("about_date"), release_date) +
           about_line(catalogue.term_label("about_author"), author_name);
}
