# Set-up shared by ./play and ./check. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# What the installation and the build print, kept out of the terminal unless a step fails. Each run
# adds to it, under a heading with the date and its command.
log=$root/build/setup.log
# The command that sourced this file, as it was typed.
printf -v run_command '%q ' "$0" "$@"

# step MESSAGE COMMAND...: runs the command with its output in the log, and prints one line: the
# message and "done", or, when it fails, the last lines that it printed.
step() {
  local message=$1 status=0 start
  shift
  if [[ -z ${log_begun:-} ]]; then
    mkdir -p "$(dirname "$log")"
    printf '\n==== %s: %s====\n' "$(date '+%Y-%m-%d %H:%M:%S %z')" "$run_command" >>"$log"
    log_begun=1
  fi
  start=$(($(wc -l <"$log") + 1))
  printf '%s… ' "$message"
  "$@" >>"$log" 2>&1 </dev/null || status=$?
  if ((status == 0)); then
    echo done
    return
  fi
  echo failed
  # Progress lines say nothing about what went wrong, and nor do ninja's lines around a command that
  # failed, the command itself included: what the command printed stands alone.
  tail -n "+$start" "$log" |
    awk '/^FAILED: / { skip = 2 } skip { skip--; next } /^ninja: build stopped/ { next }
         !/^\[[0-9]+\/[0-9]+\] /' | tail -n 40 >&2
  echo "All of it is at the end of $log" >&2
  exit "$status"
}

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

# count N THING: "1 package", "3 packages".
count() {
  (($1 == 1)) && echo "1 $2" || echo "$1 $2s"
}

# Whether this user may run commands as root through sudo, to install packages that `them` names
# ("it" or "them"). Asks for the password when sudo needs it, and when it may not, says why in
# `refusal`, and what to do in `remedy`.
may_sudo() {
  refusal="there is no sudo to install $them with" remedy="As root, run:"
  command -v sudo >/dev/null || return 1
  local answer
  # A user may run commands without a password though sudo wants one to validate them: when one
  # of their rules needs a password, as that of the group sudo does beside a NOPASSWD line.
  LC_ALL=C sudo -n true >/dev/null 2>&1 && return 0
  answer=$(LC_ALL=C sudo -n -v 2>&1) && return 0
  # A user with no rights is told so at once; one with rights is asked for a password.
  refusal="sudo does not let $(id -un) install packages"
  [[ $answer == *"password is required"* ]] || return 1
  # Run from a menu or a pipe, there is no terminal for sudo to ask on.
  refusal="sudo has no terminal to ask for your password on"
  { : </dev/tty; } 2>/dev/null || return 1
  echo "Installing packages needs root rights:"
  refusal="sudo did not take the password" remedy="Try again, or as root, run:"
  sudo -v
}

# install_missing PACKAGE...: installs those that the machine lacks, as root or through sudo.
install_missing() {
  local missing=() package
  for package in "$@"; do
    dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed ||
      missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  local as_root=() refusal remedy are=are them=them
  ((${#missing[@]} > 1)) || are=is them=it
  # Asked of id, which the set-up's test stands in for.
  if (($(id -u) != 0)); then
    if ! may_sudo; then
      # The command stands on a line of its own, to be copied whole.
      echo "$(count "${#missing[@]}" package) $are missing, and $refusal. $remedy" >&2
      echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      exit 2
    fi
    # Never a question in the middle of a step, whose output goes to the log.
    as_root=(sudo -n)
  fi
  step "Reading the package lists" "${as_root[@]}" apt-get update
  step "Installing $(count "${#missing[@]}" package)" "${as_root[@]}" \
    env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# configure FOLDER [CMAKE OPTION...]
configure() {
  local folder=$1
  shift
  [[ -f $root/$folder/build.ninja ]] ||
    step "Configuring $folder/" cmake -S "$root" -B "$root/$folder" -G Ninja "$@"
}

# build FOLDER [TARGET...]: builds those targets, or everything.
build() {
  local folder=$1
  shift
  local message="Building ${1:-everything} in $folder/"
  [[ -f $root/$folder/.ninja_log ]] || message+=", which takes a few minutes the first time"
  step "$message" cmake --build "$root/$folder" ${1:+--target "$@"}
}
