#!/bin/bash
# The installer's elevated launcher as a user and as root, with stand-ins for pkexec and the
# installer that note what they get, and the installer itself started as pkexec starts it.
#   elevated_launcher_test.sh LAUNCHER_TEMPLATE INSTALLER_PROGRAM
set -u
template=$1
installer=$2
source "$(dirname "$0")/test_helpers.sh"

# The launcher beside a stand-in installer that notes its user, umask and arguments.
chmod 755 "$work"
mkdir -m 777 "$work/notes"
sed -e 's/@program@/VRX410n_Setup/' -e 's/@data_from_libexec@/./' "$template" \
    >"$work/VRX410n_Setup-elevated"
printf '#!/bin/sh\n{ echo "uid=$(id -u) umask=$(umask)"; for a; do printf "[%%s]" "$a"; done; } >%s\n' \
    "$work/notes/installer" >"$work/VRX410n_Setup"
# The stand-in pkexec notes its arguments and answers with PKEXEC_STATUS, as pkexec does when
# it refuses (126, 127) or when the program it started ended with that status.
printf '#!/bin/sh\nprintf "[%%s]" "$@" >%s\nexit "${PKEXEC_STATUS:-0}"\n' "$work/notes/pkexec" \
    >"$work/pkexec"
chmod 755 "$work/VRX410n_Setup-elevated" "$work/VRX410n_Setup" "$work/pkexec"
launcher="$work/VRX410n_Setup-elevated"

# as_user COMMAND...: the command as nobody, with the stand-in pkexec.
as_user() {
    timeout 20 setpriv --reuid=65534 --regid=65534 --clear-groups \
        env HOME="$work/notes" VANDOR_PKEXEC="$work/pkexec" "$@"
}
note() {
    cat "$work/notes/$1" 2>/dev/null
    rm -f "$work/notes/$1"
}

# Only one well-formed language code passes, to pkexec and, as root, to the installer.
while IFS='|' read -r arguments passed; do
    # shellcheck disable=SC2086
    as_user "$launcher" $arguments </dev/null 2>/dev/null
    [ "$(note pkexec)" = "[$launcher]$passed" ] ||
        fail "'$arguments': pkexec got something else than '$passed'"
    # shellcheck disable=SC2086
    (umask 000 && "$launcher" $arguments </dev/null 2>/dev/null)
    [ "$(note installer)" = "$(printf 'uid=0 umask=0022\n%s' "$passed")" ] ||
        fail "'$arguments' as root with umask 000: the installer got something else than '$passed' with umask 0022"
done <<'EOF'
|
de_2|[de_2]
xx_0|[xx_0]
EN_123456789|[EN_123456789]
-platformpluginpath /home/user/plugins -platform evil|
-platformtheme evil|
-style=evil|
-plugin evil|
de_2 -style evil|
de_2 en_1|
de_|
de_2x|
d_2|
de_1234567890|
../de_2|
EOF

# pkexec refused or cancelled: the installer runs without rights (and says it needs them). Once
# the elevated run started, its status is the launcher's, and nothing more is started.
for status in 126 127; do
    PKEXEC_STATUS=$status as_user "$launcher" de_2
    [ "$(note installer)" = "$(printf 'uid=65534 umask=%s\n[de_2]' "$(umask)")" ] ||
        fail "after pkexec's $status the installer did not start without rights"
    note pkexec >/dev/null
done
for status in 0 1 3; do
    PKEXEC_STATUS=$status as_user "$launcher"
    answered=$?
    [ "$answered" -eq "$status" ] || fail "the elevated run's status $status came back as $answered"
    [ -z "$(note installer)" ] || fail "after an elevated run with status $status the installer ran again"
    note pkexec >/dev/null
done
# No pkexec at all counts as refused.
VANDOR_PKEXEC="$work/no-pkexec" timeout 20 setpriv --reuid=65534 --regid=65534 --clear-groups \
    "$launcher" 2>/dev/null
[ -n "$(note installer)" ] || fail "without pkexec the installer did not start without rights"

# The installer started by pkexec for a user reads none of the caller's toolkit options: with a
# platform that does not exist named, it still comes up (on the offscreen platform) and runs
# until stopped. Started by its own user, the same option ends it at once, as Qt does.
mkdir "$work/registry"
export VANDOR_MACHINE_REGISTRY_DIR="$work/registry" VANDOR_USER_REGISTRY_DIR="$work/registry"
cd "$work" || exit 1
PKEXEC_UID=65534 QT_QPA_PLATFORM=offscreen timeout 3 "$installer" -platform no-such-platform \
    >"$work/elevated.log" 2>&1
answered=$?
[ "$answered" -eq 124 ] || fail "elevated, '-platform no-such-platform' ended the installer \
($answered): $(cat "$work/elevated.log")"
grep -q "no-such-platform" "$work/elevated.log" &&
    fail "elevated, the installer read '-platform': $(cat "$work/elevated.log")"
# (Qt aborts; the shell's report of that is left out.)
(QT_QPA_PLATFORM=offscreen timeout 10 "$installer" -platform no-such-platform >"$work/own.log" 2>&1) \
    2>/dev/null
answered=$?
{ [ "$answered" -ne 124 ] && grep -q "no-such-platform" "$work/own.log"; } ||
    fail "started by its own user, the installer did not read '-platform' ($answered)"

end_of_test
