#pragma once

#include <filesystem>

class TiXmlDocument;

namespace Language {

// Loads a language file into the document as TinyXML's own LoadFile does (default encoding
// detection, the text up to its first NUL, CR LF and lone CR read as LF), but from a buffer
// loaded and checked here, because TinyXML 2.6.2 reads past the end of its own buffer when the
// text ends inside a multi-byte UTF-8 sequence, and recurses once per level of nesting until the
// stack runs out. The buffer is followed by enough NULs that no sequence reaches beyond it, and
// a file nested deeper, or with more attributes on one element, than any language file is
// refused before parsing. False when the file
// cannot be read, is refused or does not parse.
bool load_language_document(TiXmlDocument& document, const std::filesystem::path& file);

}  // namespace Language
