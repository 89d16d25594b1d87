#!/usr/bin/env python3
"""Fails when a comment names a repository path that does not exist.

A comment's path may be written from the repository root ("lib/common/text/number_text.h"),
from an include root ("common/text/number_text.h", "plandesk/plan_form.cpp") or from the
commenting file's own folder ("tests/winds_text.h"), as the compiler would find it; a source
file may be named without its extension ("common/plan/saved_route_change"). A glob must match
something, from a root or in any folder ("fuzz/*_fuzzer.cpp"). Comments are // and /* */ in
C++ and # in CMake, shell and Python; #include lines are code, and the compiler checks them.
"""

import fnmatch
import os
import re
import subprocess
import sys

INCLUDE_ROOTS = ("", "lib/", "programs/")
SOURCE_EXTENSIONS = (".h", ".cpp", ".cmake", ".sh", ".py", ".md", ".txt")
C_FAMILY = (".h", ".cpp")
HASH_FAMILY = (".cmake", ".sh", ".py")

# A path is at least two words joined by '/', each word of name characters or glob stars.
PATH_TOKEN = re.compile(r"(?<![\w./:*~$-])((?:[\w.*-]+/)+[\w.*-]*)")


def tracked_files():
    listing = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard", "-z"],
        check=True, capture_output=True, text=True).stdout
    return [name for name in listing.split("\0") if name and os.path.exists(name)]


def folders_of(files):
    folders = set()
    for name in files:
        parts = name.split("/")[:-1]
        for depth in range(1, len(parts) + 1):
            folders.add("/".join(parts[:depth]))
    return folders


def c_comments(text):
    """Yields (line number, comment text) for each // and /* */ comment, skipping literals."""
    i, line, n = 0, 1, len(text)
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            yield line, text[i + 2:end]
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end
            body = text[i + 2:end]
            for offset, part in enumerate(body.split("\n")):
                yield line + offset, part
            line += body.count("\n")
            i = end + 2
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i)
            delimiter = ")" + text[i + 2:open_paren] + '"'
            end = text.find(delimiter, open_paren)
            end = n if end < 0 else end + len(delimiter)
            line += text.count("\n", i, end)
            i = end
        elif c in "\"'":
            if c == "'" and i > 0 and text[i - 1].isalnum():  # a digit separator: 1'000
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            i = j + 1
        else:
            i += 1


def hash_comments(text):
    """Yields (line number, comment text) for # comments outside quotes and ${#...}/$#."""
    for number, row in enumerate(text.split("\n"), start=1):
        quote = None
        for k, c in enumerate(row):
            if quote:
                if c == "\\":
                    continue
                if c == quote:
                    quote = None
            elif c in "\"'":
                quote = c
            elif c == "#" and (k == 0 or row[k - 1] in " \t;"):
                yield number, row[k + 1:]
                break


def comments_of(name, text):
    if name.endswith(C_FAMILY):
        return c_comments(text)
    if name.endswith(HASH_FAMILY) or os.path.basename(name) == "CMakeLists.txt":
        return hash_comments(text)
    return iter(())


def names_a_path(token, top_words):
    if token.endswith(SOURCE_EXTENSIONS):
        return True
    return token.split("/", 1)[0] in top_words


def exists(token, here, files, folders, stems):
    token = token.rstrip("/.")
    candidates = [root + token for root in INCLUDE_ROOTS]
    if here:
        candidates.append(os.path.normpath(os.path.join(here, token)))
    if "*" in token:
        candidates.append("*/" + token)  # a pattern of every module: "fuzz/*_fuzzer.cpp"
    for candidate in candidates:
        if "*" in candidate:
            if fnmatch.filter(files, candidate) or fnmatch.filter(folders, candidate):
                return True
        elif candidate in files or candidate in folders or candidate in stems:
            return True
    return False


def main():
    os.chdir(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    files = tracked_files()
    file_set, folders = set(files), folders_of(files)
    stems = {os.path.splitext(name)[0] for name in files}  # "common/plan/saved_route_change"
    # The words a path may start with: the top folders and the folders under an include root.
    top_words = {folder.split("/")[-1] for folder in folders
                 if any(folder.count("/") == root.count("/") and folder.startswith(root)
                        for root in INCLUDE_ROOTS)}
    failures = 0
    for name in files:
        if not name.endswith(C_FAMILY + HASH_FAMILY) and os.path.basename(name) != "CMakeLists.txt":
            continue
        with open(name, encoding="utf-8", errors="replace") as source:
            text = source.read()
        here = os.path.dirname(name)
        for line, comment in comments_of(name, text):
            for match in PATH_TOKEN.finditer(comment):
                token = match.group(1).rstrip(".,;:)")
                if names_a_path(token, top_words) and not exists(token, here, file_set, folders, stems):
                    print(f"{name}:{line}: no such path in the repository: {token}")
                    failures += 1
    if failures:
        print(f"{failures} comment(s) name paths that do not exist", file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
