#!/bin/sh
# Installs the Debian packages the build needs, and only those that are missing. The manuals
# are set in DejaVu Sans and WenQuanYi Zen Hei; their test reads them back with poppler-utils.
set -e
packages="cmake make g++ qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite qt6-5compat-dev \
qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n libgl-dev fonts-wqy-zenhei \
fonts-dejavu-core poppler-utils libsqlite3-dev"
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "Installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -q
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
