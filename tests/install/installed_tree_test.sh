#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks the installed tree: the launcher
# entry and AppStream data validate, and the installed driver, started from elsewhere, finds
# the standard values, the component database and the countries archive under share/tellurix.
set -euo pipefail
build_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

fail() { echo "FAIL: $*" >&2; exit 1; }
id=org.tellurix.Tellurix
[ -f "$prefix/share/icons/hicolor/scalable/apps/$id.svg" ] || fail "no scalable icon"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"

# A design file is of the MIME type the launcher entry declares, once the installed tree's
# MIME database is built (a package's trigger does it on a system).
grep -qx "MimeType=application/x-tellurix-design;" "$prefix/share/applications/$id.desktop" || fail "no MIME type in the entry"
update-mime-database "$prefix/share/mime"
printf '{"format": "tellurix-design", "version": 1}\n' >"$work/filter.tellurix"
type=$(XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$work/none" xdg-mime query filetype "$work/filter.tellurix")
[ "$type" = application/x-tellurix-design ] || fail "xdg-mime query filetype says $type"
for file in scv.csv PassiveLP.asc PassiveBP.asc Elliptical.asc Elliptical.plt PassiveBP.plt Vantoro.db \
            site/files/meridan.version site/files/countries.zip; do
  [ -f "$prefix/share/tellurix/$file" ] || fail "share/tellurix/$file is not installed"
done

# The program's own options answer without a display (unset, so a GUI start would fail).
[ "$(env -u DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/tellurix" --version)" = "Tellurix $(cat "$prefix/share/tellurix/site/files/meridan.version")" ] ||
  fail "tellurix --version: $(env -u DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/tellurix" --version 2>&1)"
env -u DISPLAY -u QT_QPA_PLATFORM "$prefix/bin/tellurix" --help | grep -q "^Usage: tellurix" || fail "tellurix --help prints no usage"

# A home of its own, so that the first start provisions the countries database afresh.
export HOME=$work/home XDG_DATA_HOME=$work/home/data XDG_CONFIG_HOME=$work/home/config
mkdir -p "$HOME"
cd "$work"
# The driver's output with its white space removed, for plain matching.
drive() { "$prefix/bin/tellurix-drive" <<<"$1" | tr -d ' \n'; }

# The low-pass filter snaps to the installed standard values; the wire table comes from the
# installed component database.
out=$(drive '{"calculator": "Low Pass Filter", "steps": []}')
grep -q '"messages":\[\]' <<<"$out" || fail "start-up messages: $out"
out=$(drive '{"calculator": "Wire AWG", "steps": [{"select": {"cboWireAWG": 0}}]}')
grep -q '"messages":\[\]' <<<"$out" || fail "Wire AWG messages: $out"
grep -Eq '"cboWireAWG":\{"class":"QComboBox","enabled":true,[^]]*"index":0,"items":\["0000",' <<<"$out" || fail "no wire sizes: $out"

# The first start unpacks the countries database from the installed site mirror.
out=$(drive '{"window": "main", "steps": [{"settle": 20000}, {"select": {"ListBox1": "Countries"}}]}')
[ -f "$XDG_DATA_HOME/VantoroData/countries.db" ] || fail "countries.db not provisioned: $out"
echo "installed tree OK"
