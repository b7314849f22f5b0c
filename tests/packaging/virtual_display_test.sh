#!/bin/bash
# The virtual display of scripts/lib/virtual-display.sh, on which the window checks run: it
# comes up on a free display and keeps its state between clients, so that a program started
# as another one leaves is not turned away by a server reset.
#   virtual_display_test.sh SOURCE_FOLDER
set -u
source_folder=$1
source "$(dirname "$0")/test_helpers.sh"

source "$source_folder/scripts/lib/virtual-display.sh"
if ! start_virtual_display; then
    fail "Xvfb did not start"
    end_of_test
fi
background+=("$virtual_display_pid")

# A root window property set by one client; every later client, each the only one while it is
# connected, still finds it.
if ! xprop -root -f VANDOR_MARK 8s -set VANDOR_MARK kept 2>"$work/xprop.log"; then
    fail "no client could set a property on $DISPLAY: $(cat "$work/xprop.log")"
fi
for attempt in 1 2 3 4 5; do
    sleep 0.1
    seen=$(xprop -root VANDOR_MARK 2>&1)
    if [ "$seen" != 'VANDOR_MARK(STRING) = "kept"' ]; then
        fail "client $attempt after the first found the display reset: $seen"
        break
    fi
done

end_of_test
