#!/usr/bin/env bash
# Runs a command (the game, normally) with the fakes of tests/peers on
# loopback, as one world: the back office, the game server, the web API of
# the messages and activities, and the download server of packs and icons.
# They are stopped when the command ends, so that the online roads can be
# tried on one machine.
#
#   bash scripts/with-fakes.sh COMMAND [ARGUMENTS...]
#   bash scripts/with-fakes.sh --hold
#
# The back office knows the account "guest" (password "123456"); a first
# start without a saved account registers a quick one. The game server and
# the web API are given one player's world (tests/peers/local_world.json):
# the profile whose balances the shop, the tournaments, the claims and the
# web API's rewards move, tasks, achievements, messages and activities to
# claim, the leaderboards, and tournaments that fill with robot entrants,
# start, and are played at tables with a robot opponent. The command gets a deployment file (MAHJONG_DEPLOYMENT) whose
# back office and web API are the fake ones, and a writable folder of its own
# for the run (MAHJONG_WRITABLE_DIR), so that nothing of the fakes' accounts
# stays in the player's folder. It also gets MAHJONG_FAKES_DIR, the run's
# folder: each fake's event lines go to NAME.out there and NAME.in is a fifo
# that takes its commands (NAME: game, back_office, web_api, downloads), and
# MAHJONG_FAKE_GAME_PORT, MAHJONG_FAKE_BACK_OFFICE_PORT,
# MAHJONG_FAKE_WEB_API_PORT and MAHJONG_FAKE_DOWNLOADS_PORT. The ports are
# printed on stderr; the fakes' own lines go to fakes.log in the run's
# folder, which is removed at the end (set MAHJONG_FAKES_LOG to a file to
# keep a copy). The command's exit status is the script's.
#
# With --hold there is no command: the script prints the game server's port
# on a line, then the variables a command would get, one NAME=VALUE a line,
# then "ready", and keeps the fakes running until its standard input closes
# (the way tests start the same world).
set -uo pipefail
cd "$(dirname "$0")/.."
if [ $# -eq 0 ]; then
  echo "usage: bash scripts/with-fakes.sh COMMAND [ARGUMENTS...] | --hold" >&2
  exit 2
fi

run_dir=$(mktemp -d "${TMPDIR:-/tmp}/mahjong-fakes.XXXXXX")
secret="local-play-$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')"
# A day at most; closing their standard input ends them sooner.
lifetime=86400
peer_pids=()

stop_fakes() {
  exec 3>&- 4>&- 5>&- 6>&-
  if [ -n "${MAHJONG_FAKES_LOG:-}" ] && [ -f "$run_dir/fakes.log" ]; then
    cp "$run_dir/fakes.log" "$MAHJONG_FAKES_LOG"
  fi
  for pid in "${peer_pids[@]}"; do
    for _ in $(seq 20); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  rm -rf "$run_dir"
}
trap stop_fakes EXIT
trap 'exit 130' INT TERM

# start_peer NAME FD SCRIPT ARGUMENTS...: starts the fake with its standard
# input a fifo that the script holds open on descriptor FD, and waits for
# the port it reports first (into peer_port).
start_peer() {
  local name=$1 fd=$2 script=$3
  shift 3
  mkfifo "$run_dir/$name.in"
  python3 -u "tests/peers/$script" "$@" <"$run_dir/$name.in" >"$run_dir/$name.out" \
    2>>"$run_dir/fakes.log" &
  peer_pids+=($!)
  # Opening the fifo for writing waits until the fake has it open to read.
  eval "exec $fd>\"\$run_dir/$name.in\""
  peer_port=""
  for _ in $(seq 100); do
    peer_port=$(head -n 1 "$run_dir/$name.out" 2>/dev/null)
    [[ "$peer_port" =~ ^[0-9]+$ ]] && return 0
    kill -0 "${peer_pids[-1]}" 2>/dev/null || break
    sleep 0.1
  done
  echo "with-fakes: the fake $name did not start (see its lines below)" >&2
  cat "$run_dir/fakes.log" >&2
  return 1
}

# The product identifier of the deployment file, which the web API checks
# the signs with.
product="localplay"

start_peer downloads 5 fake_download_server.py --lifetime "$lifetime" || exit 1
downloads_port=$peer_port
# The world's content (tests/peers/local_world.json) with the run's own
# members; the ledger carries the web API's rewards to the game server.
ledger="$run_dir/ledger.jsonl"
web_api_config=$(python3 tests/peers/local_world.py web_api \
  "{\"product\": \"$product\", \"lifetime\": $lifetime, \"ledger\": \"$ledger\"}") || exit 1
start_peer web_api 6 fake_web_api.py --config "$web_api_config" || exit 1
web_api_port=$peer_port
game_config=$(python3 tests/peers/local_world.py game \
  "{\"secret\": \"$secret\", \"lifetime\": $lifetime, \"ledger\": \"$ledger\"}") || exit 1
start_peer game 3 fake_game_server.py --config "$game_config" || exit 1
game_port=$peer_port
start_peer back_office 4 fake_back_office.py --secret "$secret" --lifetime "$lifetime" \
  --connector-port "$game_port" --account "guest:123456:20001" || exit 1
back_office_port=$peer_port

mkdir -p "$run_dir/writable/config_normal"
# Icons named below the configuration's icon base come from the fake
# download server: a downloaded configuration (its copy in config_normal/)
# wins over the packaged one.
sed "s|\"icon_base_url\": \"[^\"]*\"|\"icon_base_url\": \"http://127.0.0.1:$downloads_port/icons/\"|" \
  assets/config/config.json >"$run_dir/writable/config_normal/config.json"
cat >"$run_dir/deployment.json" <<EOF_DEPLOYMENT
{
  "back_office_address": "http://127.0.0.1:$back_office_port",
  "web_api_host": "127.0.0.1",
  "web_api_port": $web_api_port,
  "product_identifier": "$product",
  "trusted_hosts": ["127.0.0.1"]
}
EOF_DEPLOYMENT
echo "with-fakes: back office on 127.0.0.1:$back_office_port," \
  "game server on 127.0.0.1:$game_port, web API on 127.0.0.1:$web_api_port," \
  "downloads on 127.0.0.1:$downloads_port" >&2

export MAHJONG_DEPLOYMENT="$run_dir/deployment.json"
export MAHJONG_WRITABLE_DIR="$run_dir/writable"
export MAHJONG_FAKES_DIR="$run_dir"
export MAHJONG_FAKE_GAME_PORT="$game_port"
export MAHJONG_FAKE_BACK_OFFICE_PORT="$back_office_port"
export MAHJONG_FAKE_WEB_API_PORT="$web_api_port"
export MAHJONG_FAKE_DOWNLOADS_PORT="$downloads_port"
# The key file of a run without a keyring stays with the run too.
export XDG_CONFIG_HOME="$run_dir/config"

if [ "$1" = "--hold" ]; then
  echo "$game_port"
  for name in MAHJONG_DEPLOYMENT MAHJONG_WRITABLE_DIR MAHJONG_FAKES_DIR MAHJONG_FAKE_GAME_PORT \
    MAHJONG_FAKE_BACK_OFFICE_PORT MAHJONG_FAKE_WEB_API_PORT MAHJONG_FAKE_DOWNLOADS_PORT XDG_CONFIG_HOME; do
    echo "$name=${!name}"
  done
  echo "ready"
  cat >/dev/null
  exit 0
fi

"$@" 3>&- 4>&- 5>&- 6>&-
status=$?
exit $status
