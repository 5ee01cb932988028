#!/usr/bin/env bash
# Builds the Debian packages from the build folder and checks their control data, contents and
# lintian's verdict.
set -euo pipefail
build_dir=$1
hardened=${2:-ON}  # OFF: a debug or sanitizer build, whose programs lack the hardening flags
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work" >/dev/null
deb=$(ls "$work"/tellurix_*.deb)
tools=$(ls "$work"/tellurix-tools_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6charts6 libqt6svg6 libqt6printsupport6 libqt6network6 libsqlite3-0 libminizip1 \
               libssl3 libc6; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
# Qt Test is for the drive tool alone, which has a package of its own.
! grep -q "libqt6test6" <<<"$depends" || fail "tellurix depends on Qt Test: $depends"
grep -q "tellurix (= " <<<"$(dpkg-deb -f "$tools" Depends)" || fail "tellurix-tools does not depend on tellurix"

has() {  # has PACKAGE PATH...: the package holds every path
  local package=$1 contents
  shift
  contents=$(dpkg-deb -c "$package")
  for path in "$@"; do grep -q " $path\$" <<<"$contents" || fail "$(basename "$package") lacks $path"; done
}
has "$deb" ./usr/bin/tellurix ./usr/share/tellurix/scv.csv ./usr/share/tellurix/Vantoro.db \
    ./usr/share/applications/org.tellurix.Tellurix.desktop \
    ./usr/share/icons/hicolor/scalable/apps/org.tellurix.Tellurix.svg \
    ./usr/share/metainfo/org.tellurix.Tellurix.metainfo.xml \
    ./usr/share/doc/tellurix/copyright ./usr/share/doc/tellurix/changelog.gz ./usr/share/man/man1/tellurix.1.gz
has "$tools" ./usr/bin/tellurix-drive ./usr/share/doc/tellurix-tools/copyright \
    ./usr/share/doc/tellurix-tools/changelog.gz ./usr/share/man/man1/tellurix-drive.1.gz
! dpkg-deb -c "$deb" | grep -q " ./usr/bin/tellurix-drive\$" || fail "tellurix-drive is in the program's package"
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/tellurix/copyright | grep -q "GeoNames" ||
  fail "the copyright file does not credit GeoNames"

# lintian: no error, no warning and, for a hardened build, no hardening note (its other notes,
# on the program's own texts, which keep their spelling, are information only).
unwanted='^[EW]: '
[ "$hardened" = OFF ] || unwanted+='|hardening-'
verdict=$(lintian -I "$deb" "$tools" 2>&1 | grep -E "$unwanted" || true)
[ -z "$verdict" ] || fail "lintian: $verdict"
echo "packages OK: $(basename "$deb"), $(basename "$tools"); Depends: $depends"
