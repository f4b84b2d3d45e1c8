#!/usr/bin/env bash
# usage: setup_test.sh SOURCE BUILD
#
# Runs the set-up of ./play and ./check from a copy of the source with no build, under stand-ins
# for sudo, apt-get, dpkg-query, cmake and id that record how they were called. Fails unless:
# - under each way that sudo can be set up, with and without a terminal, the install runs exactly
#   where sudo lets it, asks for a password only where sudo needs one and there is a terminal to
#   ask on, and says why and what to run where it may not;
# - ./play --help prints the game's own help at once, installing and building nothing;
# - each run adds its record to build/setup.log under a heading, keeping those before it.
set -euo pipefail
source "$(dirname "$0")/copy_source.sh"
source=$1 build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

checkout="$scratch/ci run ü & co/plumtail"
copy_source "$source" "$checkout"
printf '%s\n' pkg-a present-b pkg-c >"$checkout/packages.txt"

# The stand-ins, and the few real tools that the scripts need, with no sudo among them.
stand_ins=$scratch/stand-ins tools=$scratch/tools
mkdir -p "$stand_ins" "$tools"
for tool in awk bash cat chmod date dirname env fold grep mkdir sed tail true wc; do
  ln -s "$(type -P "$tool")" "$tools/$tool"
done
export SETUP_RECORD=$scratch/calls SETUP_TICKET=$scratch/ticket

cat >"$stand_ins/id" <<'EOF'
#!/usr/bin/env bash
# Root, or the user pat.
case $1 in
  -u) [[ $SETUP_USER == root ]] && echo 0 || echo 1000 ;;
  -un) echo "$SETUP_USER" ;;
  *) exit 1 ;;
esac
EOF
cat >"$stand_ins/dpkg-query" <<'EOF'
#!/usr/bin/env bash
# Only the packages whose names say so are installed.
[[ ${*: -1} == present-* ]] && echo installed || echo not-installed
EOF
cat >"$stand_ins/apt-get" <<'EOF'
#!/usr/bin/env bash
echo "apt-get $*" >>"$SETUP_RECORD"
echo "apt-get did $*"
EOF
# Configures by making the build file, and builds a game that says what it was given.
cat >"$stand_ins/cmake" <<'EOF'
#!/usr/bin/env bash
echo "cmake $*" >>"$SETUP_RECORD"
if [[ $1 == --build ]]; then
  mkdir -p "$2/bin"
  printf '#!/usr/bin/env bash\necho "the game, given $*"\n' >"$2/bin/plumtail"
  chmod +x "$2/bin/plumtail"
  echo "cmake built $2"
else
  folder=$(sed -n 's/.* -B \(.*\) -G .*/\1/p' <<<"$*")
  mkdir -p "$folder" && : >"$folder/build.ninja"
  echo "cmake configured $folder"
fi
EOF
sudo_bin=$scratch/sudo
mkdir -p "$sudo_bin"
# sudo as SETUP_SUDO has it:
#   norights  the user is in no rule: as sudo does, it asks for a password before it says so,
#             but -v and -l say it at once
#   password  the user is in group sudo, whose rule needs the password whiskers
#   nopasswd  each of the user's rules is NOPASSWD
#   mixed     the user is in group sudo and also has NOPASSWD: ALL, so that a command needs no
#             password, but -v does, as the group's rule needs one; and the user has none
# A password is read from the terminal, as sudo reads it, with a second try; a right one is
# remembered for the next calls.
cat >"$sudo_bin/sudo" <<'EOF'
#!/usr/bin/env bash
echo "sudo $*" >>"$SETUP_RECORD"
no_question=
[[ $1 != -n ]] || { no_question=1; shift; }
validate=
[[ $1 != -v ]] || validate=1

refuse() { echo "Sorry, user $SETUP_USER may not run sudo on this host." >&2; exit 1; }
ask() {
  [[ -z $no_question ]] || { echo "sudo: a password is required" >&2; exit 1; }
  exec 3<>/dev/tty || { echo "sudo: a terminal is required to read the password" >&2; exit 1; }
  echo asked >>"$SETUP_RECORD"
  local typed tries=0
  while ((tries < 2)); do
    printf '[sudo] password for %s: ' "$SETUP_USER" >&3
    read -r typed <&3 || break
    tries=$((tries + 1))
    if [[ $SETUP_SUDO == password && $typed == whiskers ]]; then
      : >"$SETUP_TICKET"
      return
    fi
    echo "Sorry, try again." >&3
  done
  echo "sudo: $tries incorrect password attempt" >&2
  exit 1
}

case $SETUP_SUDO in
  norights) [[ -n $validate ]] && refuse || { ask; refuse; } ;;
  password) [[ -f $SETUP_TICKET ]] || ask ;;
  nopasswd) ;;
  mixed) [[ -z $validate || -f $SETUP_TICKET ]] || ask ;;
esac
[[ -n $validate ]] || exec "$@"
EOF
chmod +x "$stand_ins"/* "$sudo_bin/sudo"

script=$(command -v script) setsid=$(command -v setsid)
# run SUDO TERMINAL TYPED COMMAND...: runs the command in the checkout, under the stand-ins and sudo
# set up so ("none" for no sudo, "root" for a root user), on a terminal ("tty") or with none
# ("notty"), where a password asked for is typed. Leaves what it printed in `said`, and its exit
# status in `status`.
run() {
  local sudo=$1 terminal=$2 typed=$3 path=$stand_ins:$tools
  shift 3
  [[ $sudo == none || $sudo == root ]] || path=$sudo_bin:$path
  local user=pat
  [[ $sudo != root ]] || user=root
  rm -f "$SETUP_RECORD" "$SETUP_TICKET"
  local command=(env PATH="$path" SETUP_SUDO="$sudo" SETUP_USER="$user" "$@") line
  status=0
  if [[ $terminal == tty ]]; then
    printf -v line '%q ' "${command[@]}"
    said=$(cd "$checkout" && printf '%s\n' "$typed" | "$script" -qec "$line" /dev/null) ||
      status=$?
    said=${said//$'\r'/}
  else
    said=$(cd "$checkout" && "$setsid" -w "${command[@]}" </dev/null 2>&1) || status=$?
  fi
}

failures=0
fail() {
  echo "$*" >&2
  echo "It said ($status):" >&2
  sed 's/^/  /' <<<"$said" >&2
  echo "What was called:" >&2
  [[ ! -f $SETUP_RECORD ]] || sed 's/^/  /' "$SETUP_RECORD" >&2
  failures=$((failures + 1))
}

# The help, at once in a clone with nothing built, is the game's, named as the script was started.
help() { (exec -a "$1" "$build/bin/plumtail" --help); }
check_help() {
  run root notty - "$@"
  local name="Asked for the help with $*"
  ((status == 0)) || fail "$name, it ended with $status."
  [[ $said == "$(help "$1")" ]] || fail "$name, it did not print the game's help."
  [[ ! -s $SETUP_RECORD && ! -e $checkout/build ]] || fail "$name, it set up."
}
check_help ./play --help
check_help ./play --language English -h
check_help "$checkout/play" --help
cmp -s "$checkout/scripts/play-help.txt" <(help ./play) ||
  fail "scripts/play-help.txt is not the help of the game named ./play; write it again with" \
    "(exec -a ./play build/bin/plumtail --help) >scripts/play-help.txt"

# Each way that sudo may be set up, with and without a terminal.
# sudo, terminal, what is typed, exit status, whether it installs, whether it asks, what it says.
refused="2 packages are missing, and" root="As root, run:"
remedy="  apt-get update && apt-get install --no-install-recommends pkg-a pkg-c"
cases=(
  "none|notty|-|2|no|no|$refused there is no sudo to install them with. $root"
  "none|tty|-|2|no|no|$refused there is no sudo to install them with. $root"
  "norights|notty|-|2|no|no|$refused sudo does not let pat install packages. $root"
  "norights|tty|whiskers|2|no|no|$refused sudo does not let pat install packages. $root"
  "password|notty|-|2|no|no|$refused sudo has no terminal to ask for your password on. $root"
  "password|tty|whiskers|0|yes|yes|Installing packages needs root rights:"
  "password|tty|tuna|2|no|yes|$refused sudo did not take the password. Try again, or as root, run:"
  "nopasswd|notty|-|0|yes|no|Installing 2 packages… done"
  "nopasswd|tty|-|0|yes|no|Installing 2 packages… done"
  "mixed|notty|-|0|yes|no|Installing 2 packages… done"
  "mixed|tty|whiskers|0|yes|no|Installing 2 packages… done"
  "root|notty|-|0|yes|no|Installing 2 packages… done"
  "root|tty|-|0|yes|no|Installing 2 packages… done"
)
install="apt-get install -y --no-install-recommends pkg-a pkg-c"
for case in "${cases[@]}"; do
  IFS='|' read -r sudo terminal typed expected installs asks says <<<"$case"
  run "$sudo" "$terminal" "$typed" bash -c 'source scripts/common.sh; install_missing "$@"' _ \
    pkg-a present-b pkg-c
  name="With sudo $sudo, $terminal"
  ((status == expected)) || fail "$name, the install ended with $status, not $expected."
  grep -qxF -- "$says" <<<"$said" || fail "$name, it did not say: $says"
  if ((expected == 2)) && ! grep -qxF -- "$remedy" <<<"$said"; then
    fail "$name, it did not give the command to run as root."
  fi
  ran=no
  ! grep -qxF "$install" "$SETUP_RECORD" 2>/dev/null || ran=yes
  [[ $ran == "$installs" ]] || fail "$name, that it installed is $ran, not $installs."
  # Through sudo, a step never waits on a question that its log would hide.
  through="sudo -n env DEBIAN_FRONTEND=noninteractive $install"
  if [[ $ran == yes && $sudo != root ]] && ! grep -qxF "$through" "$SETUP_RECORD"; then
    fail "$name, it did not install through sudo -n."
  fi
  asked=no
  ! grep -qx asked "$SETUP_RECORD" 2>/dev/null || asked=yes
  [[ $asked == "$asks" ]] || fail "$name, that it asked for a password is $asked, not $asks."
done

# Two runs, each with its record under its own heading.
rm -rf "$checkout/build"
for time in first second; do
  run root notty - ./play --language English
  game="the game, given --settings config/settings.json --language English"
  ((status == 0)) && [[ $said == *"$game" ]] ||
    fail "The $time ./play did not install, build and start the game."
done
log=$checkout/build/setup.log
date='[0-9]{4}-[0-9]{2}-[0-9]{2} [0-9]{2}:[0-9]{2}:[0-9]{2} [+-][0-9]{4}'
heading="^==== $date: \./play --language English ====\$"
[[ $(grep -cE "$heading" "$log") == 2 && $(grep -c "^apt-get did update" "$log") == 2 &&
   $(grep -c "^cmake built" "$log") == 2 && $(grep -c "^cmake configured" "$log") == 1 ]] ||
  { said=$(cat "$log"); fail "build/setup.log does not hold the two runs under their headings."; }
# Each heading comes before its run's record.
order=$(grep -E "$heading|^apt-get did update" "$log" |
  sed -E 's/^====.*/heading/; s/^apt-get.*/update/' | paste -sd ' ')
[[ $order == "heading update heading update" ]] ||
  { said=$(cat "$log"); fail "build/setup.log does not keep each run's record under its heading."; }

((failures == 0))
