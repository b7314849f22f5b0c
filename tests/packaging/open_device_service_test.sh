#!/bin/bash
# The telnet:// and ftp:// handler against stand-in terminals, clients and file managers that
# record how they were started.
#   open_device_service_test.sh HANDLER
set -u
handler=$1
source "$(dirname "$0")/test_helpers.sh"

# A folder of stand-ins, the only folder on PATH, each recording its name and arguments.
with_programs() {
    rm -rf "$work/bin" "$work/record"
    mkdir -p "$work/bin"
    local program
    for program in "$@"; do
        printf '#!/bin/sh\nprintf "%%s|" "${0##*/}" "$@" >"%s/record"\n' "$work" >"$work/bin/$program"
        chmod +x "$work/bin/$program"
    done
}

# expect_start ADDRESS STARTED: the handler succeeds and starts exactly that command line.
expect_start() {
    local url=$1 expected=$2 started=""
    if ! PATH="$work/bin" "$handler" "$url" 2>"$work/err"; then
        fail "$url: the handler failed: $(cat "$work/err")"
        return
    fi
    [ -f "$work/record" ] && started=$(cat "$work/record")
    [ "$started" = "$expected" ] || fail "$url: started '$started', expected '$expected'"
}

# expect_refusal ADDRESS STATUS: the handler exits with that status and starts nothing.
expect_refusal() {
    local url=$1 status=$2 actual=0
    PATH="$work/bin" "$handler" "$url" 2>"$work/err" || actual=$?
    [ "$actual" -eq "$status" ] || fail "$url: exit status $actual, expected $status"
    [ -s "$work/err" ] || fail "$url: no reason given"
    [ ! -f "$work/record" ] || fail "$url: started $(cat "$work/record")"
}

# A terminal session is the client in a bash that waits for Enter when the client has ended.
session='bash|-c|"$@"; read -r -p "[$1 has ended: press Enter to close] "|open-device-service|'
with_programs x-terminal-emulator telnet ftp nautilus
expect_start "telnet://192.168.1.20" "x-terminal-emulator|-e|${session}telnet|192.168.1.20|"
expect_start "telnet://192.168.1.20:2323/" "x-terminal-emulator|-e|${session}telnet|192.168.1.20|2323|"
expect_start "ftp://192.168.1.20" "nautilus|ftp://192.168.1.20/|"
expect_start "ftp://scanner-3.local:2121/logs" "nautilus|ftp://scanner-3.local:2121/|"

# Without a file manager, ftp runs in a terminal; each terminal gets its own way of passing it.
with_programs gnome-terminal ftp
expect_start "ftp://10.0.0.7" "gnome-terminal|--|${session}ftp|10.0.0.7|"
with_programs xfce4-terminal telnet
expect_start "telnet://10.0.0.7" "xfce4-terminal|-x|${session}telnet|10.0.0.7|"

# Nothing to start it with: a reason and status 1.
with_programs x-terminal-emulator
expect_refusal "telnet://10.0.0.7" 1
with_programs telnet
expect_refusal "telnet://10.0.0.7" 1

# Not a host address: refused with status 2 before anything starts.
with_programs x-terminal-emulator telnet ftp nautilus
for url in "http://10.0.0.7" "telnet://" "telnet://-l root" "telnet://-lroot" \
    "telnet://10.0.0.7;reboot" "ftp://a b" 'ftp://$(id)' "telnet://10.0.0.7:123456" \
    "ftp://user@10.0.0.7" "10.0.0.7"; do
    expect_refusal "$url" 2
done

end_of_test
