#!/usr/bin/env bash
# Builds the Debian package from the build folder and checks its control data and contents.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$work" >/dev/null
deb=$(ls "$work"/tellurix_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6charts6 libqt6svg6 libqt6printsupport6 libqt6network6 libsqlite3-0 libminizip1 \
               libssl3 libc6; do
  grep -q "\b$library\b" <<<"$depends" || fail "Depends lacks $library: $depends"
done
contents=$(dpkg-deb -c "$deb")
for path in ./usr/bin/tellurix ./usr/bin/tellurix-drive ./usr/share/tellurix/scv.csv ./usr/share/tellurix/Vantoro.db \
            ./usr/share/applications/org.tellurix.Tellurix.desktop \
            ./usr/share/icons/hicolor/scalable/apps/org.tellurix.Tellurix.svg \
            ./usr/share/metainfo/org.tellurix.Tellurix.metainfo.xml; do
  grep -q " $path\$" <<<"$contents" || fail "the package lacks $path"
done
echo "package OK: $(basename "$deb"), Depends: $depends"
