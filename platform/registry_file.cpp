#include "platform/registry_file.h"

#include <cstdio>
#include <vector>

#include "platform/backslash_quoting.h"

namespace platform {

namespace {

constexpr std::string_view header = "Windows Registry Editor Version 5.00";

std::string_view trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!s.empty() && blank(s.front())) {
        s.remove_prefix(1);
    }
    while (!s.empty() && blank(s.back())) {
        s.remove_suffix(1);
    }
    return s;
}

// Whether the line holds a value of another type ("name"=hex...), whose export text may go on
// over continuation lines ending in a backslash.
bool starts_binary_value(std::string_view line) {
    if (!line.empty() && line.front() == '@') {
        line.remove_prefix(1);
    } else if (!take_backslash_quoted(line, '"')) {
        return false;
    }
    return trim(line).starts_with("=") && trim(trim(line).substr(1)).starts_with("hex");
}

// Splits the text into lines, joining the continuation lines of binary values into one.
std::vector<std::string> logical_lines(std::string_view text) {
    std::vector<std::string> lines;
    bool continuing = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        std::string_view line = trim(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        const bool binary = continuing || starts_binary_value(line);
        const bool continues = binary && !line.empty() && line.back() == '\\';
        if (continues) {
            line.remove_suffix(1);
        }
        if (continuing) {
            lines.back() += line;
        } else {
            lines.emplace_back(line);
        }
        continuing = continues;
    }
    return lines;
}

std::optional<std::uint32_t> parse_dword(std::string_view digits) {
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t n = 0;
    for (char c : digits) {
        int d = -1;
        if (c >= '0' && c <= '9') {
            d = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            d = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            d = c - 'A' + 10;
        }
        if (d < 0) {
            return std::nullopt;
        }
        n = n * 16 + static_cast<std::uint32_t>(d);
    }
    return n;
}

std::optional<RegistryValue> parse_value(std::string_view s) {
    if (!s.empty() && s.front() == '"') {
        auto text = take_backslash_quoted(s, '"');
        if (!text || !trim(s).empty()) {
            return std::nullopt;
        }
        return RegistryValue::of_text(std::move(*text));
    }
    if (s.starts_with("dword:")) {
        const auto n = parse_dword(s.substr(6));
        if (!n) {
            return std::nullopt;
        }
        return RegistryValue::of_number(*n);
    }
    if (s.starts_with("hex")) {
        return RegistryValue{RegistryValue::Type::other, std::string(s), 0};
    }
    return std::nullopt;
}

}  // namespace

std::string_view registry_root_name(RegistryRoot root) {
    return root == RegistryRoot::local_machine ? "HKEY_LOCAL_MACHINE" : "HKEY_CURRENT_USER";
}

bool storable_registry_text(std::string_view text) {
    return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string_view::npos;
}

std::optional<RegistryTree> parse_registry_file(std::string_view text, RegistryRoot root) {
    if (text.starts_with("\xEF\xBB\xBF")) {
        text.remove_prefix(3);
    }
    RegistryTree tree;
    bool seen_header = false;
    RegistryKey* key = nullptr;
    const std::string_view root_name = registry_root_name(root);
    for (const std::string& line_text : logical_lines(text)) {
        std::string_view line = line_text;
        if (line.empty() || line.front() == ';') {
            continue;
        }
        if (!seen_header) {
            if (line != header) {
                return std::nullopt;
            }
            seen_header = true;
            continue;
        }
        if (line.front() == '[') {
            if (line.back() != ']') {
                return std::nullopt;
            }
            std::string_view path = line.substr(1, line.size() - 2);
            if (!same_registry_name(path.substr(0, root_name.size()), root_name)) {
                return std::nullopt;
            }
            path.remove_prefix(root_name.size());
            if (!path.empty() && path.front() != '\\') {
                return std::nullopt;
            }
            key = &tree.ensure_key(path);
            continue;
        }
        if (key == nullptr) {
            return std::nullopt;
        }
        std::string name;
        if (line.front() == '@') {
            line.remove_prefix(1);
        } else {
            auto quoted_name = take_backslash_quoted(line, '"');
            if (!quoted_name) {
                return std::nullopt;
            }
            name = std::move(*quoted_name);
        }
        line = trim(line);
        if (line.empty() || line.front() != '=') {
            return std::nullopt;
        }
        auto value = parse_value(trim(line.substr(1)));
        if (!value) {
            return std::nullopt;
        }
        key->set_value(name, *value);
    }
    return tree;
}

std::string format_registry_file(const RegistryTree& tree, RegistryRoot root) {
    std::string out(header);
    out += "\n\n";
    for (const RegistryKey& key : tree.keys()) {
        out += '[';
        out += registry_root_name(root);
        if (!key.path().empty()) {
            out += '\\';
            out += key.path();
        }
        out += "]\n";
        for (const auto& [name, value] : key.values()) {
            out += name.empty() ? std::string("@") : backslash_quoted(name, '"');
            out += '=';
            switch (value.type) {
                case RegistryValue::Type::text:
                    out += backslash_quoted(value.text, '"');
                    break;
                case RegistryValue::Type::number: {
                    char digits[9];
                    std::snprintf(digits, sizeof digits, "%08x", value.number);
                    out += "dword:";
                    out += digits;
                    break;
                }
                case RegistryValue::Type::other:
                    out += value.text;
                    // A last backslash would continue the value into the next line; an empty
                    // continuation line keeps it part of the value.
                    if (value.text.ends_with('\\')) {
                        out += "\\\n";
                    }
                    break;
            }
            out += '\n';
        }
        out += '\n';
    }
    return out;
}

}  // namespace platform
