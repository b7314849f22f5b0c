#include "common_logic/language_manager.h"

#include <tinyxml.h>

#include <system_error>
#include <utility>

#include "common_logic/language_document.h"
#include "common_logic/leading_number.h"

namespace Language {

namespace {

Manager* current_instance = nullptr;

// An element's text: its first child when that is a text node, else empty.
std::string element_text(const TiXmlNode* parent, const char* name) {
    const TiXmlElement* element = parent ? parent->FirstChildElement(name) : nullptr;
    const TiXmlNode* child = element ? element->FirstChild() : nullptr;
    return (child != nullptr && child->ToText() != nullptr) ? std::string(child->Value())
                                                            : std::string();
}

bool is_language_file(const std::filesystem::directory_entry& entry) {
    const std::string name = entry.path().filename().string();
    std::error_code error;
    if (name.empty() || name.front() == '.' || !entry.is_regular_file(error) || name.size() < 4) {
        return false;
    }
    std::string extension = name.substr(name.size() - 4);
    for (char& c : extension) {
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return extension == ".xml";
}

// The text with every placeholder, found from the start, replaced.
std::string replaced(std::string_view text, std::string_view placeholder,
                     std::string_view replacement) {
    std::string out;
    for (auto at = text.find(placeholder); at != std::string_view::npos;
         at = text.find(placeholder)) {
        out.append(text.substr(0, at)).append(replacement);
        text.remove_prefix(at + placeholder.size());
    }
    return out.append(text);
}

// A piece of a term's text and the device text that follows it, if any.
struct Piece {
    std::string text;
    const std::string* followed_by;
};

// Cuts every piece at each placeholder, which the device text takes the place of.
void cut_at(std::vector<Piece>& pieces, std::string_view placeholder, const std::string* value) {
    std::vector<Piece> cut;
    for (Piece& piece : pieces) {
        std::string_view rest = piece.text;
        for (auto at = rest.find(placeholder); at != std::string_view::npos;
             at = rest.find(placeholder)) {
            cut.push_back({std::string(rest.substr(0, at)), value});
            rest.remove_prefix(at + placeholder.size());
        }
        cut.push_back({std::string(rest), piece.followed_by});
    }
    pieces = std::move(cut);
}

}  // namespace

Manager::Manager() {
    current_instance = this;
}

Manager::~Manager() {
    if (current_instance == this) {
        current_instance = nullptr;
    }
}

Manager& Manager::instance() {
    static std::unique_ptr<Manager> made_here;
    if (current_instance == nullptr) {
        made_here = std::make_unique<Manager>();
    }
    return *current_instance;
}

void Manager::load_language_files(const std::filesystem::path& folder) {
    std::error_code error;
    TiXmlDocument document;
    for (std::filesystem::directory_iterator files(folder, error), end; !error && files != end;
         files.increment(error)) {
        const std::filesystem::directory_entry& entry = *files;
        if (!is_language_file(entry)) {
            continue;
        }
        document.Clear();
        if (!load_language_document(document, entry.path())) {
            continue;
        }
        const TiXmlNode* list = document.FirstChild("TermListe");
        if (list == nullptr || list->FirstChildElement("ID") == nullptr) {
            return;
        }
        auto& location = *locations.emplace_back(
            std::make_unique<Location>(leading_number(element_text(list, "ID")), this));
        for (const TiXmlElement* term = list->FirstChildElement("Term"); term != nullptr;
             term = term->NextSiblingElement("Term")) {
            location.items.push_back({element_text(term, "InternalName"),
                                      element_text(term, "Label"),
                                      element_text(term, "DescriptionShort"),
                                      element_text(term, "DescriptionLong"), &location});
        }
    }
}

void Manager::select_language(int id) {
    if (locations.empty()) {
        return;
    }
    current = locations.front().get();
    for (const auto& location : locations) {
        if (location->id == id) {
            current = location.get();
            return;
        }
    }
}

const Item* Manager::find_term(std::string_view internal_name) const {
    if (current == nullptr) {
        return nullptr;
    }
    for (const Item& item : current->items) {
        if (item.internal_name == internal_name) {
            return &item;
        }
    }
    return nullptr;
}

std::string Manager::term_label(std::string_view internal_name) const {
    const Item* item = find_term(internal_name);
    return item ? render_term_text(item->label) : std::string(internal_name);
}

std::string Manager::term_description(std::string_view internal_name) const {
    const Item* item = find_term(internal_name);
    return item ? render_term_text(item->description_long) : std::string(internal_name);
}

std::string Manager::render_term_text(std::string_view text) const {
    // Term texts are UTF-8, which is also the narrow encoding here: no conversion. The term's
    // text is cut at its "%dn" and then its "%da" placeholders, the pieces between get their
    // "%nl" and "%ca", and only then are the device's texts put in, as they are: nothing a
    // device reports can shape the text.
    std::vector<Piece> pieces{{std::string(text), nullptr}};
    cut_at(pieces, "%dn", &device_name);
    cut_at(pieces, "%da", &device_address);
    std::string out;
    for (const Piece& piece : pieces) {
        out += replaced(replaced(piece.text, "%nl", "\n"), "%ca", "&");
        if (piece.followed_by != nullptr) {
            out += *piece.followed_by;
        }
    }
    return out;
}

}  // namespace Language
