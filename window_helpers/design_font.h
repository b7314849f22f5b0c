#pragma once

#include <QFont>

namespace window_helpers {

// The windows are designed in Tahoma. Where it is not installed (most Linux desktops, Wine) the
// condensed DejaVu Sans stands in, closest in width, rather than the toolkit's default family.
inline void substitute_design_font() {
    QFont::insertSubstitutions("Tahoma", {"DejaVu Sans Condensed", "Liberation Sans Narrow"});
}

}  // namespace window_helpers
