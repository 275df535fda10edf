# Shared by ./run, ./test and .ci/run. Source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages SECTION: installs what is missing of packages.txt, down to the end of SECTION.
install_packages() {
  local missing arch sudo=
  mapfile -t missing < <(wanted_packages "$1" | missing_packages)
  ((${#missing[@]} > 0)) || return 0

  echo "Installing missing packages: ${missing[*]}" >&2
  ((EUID == 0)) || sudo=sudo
  # apt reads another architecture's package lists only once dpkg knows of it.
  for arch in $(printf '%s\n' "${missing[@]}" | sed -n 's/^[^:]*://p' | sort -u); do
    dpkg --print-foreign-architectures | grep -qxF "$arch" || $sudo dpkg --add-architecture "$arch"
  done
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends --no-remove "${missing[@]}"
}

# wanted_packages SECTION: the names in packages.txt down to the end of SECTION.
wanted_packages() {
  awk -v last="[$1]" '/^\[/ { if (seen) exit; seen = ($0 == last); next } /^[a-z]/' "$root/scripts/packages.txt"
}

# missing_packages: prints those of the names on its input that are not installed. A name is NAME for the host's
# own architecture, or NAME:ARCH for another's; an installed package answers to NAME:ARCH, and to NAME as well
# when it is the host's or is for every architecture.
missing_packages() {
  local installed
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}:${Architecture}\n' |
    awk -v host="$(dpkg --print-architecture)" '$1 == "installed" {
      print $2; split($2, name, ":"); if (name[2] == host || name[2] == "all") print name[1] }')
  grep -vxFf <(echo "$installed") || true
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
  cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}
