#include "common_logic/markup_extent.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Language {

namespace {

// Where the parser goes on; none where it ends or fails.
using Position = std::optional<std::size_t>;

// The parser's character classes. It asks the C library only about bytes below 127 and takes
// every other byte for a letter; the programs run in a UTF-8 (or the C) locale, where the C
// library's answers are the ASCII ones.
bool is_white(unsigned char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}
bool is_alpha(unsigned char c) {
    return c >= 127 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool is_alnum(unsigned char c) {
    return is_alpha(c) || (c >= '0' && c <= '9');
}
unsigned char to_lower(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

// The bytes the parser steps over at once in UTF-8 text, by the first of them.
std::size_t utf8_step(unsigned char lead) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return 3;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return 4;
    }
    return 1;
}

// Whether a text starts with tag, letter case ignored or not, as the parser compares.
bool starts_with(std::string_view text, std::string_view tag, bool ignore_case = false) {
    if (text.size() < tag.size()) {
        return false;
    }
    for (std::size_t i = 0; i < tag.size(); ++i) {
        const auto a = static_cast<unsigned char>(text[i]);
        const auto b = static_cast<unsigned char>(tag[i]);
        if (ignore_case ? to_lower(a) != to_lower(b) : a != b) {
            return false;
        }
    }
    return true;
}

class Scanner {
  public:
    Scanner(std::string_view text, MarkupExtent limits)
        : text_(text.substr(0, text.find('\0'))), limits_(limits) {}

    MarkupExtent run();

  private:
    enum class Encoding { unknown, utf8, legacy };
    enum class Node { none, declaration, comment, cdata, unknown, element };

    unsigned char byte(std::size_t p) const {
        return p < text_.size() ? static_cast<unsigned char>(text_[p]) : 0;
    }
    bool at(std::size_t p, std::string_view tag, bool ignore_case = false) const {
        return p <= text_.size() && starts_with(text_.substr(p), tag, ignore_case);
    }

    std::size_t skip_white(std::size_t p) const;
    Position read_name(std::size_t p) const;
    Position read_char(std::size_t p, std::string* value) const;
    Position read_entity(std::size_t p, std::string* value) const;
    Position read_text(std::size_t p, std::string_view end, std::string* value) const;
    Position read_attribute(std::size_t p, std::string_view& name, std::string* value) const;
    Node identify(std::size_t p) const;
    Position declaration(std::size_t p, std::string* encoding) const;
    std::size_t comment(std::size_t p) const;
    Position cdata(std::size_t p) const;
    std::size_t unknown(std::size_t p) const;
    Position start_tag(std::size_t p, bool& opened);
    Position element(std::size_t p);
    Position node(Node kind, std::size_t p, bool& opened);
    void take_encoding(std::string_view declared);

    std::string_view text_;
    MarkupExtent limits_;
    MarkupExtent extent_;
    Encoding encoding_ = Encoding::unknown;
    std::vector<std::string_view> open_;        // names of the elements being read
    std::vector<std::string_view> attributes_;  // of the start tag being read
};

std::size_t Scanner::skip_white(std::size_t p) const {
    for (;;) {
        if (encoding_ == Encoding::utf8 && byte(p) == 0xEF &&
            ((byte(p + 1) == 0xBB && byte(p + 2) == 0xBF) ||
             (byte(p + 1) == 0xBF && (byte(p + 2) == 0xBE || byte(p + 2) == 0xBF)))) {
            p += 3;
        } else if (is_white(byte(p))) {
            ++p;
        } else {
            return p;
        }
    }
}

Position Scanner::read_name(std::size_t p) const {
    if (!is_alpha(byte(p)) && byte(p) != '_') {
        return std::nullopt;
    }
    while (is_alnum(byte(p)) || byte(p) == '_' || byte(p) == '-' || byte(p) == '.' ||
           byte(p) == ':') {
        ++p;
    }
    return p;
}

Position Scanner::read_char(std::size_t p, std::string* value) const {
    const std::size_t length = encoding_ == Encoding::utf8 ? utf8_step(byte(p)) : 1;
    if (length == 1 && byte(p) == '&') {
        return read_entity(p, value);
    }
    if (value != nullptr) {
        value->append(text_.substr(std::min(p, text_.size()), length));
    }
    return p + length;
}

// "&#x...;", "&#...;" and the five named entities; any other "&" is stepped over alone. A
// character reference runs to the next ";" and must be all digits back to its "x" or "#".
Position Scanner::read_entity(std::size_t p, std::string* value) const {
    if (byte(p + 1) == '#' && byte(p + 2) != 0) {
        const bool hex = byte(p + 2) == 'x';
        if (hex && byte(p + 3) == 0) {
            return std::nullopt;
        }
        const std::size_t end = text_.find(';', p + (hex ? 3 : 2));
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        unsigned long code = 0;
        unsigned scale = 1;
        for (std::size_t q = end - 1; byte(q) != (hex ? 'x' : '#'); --q) {
            const unsigned char c = byte(q);
            unsigned digit = 0;
            if (c >= '0' && c <= '9') {
                digit = c - '0';
            } else if (hex && c >= 'a' && c <= 'f') {
                digit = c - 'a' + 10;
            } else if (hex && c >= 'A' && c <= 'F') {
                digit = c - 'A' + 10;
            } else {
                return std::nullopt;
            }
            code += scale * digit;
            scale *= hex ? 16 : 10;
        }
        if (value != nullptr) {
            // Only whether the bytes are ASCII matters to the scan: other bytes stand for them.
            if (encoding_ != Encoding::utf8 || code < 0x80) {
                value->push_back(static_cast<char>(code));
            } else {
                value->append(code < 0x800      ? 2
                              : code < 0x10000  ? 3
                              : code < 0x200000 ? 4
                                                : 0,
                              '\x80');
            }
        }
        return end + 1;
    }
    static constexpr std::pair<std::string_view, char> named[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    for (const auto& [entity, character] : named) {
        if (at(p, entity)) {
            if (value != nullptr) {
                value->push_back(character);
            }
            return p + entity.size();
        }
    }
    return p + 1;
}

// Characters up to end; behind end, which must not close the text.
Position Scanner::read_text(std::size_t p, std::string_view end, std::string* value) const {
    while (byte(p) != 0 && !at(p, end)) {
        const Position next = read_char(p, value);
        if (!next) {
            return std::nullopt;
        }
        p = *next;
    }
    if (byte(p) == 0 || byte(p + end.size()) == 0) {
        return std::nullopt;
    }
    return p + end.size();
}

Position Scanner::read_attribute(std::size_t p, std::string_view& name, std::string* value) const {
    p = skip_white(p);
    const Position name_end = read_name(p);
    if (!name_end || byte(*name_end) == 0) {
        return std::nullopt;
    }
    name = text_.substr(p, *name_end - p);
    p = skip_white(*name_end);
    if (byte(p) != '=') {
        return std::nullopt;
    }
    p = skip_white(p + 1);
    const unsigned char quote = byte(p);
    if (quote == '"' || quote == '\'') {
        return read_text(p + 1, quote == '"' ? "\"" : "'", value);
    }
    for (; byte(p) != 0 && !is_white(byte(p)) && byte(p) != '/' && byte(p) != '>'; ++p) {
        if (byte(p) == '"' || byte(p) == '\'') {
            return std::nullopt;
        }
        if (value != nullptr) {
            value->push_back(text_[p]);
        }
    }
    return byte(p) != 0 ? Position(p) : std::nullopt;
}

Scanner::Node Scanner::identify(std::size_t p) const {
    if (byte(p) != '<') {
        return Node::none;
    }
    if (at(p, "<?xml", true)) {
        return Node::declaration;
    }
    if (at(p, "<!--")) {
        return Node::comment;
    }
    if (at(p, "<![CDATA[")) {
        return Node::cdata;
    }
    if (at(p, "<!")) {
        return Node::unknown;
    }
    return is_alpha(byte(p + 1)) || byte(p + 1) == '_' ? Node::element : Node::unknown;
}

// "<?xml" and its version, encoding and standalone attributes up to ">"; anything else between
// them is stepped over up to white space or ">".
Position Scanner::declaration(std::size_t p, std::string* encoding) const {
    for (p += 5; byte(p) != 0;) {
        if (byte(p) == '>') {
            return p + 1;
        }
        p = skip_white(p);
        if (byte(p) == 0) {
            break;
        }
        if (at(p, "version", true) || at(p, "encoding", true) || at(p, "standalone", true)) {
            const bool is_encoding = at(p, "encoding", true);
            std::string value;
            std::string_view name;
            const Position next = read_attribute(p, name, &value);
            if (!next) {
                return std::nullopt;
            }
            if (is_encoding && encoding != nullptr) {
                *encoding = value;
            }
            p = *next;
        } else {
            while (byte(p) != 0 && byte(p) != '>' && !is_white(byte(p))) {
                ++p;
            }
        }
    }
    return std::nullopt;
}

std::size_t Scanner::comment(std::size_t p) const {
    for (p += 4; byte(p) != 0 && !at(p, "-->"); ++p) {
    }
    return byte(p) != 0 ? p + 3 : p;
}

Position Scanner::cdata(std::size_t p) const {
    const std::size_t end = text_.find("]]>", p + 9);
    if (end == std::string_view::npos || byte(end + 3) == 0) {
        return std::nullopt;
    }
    return end + 3;
}

std::size_t Scanner::unknown(std::size_t p) const {
    for (++p; byte(p) != 0 && byte(p) != '>'; ++p) {
    }
    return byte(p) == '>' ? p + 1 : p;
}

// An element's start tag: the element counts from its "<" on, each attribute once it is read.
// Opened tells whether content follows (">") rather than the tag being empty ("/>").
Position Scanner::start_tag(std::size_t p, bool& opened) {
    opened = false;
    extent_.deepest_nesting = std::max(extent_.deepest_nesting, static_cast<int>(open_.size()) + 1);
    if (extent_.deepest_nesting > limits_.deepest_nesting) {
        return std::nullopt;
    }
    p = skip_white(p + 1);
    const Position name_end = read_name(p);
    if (!name_end || byte(*name_end) == 0) {
        return std::nullopt;
    }
    const std::string_view name = text_.substr(p, *name_end - p);
    attributes_.clear();
    for (p = *name_end;;) {
        p = skip_white(p);
        if (byte(p) == '/') {
            return byte(p + 1) == '>' ? Position(p + 2) : std::nullopt;
        }
        if (byte(p) == '>') {
            open_.push_back(name);
            opened = true;
            return p + 1;
        }
        if (byte(p) == 0) {
            return std::nullopt;
        }
        std::string_view attribute;
        const Position next = read_attribute(p, attribute, nullptr);
        if (!next ||
            std::find(attributes_.begin(), attributes_.end(), attribute) != attributes_.end()) {
            return std::nullopt;
        }
        attributes_.push_back(attribute);
        extent_.most_attributes =
            std::max(extent_.most_attributes, static_cast<int>(attributes_.size()));
        if (extent_.most_attributes > limits_.most_attributes) {
            return std::nullopt;
        }
        p = *next;
    }
}

Position Scanner::node(Node kind, std::size_t p, bool& opened) {
    opened = false;
    switch (kind) {
        case Node::declaration:
            return declaration(p, nullptr);
        case Node::comment:
            return comment(p);
        case Node::cdata:
            return cdata(p);
        case Node::unknown:
            return unknown(p);
        case Node::element:
            return start_tag(p, opened);
        case Node::none:
            break;
    }
    return std::nullopt;
}

// A whole element with everything inside it, up to behind its end tag. Where the parser recurses
// into a child element, the scan keeps the open elements' names on a list of its own.
Position Scanner::element(std::size_t p) {
    bool opened = false;
    Position next = start_tag(p, opened);
    if (!next || !opened) {
        return next;
    }
    for (p = *next;;) {
        p = skip_white(p);
        if (byte(p) == 0) {
            return std::nullopt;
        }
        if (byte(p) != '<') {
            next = read_text(p, "<", nullptr);
            if (!next) {
                return std::nullopt;
            }
            p = *next - 1;
        } else if (at(p, "</")) {
            const std::string_view name = open_.back();
            if (!at(p + 2, name)) {
                return std::nullopt;
            }
            p = skip_white(p + 2 + name.size());
            if (byte(p) != '>') {
                return std::nullopt;
            }
            open_.pop_back();
            if (open_.empty()) {
                return p + 1;
            }
            ++p;
        } else {
            next = node(identify(p), p, opened);
            if (!next) {
                return std::nullopt;
            }
            p = *next;
        }
    }
}

// The first declaration of a document without a byte-order mark settles its encoding.
void Scanner::take_encoding(std::string_view declared) {
    declared = declared.substr(0, declared.find('\0'));
    const bool utf8 = declared.empty() || starts_with(declared, "UTF-8", true) ||
                      starts_with(declared, "UTF8", true);
    encoding_ = utf8 ? Encoding::utf8 : Encoding::legacy;
}

MarkupExtent Scanner::run() {
    if (starts_with(text_, "\xEF\xBB\xBF")) {
        encoding_ = Encoding::utf8;
    }
    for (std::size_t p = skip_white(0); byte(p) != 0;) {
        const Node kind = identify(p);
        Position next;
        if (kind == Node::element) {
            next = element(p);
        } else if (kind == Node::declaration) {
            std::string declared;
            next = declaration(p, &declared);
            if (next && encoding_ == Encoding::unknown) {
                take_encoding(declared);
            }
        } else {
            bool opened = false;
            next = node(kind, p, opened);
        }
        if (!next) {
            break;
        }
        p = skip_white(*next);
    }
    return extent_;
}

}  // namespace

MarkupExtent markup_extent(std::string_view text, MarkupExtent limits) {
    return Scanner(text, limits).run();
}

}  // namespace Language
