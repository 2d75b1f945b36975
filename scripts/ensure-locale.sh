#!/usr/bin/env bash
# Makes the locale given as the argument (for example de_DE.UTF-8) available, but only when it is
# missing: installs the Debian package "locales" if needed and compiles the locale with localedef
# (with sudo when not run as root). The number-text tests run under de_DE.UTF-8, whose decimal
# separator is a comma.
set -euo pipefail

locale_name=$1                       # de_DE.UTF-8
source_name=${locale_name%%.*}       # de_DE
charset=${locale_name#*.}            # UTF-8

# locale -a spells the charset in lower case without the hyphen (de_DE.utf8).
normalised=$(printf '%s' "$locale_name" | tr '[:upper:]' '[:lower:]' | sed 's/utf-8$/utf8/')
if locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | grep -qx "$normalised"; then
  exit 0
fi

bash "$(dirname "$0")/ensure-packages.sh" locales
echo "Generating locale $locale_name"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" localedef -i "$source_name" -c -f "$charset" "$locale_name"
