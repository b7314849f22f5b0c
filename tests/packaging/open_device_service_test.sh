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
    # The system tools the handler uses besides the programs it starts.
    local tool
    for tool in readlink sleep; do
        ln -s "$(command -v "$tool")" "$work/bin/$tool"
    done
    local program
    for program in "$@"; do
        printf '#!/bin/sh\nprintf "%%s|" "${0##*/}" "$@" >"%s/record"\n' "$work" >"$work/bin/$program"
        chmod +x "$work/bin/$program"
    done
}

# failing PROGRAM...: stand-ins that end at once with status 1 and record nothing, as a terminal
# that cannot open its window does.
failing() {
    local program
    for program in "$@"; do
        printf '#!/bin/sh\necho "cannot open display" >&2\nexit 1\n' >"$work/bin/$program"
        chmod +x "$work/bin/$program"
    done
}

# aborting PROGRAM: a stand-in killed by SIGABRT at once, as a terminal that finds no font it
# can use ends.
aborting() {
    printf '#!/bin/sh\necho "no usable font" >&2\nkill -ABRT $$\n' >"$work/bin/$1"
    chmod +x "$work/bin/$1"
}

# one_line PROGRAM: a stand-in that takes its command as one line after -e and records the
# words a shell splits it into.
one_line() {
    printf '#!/bin/bash\nprintf "%%s|" "${0##*/}" "$1" >"%s/record"\neval "set -- $2"\nprintf "%%s|" "$@" >>"%s/record"\n' \
        "$work" "$work" >"$work/bin/$1"
    chmod +x "$work/bin/$1"
}

# alternative TARGET: x-terminal-emulator becomes a link to TARGET, as Debian's alternatives are.
alternative() {
    ln -sf "$work/bin/$1" "$work/bin/x-terminal-emulator"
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

# x-terminal-emulator takes the form of the terminal it names; a Debian ".wrapper" stands for
# the terminal it wraps.
with_programs gnome-terminal.wrapper gnome-terminal telnet
alternative gnome-terminal.wrapper
expect_start "telnet://10.0.0.7" "gnome-terminal|--|${session}telnet|10.0.0.7|"
with_programs xfce4-terminal.wrapper xfce4-terminal telnet
alternative xfce4-terminal.wrapper
expect_start "telnet://10.0.0.7" "xfce4-terminal|-x|${session}telnet|10.0.0.7|"
with_programs lxterm telnet
alternative lxterm
expect_start "telnet://10.0.0.7:2323" "x-terminal-emulator|-e|${session}telnet|10.0.0.7|2323|"
with_programs telnet
one_line lxterminal
alternative lxterminal
expect_start "telnet://10.0.0.7:2323" "x-terminal-emulator|-e|${session}telnet|10.0.0.7|2323|"

# A terminal that does not start is told, and the next one is tried: xterm after the one set up.
with_programs xterm telnet
failing x-terminal-emulator
expect_start "telnet://10.0.0.7" "xterm|-e|${session}telnet|10.0.0.7|"
grep -q "x-terminal-emulator did not start" "$work/err" || fail "the failed terminal is not named: $(cat "$work/err")"
# The same when the configured terminal is another package's that aborts as it starts.
with_programs xterm telnet
aborting zutty
alternative zutty
expect_start "telnet://10.0.0.7" "xterm|-e|${session}telnet|10.0.0.7|"

# Nothing to start it with: a reason and status 1.
with_programs x-terminal-emulator
expect_refusal "telnet://10.0.0.7" 1
with_programs telnet
expect_refusal "telnet://10.0.0.7" 1
grep -q "xterm" "$work/err" || fail "no terminal named to install: $(cat "$work/err")"
with_programs telnet
failing x-terminal-emulator xterm
expect_refusal "telnet://10.0.0.7" 1
grep -q "no terminal could be started" "$work/err" || fail "not told that none started: $(cat "$work/err")"

# Not a host address: refused with status 2 before anything starts.
with_programs x-terminal-emulator telnet ftp nautilus
for url in "http://10.0.0.7" "telnet://" "telnet://-l root" "telnet://-lroot" \
    "telnet://10.0.0.7;reboot" "ftp://a b" 'ftp://$(id)' "telnet://10.0.0.7:123456" \
    "ftp://user@10.0.0.7" "10.0.0.7"; do
    expect_refusal "$url" 2
done

end_of_test
