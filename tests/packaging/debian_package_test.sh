#!/bin/bash
# Builds the Debian package of the build folder and checks it: every path the README's
# installation section names is in it, its dependencies were computed from the binaries, every
# program has a manual page that reads cleanly, the software-centre entries validate, and lintian
# reports no error and no program without a manual page.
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

# The terminal the telnet and ftp handler tries after the configured one, as itself: an
# alternative would let another package's terminal stand in for it.
recommends=$(dpkg-deb --field "$package" Recommends)
for needed in "xterm" "telnet | inetutils-telnet" "ftp | inetutils-ftp"; do
    grep -qxF "$needed" <<<"$(sed 's/, */\n/g' <<<"$recommends")" ||
        fail "Recommends lacks '$needed' as an entry of its own: $recommends"
done

dpkg-deb --extract "$package" "$work/root"

# A manual page per program, named in its header, in UTF-8 without characters lost on the way
# ("??"), and without a complaint of the formatter.
for program in pyl_calculation_tool ZenkDeviceManager VRX410n_Setup adapter_lister \
    zenk_simulator zenk_discover; do
    page="$work/root/usr/share/man/man1/$program.1.gz"
    if [ ! -f "$page" ]; then
        fail "no manual page for $program"
        continue
    fi
    ! zcat "$page" | grep -q '??' || fail "$program.1 holds '??': $(zcat "$page" | grep '??')"
    shown=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>"$work/man.err")
    [ ! -s "$work/man.err" ] || fail "man --warnings on $program.1: $(cat "$work/man.err")"
    grep -q "^NAME" <<<"$shown" && grep -qE "^ +$program +- " <<<"$shown" ||
        fail "$program.1 does not name $program in its NAME section"
done

# What software centres show of the window programs: one entry per menu entry of a program, each
# launching that entry, valid for appstreamcli. Its pedantic notes are left: the ids keep the
# programs' names, capitals included.
for program in pyl_calculation_tool ZenkDeviceManager VRX410n_Setup adapter_lister; do
    metainfo="$work/root/usr/share/metainfo/com.vandor.$program.metainfo.xml"
    if [ ! -f "$metainfo" ]; then
        fail "no software-centre entry for $program"
        continue
    fi
    launched=$(xmllint --xpath "string(//launchable[@type='desktop-id'])" "$metainfo")
    [ -f "$work/root/usr/share/applications/$launched" ] ||
        fail "com.vandor.$program launches '$launched', which is no menu entry of the package"
done
if ! appstreamcli validate --no-net --no-color "$work"/root/usr/share/metainfo/*.xml \
    >"$work/appstream.log" 2>&1; then
    fail "appstreamcli validate: $(cat "$work/appstream.log")"
elif grep -E '^ *[EW]: ' "$work/appstream.log"; then
    fail "appstreamcli validate warns: $(grep -E '^ *[EW]: ' "$work/appstream.log")"
fi

if ! lintian --fail-on error "$package" >"$work/lintian.log" 2>&1; then
    fail "lintian reports errors: $(grep '^E:' "$work/lintian.log")"
fi
if grep -q "no-manual-page" "$work/lintian.log"; then
    fail "lintian finds programs without a manual page: $(grep no-manual-page "$work/lintian.log")"
fi

end_of_test
