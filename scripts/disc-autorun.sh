#!/bin/sh
# Starts the menu of this medium. The program and its libraries, packed in
# mendrix-linux.tar.gz, run from a copy unpacked outside the medium, so that nothing keeps the medium busy and it can be
# ejected while the menu runs; the menu still reads the medium's own
# mendrix.ini. The installed mendrix stands in when the medium's program
# cannot start on this computer.
medium=$(cd "$(dirname "$0")" && pwd -P) || exit 1
ini=$medium/mendrix.ini
cd / || exit 1

tell() {
  message="Mendrix: $1"
  echo "$message" >&2
  if command -v notify-send >/dev/null 2>&1; then
    notify-send -i dialog-error "$message"
  elif command -v zenity >/dev/null 2>&1; then
    zenity --error --text="$message"
  elif command -v kdialog >/dev/null 2>&1; then
    kdialog --error "$message"
  elif command -v xmessage >/dev/null 2>&1; then
    xmessage -center "$message"
  fi
}

for base in "$XDG_RUNTIME_DIR" "$TMPDIR" /tmp; do
  [ -n "$base" ] && [ -d "$base" ] && [ -w "$base" ] || continue
  copy=$(mktemp -d "$base/mendrix.XXXXXX" 2>/dev/null) || continue
  status=126
  if tar -xzf "$medium/mendrix-linux.tar.gz" -C "$copy" 2>/dev/null; then
    "$copy/mendrix" --version >/dev/null 2>&1
    status=$?
    if [ $status -eq 0 ]; then
      # The shell reads this file while it runs it; the rest runs from memory.
      exec sh -c '"$1/mendrix" "$2"; status=$?; rm -rf "$1"; exit $status' sh "$copy" "$ini"
    fi
  fi
  rm -rf "$copy"
  # 126: the folder is full or mounted noexec, so another one may do.
  [ $status -eq 126 ] || break
done

if command -v mendrix >/dev/null 2>&1; then
  exec mendrix "$ini"
fi
tell "this disc's menu cannot start on this computer, and Mendrix is not installed."
exit 1
