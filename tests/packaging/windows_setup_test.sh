#!/bin/bash
# Builds the Windows setup program of the build folder and takes it round under Wine, in a
# prefix of its own: a silent install, every program started from the installed folder (the
# command-line tools print their version, each window comes up on the offscreen platform and
# runs until it is stopped), and a silent uninstall that leaves nothing of what was installed.
#   windows_setup_test.sh BUILD_FOLDER VERSION
set -u
build=$1
version=$2
source "$(dirname "$0")/test_helpers.sh"
wine_offline=$(cd "$(dirname "$0")/../../scripts" && pwd)/wine-offline
export WINEPREFIX="$work/wine"
trap 'wineserver -k 2>/dev/null; finish' EXIT

if ! cpack -G NSIS --config "$build/CPackConfig.cmake" -B "$work/package" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    fail "cpack -G NSIS"
    end_of_test
fi
setup="$work/package/vandor-scanner-tools-$version-win64.exe"
[ -f "$setup" ] || { fail "no $setup"; end_of_test; }

"$wine_offline" wineboot --init >/dev/null 2>&1
wineserver -w
"$wine_offline" "$setup" /S || fail "the silent install failed"
wineserver -w
folder="$WINEPREFIX/drive_c/Program Files/Vandor Scanner Tools"
for file in pyl_calculation_tool.exe ZenkDeviceManager.exe VRX410n_Setup.exe adapter_lister.exe \
        zenk_discover.exe zenk_simulator.exe Uninstall.exe Qt6Core.dll Qt6Widgets.dll \
        Qt6PrintSupport.dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll \
        platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll \
        imageformats/qjpeg.dll lang/en.xml lang/de.xml; do
    [ -f "$folder/$file" ] || fail "$file is not installed"
done
ls "$folder"/docs/*.pdf >/dev/null 2>&1 || fail "no help PDF in docs/"
menu=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name '*.lnk' | grep 'Vandor Scanner Tools')
for entry in "PYL Calculation Tool" "Zenk Device Manager" "VRX-USB Setup" "Adapter Lister"; do
    grep -q "/$entry.lnk$" <<<"$menu" || fail "no Start-menu entry '$entry'"
done

# Started in the installed folder, as the Start-menu entries start them, with module errors
# shown so that a missing DLL or plugin is told.
cd "$folder" || end_of_test
for tool in zenk_discover zenk_simulator pyl_calculation_tool; do
    expect_output "$tool from the installation" "$version" "$wine_offline" "./$tool.exe" --version
done
for window in pyl_calculation_tool ZenkDeviceManager VRX410n_Setup adapter_lister; do
    WINEDEBUG=err+module WINEQT_QPA_PLATFORM=offscreen timeout 10 "$wine_offline" "./$window.exe" \
        >"$work/$window.out" 2>&1
    status=$?
    [ "$status" -eq 124 ] || fail "$window ended with status $status: $(cat "$work/$window.out")"
    if grep -q "not found" "$work/$window.out"; then
        fail "$window misses a module: $(grep 'not found' "$work/$window.out")"
    fi
done
cd "$work" || end_of_test
wineserver -w

"$wine_offline" "C:\\Program Files\\Vandor Scanner Tools\\Uninstall.exe" /S ||
    fail "the silent uninstall failed"
wineserver -w
[ ! -e "$folder" ] || fail "the uninstall left $(find "$folder" | head -5)"
[ -z "$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -path '*Vandor Scanner Tools*')" ] ||
    fail "the uninstall left the Start-menu entries"

end_of_test
