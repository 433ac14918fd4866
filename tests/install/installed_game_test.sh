#!/usr/bin/env bash
# Installs the built game into a temporary prefix and checks what the desktop gets: the files in
# their places, a desktop entry and AppStream metadata that their validators accept, and a game
# that, started from an unrelated folder, finds its data under the prefix, reaches the main menu
# and closes cleanly (exit code 0, settings written) when the desktop asks it to.
set -euo pipefail
build=$1
app=com.hollowpine.SunstoneQuest
tmp=$(mktemp -d)
pid=
cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  [ -f "$tmp/game.log" ] && tail -n 20 "$tmp/game.log"
  exit 1
}

prefix=$tmp/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/SunstoneQuest share/sunstonequest/game/gfx/icon.png \
         share/sunstonequest/game/data/levels/level-1.txt \
         share/applications/$app.desktop share/metainfo/$app.metainfo.xml; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  # PNG width and height, big-endian at bytes 16 and 20.
  dims=$(od -An -tu1 -j16 -N8 "$icon" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $dims"
done
desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" || fail "metainfo"

# Started from elsewhere, as a menu entry starts it; "where = 1" is the main loop entering the
# main menu. The close request is SIGTERM, which the game takes as the window being closed.
mkdir -p "$tmp/elsewhere" "$tmp/user"
cd "$tmp/elsewhere"
# No renderer is named for it, as on a player's desktop.
env -u SDL_RENDER_DRIVER XDG_DATA_HOME=$tmp/user "$prefix/bin/SunstoneQuest" >"$tmp/game.log" 2>&1 &
pid=$!
for _ in $(seq 1 1500); do
  grep -q '^where = 1$' "$tmp/game.log" && break
  kill -0 "$pid" 2>/dev/null || fail "the installed game ended before its main menu"
  sleep 0.2
done
grep -q '^where = 1$' "$tmp/game.log" || fail "the installed game did not reach its main menu"
kill -TERM "$pid"
rc=0
wait "$pid" || rc=$?
pid=
[ "$rc" -eq 0 ] || fail "the installed game exited with $rc"
if grep -E 'Nie znaleziono pliku|No game folder' "$tmp/game.log"; then
  fail "the installed game missed files"
fi
[ -n "$(find "$tmp/user" -ipath "*/hollowpine/SunstoneQuest/data/settings.txt")" ] || fail "no settings written on close"
echo "installed game: files, desktop entry, metadata, start from the prefix and close: ok"
