#include "common_logic/language_manager.h"

#include <tinyxml.h>

#include <system_error>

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

void replace_all(std::string& text, std::string_view placeholder, std::string_view replacement) {
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + replacement.size())) {
        text.replace(at, placeholder.size(), replacement);
    }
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
    // Term texts are UTF-8, which is also the narrow encoding here: no conversion.
    std::string out(text);
    replace_all(out, "%dn", device_name);
    replace_all(out, "%da", device_address);
    replace_all(out, "%nl", "\n");
    replace_all(out, "%ca", "&");
    return out;
}

}  // namespace Language
