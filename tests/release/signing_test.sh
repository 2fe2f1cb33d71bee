#!/usr/bin/env bash
# A release signed with a throwaway certificate made here: Kestovar.exe and
# kvrtool.exe (staged and in the zip), the installer and the uninstaller it
# installs each carry a SHA-256 signature, described "Kestovar", that
# osslsigncode verifies against that certificate and not against another.
# Signing is repeatable (the commit's time is the signing time) and leaves
# the unsigned release's programs as they were signed alone; a key with a
# passphrase signs with the passphrase given in a file or in the variable,
# and without it nothing is written.
set -u
. "$(dirname "${BASH_SOURCE[0]}")/release_checks.sh"
work=$release/signing
rm -rf "$work" && mkdir -p "$work" || exit 1

certificate() { # CN KEY CERT [openssl options]
  openssl req -x509 -newkey rsa:2048 -days 2 -subj "/CN=$1" -keyout "$2" -out "$3" "${@:4}" >/dev/null 2>&1
}
certificate "Kestovar test" "$work/key.pem" "$work/cert.pem" -nodes
certificate "Someone else" "$work/other-key.pem" "$work/other.pem" -nodes
printf 'a passphrase of the test\n' >"$work/pass.txt"
certificate "Kestovar test" "$work/locked-key.pem" "$work/locked-cert.pem" -passout "file:$work/pass.txt"
check "throwaway certificates made" "$(ls "$work"/cert.pem "$work"/other.pem "$work"/locked-cert.pem 2>/dev/null | wc -l)" 3

# signed FILE [CERT]: "yes" when FILE's signature verifies against CERT (the
# test certificate unless given), is SHA-256 and is described "Kestovar".
signed() {
  local out
  out=$(osslsigncode verify -CAfile "${2:-$work/cert.pem}" -in "$1" 2>&1) || { echo no; return; }
  grep -q 'Signature verification: ok' <<<"$out" && grep -q 'Message digest algorithm *: SHA256' <<<"$out" &&
    grep -q 'Text description: Kestovar$' <<<"$out" && echo yes || echo "no: $out"
}

signed_release=$work/release
KESTOVAR_SIGN_CERT=$work/cert.pem KESTOVAR_SIGN_KEY=$work/key.pem \
  "$source_root/release/release.sh" --working-tree --out "$signed_release" >"$work/release.log" 2>&1
check "the signed release is built (see $work/release.log)" "$?" 0
setup=$(ls "$signed_release"/Kestovar-*-setup.exe 2>/dev/null | head -n 1)
zip=$(ls "$signed_release"/Kestovar-*-win32.zip 2>/dev/null | head -n 1)

mkdir -p "$work/unzipped"
for program in Kestovar.exe kvrtool.exe; do
  check "$program: signed" "$(signed "$signed_release/stage/$program")" yes
  check "$program: not signed by another certificate" "$(signed "$signed_release/stage/$program" "$work/other.pem")" no
  unzip -p "$zip" "$program" >"$work/unzipped/$program" 2>/dev/null
  check "$program in the zip: signed" "$(signed "$work/unzipped/$program")" yes
done
check "the installer: signed" "$(signed "$setup")" yes
check "SHA256SUMS holds the signed installer and zip" \
  "$(cd "$signed_release" && sha256sum -c SHA256SUMS 2>&1 | grep -c ': OK$')" 2

# The uninstaller, as the installer puts it on a machine: a silent install
# into a scratch prefix of this test's own. The installed Uninstall.exe is a
# copy of the setup; started, it writes the uninstaller proper into a
# temporary folder and waits for it, and that waits on its first page: the
# uninstaller is taken from there.
. "$source_root/tests/wine/wine-env.sh"
kv_wine_env "$release/wine/signing"
kv_wine_stop
rm -rf "$WINEPREFIX" "$WINEPREFIX.lock"
kv_wine_prefix_ready || exit 1
timeout 300 wine "$setup" /S '/D=C:\kestovar-signed' >"$work/install.log" 2>&1 </dev/null
wineserver -w
installed=$WINEPREFIX/drive_c/kestovar-signed
check "the installed Kestovar.exe is the signed one" \
  "$(cmp -s "$installed/Kestovar.exe" "$signed_release/stage/Kestovar.exe" && echo same)" same
check "the installed Uninstall.exe: signed" "$(signed "$installed/Uninstall.exe")" yes
[ -n "${DISPLAY:-}" ] || echo "no DISPLAY: the uninstaller's page needs one (the test command provides it)"
wine "$installed/Uninstall.exe" >"$work/uninstall.log" 2>&1 </dev/null &
uninstall_pid=$!
uninstaller= verdict="no uninstaller appeared in a temporary folder within 120 s"
for ((i = 0; i < 400; i++)); do
  found=$(find "$WINEPREFIX/drive_c/users" -path '*/Temp/*' -iname 'Uninstall.exe' 2>/dev/null | head -n 1)
  if [ -n "$found" ] && cp "$found" "$work/uninstaller.exe" 2>/dev/null; then
    # Until it is whole, its signature does not verify yet.
    uninstaller=$work/uninstaller.exe verdict=$(signed "$uninstaller")
    [ "$verdict" = yes ] && break
  fi
  sleep 0.3
done
check "the uninstaller proper is not the setup" \
  "$([ -n "$uninstaller" ] && ! cmp -s "$uninstaller" "$installed/Uninstall.exe" && echo yes)" yes
check "the uninstaller proper: signed" "$verdict" yes
kill "$uninstall_pid" 2>/dev/null
kv_wine_stop
wait "$uninstall_pid" 2>/dev/null

# The unsigned release's program signed on its own, at the commit's time:
# the same bytes as the signed release's, so the two releases differ only by
# their signatures and signing again changes nothing.
export SOURCE_DATE_EPOCH
SOURCE_DATE_EPOCH=$(git -C "$source_root" log -1 --format=%ct HEAD)
cp "$release/stage/Kestovar.exe" "$work/alone.exe"
KESTOVAR_SIGN_CERT=$work/cert.pem KESTOVAR_SIGN_KEY=$work/key.pem "$source_root/release/sign.sh" "$work/alone.exe"
check "the unsigned release's Kestovar.exe signed alone is the signed release's" \
  "$(cmp -s "$work/alone.exe" "$signed_release/stage/Kestovar.exe" && echo same)" same

# A key locked by a passphrase: from a file, from the variable; without it,
# signing fails and the file stays as it was.
for how in file variable none; do
  cp "$release/stage/kvrtool.exe" "$work/locked-$how.exe"
  case $how in
    file) pass=(KESTOVAR_SIGN_PASS_FILE="$work/pass.txt") ;;
    variable) pass=(KESTOVAR_SIGN_PASS="$(head -n 1 "$work/pass.txt")") ;;
    none) pass=() ;;
  esac
  env "${pass[@]}" KESTOVAR_SIGN_CERT="$work/locked-cert.pem" KESTOVAR_SIGN_KEY="$work/locked-key.pem" \
    "$source_root/release/sign.sh" "$work/locked-$how.exe" >"$work/locked-$how.log" 2>&1
  rc=$?
  if [ "$how" = none ]; then
    check "locked key, no passphrase: signing fails" "$rc" 1
    check "locked key, no passphrase: the file is unchanged" \
      "$(cmp -s "$work/locked-$how.exe" "$release/stage/kvrtool.exe" && echo same)" same
  else
    check "locked key, passphrase from the $how: signed" "$rc:$(signed "$work/locked-$how.exe" "$work/locked-cert.pem")" 0:yes
  fi
done
finish "signing test"
