#!/usr/bin/env bash
# Fails when a comment names a repository path that does not exist (see check_comment_paths.py).
set -euo pipefail
cd "$(dirname "$0")/.."
python3 scripts/check_comment_paths.py
