#!/usr/bin/env bash
# Drives install_packages against a made-up package list and a made-up dpkg, and checks what it would run.
set -euo pipefail
source "$(dirname "$0")/../../scripts/setup.sh"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir "$root/scripts"
printf '%s\n' '[game]' fonts-dosis libfmt-dev libsdl2-dev mold '[arm]' libfmt-dev:arm64 libsdl2-dev:arm64 \
  >"$root/scripts/packages.txt"

# What the stand-ins are told, and what they answer.
calls=()
packages=()
foreign=
# Each of packages is NAME:ARCH, shown in the format asked for with -f.
dpkg-query() {
  local format package line
  while (($# > 0)); do
    [[ $1 != -f ]] || format=$2
    shift
  done
  for package in "${packages[@]}"; do
    line=${format//'${db:Status-Status}'/installed}
    line=${line//'${Package}'/${package%:*}}
    printf '%b' "${line//'${Architecture}'/${package#*:}}"
  done
}
dpkg() {
  case $1 in
    --print-architecture) echo amd64 ;;
    --print-foreign-architectures) [[ -z $foreign ]] || echo "$foreign" ;;
    *) calls+=("dpkg $*") ;;
  esac
}
apt-get() { calls+=("apt-get $*"); }
sudo() { "$@"; }
env() { "${@:2}"; }

failures=0
# check NAME SECTION FOREIGN INSTALLED EXPECTED: EXPECTED is the calls, one a line.
check() {
  calls=()
  foreign=$3
  read -ra packages <<<"$4"
  install_packages "$2" 2>/dev/null
  local actual
  actual=$(printf '%s\n' "${calls[@]}")
  if [[ $actual != "$5" ]]; then
    printf '%s: expected\n%s\nbut ran\n%s\n\n' "$1" "$5" "$actual"
    failures=$((failures + 1))
  fi
}

update='apt-get update -qq'
install='apt-get install -y -qq --no-install-recommends --no-remove'
host='fonts-dosis:all libfmt-dev:amd64 libsdl2-dev:amd64 mold:amd64'

check 'everything there' game '' "$host" ''
check 'a host package missing' game '' 'fonts-dosis:all libsdl2-dev:amd64' "$update
$install libfmt-dev mold"
check 'the host has them, Arm not yet' arm '' "$host" "dpkg --add-architecture arm64
$update
$install libfmt-dev:arm64 libsdl2-dev:arm64"
check 'Arm known, one Arm package missing' arm arm64 "$host libsdl2-dev:arm64" "$update
$install libfmt-dev:arm64"
check 'only the Arm ones there' arm arm64 'fonts-dosis:all libfmt-dev:arm64 libsdl2-dev:arm64' "$update
$install libfmt-dev libsdl2-dev mold"
check 'everything there for both' arm arm64 "$host libfmt-dev:arm64 libsdl2-dev:arm64" ''

echo "$((6 - failures)) passed, $failures failed"
((failures == 0))
