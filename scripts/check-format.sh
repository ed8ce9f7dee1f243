#!/usr/bin/env bash
# Fails when a C++ source differs from .clang-format, naming the files and the command that fixes them.
set -euo pipefail
cd "$(dirname "$0")/.."
if git rev-parse --git-dir >/dev/null 2>&1; then
  list() { git ls-files -z '*.cpp' '*.h'; }
else
  list() { find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0; }
fi
bad=$(list | xargs -0 -P "$(nproc)" -n 25 clang-format --dry-run --Werror 2>&1 |
  sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u || true)
if [ -n "$bad" ]; then
  echo "These files differ from .clang-format:" >&2
  echo "$bad" | sed 's/^/  /' >&2
  echo "Fix with: clang-format -i $(echo $bad)" >&2
  exit 1
fi
