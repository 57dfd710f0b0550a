#!/bin/sh
# The demo disc's installer: it installs nothing and only says so.
message="This is where a real disc would install its software.
The Mendrix demo disc installs nothing."
if [ -n "${DISPLAY:-}" ] && command -v xmessage >/dev/null 2>&1; then
    exec xmessage -center -title "Mendrix Demo Setup" -buttons OK "$message"
fi
echo "$message"
