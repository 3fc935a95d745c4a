#!/usr/bin/env bash
# Prepares a home in which the program has been used, for the test command's second pass
# (K7T_TEST_PROFILE of tests/hermetic.sh): settings with a port mapping, recent files and
# a language, backups of a read and a write, and in runtime/ a lock and a socket left by a
# program that was killed.
#   make-profile.sh OUT CLI
set -euo pipefail
out=$1
cli=$2
rm -rf "$out"
home=$out/home
mkdir -p "$home/.config/Ozra" "$home/.local/share" "$home/.cache" "$home/radios" "$out/runtime"
chmod 700 "$out/runtime"

export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share XDG_CACHE_HOME=$home/.cache
export XDG_RUNTIME_DIR=$out/runtime
"$cli" new --variant HOLLAND -o "$home/radios/boat.zcf" >/dev/null
"$cli" new --variant UK -o "$home/radios/tender.zcf" >/dev/null

# Backups as a user's clone commands leave them.
coproc radio { exec "$cli" emulate --comment "OLD BOAT"; }
# Bash forgets radio_PID once the coprocess has ended.
radio_pid=$radio_PID
read -r -t 10 device <&"${radio[0]}" || { echo "make-profile: the simulated transceiver did not start" >&2; exit 1; }
"$cli" read --port "$device" -o "$home/radios/read.zcf" --yes --quiet >/dev/null 2>&1
"$cli" write --port "$device" "$home/radios/read.zcf" --yes --quiet >/dev/null 2>&1
kill "$radio_pid" 2>/dev/null || true
wait "$radio_pid" 2>/dev/null || true
ls "$XDG_DATA_HOME"/Ozra/PR-K7T/backups/*.zcf >/dev/null || { echo "make-profile: no backups were kept" >&2; exit 1; }

# The settings file after a few sessions (the tool never writes it).
cat >"$home/.config/Ozra/PR-K7T.ini" <<INI
[CommPort]
PortNumber=3
Device1=/dev/ttyUSB3
Device2=/dev/ttyACM0
Device3=/dev/k7t-profile-no-such-port
Device4=/dev/ttyS1

[Model]
ModelVer=2

[Recent%20File%20List]
File1=$home/radios/boat.zcf
File2=$home/radios/tender.zcf
File3=$home/radios/gone.zcf

[Settings]
BackupBeforeWrite=1
VerifyAfterWrite=0

[Window%20Position]
Left=40
Top=30
Width=900
Height=640
CmdShow=1
INI

# What a killed program leaves behind: its lock (a process that is gone) and its socket.
printf '4194300\npr-k7t\n%s\n' "$(hostname)" >"$out/runtime/PRK7T APP Exclusive Mutex.lock"
python3 - "$out/runtime/pr-k7t.socket" <<'PY'
import socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.bind(sys.argv[1])
s.close()
PY
echo "$out"
