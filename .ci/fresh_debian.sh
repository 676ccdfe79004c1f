#!/usr/bin/env bash
# Follows README.md from its top, as a new user would, on fresh, minimal
# installs of Debian 12 and Debian 13.  For each, mmdebstrap makes a root of
# the minbase variant from the Debian archive that this machine's apt uses,
# and the project's files are copied to /root/forestfire in it.  Then each
# command line of the README runs in the README's order, in that folder, as
# root in a login shell.  A command line is a line indented as code, outside
# the example frame's fence.
#
# A command that starts the program gets 2 and q through a pipe, and must
# show step 3.  apt-get answers yes for the user.  Builds treat warnings as
# errors, as in CI's main step.  The first line that fails ends the run, and
# is shown with its last output.  Each line that passes shows its test
# summary, or else its last line of output.
#
# The root's mounts live in a mount namespace of their own, so that none
# outlives the step.  Each root is removed once nothing is mounted in it.
set -euo pipefail
cd "$(dirname "$0")/.."
releases=("Debian 12:bookworm" "Debian 13:trixie")

# The archive of this machine's own release: the one whose suite has no
# dash, unlike the updates and the security suites.
mirror=$(apt-get update --print-uris | sed -n "s|^'\(.*\)/dists/[a-z]*/InRelease'.*|\1|p")
mirror=${mirror%%$'\n'*}
[ -n "$mirror" ] || { echo "apt names no Debian archive on this machine"; exit 1; }

# readme_lines: the README's command lines, in order.
readme_lines() {
  awk '/^```/ { fence = !fence; next } !fence && sub(/^    /, "")' README.md
}

# mounted ROOT: whether anything is mounted in ROOT.
mounted() {
  awk -v root="$1/" 'index($2 "/", root) == 1 { found = 1 } END { exit !found }' /proc/self/mounts
}

# follow_readme NAME ROOT: in this mount namespace, runs each of the
# README's command lines in ROOT.
follow_readme() {
  local name=$1 root=$2 line input played=0
  mount -t proc proc "$root/proc"
  mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"  # the tests' terminals
  printf '2\nq' >"$root/tmp/keys"
  printf 'APT::Get::Assume-Yes "true";\n' >"$root/tmp/answer-yes.conf"
  while IFS= read -r line; do
    printf '%s: %s\n' "$name" "$line"
    input=/dev/null
    [[ $line =~ (^|&& )([^ ]*/)?forestfire$ ]] && input=$root/tmp/keys
    if ! chroot "$root" /usr/bin/env -i HOME=/root CXXFLAGS=-Werror \
      DEBIAN_FRONTEND=noninteractive APT_CONFIG=/tmp/answer-yes.conf \
      bash -l -c "cd ~/forestfire && $line" <"$input" >"$root/tmp/output" 2>&1; then
      printf '%s: this line of README.md failed: %s\n' "$name" "$line"
      tail -n 40 "$root/tmp/output"
      return 1
    fi
    if [ "$input" != /dev/null ]; then
      grep -q 'Current time step: 3' "$root/tmp/output" ||
        { printf '%s: this line did not play 2 and q: %s\n' "$name" "$line"; return 1; }
      played=$((played + 1))
    fi
    # A test summary where there is one, else the last line.
    { grep -E '^[0-9]+% tests passed' "$root/tmp/output" || tail -n 1 "$root/tmp/output"; } |
      sed 's/^/    /'
  done < <(readme_lines)
  ((played)) || { echo "$name: no line of README.md started the program"; return 1; }
}
export -f follow_readme readme_lines

# remove ROOT: removes ROOT, unless something is still mounted in it.
remove() {
  if mounted "$1"; then
    echo "$1 is left in place: something is still mounted in it"
    return 1
  fi
  rm -rf "$1"
}
root=
trap '[ -z "$root" ] || remove "$root"' EXIT

for release in "${releases[@]}"; do
  name=${release%%:*} suite=${release#*:}
  echo "$name: a minimal root from $mirror $suite"
  root=$(mktemp -d)
  unshare --mount --propagation private \
    mmdebstrap --quiet --variant=minbase --mode=root "$suite" "$root" "deb $mirror $suite main"
  cp -L /etc/resolv.conf /etc/hosts "$root/etc/"  # to reach the archive as this machine does
  mkdir "$root/root/forestfire"
  git ls-files -z | tar -c --null -T - | tar -x -C "$root/root/forestfire"
  start=$SECONDS
  unshare --mount --propagation private bash -c 'set -euo pipefail; follow_readme "$@"' _ "$name" "$root"
  echo "$name: every command line of README.md passed, in $((SECONDS - start)) s"
  remove "$root"
  root=
done
