#!/usr/bin/env bash
# usage: defaults_test.sh BUILD
#
# Fails unless every program of a sanitized build starts the address sanitizer with the build's
# defaults. Each is started to do as little as it can, with the sanitizer's own help on, which
# gives each flag's value as the program runs with it.
set -euo pipefail
build=$(cd "$1" && pwd)
programs=("$build"/bin/*)
# Where the programs may write what they will.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
((${#programs[@]} > 1)) || { echo "there are no programs in $build/bin" >&2; exit 1; }

failed=0
for program in "${programs[@]}"; do
  # Asked for its help, the tests' program forks once for each test; the textures' one takes no
  # options, and with nothing to read it ends at once.
  case ${program##*/} in
    plumtail-tests) ask=(--gtest_list_tests) ;;
    plumtail-bare-textures) ask=() ;;
    *) ask=(--help) ;;
  esac
  said=$(ASAN_OPTIONS=help=1:detect_leaks=0 timeout 120 "$program" "${ask[@]}" 2>&1 </dev/null ||
    true)
  value=$(grep -A1 -x $'\tintercept_tls_get_addr' <<<"$said" | grep -o 'Value: [a-z]*' || true)
  if [[ $value != "Value: false" ]]; then
    echo "${program##*/} runs with intercept_tls_get_addr ${value:-unknown}" >&2
    failed=1
  fi
done
exit "$failed"
