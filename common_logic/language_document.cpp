#include "common_logic/language_document.h"

#include <tinyxml.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/input_file.h"

namespace Language {

namespace {

// A language file nests three levels deep; TinyXML needs a few hundred bytes of stack per level.
constexpr int deepest_nesting = 1000;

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

// The nesting as the tags show it, counting every "<" that opens an element; "<" inside comments
// or character data counts too, so the figure is never below the true nesting.
int deepest_tag_nesting(std::string_view text) {
    int depth = 0;
    int deepest = 0;
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '<' && text[i + 1] == '/') {
            --depth;
        } else if (text[i] == '/' && text[i + 1] == '>') {
            --depth;
        } else if (text[i] == '<' && text[i + 1] != '!' && text[i + 1] != '?') {
            deepest = std::max(deepest, ++depth);
        }
    }
    return deepest;
}

}  // namespace

bool load_language_document(TiXmlDocument& document, const std::filesystem::path& file) {
    const std::optional<std::string> contents = platform::read_whole_file(file);
    if (!contents) {
        return false;
    }
    std::string text = with_line_feeds(*contents);
    if (deepest_tag_nesting(text) > deepest_nesting) {
        return false;
    }
    text.append(longest_sequence, '\0');
    document.Parse(text.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    return !document.Error();
}

}  // namespace Language
