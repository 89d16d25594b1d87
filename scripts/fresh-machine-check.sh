#!/usr/bin/env bash
# Proves the README's test command on a fresh machine: debootstraps a minimal Debian bookworm
# into DIR, puts a clone of this checkout's HEAD in it and runs `bash scripts/test.sh` there
# as root with no standard input, nothing installed beforehand (git included: the clone is
# made here and copied in). Run it whenever scripts/setup-deps.sh changes; it takes the best
# part of an hour. Needs root and debootstrap on this machine.
#   bash scripts/fresh-machine-check.sh [DIR]      (default /var/tmp/navsuite-fresh)
# MIRROR names the Debian mirror (default deb.debian.org). The data builder's sources are
# fetched afresh unless NAVSUITE_CACHE names a cache to lend (scripts/fetch-sources.sh makes
# one, about 1.3 GB). JOBS caps the build's and the tests' parallelism (nproc by default).
# Exits with the test command's status; the log is DIR.log.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(realpath -m "${1:-/var/tmp/navsuite-fresh}")
mirror=${MIRROR:-http://deb.debian.org/debian}
log=$root.log
[ "$(id -u)" -eq 0 ] || { echo "run as root (debootstrap and chroot need it)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "install debootstrap first" >&2; exit 1; }
[ ! -e "$root" ] || { echo "$root exists: remove it or name another directory" >&2; exit 1; }

mounted=()
cleanup() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -l "${mounted[i]}" || true; done
}
trap cleanup EXIT
mount_in() { # mount_in TARGET MOUNT-ARGUMENTS...
  mkdir -p "$root$1"
  mount "${@:2}" "$root$1"
  mounted+=("$root$1")
}

start=$(date +%s)
echo "debootstrap bookworm into $root (log: $log)"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$log" 2>&1
# The suite's own packages come from the same mirror and its security updates.
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"

git clone -q --no-hardlinks "$PWD" "$root/root/navsuite"
mount_in /proc -t proc proc
mount_in /sys -t sysfs sysfs
mount_in /dev --bind /dev
mount_in /dev/pts -t devpts -o newinstance,ptmxmode=0666 devpts
mount --bind "$root/dev/pts/ptmx" "$root/dev/ptmx"
mounted+=("$root/dev/ptmx")
mount_in /dev/shm -t tmpfs tmpfs
mount_in /tmp -t tmpfs tmpfs
if [ -n "${NAVSUITE_CACHE:-}" ]; then
  mount_in /root/.cache/navsuite-sources --bind "$NAVSUITE_CACHE"
fi

echo "bash scripts/test.sh in the fresh machine"
status=0
# nproc, which test.sh asks, honours OMP_NUM_THREADS.
chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  ${JOBS:+OMP_NUM_THREADS=$JOBS} \
  bash -c 'cd /root/navsuite && bash scripts/test.sh' </dev/null >>"$log" 2>&1 || status=$?
minutes=$((($(date +%s) - start) / 60))
if ((status == 0)); then
  echo "PASS: the README's test command passed in a fresh bookworm ($minutes min)"
else
  echo "FAIL: the README's test command exited $status in a fresh bookworm ($minutes min); see $log"
fi
exit "$status"
