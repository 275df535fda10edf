# Shared by ./run, ./test and .ci/run. Source it.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages SECTION: installs what is missing of packages.txt, down to the end of SECTION.
install_packages() {
  local wanted installed missing sudo=
  wanted=$(awk -v last="[$1]" '/^\[/ { if (seen) exit; seen = ($0 == last); next } /^[a-z]/' \
    "$root/scripts/packages.txt")
  installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | awk '$1 == "installed" { print $2 }')
  mapfile -t missing < <(grep -vxFf <(echo "$installed") <<<"$wanted")
  ((${#missing[@]} > 0)) || return 0

  echo "Installing missing packages: ${missing[*]}" >&2
  ((EUID == 0)) || sudo=sudo
  $sudo apt-get update -qq
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" >&2
  cmake --build "$root/build/$preset" ${1:+--target "$@"} >&2
}
