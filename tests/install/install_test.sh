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
# The sound, controller and speech modules are inside the game: no file of
# their own is installed.
[ -z "$(find "$work/prefix" -name '*.so*')" ] || fail "a library was installed: $(find "$work/prefix" -name '*.so*')"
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
expect_modules_load "$out"
plays_sound "$work/elsewhere" "$work/prefix/bin/arnelia"

ln -s "$work/prefix/bin/arnelia" "$work/links/play-arnelia"
out="$(at_title "$work/elsewhere" "$work/links/play-arnelia")"
expect_line "$out" "story: $work/prefix/share/arnelia"
expect_line "$out" "$bundled"

mv "$work/prefix" "$work/moved"
out="$(at_title "$work/elsewhere" "$work/moved/bin/arnelia")"
expect_line "$out" "story: $work/moved/share/arnelia"
expect_modules_load "$out"

# A copy of the program alone finds the story through $XDG_DATA_DIRS, and
# says where it looked when there is none.
mkdir -p "$work/lonely"
cp "$work/moved/bin/arnelia" "$work/lonely/"
out="$(XDG_DATA_DIRS="$work/nothing:$work/moved/share" at_title "$work" "$work/lonely/arnelia")"
expect_line "$out" "story: $work/moved/share/arnelia"
expect_modules_load "$out"
set +e
err="$("$work/lonely/arnelia" 2>&1 >/dev/null)"
status=$?
set -e
[ "$status" -eq 2 ] || fail "no story anywhere gave status $status: $err"
grep -qF "arnelia: no story found: none of $work/lonely, " <<<"$err" || fail "no story anywhere: $err"

# The program copied alone into a story folder plays that story, with sound,
# and has its controllers and its speech: it loads the modules it carries.
mkdir -p "$work/copied story"
cp -r "$work/moved/share/arnelia/dat" "$work/moved/share/arnelia/img" "$work/moved/share/arnelia/snd" "$work/copied story/"
cp "$work/moved/bin/arnelia" "$work/copied story/"
out="$(at_title "$work/elsewhere" "$work/copied story/arnelia")"
expect_line "$out" "story: $work/copied story"
expect_modules_load "$out"
plays_sound "$work/elsewhere" "$work/copied story/arnelia"

# A copy with one of its modules damaged says so, and why, of that module
# alone, and still reaches its title menu: the report loads each module
# rather than trusting it.
damaged="$work/moved/bin/arnelia-damaged"
for module in "sound module:arneliaCreateSoundOutput" "controller module:arneliaCreatePadSource" \
  "speech module:arneliaCreateSpeechOutput"; do
  name="${module%%:*}"
  python3 "$here/damage_module.py" "$work/moved/bin/arnelia" "${module#*:}" "$damaged"
  out="$(at_title "$work/elsewhere" "$damaged")"
  expect_line "$out" "$name: built in, not loaded: it is not a $name: it names no build"
  [ "$(grep -c ': built in, loaded$' <<<"$out")" -eq 2 ] || fail "the other modules of a copy whose $name is damaged: $out"
  if [ "$name" = "sound module" ]; then
    # A sound is not played, and the player is told why.
    out="$(cd "$work/elsewhere" && ARNELIA_EXIT_AT_TITLE=knock.wav timeout 60 "$damaged" 2>"$work/game.err")" ||
      fail "the copy whose sound module is damaged ended with status $? ($(cat "$work/game.err"))"
    expect_line "$out" "sound knock.wav: not played"
    grep -qF "the sound module could not be loaded (it is not a sound module: it names no build); sounds play silently" \
      "$work/game.err" || fail "no warning of the damaged sound module: $(cat "$work/game.err")"
  fi
  rm "$damaged"
done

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
