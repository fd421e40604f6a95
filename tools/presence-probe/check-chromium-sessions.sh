#!/usr/bin/env bash
# Checks our session-file reader against a real Chromium from Debian: starts
# Chromium under a virtual X server with its own profile, opens, navigates and
# closes tabs (through the browser's DevTools endpoint on 127.0.0.1), and
# compares the tabs that presence-probe reads from the profile's session files
# with the tabs the browser reports.
#
#   tools/presence-probe/check-chromium-sessions.sh [path/to/presence-probe]
#
# Needs chromium, Xvfb and python3. Everything runs on 127.0.0.1 in a
# temporary folder, which is removed at the end.
set -euo pipefail

PROBE=${1:-build/tools/presence-probe/presence-probe}
CHROMIUM=$(command -v chromium || command -v chromium-browser || true)
[[ -x "$PROBE" ]] || { echo "presence-probe not found at $PROBE (build it first)" >&2; exit 2; }
[[ -n "$CHROMIUM" ]] || { echo "chromium is not installed (apt-get install chromium)" >&2; exit 2; }
command -v Xvfb >/dev/null || { echo "Xvfb is not installed" >&2; exit 2; }

RUN=$(mktemp -d /tmp/mivora-chromium-check-XXXXXX)
PIDS=()
cleanup() {
    for pid in "${PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$RUN"
}
trap cleanup EXIT

export HOME="$RUN/home" XDG_CONFIG_HOME="$RUN/config" XDG_CACHE_HOME="$RUN/cache" XDG_RUNTIME_DIR="$RUN/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR" "$RUN/www"
chmod 700 "$XDG_RUNTIME_DIR"

# Pages on a local web server; "hop" moves on to "landed" by itself, so the
# tab's current entry is not its first one.
for page in one two three four landed; do
    printf '<!doctype html><title>%s</title><p>%s</p>\n' "$page" "$page" > "$RUN/www/$page.html"
done
printf '<!doctype html><title>hop</title><script>setTimeout(()=>location.assign("/landed.html"),200)</script>\n' \
    > "$RUN/www/hop.html"

free_port() { python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])'; }
WEB=$(free_port)
python3 -m http.server "$WEB" --bind 127.0.0.1 --directory "$RUN/www" >/dev/null 2>&1 &
PIDS+=($!)
BASE="http://127.0.0.1:$WEB"

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$RUN/display" 2>/dev/null &
PIDS+=($!)
for _ in $(seq 100); do [[ -s "$RUN/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(cat "$RUN/display")"

DEVTOOLS=$(free_port)
SANDBOX=()
[[ $(id -u) == 0 ]] && SANDBOX=(--no-sandbox)  # Chromium refuses to run as root otherwise
"$CHROMIUM" "${SANDBOX[@]}" --user-data-dir="$XDG_CONFIG_HOME/chromium" --no-first-run --no-default-browser-check \
    --disable-gpu --disable-sync --disable-background-networking --password-store=basic \
    --remote-debugging-address=127.0.0.1 --remote-debugging-port="$DEVTOOLS" \
    "$BASE/one.html" "$BASE/two.html" "$BASE/hop.html" >"$RUN/chromium.log" 2>&1 &
PIDS+=($!)

devtools() {  # method path → JSON
    python3 - "$1" "http://127.0.0.1:$DEVTOOLS$2" <<'PY'
import sys, urllib.request
req = urllib.request.Request(sys.argv[2], method=sys.argv[1])
print(urllib.request.urlopen(req, timeout=5).read().decode())
PY
}
browser_tabs() {  # the open pages as the browser lists them, sorted
    devtools GET /json/list | python3 -c '
import json, sys
print("\n".join(sorted(t["url"] for t in json.load(sys.stdin) if t.get("type") == "page")))'
}
reader_tabs() {
    "$PROBE" --tabs com.google.Chrome --config-root "$XDG_CONFIG_HOME" 2>/dev/null | sort || true
}
# The browser writes its session log every few seconds: wait until the
# reader sees what the browser shows.
agree() {
    local want got
    for _ in $(seq 60); do
        want=$(browser_tabs 2>/dev/null || true)
        got=$(reader_tabs)
        if [[ -n "$want" && "$want" == "$got" && "$want" == *"$1"* ]]; then
            return 0
        fi
        sleep 0.5
    done
    echo "MISMATCH ($2)" >&2
    echo "browser:" >&2; echo "$want" | sed 's/^/  /' >&2
    echo "reader:" >&2;  echo "$got" | sed 's/^/  /' >&2
    return 1
}

for _ in $(seq 100); do devtools GET /json/version >/dev/null 2>&1 && break; sleep 0.2; done
devtools GET /json/version | grep -m1 '"Browser"' || { echo "Chromium did not start" >&2; tail -20 "$RUN/chromium.log" >&2; exit 1; }

failed=0
agree "/landed.html" "three tabs opened, one navigated on" || failed=1
echo "step 1:"; reader_tabs | sed 's/^/  /'

# Close a tab and open another.
id=$(devtools GET /json/list | python3 -c '
import json, sys
print(next(t["id"] for t in json.load(sys.stdin) if t["url"].endswith("/two.html")))')
devtools GET "/json/close/$id" >/dev/null
devtools PUT "/json/new?$BASE/four.html" >/dev/null
agree "/four.html" "one tab closed, one opened" || failed=1
echo "step 2:"; reader_tabs | sed 's/^/  /'
if reader_tabs | grep -q "/two.html"; then echo "closed tab still listed" >&2; failed=1; fi

version=$("$CHROMIUM" --version 2>/dev/null || echo chromium)
if [[ $failed == 0 ]]; then echo "PASS: session reader agrees with $version"; else echo "FAIL against $version"; fi
exit $failed
