#!/usr/bin/env bash
# Fails when a C++ file of the repository is not in the house style (.clang-format), or a
# comment names a path that is not in the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
bash scripts/check-comment-paths.sh
