#!/usr/bin/env bash
# The Debian package made from the install rules: its name, dependencies
# found by dpkg-shlibdeps, lintian's verdict, and the installed checker and
# game run from the unpacked package.
# Usage: deb_test.sh BUILD_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/support.sh"
build="$1"
need dpkg-shlibdeps

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
deb="$work/out/arnelia_1.0.1_amd64.deb"
[ -f "$deb" ] || fail "no $deb: $(ls "$work/out")"

depends="$(dpkg-deb -f "$deb" Depends)"
# SDL2 and libsndfile come from the sound module, which the game carries and
# loads at its first sound.
for library in libqt6widgets6 libsdl2-2.0-0 libsndfile1 libc6 qt6-qpa-plugins fonts-ipafont-gothic; do
  grep -q "$library" <<<"$depends" || fail "Depends lacks $library: $depends"
done
[ "$(dpkg-deb -f "$deb" Section)" = games ] || fail "section $(dpkg-deb -f "$deb" Section)"

if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error "$deb" >"$work/lintian.log" 2>&1 || fail "lintian: $(cat "$work/lintian.log")"
  grep -E '^[EW]:' "$work/lintian.log" || true
else
  echo "lintian is not installed: the package was not judged"
fi

dpkg -x "$deb" "$work/root"
# The sound module is inside the game: the package holds no library but the
# controller module and the speech module, loaded from lib/<arch>/arnelia
# once the title shows and when the game first speaks.
[ -n "$(find "$work/root/usr/lib" -path '*/arnelia/arnelia-speech.so')" ] || fail "the package lacks the speech module"
others="$(find "$work/root" -name '*.so*' ! -name arnelia-speech.so ! -name arnelia-pad.so)"
[ -z "$others" ] || fail "the package holds a library: $others"
"$work/root/usr/games/arnelia-check" "$work/root/usr/share/arnelia" >"$work/check.log" || fail "$(cat "$work/check.log")"
grep -qE '^no problems(, [0-9]+ notes?)?$' "$work/check.log" || fail "arnelia-check: $(cat "$work/check.log")"
out="$(at_title "$work" "$work/root/usr/games/arnelia")"
expect_line "$out" "story: $work/root/usr/share/arnelia"
expect_line "$out" "sound module: built in, loaded"
# The packaged game, stripped, plays a sound.
plays_sound "$work" "$work/root/usr/games/arnelia"
grep -qE "^controller module: $work/root/usr/lib/(.*/)?arnelia/arnelia-pad.so\$" <<<"$out" || fail "no controller module: $out"
echo "package: ok"
