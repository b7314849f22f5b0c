/*
 * Reads comma-separated text in one pass: the outer loop takes a record, the inner one a field,
 * and both move the same position and line counter forward. The first error ends the reading, and
 * the records read so far are dropped.
 */
#include "support/csv_records.h"

std::optional<std::vector<CsvRecord>> read_csv_records(std::string_view text, CsvError& error) {
    std::vector<CsvRecord> records;
    std::size_t line = 1;
    std::size_t at = 0;
    while (at < text.size()) {
        CsvRecord record{line, {}};
        std::string field;
        // A comma leads to one more field even at the end of the text, so a trailing comma gives
        // an empty last field. A blank line gives a record with one empty field.
        for (;;) {
            if (at < text.size() && text[at] == '"') {
                // A missing closing quote is noticed only at the end of the text, so the line
                // where the field began is kept for the message.
                const std::size_t opened_on = line;
                for (++at;; ++at) {
                    if (at >= text.size()) {
                        error = {opened_on, "a quoted field is not closed"};
                        return std::nullopt;
                    }
                    if (text[at] == '"') {
                        if (at + 1 < text.size() && text[at + 1] == '"') {
                            field += '"';
                            ++at;
                            continue;
                        }
                        ++at;
                        break;
                    }
                    line += text[at] == '\n' ? 1 : 0;
                    field += text[at];
                }
                // A CR without LF does not end a field, so after a closing quote it is an error.
                const bool field_ends = at >= text.size() || text[at] == ',' || text[at] == '\n' ||
                                        text.substr(at, 2) == "\r\n";
                if (!field_ends) {
                    error = {line, "text follows a closing quote"};
                    return std::nullopt;
                }
            }
            while (at < text.size() && text[at] != ',' && text[at] != '\n' &&
                   text.substr(at, 2) != "\r\n") {
                field += text[at++];
            }
            record.fields.push_back(std::move(field));
            field.clear();
            if (at < text.size() && text[at] == ',') {
                ++at;
                continue;
            }
            break;
        }
        at += text.substr(at, 2) == "\r\n" ? 2 : (at < text.size() ? 1 : 0);
        ++line;
        records.push_back(std::move(record));
    }
    return records;
}
