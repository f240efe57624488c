#!/usr/bin/env bash
# The apt sources that tools/test-debian13 gives its Debian 13 root: Debian's own archive of this
# release, renamed, in either form; every entry of another archive is left out, whatever its
# suite is called. Then the mirror that debootstrap takes from them.
# Usage: tests/apt_sources_test.sh <tools/apt-sources.awk>
set -uo pipefail
program=${1:?usage: apt_sources_test.sh <apt-sources.awk>}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# check <what> <file> <expected output>: the renamed sources of the file, from bookworm to trixie.
check() {
  local what=$1 file=$2 expected=$3 actual
  if [[ $file == *.sources ]]; then
    actual=$(awk -v mode=rename -v form=deb822 -v RS= -v from=bookworm -v to=trixie -f "$program" "$file")
  else
    actual=$(awk -v mode=rename -v form=line -v from=bookworm -v to=trixie -f "$program" "$file")
  fi
  if [ "$actual" != "$expected" ]; then
    echo "FAIL: $what"
    echo "  expected: $(printf '%q' "$expected")"
    echo "  got:      $(printf '%q' "$actual")"
    failures=$((failures + 1))
  fi
}

cat >"$work/sources.list" <<'EOF'
# the release, its updates and its security archive
deb http://deb.debian.org/debian bookworm main contrib non-free non-free-firmware
deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian bookworm-updates main
deb-src http://deb.debian.org/debian-security bookworm-security main
deb http://deb.debian.org/debian bookworm-backports main
deb http://deb.debian.org/debian sid main
EOF
check "Debian's entries in one-line form are renamed, another release's left out" \
  "$work/sources.list" "$(cat <<'EOF'
deb http://deb.debian.org/debian trixie main contrib non-free non-free-firmware
deb [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian trixie-updates main
deb-src http://deb.debian.org/debian-security trixie-security main
deb http://deb.debian.org/debian trixie-backports main
EOF
)"

cat >"$work/third-party.list" <<'EOF'
deb [signed-by=/usr/share/postgresql-common/pgdg/apt.postgresql.org.asc] https://apt.postgresql.org/pub/repos/apt bookworm-pgdg main
deb [arch=amd64 signed-by=/etc/apt/keyrings/docker.asc] https://download.docker.com/linux/debian bookworm stable
deb https://download.docker.com/linux/debian bookworm stable
deb [ signed-by=/etc/apt/keyrings/other.gpg ] http://mirror.example.org/debian bookworm main
deb https://packages.cloud.google.com/apt cloud-sdk-bookworm main
EOF
check "other archives in one-line form are left out, named after the release or not" \
  "$work/third-party.list" ""

cat >"$work/debian.sources" <<'EOF'
Types: deb
# http://snapshot.debian.org/archive/debian/20250520T000000Z
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main

Types: deb
URIs: http://deb.debian.org/debian
Suites: bookworm-backports
Components: main
Enabled: no
EOF
check "Debian's entries in deb822 form are renamed, a disabled one left out" \
  "$work/debian.sources" "$(cat <<'EOF'
Types: deb
# http://snapshot.debian.org/archive/debian/20250520T000000Z
URIs: http://deb.debian.org/debian
Suites: trixie trixie-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://deb.debian.org/debian-security
Suites: trixie-security
Components: main
EOF
)"

cat >"$work/third-party.sources" <<'EOF'
Types: deb
URIs: https://apt.postgresql.org/pub/repos/apt
Suites: bookworm-pgdg
Components: main
Signed-By: /usr/share/postgresql-common/pgdg/apt.postgresql.org.asc

Types: deb
URIs: https://download.docker.com/linux/debian
Suites: bookworm
Components: stable

Types: deb
URIs: http://mirror.example.org/debian
Suites: bookworm
Components: main
Signed-By:
 -----BEGIN PGP PUBLIC KEY BLOCK-----
 .
 mQINBGQ
 -----END PGP PUBLIC KEY BLOCK-----

Types: deb
URIs: https://deb.nodesource.com/node_20.x
Suites: nodistro
Components: main
Signed-By: /usr/share/keyrings/nodesource.gpg
EOF
check "other archives in deb822 form are left out, a key written into the entry included" \
  "$work/third-party.sources" ""

# The mirror is the first URI with binary packages of the new release.
mkdir "$work/renamed"
printf 'deb-src http://src.example.org/debian trixie main\ndeb http://deb.debian.org/debian trixie main\n' \
  >"$work/renamed/a.list"
mirror=$(awk -v mode=mirror -v to=trixie -f "$program" "$work/renamed/a.list")
[ "$mirror" = http://deb.debian.org/debian ] || {
  echo "FAIL: mirror of one-line sources: $mirror"
  failures=$((failures + 1))
}
rm "$work/renamed/a.list"
awk -v mode=rename -v form=deb822 -v RS= -v from=bookworm -v to=trixie -f "$program" \
  "$work/debian.sources" >"$work/renamed/debian.sources"
mirror=$(awk -v mode=mirror -v to=trixie -f "$program" "$work/renamed/debian.sources")
[ "$mirror" = http://deb.debian.org/debian ] || {
  echo "FAIL: mirror of deb822 sources: $mirror"
  failures=$((failures + 1))
}

[ "$failures" -eq 0 ] && echo "PASS: apt sources for the Debian 13 root"
exit $((failures > 0))
