#pragma once

#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "common_logic/markup_extent.h"

// The extent of what TinyXML built from a text: the deepest nesting of its elements and the
// most attributes of one of them. The parser keeps what it built before it failed, so this is
// how far it went. Recursive: only for documents nested as deep as a language file may be.
inline Language::MarkupExtent parsed_extent(const TiXmlNode& node, int depth = 0) {
    Language::MarkupExtent extent{depth, 0};
    if (const TiXmlElement* element = node.ToElement()) {
        for (const TiXmlAttribute* a = element->FirstAttribute(); a != nullptr; a = a->Next()) {
            ++extent.most_attributes;
        }
    }
    for (const TiXmlNode* child = node.FirstChild(); child != nullptr;
         child = child->NextSibling()) {
        if (child->ToElement() != nullptr) {
            const Language::MarkupExtent inner = parsed_extent(*child, depth + 1);
            extent.deepest_nesting = std::max(extent.deepest_nesting, inner.deepest_nesting);
            extent.most_attributes = std::max(extent.most_attributes, inner.most_attributes);
        }
    }
    return extent;
}

// Parses the text as the language loader hands it over: up to its first NUL, followed by NULs
// that no UTF-8 sequence reaches beyond.
inline Language::MarkupExtent parsed_extent(std::string_view text) {
    std::string padded(text.substr(0, text.find('\0')));
    padded.append(4, '\0');
    TiXmlDocument document;
    document.Parse(padded.c_str(), nullptr, TIXML_DEFAULT_ENCODING);
    return parsed_extent(document);
}
