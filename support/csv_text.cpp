/*
 * Writes comma-separated text: csv_record passes each field through csv_field, so that a separator
 * inside a field stays part of it.
 */
#include "support/csv_text.h"

std::string csv_field(std::string_view field) {
    const bool quoted = field.find_first_of(",\"\r\n") != field.npos ||
                        (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!quoted) {
        return std::string(field);
    }
    // The text a"b comes out as "a""b".
    std::string out = "\"";
    for (const char c : field) {
        out += c;
        if (c == '"') {
            out += '"';
        }
    }
    return out + "\"";
}

std::string csv_record(const std::vector<std::string>& fields) {
    std::string out;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        out += (i == 0 ? "" : ",") + csv_field(fields[i]);
    }
    return out + "\r\n";
}
