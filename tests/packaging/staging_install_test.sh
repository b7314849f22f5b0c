#!/bin/bash
# Installs the build into a staging prefix and runs the installed programs from a folder outside
# it: the command-line forms, each window program until its title shows on a virtual display,
# and the menu entries through desktop-file-validate.
#   staging_install_test.sh SOURCE_FOLDER BUILD_FOLDER PROJECT_VERSION
set -u
source_folder=$1
build=$2
version=$3
source "$(dirname "$0")/test_helpers.sh"

stage="$work/stage"
if ! cmake --install "$build" --prefix "$stage" >"$work/install.log" 2>&1; then
    cat "$work/install.log" >&2
    fail "cmake --install into a staging prefix"
    end_of_test
fi
# The installed programs keep their settings in registry folders of this test: the machine's
# and the user's are shared with every other run and may choose another language.
export VANDOR_MACHINE_REGISTRY_DIR="$work/registry/machine"
export VANDOR_USER_REGISTRY_DIR="$work/registry/user"
elsewhere="$work/elsewhere"
mkdir -p "$elsewhere"
cd "$elsewhere" || exit 1

# The command-line forms, found through PATH as a user types them.
export PATH="$stage/bin:$PATH"
expect_output "calculator help" "Usage: pyl_calculation_tool" pyl_calculation_tool --help
expect_output "calculator version" "pyl_calculation_tool $version" pyl_calculation_tool --version
for program in zenk_discover zenk_simulator; do
    expect_output "$program help" "Usage: $program" "$program" --help
    expect_output "$program version" "$program $version" "$program" --version
done

# A settings file as Save Settings writes it, named relative to the folder the user is in.
printf '%s\t%s\r\n' "scanner type:" 2 "scan frequency:" 1000 "reading distance:" 0.45 \
    "transport speed:" 1.0 "code info:" $'0\t0.5\t0' "barcode label:" $'20\t100' \
    "read reliability:" 4 "scanners info:" $'1\t30\t135\t90\t90\t90' "low bar height opt:" 1 \
    "scanners speed:" $'0\t0\t0\t0\t0' "scanner line:" 1 "version:" 3 >line3.txt
expect_output "report of a saved file" "Corresponding data of scanner 1:" \
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM pyl_calculation_tool --report line3.txt

# The window programs on a virtual display of their own.
source "$source_folder/scripts/lib/virtual-display.sh"
if ! start_virtual_display; then
    fail "Xvfb did not start"
    end_of_test
fi
background+=("$virtual_display_pid")
export QT_QPA_PLATFORM=xcb

# window_shows TITLE COMMAND...: the command's window comes up with that title.
window_shows() {
    local title=$1 pid
    shift
    "$@" >"$work/window.log" 2>&1 &
    pid=$!
    if ! wait_for_window "$title" 30 "$pid" >/dev/null; then
        fail "'$*' showed no window titled '$title': $(cat "$work/window.log")"
    fi
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}
window_shows "PYL Calculation Tool" pyl_calculation_tool
window_shows "Show Net-Adapters" adapter_lister

# The device tools' titles come from the installed language files, which their launchers find.
if [ -x "$stage/bin/ZenkDeviceManager" ]; then
    window_shows "Eject USB" ZenkDeviceManager -eject
    # The device table's first discovery runs in a network namespace without adapters, so it
    # probes no network.
    if unshare --net true 2>/dev/null; then
        window_shows "Vandor VRX Device Tools" unshare --net ZenkDeviceManager
    else
        echo "note: no network namespace may be made here; the device table's start is left out"
    fi
else
    echo "note: ZenkDeviceManager is not built; its checks are left out"
fi
if [ -x "$stage/bin/VRX410n_Setup" ]; then
    window_shows "Vandor VRX Device Tools — VRX-USB Setup" VRX410n_Setup
else
    echo "note: VRX410n_Setup is not built; its checks are left out"
fi

# The installer's menu entry goes through pkexec under the package's polkit action, which names
# the entry's launcher, keeps the display and names the eject helper too.
policy="$stage/share/polkit-1/actions/com.vandor.scanner-tools.policy"
setup_entry="$stage/share/applications/vandor-VRX410n_Setup.desktop"
if ! xmllint --noout "$policy" 2>"$work/xmllint.log"; then
    fail "the polkit actions do not read as XML: $(cat "$work/xmllint.log")"
fi
# annotation ACTION KEY: the action's annotation of that key.
annotation() {
    xmllint --xpath "string(//action[@id='$1']/annotate[@key='org.freedesktop.policykit.$2'])" \
        "$policy" 2>/dev/null
}
elevated=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$setup_entry")
[ "$(annotation com.vandor.scanner-tools.usb-setup exec.path)" = "$elevated" ] ||
    fail "the installer's polkit action does not name the menu's launcher $elevated"
[ "$(annotation com.vandor.scanner-tools.usb-setup exec.allow_gui)" = "true" ] ||
    fail "the installer's polkit action does not keep the display"
helper=$(annotation com.vandor.scanner-tools.eject-usb-device exec.path)
[ -x "$helper" ] || fail "the eject's polkit action names '$helper', which is not installed"
# The password dialog of each action shows an icon of the package.
for action in $(xmllint --xpath '//action/@id' "$policy" 2>/dev/null | sed 's/ id="\([^"]*\)"/\1 /g'); do
    icon=$(xmllint --xpath "string(//action[@id='$action']/icon_name)" "$policy" 2>/dev/null)
    [ -f "$stage/share/icons/hicolor/scalable/apps/$icon.svg" ] ||
        fail "the polkit action $action names the icon '$icon', which is not installed"
done

# A user without rights: the launcher hands itself to pkexec with the arguments and the X
# authority file. A stand-in pkexec notes what it gets.
if [ -x "$elevated" ]; then
    chmod 755 "$work"
    mkdir -m 777 "$work/user"
    touch "$work/user/.Xauthority"
    printf '#!/bin/sh\n{ echo "XAUTHORITY=$XAUTHORITY"; printf "%%s\\n" "$@"; } >"%s"\n' \
        "$work/user/pkexec.log" >"$work/user/pkexec"
    chmod 755 "$work/user/pkexec"
    timeout 20 setpriv --reuid=65534 --regid=65534 --clear-groups env -u XAUTHORITY \
        HOME="$work/user" VANDOR_PKEXEC="$work/user/pkexec" "$elevated" de_2 2>"$work/elevated.log"
    expected=$(printf '%s\n' "XAUTHORITY=$work/user/.Xauthority" "$elevated" de_2)
    [ "$(cat "$work/user/pkexec.log" 2>/dev/null)" = "$expected" ] ||
        fail "the launcher did not hand itself to pkexec: $(cat "$work/user/pkexec.log" \
            "$work/elevated.log" 2>&1)"
    # As root, in the bare environment and folder pkexec gives (with the registry folders of
    # this test): the window comes up, with a runtime folder of its own that is gone when it has
    # ended.
    runtime_folders=$(ls -d /tmp/VRX410n_Setup-runtime.* 2>/dev/null)
    window_shows "Vandor VRX Device Tools — VRX-USB Setup" \
        env -i DISPLAY="$DISPLAY" PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        VANDOR_MACHINE_REGISTRY_DIR="$VANDOR_MACHINE_REGISTRY_DIR" \
        VANDOR_USER_REGISTRY_DIR="$VANDOR_USER_REGISTRY_DIR" sh -c 'cd / && exec "$0"' "$elevated"
    ! grep -q "XDG_RUNTIME_DIR" "$work/window.log" ||
        fail "the installer as root has no runtime folder: $(cat "$work/window.log")"
    [ "$(ls -d /tmp/VRX410n_Setup-runtime.* 2>/dev/null)" = "$runtime_folders" ] ||
        fail "the launcher left its runtime folder: $(ls -d /tmp/VRX410n_Setup-runtime.*)"
fi

# The menu entries validate, start an installed program, and send the device tools to the
# folder of their files.
for entry in "$stage"/share/applications/*.desktop; do
    if ! output=$(desktop-file-validate "$entry" 2>&1) || [ -n "$output" ]; then
        fail "desktop-file-validate $(basename "$entry"): $output"
    fi
    program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
    [ -x "$program" ] || fail "$(basename "$entry") starts '$program', which is not installed"
    folder=$(sed -n 's/^Path=//p' "$entry")
    if [ -n "$folder" ] && [ ! -d "$folder/lang" ]; then
        fail "$(basename "$entry") starts in '$folder', which holds no lang/"
    fi
done

end_of_test
