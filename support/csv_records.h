#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One record of comma-separated text, with the line it starts on (from 1).
struct CsvRecord {
    std::size_t line = 0;
    std::vector<std::string> fields;
};

// Why a text could not be read as comma-separated values, and on which line (from 1).
struct CsvError {
    std::size_t line = 0;
    std::string reason;
};

// The records of a comma-separated text as RFC 4180 has it, and as spreadsheets write it:
// records ended by CR LF, LF or the end of the text, fields in double quotes holding commas,
// line breaks and doubled quotes. A quote inside an unquoted field is kept as it is. Nothing (the
// line and the reason in error) for a quoted field that is not closed or that a closing quote
// does not end. An empty text has no record.
std::optional<std::vector<CsvRecord>> read_csv_records(std::string_view text, CsvError& error);
