# Set-up shared by ./play and ./check. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs what packages.txt lists and the machine lacks.
install_packages() {
  local packages
  mapfile -t packages < <(grep -Ev '^\s*(#|$)' "$root/packages.txt")
  if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
    echo "This system has no apt. The build needs the equivalents of these Debian packages:"
    echo "${packages[*]}" | fold -s -w 96 | sed 's/^/  /'
    return
  fi
  install_missing "${packages[@]}"
}

# install_missing PACKAGE...: installs those that the machine lacks, as root or through sudo.
install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  local as_root=()
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
  local folder=$1
  shift
  [[ -f $root/$folder/build.ninja ]] ||
    cmake -S "$root" -B "$root/$folder" -G Ninja --log-level=WARNING "$@"
}
