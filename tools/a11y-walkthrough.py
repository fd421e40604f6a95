#!/usr/bin/python3
"""A first start of Mivora driven only through the accessibility bus (AT-SPI).

From an empty HOME it connects a calendar (provider tile, address, Validate)
served over TLS on 127.0.0.1, picks a 30-second countdown and the Coin layout,
adds a reminder, and turns sleep mode on from the popover. Every control is
found by its role and name and worked by its bus action or text interface,
the way a screen reader or voice control would.

    tools/with-desktop.sh -- tools/a11y-walkthrough.py build/src/mivora

Needs at-spi2-core, python3-pyatspi, openssl and unshare (the program sees a
trust store holding only this run's certificate). Exit status 0 when every
step did what it should, 77 when this machine cannot build the private mount
namespace; otherwise the failed step is printed.
"""

import base64
import http.server
import json
import os
import shutil
import ssl
import subprocess
import sys
import tempfile
import threading
import time
import warnings
from datetime import datetime, timedelta, timezone

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

STEP_SECONDS = 20


class StepFailed(Exception):
    pass


def wait_for(what, probe, seconds=STEP_SECONDS):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            found = probe()
        except gi.repository.GLib.GError:
            found = None
        if found:
            return found
        time.sleep(0.1)
    raise StepFailed("timed out waiting for " + what)


def ics_body():
    start = datetime.now(timezone.utc).replace(microsecond=0) + timedelta(hours=2)
    stamp = "%Y%m%dT%H%M%SZ"
    return (
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Mivora walkthrough//EN\r\n"
        "BEGIN:VEVENT\r\nUID:walkthrough-1\r\n"
        f"DTSTAMP:{start.strftime(stamp)}\r\nDTSTART:{start.strftime(stamp)}\r\n"
        f"DTEND:{(start + timedelta(minutes=30)).strftime(stamp)}\r\n"
        "SUMMARY:Team sync\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"
    ).encode()


def serve_calendar(folder):
    """An HTTPS server on 127.0.0.1 with a certificate made for this run."""
    cert, key = os.path.join(folder, "server.pem"), os.path.join(folder, "server.key")
    subprocess.run(
        ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
         "-addext", "subjectAltName=IP:127.0.0.1,DNS:localhost", "-keyout", key, "-out", cert],
        check=True, capture_output=True)
    certs = os.path.join(folder, "certs")
    os.makedirs(certs)
    shutil.copy(cert, os.path.join(certs, "walkthrough.pem"))
    subprocess.run(["openssl", "rehash", certs], check=True, capture_output=True)

    body = ics_body()

    class Handler(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            self.send_response(200)
            self.send_header("Content-Type", "text/calendar")
            self.send_header("Content-Length", str(len(body)))
            self.end_headers()
            self.wfile.write(body)

        def log_message(self, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, certs


def sandboxed(folder, certs, program, args=()):
    """The command and environment of a first start in `folder`."""
    env = dict(os.environ)
    for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_CURRENT_DESKTOP", "SESSION_MANAGER"):
        env.pop(name, None)
    for name, sub in (("HOME", "home"), ("XDG_CONFIG_HOME", "config"), ("XDG_CACHE_HOME", "cache"),
                      ("XDG_STATE_HOME", "state"), ("XDG_DATA_HOME", "data"), ("XDG_RUNTIME_DIR", "runtime")):
        env[name] = os.path.join(folder, sub)
        os.makedirs(env[name], mode=0o700, exist_ok=True)
    env.update(QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               LANG="en_US.UTF-8", LANGUAGE="en", MIVORA_LOG_STDERR="1")
    unshare = ["unshare"] + ([] if os.geteuid() == 0 else ["--user", "--map-root-user"])
    command = unshare + ["--mount", "--propagation", "private", "/bin/sh", "-c",
                         'mount --bind "$1" /etc/ssl/certs && shift && exec "$@"', "sandbox", certs, program,
                         *args]
    return command, env


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def walk(node, depth=0):
    if node is None or depth > 60:
        return
    yield node
    for i in range(node.get_child_count()):
        yield from walk(node.get_child_at_index(i), depth + 1)


def showing(node):
    return node.get_state_set().contains(Atspi.StateType.SHOWING)


def find(app, role, name, within=None):
    for node in walk(within or app):
        if node.get_role() == role and node.get_name() == name and showing(node):
            return node
    return None


def control(app, role, name):
    return wait_for(f"{role.value_nick} '{name}'", lambda: find(app, role, name))


def act(node, *names):
    """Runs the first of `names` the node offers, as a tool on the bus does."""
    with warnings.catch_warnings():  # the newer name is not in every Atspi
        warnings.simplefilter("ignore", DeprecationWarning)
        offered = [node.get_action_name(i) for i in range(node.get_n_actions())]
    for name in names:
        if name in offered:
            node.do_action(offered.index(name))
            return
    raise StepFailed(f"'{node.get_name()}' offers {offered}, none of {list(names)}")


def checked(node):
    return node.get_state_set().contains(Atspi.StateType.CHECKED)


def type_into(field, text):
    field.set_text_contents(text)
    wait_for(f"'{text}' in '{field.get_name()}'",
             lambda: field.get_text(0, -1) == text)


def run(program):
    started = time.monotonic()
    folder = tempfile.mkdtemp(prefix="mivora-a11y-")
    server, certs = serve_calendar(folder)
    address = f"https://127.0.0.1:{server.server_address[1]}/team.ics"
    command, env = sandboxed(folder, certs, program)
    log = open(os.path.join(folder, "mivora.log"), "wb")
    process = subprocess.Popen(command, env=env, stdout=log, stderr=subprocess.STDOUT)
    try:
        app = wait_for("Mivora on the accessibility bus", lambda: application(process.pid), 30)
        R = Atspi.Role

        print("connect a calendar")
        act(control(app, R.PAGE_TAB, "Calendar"), "Press")
        act(control(app, R.RADIO_BUTTON, "Google"), "Toggle", "Press")
        type_into(control(app, R.TEXT, "Paste your calendar URL"), address)
        act(control(app, R.PUSH_BUTTON, "Validate"), "Press")
        # The new row's remove button is described by the calendar's name.
        wait_for("the calendar in the list", lambda: any(
            n.get_role() == R.PUSH_BUTTON and n.get_description() == "Google" and showing(n) for n in walk(app)), 30)

        print("pick a 30-second countdown")
        act(control(app, R.PAGE_TAB, "Countdown"), "Press")
        preset = control(app, R.RADIO_BUTTON, "30 sec")
        act(preset, "Toggle", "Press")
        wait_for("30 sec chosen", lambda: checked(preset))

        print("pick the Coin layout")
        act(control(app, R.PAGE_TAB, "Appearance"), "Press")
        coin = control(app, R.RADIO_BUTTON, "Coin")
        act(coin, "Toggle", "Press")
        wait_for("Coin chosen", lambda: checked(coin))

        print("add a reminder")
        act(control(app, R.PAGE_TAB, "Reminder"), "Press")
        act(control(app, R.PUSH_BUTTON, "Add new reminder"), "Press")
        type_into(control(app, R.TEXT, "What do you want to be reminded of?"), "Stretch")
        act(control(app, R.PUSH_BUTTON, "Save"), "Press")
        wait_for("the reminder saved", lambda: find(app, R.PUSH_BUTTON, "Edit this reminder"))

        print("turn sleep mode on from the popover")
        # A second start asks the running one to open its popover. The popover
        # closes when another window takes the focus (tests side by side on
        # one display): then it is asked again.
        again, again_env = sandboxed(folder, certs, program)
        for attempt in range(3):
            subprocess.run(again, env=again_env, timeout=STEP_SECONDS, capture_output=True)
            try:
                sleep_now = wait_for("check-box 'Sleep mode now'",
                                     lambda: find(app, R.CHECK_BOX, "Sleep mode now"), STEP_SECONDS / 2)
                break
            except StepFailed:
                if attempt == 2:
                    raise
        if not checked(sleep_now):
            act(sleep_now, "Toggle", "Press")
        wait_for("sleep mode on", lambda: checked(sleep_now))
        # The banner shows in the open popover; one closed meanwhile by another
        # test's window is opened again.
        for attempt in range(3):
            try:
                wait_for("the sleeping banner", lambda: any(
                    "Turn off Sleep mode" in (n.get_name() or "") for n in walk(app) if showing(n)),
                    STEP_SECONDS / 2)
                break
            except StepFailed:
                if attempt == 2:
                    raise
                subprocess.run(again, env=again_env, timeout=STEP_SECONDS, capture_output=True)

        values = preferences(folder)
        expected = {
            "a connected calendar": address in str(values.get("mivora.calendarURLs")),
            "a 30-second countdown": "30" in str(values.get("mivora.countdownSeconds")),
            "the Coin layout": "coin" in str(values.get("mivora.countdownLayout")).lower(),
            "a saved reminder": b"Stretch" in stored_bytes(values.get("mivora.reminders")),
        }
        missing = [what for what, ok in expected.items() if not ok]
        if missing:
            raise StepFailed("not stored: " + ", ".join(missing))
        print(f"done in {time.monotonic() - started:.1f} s")
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
        server.shutdown()
        log.close()
        if os.environ.get("MIVORA_KEEP_WALKTHROUGH"):
            print("kept in", folder)
        else:
            shutil.rmtree(folder, ignore_errors=True)


def stored_bytes(value):
    """A value the store keeps as bytes ({"data": base64})."""
    try:
        return base64.b64decode(value["data"])
    except (TypeError, KeyError, ValueError):
        return b""


def preferences(folder):
    try:
        with open(os.path.join(folder, "config", "mivora", "preferences.json"), encoding="utf-8") as f:
            return json.load(f).get("values", {})
    except (OSError, ValueError):
        return {}


def sandbox_works():
    with tempfile.TemporaryDirectory(prefix="mivora-a11y-probe-") as folder:
        command, env = sandboxed(folder, "/etc/ssl/certs", "/bin/true")
        try:
            return subprocess.run(command, env=env, capture_output=True, timeout=20).returncode == 0
        except (OSError, subprocess.TimeoutExpired):
            return False


def main():
    program = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build/src/mivora")
    if not sandbox_works():
        print("skipped: no private mount namespace here (unshare)", file=sys.stderr)
        return 77
    try:
        run(program)
    except StepFailed as failure:
        print("FAILED:", failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
