#!/usr/bin/env bash
# Checks that every file includes only what its room may include: the rooms
# and their allowed includes are the "include-rules" block of
# doc/architecture.md, which is where a new room is declared.
#
#   scripts/check-includes.sh    prints one line per include against the
#                                direction and exits 1 when there is any
#
# An include is resolved as the compiler resolves it: a quoted name first
# beside the including file, then (quoted or angled) under the include roots
# of the build. What resolves to no file of the repository (the standard
# library, CLI11, GoogleTest) is not a room's and is not checked.
set -euo pipefail
cd "$(dirname "$0")/.."

rules_file=doc/architecture.md
roots=(src include plugins tools/pipedb tests fuzz)

declare -A allowed=()  # room -> " token token ... " (rooms and single headers)
while read -r room rest; do
  allowed[$room]=" $rest "
done < <(awk '/^```include-rules/ {on = 1; next} /^```/ {on = 0} on' "$rules_file" |
         sed 's/#.*//' | awk 'NF')
if [ ${#allowed[@]} -eq 0 ]; then
  echo "check-includes: no include-rules block in $rules_file" >&2
  exit 2
fi

# The room of a path, in $room: the longest declared room that holds it.
declare -A room_cache=()
find_room() {
  local path=$1 candidate
  if [ -z "${room_cache[$path]+x}" ]; then
    room_cache[$path]=""
    for candidate in "${!allowed[@]}"; do
      if [[ $path == "$candidate"/* && ${#candidate} -gt ${#room_cache[$path]} ]]; then
        room_cache[$path]=$candidate
      fi
    done
  fi
  room=${room_cache[$path]}
}

# The repository file an include names, in $target; empty when none.
resolve() {
  local includer=$1 form=$2 name=$3 base
  local bases=("${roots[@]}")
  [ "$form" = '"' ] && bases=("${includer%/*}" "${roots[@]}")
  for base in "${bases[@]}"; do
    target=$base/$name
    [[ $name == *..* ]] && target=$(realpath -m --relative-to=. "$target")
    [ -f "$target" ] && return
  done
  target=""
}

# `#include "name"` or `#include <name>`: the form, then the name.
include_pattern='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]+)[">]'
problems=0
while IFS= read -r file; do
  find_room "$file"
  own=$room
  if [ -z "$own" ]; then
    echo "$file: in no room of $rules_file (declare its room there)"
    problems=$((problems + 1))
    continue
  fi
  rules=${allowed[$own]}
  while IFS=: read -r line text; do
    [[ $text =~ $include_pattern ]] || continue
    resolve "$file" "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}"
    [ -n "$target" ] || continue
    find_room "$target"
    theirs=$room
    if [ "$theirs" = "$own" ] || [[ $rules == *" * "* || $rules == *" $theirs "* || $rules == *" $target "* ]]; then
      continue
    fi
    echo "$file:$line: includes $target (room ${theirs:-none}), which room $own may not include"
    problems=$((problems + 1))
  done < <(grep -n '^[[:space:]]*#[[:space:]]*include' "$file" || true)
done < <(git ls-files --cached --others --exclude-standard -- src include plugins tools examples python tests bench fuzz |
         grep -E '\.(h|hpp|c|cc|cpp)$')

if [ "$problems" -gt 0 ]; then
  echo "check-includes: $problems include(s) against the direction of $rules_file" >&2
  exit 1
fi
echo "check-includes: every include follows $rules_file"
