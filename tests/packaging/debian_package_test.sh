#!/bin/bash
# Builds the Debian package of the build folder and checks it: every path the README's
# installation section names is in it, its dependencies were computed from the binaries, and
# lintian reports no error.
#   debian_package_test.sh BUILD_FOLDER README
set -u
build=$1
readme=$2
source "$(dirname "$0")/test_helpers.sh"

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack -G DEB"
    end_of_test
fi
package=$(echo "$work"/*.deb)
dpkg-deb --contents "$package" | awk '{ print substr($6, 2) }' >"$work/contents"

# The table of the installation section: the paths in backquotes at the start of its rows.
section=$(awk '/^## /{ inside = ($0 ~ /^## Installing/) } inside' "$readme")
paths=$(grep '^| `/usr/' <<<"$section" | cut -d'|' -f2 | grep -o '`/usr/[^`]*`' | tr -d '`' | sort -u)
[ -n "$paths" ] || fail "the README's installation section names no path"
for path in $paths; do
    if [[ "$path" == */ ]]; then
        grep -q "^${path}." "$work/contents" || fail "nothing in $path, which the README names"
    else
        grep -qx "$path" "$work/contents" || fail "$path, which the README names, is not packaged"
    fi
done

depends=$(dpkg-deb --field "$package" Depends)
for needed in libqt6core6 libqt6widgets6 xdg-utils qt6-qpa-plugins; do
    [[ "$depends" == *"$needed"* ]] || fail "Depends lacks $needed: $depends"
done

if ! lintian --fail-on error "$package" >"$work/lintian.log" 2>&1; then
    fail "lintian reports errors: $(grep '^E:' "$work/lintian.log")"
fi

end_of_test
