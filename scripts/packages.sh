# shellcheck shell=bash
# Sourced by the scripts that build: makes sure that the packages they need are there.

# Each need is "PACKAGE:PROOF", where the proof is a command, or a header when it ends in ".h".
# shellcheck disable=SC2034
build_needs=(g++:g++ cmake:cmake ninja-build:ninja)
# shellcheck disable=SC2034
test_needs=(libgtest-dev:gtest/gtest.h libgmock-dev:gmock/gmock.h)

is_present() {
  case $1 in
    *.h) echo "#include <$1>" | g++ -std=c++20 -E -x c++ - >/dev/null 2>&1 ;;
    *) command -v "$1" >/dev/null ;;
  esac
}

# Installs what is missing on Debian and Ubuntu; elsewhere names it and fails.
require_packages() {
  local need missing=() as_root=()
  for need in "$@"; do
    is_present "${need#*:}" || missing+=("${need%%:*}")
  done
  ((${#missing[@]})) || return 0

  if ! command -v apt-get >/dev/null; then
    echo "Please install these packages (as Debian names them), then try again: ${missing[*]}" >&2
    return 1
  fi
  echo "Installing missing packages: ${missing[*]}" >&2
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq </dev/null >&2
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
    apt-get install -y -qq --no-install-recommends "${missing[@]}" </dev/null >&2
}
