#pragma once

#include <QFont>

namespace window_helpers {

// The windows are designed in Tahoma, which is rarely installed here: the condensed DejaVu Sans
// comes closest in width. Set before the first window is built, by the programs and the tests.
inline void use_design_font_substitutes() {
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans Condensed", "Liberation Sans Narrow"});
}

}  // namespace window_helpers
