// The format description for people who write settings files by hand: its example is a file the
// calculator loads and computes, and the document shows exactly that file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "calc_model/calculator_session.h"
#include "calc_model/plain_calculator_form.h"
#include "calc_model/settings_file.h"

namespace {

std::filesystem::path docs_folder() {
    return std::filesystem::path(std::getenv("VANDOR_SOURCE_DIR")) / "docs";
}

std::string file_contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The document's first code block as a file: its arrows are tabs, its lines end with CR LF.
std::string shown_example(const std::string& document) {
    const std::string fence = "```\n";
    const std::size_t start = document.find(fence);
    const std::size_t end = document.find(fence, start + fence.size());
    if (start == std::string::npos || end == std::string::npos) {
        return {};
    }
    std::string block = document.substr(start + fence.size(), end - start - fence.size());
    std::string file;
    for (std::size_t i = 0; i < block.size(); ++i) {
        if (block.compare(i, 3, "→") == 0) {
            file += '\t';
            i += 2;
        } else if (block[i] == '\n') {
            file += "\r\n";
        } else {
            file += block[i];
        }
    }
    return file;
}

}  // namespace

TEST(SettingsFileDocument, TheExampleIsTheFileTheDocumentShowsAndLoadsAndComputes) {
    const std::filesystem::path example = docs_folder() / "examples" / "calculator-settings.txt";
    EXPECT_EQ(shown_example(file_contents(docs_folder() / "calculator-settings-file.md")),
              file_contents(example));

    const SettingsReading reading = read_settings_file(example.string());
    ASSERT_TRUE(reading.valid) << reading.detail;
    EXPECT_EQ(reading.settings.scanner_count, 3);
    EXPECT_EQ(reading.settings.scanner_line, 1);

    PlainCalculatorForm form;
    CalculatorSession session(form);
    session.start();
    session.load_settings_file(example.string());
    const CalculatorReport report = session.report(true);
    for (const std::string& line : report.status_messages) {
        EXPECT_FALSE(line.starts_with("Error")) << line;
    }
    EXPECT_EQ(report.status_messages.back(), "Calculation successfully finished!");
}
