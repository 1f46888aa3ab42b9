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
# SDL2 and libsndfile come from the sound module and SDL2 from the
# controller module too, libspeechd from the speech module: the game carries
# them and loads them at its first sound, after its title menu has painted,
# and when it first speaks.
for library in libqt6widgets6 libsdl2-2.0-0 libsndfile1 libspeechd2 libc6 qt6-qpa-plugins fonts-ipafont-gothic; do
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
# The sound, controller and speech modules are inside the game: the package
# holds no library.
[ -z "$(find "$work/root" -name '*.so*')" ] || fail "the package holds a library: $(find "$work/root" -name '*.so*')"
"$work/root/usr/games/arnelia-check" "$work/root/usr/share/arnelia" >"$work/check.log" || fail "$(cat "$work/check.log")"
grep -qE '^no problems(, [0-9]+ notes?)?$' "$work/check.log" || fail "arnelia-check: $(cat "$work/check.log")"
out="$(at_title "$work" "$work/root/usr/games/arnelia")"
expect_line "$out" "story: $work/root/usr/share/arnelia"
# The packaged game, stripped, loads its modules and plays a sound.
expect_modules_load "$out"
plays_sound "$work" "$work/root/usr/games/arnelia"
echo "package: ok"
