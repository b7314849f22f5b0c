#pragma once

#include <string_view>

namespace Language {

// How far TinyXML's parser (2.6.2, default encoding detection) goes into a text: the deepest
// nesting of elements it enters and the most attributes it gives one element.
struct MarkupExtent {
    int deepest_nesting = 0;
    int most_attributes = 0;
};

// Follows the text as the parser reads it, without building anything and without recursion:
// text, attribute values, comments, CDATA sections, declarations and other "<!" or "<?" markup
// are stepped over exactly as the parser steps over them (entities, UTF-8 sequences and the
// byte-order marks it skips included), so nothing inside them counts. Counting ends where the
// parser would end or fail, or as soon as a figure passes its limit (it is then limit + 1).
// The text is what the parser gets: everything up to its first NUL.
MarkupExtent markup_extent(std::string_view text, MarkupExtent limits);

}  // namespace Language
