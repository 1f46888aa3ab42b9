#!/usr/bin/env bash
# cmake --install into a temporary prefix gives a game that starts from any
# folder, through a symlink and after the prefix is moved, plays a story
# folder given to it with its own progress, and refuses a folder without a
# story before opening any window.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/support.sh"
build="$1"

cmake --install "$build" --prefix "$work/prefix" >"$work/install.log" || fail "cmake --install: $(cat "$work/install.log")"
for file in bin/arnelia bin/arnelia-check share/arnelia/dat/f00 share/arnelia/img share/arnelia/snd \
  share/applications/arnelia.desktop share/metainfo/arnelia.metainfo.xml \
  share/man/man6/arnelia.6.gz share/man/man1/arnelia-check.1.gz share/man/ja/man6/arnelia.6.gz \
  share/man/ja/man1/arnelia-check.1.gz share/doc/arnelia/copyright; do
  [ -e "$work/prefix/$file" ] || fail "$file was not installed"
done
# The sound module is inside the game; the controller module and the speech
# module are the libraries installed, loaded once the title shows and when
# the game first speaks.
[ -n "$(find "$work/prefix" -path '*/arnelia/arnelia-speech.so')" ] || fail "the speech module was not installed"
others="$(find "$work/prefix" -name '*.so*' ! -name arnelia-speech.so ! -name arnelia-pad.so)"
[ -z "$others" ] || fail "a library was installed: $others"
for size in 16 22 24 32 48 64 128 256; do
  icon="$work/prefix/share/icons/hicolor/${size}x${size}/apps/arnelia.png"
  file "$icon" | grep -q "PNG image data, $size x $size" || fail "icon $icon: $(file "$icon")"
done

"$work/prefix/bin/arnelia" --version | grep -qx 'arnelia 1.0.1' || fail "--version"
# The Japanese texts travel inside the programs: nothing beside them is
# needed, wherever they are installed or copied to.
mkdir -p "$work/copied"
cp "$work/prefix/bin/arnelia-check" "$work/copied/"
for program in "$work/prefix/bin/arnelia" "$work/prefix/bin/arnelia-check" "$work/copied/arnelia-check"; do
  LC_ALL=C.UTF-8 LANGUAGE=ja "$program" --help | grep -q '^使い方: arnelia' || fail "$program --help is not Japanese"
done
mkdir -p "$work/elsewhere" "$work/links"
bundled="progress: $XDG_CONFIG_HOME/arnelia/arnelia.ini"

out="$(at_title "$work/elsewhere" "$work/prefix/bin/arnelia")"
expect_line "$out" "title menu shown"
expect_line "$out" "story: $work/prefix/share/arnelia"
expect_line "$out" "$bundled"
expect_line "$out" "sound module: built in, loaded"
plays_sound "$work/elsewhere" "$work/prefix/bin/arnelia"
expect_line "$out" "controller module: $work/prefix/$(grep -oP '^CMAKE_INSTALL_LIBDIR:PATH=\K.*' "$build/CMakeCache.txt")/arnelia/arnelia-pad.so"

ln -s "$work/prefix/bin/arnelia" "$work/links/play-arnelia"
out="$(at_title "$work/elsewhere" "$work/links/play-arnelia")"
expect_line "$out" "story: $work/prefix/share/arnelia"
expect_line "$out" "$bundled"

mv "$work/prefix" "$work/moved"
out="$(at_title "$work/elsewhere" "$work/moved/bin/arnelia")"
expect_line "$out" "story: $work/moved/share/arnelia"
expect_line "$out" "sound module: built in, loaded"

# A copy of the program alone finds the story through $XDG_DATA_DIRS, and
# says where it looked when there is none.
mkdir -p "$work/lonely"
cp "$work/moved/bin/arnelia" "$work/lonely/"
out="$(XDG_DATA_DIRS="$work/nothing:$work/moved/share" at_title "$work" "$work/lonely/arnelia")"
expect_line "$out" "story: $work/moved/share/arnelia"
expect_line "$out" "sound module: built in, loaded"
set +e
err="$("$work/lonely/arnelia" 2>&1 >/dev/null)"
status=$?
set -e
[ "$status" -eq 2 ] || fail "no story anywhere gave status $status: $err"
grep -qF "arnelia: no story found: none of $work/lonely, " <<<"$err" || fail "no story anywhere: $err"

# The program copied alone into a story folder plays that story, with sound.
mkdir -p "$work/copied story"
cp -r "$work/moved/share/arnelia/dat" "$work/moved/share/arnelia/img" "$work/moved/share/arnelia/snd" "$work/copied story/"
cp "$work/moved/bin/arnelia" "$work/copied story/"
out="$(at_title "$work/elsewhere" "$work/copied story/arnelia")"
expect_line "$out" "story: $work/copied story"
plays_sound "$work/elsewhere" "$work/copied story/arnelia"

# A copy whose sound module is damaged says so, and why, and still reaches
# its title menu: the report loads the module rather than trusting it.
damaged="$work/moved/bin/arnelia-damaged"
python3 "$here/damage_sound_module.py" "$work/moved/bin/arnelia" "$damaged"
out="$(at_title "$work/elsewhere" "$damaged")"
expect_line "$out" "sound module: built in, not loaded: it is not a sound module: it names no build"
rm "$damaged"

# A Windows-made story given on the command line: its own progress file.
story="$work/Windows Story"
"$here/make_windows_story.sh" "$work/moved/share/arnelia" "$story"
check="$("$work/moved/bin/arnelia-check" "$story")" || fail "arnelia-check on $story: $check"
grep -qE '^no problems(, [0-9]+ notes?)?$' <<<"$check" || fail "arnelia-check on $story: $check"
# Every file is found, in its other case and folder, as the game finds it.
if grep -q ': note: unused' <<<"$check"; then fail "arnelia-check on $story: $check"; fi
out="$(at_title "$work/elsewhere" "$work/moved/bin/arnelia" "$story")"
expect_line "$out" "story: $story"
grep -qE "^progress: $XDG_CONFIG_HOME/arnelia/stories/Windows_Story-[0-9a-f]{8}\.ini\$" <<<"$out" ||
  fail "no progress file of its own: $out"
again="$(at_title "$work" "$work/moved/bin/arnelia" "./Windows Story/")"
[ "$(grep '^progress:' <<<"$again")" = "$(grep '^progress:' <<<"$out")" ] || fail "the same folder, another file: $again"

# No story in the folder given: refused before Qt is even asked for a
# display (with none to be had, opening a window would abort instead).
mkdir -p "$work/no story/img"
set +e
err="$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$work/moved/bin/arnelia" "$work/no story" 2>&1 >/dev/null)"
status=$?
set -e
[ "$status" -eq 2 ] || fail "a folder without a story gave status $status: $err"
[ "$err" = "arnelia: $work/no story holds no story: it has no dat/f00 (the prologue's script)" ] ||
  fail "a folder without a story: $err"
echo "installed game: ok"
