#include "common_logic/language_document.h"

#include <tinyxml.h>

#include <optional>
#include <string>
#include <string_view>

#include "common_logic/markup_extent.h"
#include "platform/input_file.h"

namespace Language {

namespace {

// A language file nests three levels deep and has no attributes; TinyXML needs a few hundred
// bytes of stack per level, and looks every attribute up among those of its element before it
// adds it.
constexpr MarkupExtent language_file_limits{.deepest_nesting = 1000, .most_attributes = 16};

// The longest UTF-8 sequence TinyXML steps over at once.
constexpr std::size_t longest_sequence = 4;

// The text as TinyXML's LoadFile hands it to the parser: cut at the first NUL, every CR LF and
// every lone CR made a LF.
std::string with_line_feeds(std::string_view contents) {
    contents = contents.substr(0, contents.find('\0'));
    std::string text;
    text.reserve(contents.size() + longest_sequence);
    for (std::size_t i = 0; i < contents.size(); ++i) {
        if (contents[i] == '\r') {
            text += '\n';
            if (i + 1 < contents.size() && contents[i + 1] == '\n') {
                ++i;
            }
        } else {
            text += contents[i];
        }
    }
    return text;
}

}  // namespace

bool load_language_document(TiXmlDocument& document, const std::filesystem::path& file) {
    const std::optional<std::string> contents = platform::read_whole_file(file);
    if (!contents) {
        return false;
    }
    std::string text = with_line_feeds(*contents);
    const MarkupExtent extent = markup_extent(text, language_file_limits);
    if (extent.deepest_nesting > language_file_limits.deepest_nesting ||
        extent.most_attributes > language_file_limits.most_attributes) {
        return false;
    }
    text.append(longest_sequence, '\0');
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    return !document.Error();
}

}  // namespace Language
