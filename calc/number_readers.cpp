/*
 * Parses typed numbers with a classic-locale stream and refuses some leading zeros by looking at
 * the text itself, since extraction alone would accept 05 as 5.
 */
#include "calc/number_readers.h"

#include <locale>
#include <sstream>
#include <string>

// Stream extraction under the classic locale, whatever the global locale is.
bool read_leading_number(std::string_view text, double& value) {
    std::istringstream stream{std::string{text}};
    stream.imbue(std::locale::classic());
    stream >> value;
    return !stream.fail();
}

namespace {

bool starts_with_zero(std::string_view text) {
    return text.size() > 1 && text[0] == '0';
}

void read_edit_content(std::string_view text, bool refused, double& value, int& ok) {
    ok = refused ? 0 : 1;
    // Parsing runs even for refused text, so value is written while ok stays 0.
    if (!read_leading_number(text, value)) {
        ok = 0;
    }
}

}  // namespace

void get_physical_edit_content(std::string_view text, double& value, int& ok) {
    // starts_with_zero has to come first, as it guarantees that text[1] exists.
    read_edit_content(text, starts_with_zero(text) && text[1] != '.', value, ok);
}

void get_angle_edit_content(std::string_view text, double& value, int& ok) {
    read_edit_content(text, starts_with_zero(text), value, ok);
}
