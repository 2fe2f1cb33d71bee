#!/usr/bin/env bash
# sign.sh FILE: signs a Windows program in place (Authenticode, SHA-256,
# description "Kestovar") with osslsigncode.
#
#   KESTOVAR_SIGN_CERT       the code-signing certificate, a PEM file
#   KESTOVAR_SIGN_KEY        its private key, a PEM file
#   KESTOVAR_SIGN_PASS_FILE  a file holding the key's passphrase, if it has one
#   KESTOVAR_SIGN_PASS       or the passphrase itself
#
# The passphrase reaches osslsigncode through a file (-readpass), never on a
# command line. No time-stamp server is asked; the signing time is
# SOURCE_DATE_EPOCH when set (the release sets the commit's time), so a
# signature made again from the same files is the same.
set -u -o pipefail

die() { printf 'sign: %s\n' "$*" >&2; exit 1; }

[ $# -eq 1 ] || die "usage: sign.sh FILE"
file=$1
[ -f "$file" ] || die "no file $file"
cert=${KESTOVAR_SIGN_CERT:-}
key=${KESTOVAR_SIGN_KEY:-}
[ -n "$cert" ] && [ -n "$key" ] || die "KESTOVAR_SIGN_CERT and KESTOVAR_SIGN_KEY name the certificate and the key"
[ -r "$cert" ] || die "cannot read the certificate $cert"
[ -r "$key" ] || die "cannot read the key $key"
command -v osslsigncode >/dev/null 2>&1 || die "no osslsigncode (Debian package osslsigncode)"

work=$(mktemp -d "${TMPDIR:-/tmp}/kestovar-sign.XXXXXX") || die "no temporary folder"
trap 'rm -rf "$work"' EXIT
chmod 700 "$work"

args=(sign -certs "$cert" -key "$key" -h sha256 -n Kestovar)
if [ -n "${KESTOVAR_SIGN_PASS_FILE:-}" ]; then
  [ -r "$KESTOVAR_SIGN_PASS_FILE" ] || die "cannot read the passphrase file $KESTOVAR_SIGN_PASS_FILE"
  args+=(-readpass "$KESTOVAR_SIGN_PASS_FILE")
elif [ -n "${KESTOVAR_SIGN_PASS:-}" ]; then
  (umask 077 && printf '%s' "$KESTOVAR_SIGN_PASS" >"$work/pass") || die "could not write the passphrase file"
  args+=(-readpass "$work/pass")
fi
# The signing time: -time in osslsigncode 2.6 and later, -st before.
times=("")
[ -n "${SOURCE_DATE_EPOCH:-}" ] && times=("-time" "-st")

for option in "${times[@]}"; do
  time_args=()
  [ -n "$option" ] && time_args=("$option" "$SOURCE_DATE_EPOCH")
  rm -f "$work/signed"
  if osslsigncode "${args[@]}" "${time_args[@]}" -in "$file" -out "$work/signed" >"$work/log" 2>&1 </dev/null; then
    # In place, keeping the file's mode.
    cat "$work/signed" >"$file" || die "could not write $file"
    exit 0
  fi
  # Only an option this version lacks is worth another try.
  [ -n "$option" ] && grep -q -- "$option" "$work/log" || break
done
cat "$work/log" >&2
die "could not sign $file"
