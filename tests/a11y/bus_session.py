# SPDX-License-Identifier: GPL-3.0-or-later
"""A private desktop for one run of the game over the accessibility bus.

Starts, in this order, an X server of its own (Xvfb on a free display number), a window manager
(openbox), the AT-SPI bus (at-spi-bus-launcher, which brings up the registry daemon) on the private D-Bus
session this process runs in (bus_test.py re-runs itself under dbus-run-session), and the game with a
temporary home, so that no real settings or progress are touched. Everything started is ended again by
its process id, also when a check fails or the time runs out.
"""

import os
import shutil
import subprocess
import tempfile
import time

# The places Debian and other distributions install the AT-SPI bus launcher.
LAUNCHER_PLACES = (
    "/usr/libexec/at-spi-bus-launcher",
    "/usr/lib/at-spi2-core/at-spi-bus-launcher",
    "/usr/lib/at-spi-bus-launcher",
)


class HarnessError(Exception):
    """The private desktop or the game did not come up as it should: a failure, never a skip."""


def find_launcher():
    for place in LAUNCHER_PLACES:
        if os.access(place, os.X_OK):
            return place
    return None


def missing_tools():
    """What this machine lacks to start the bus at all (the only reasons to skip), as one line or None."""
    missing = []
    for tool in ("Xvfb", "openbox", "dbus-run-session"):
        if shutil.which(tool) is None:
            missing.append(tool)
    if find_launcher() is None:
        missing.append("at-spi-bus-launcher")
    try:
        import importlib.util

        if importlib.util.find_spec("pyatspi") is None:
            missing.append("python3-pyatspi")
    except ImportError:
        missing.append("python3-pyatspi")
    return ", ".join(missing) if missing else None


def wait_until(what, test, timeout, step=0.05):
    """Polls test() until it gives something true; raises HarnessError naming `what` after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = test()
        if value:
            return value
        if time.monotonic() > deadline:
            raise HarnessError("timed out after %.0f s waiting for %s" % (timeout, what))
        time.sleep(step)


class Desktop:
    """The X server, window manager, accessibility bus and game of one run."""

    def __init__(self, program, log):
        self.program = program
        self.log = log
        self.processes = []  # (name, Popen), in the order started
        self.home = tempfile.mkdtemp(prefix="mathdrill-bus-")
        self.game = None
        self.game_output = os.path.join(self.home, "game-output.txt")

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def _start(self, name, command, env=None, **kwargs):
        process = subprocess.Popen(command, env=env, stdin=subprocess.DEVNULL, **kwargs)
        self.processes.append((name, process))
        return process

    def start(self):
        # Every program of the run, this one too, keeps its files under the temporary home: the bus
        # launcher's socket, the window manager's and the game's settings.
        runtime = os.path.join(self.home, "runtime")
        os.mkdir(runtime, 0o700)
        os.environ.update({
            "HOME": self.home,
            "XDG_RUNTIME_DIR": runtime,
            "XDG_CONFIG_HOME": os.path.join(self.home, "config"),
            "XDG_DATA_HOME": os.path.join(self.home, "data"),
            "XDG_CACHE_HOME": os.path.join(self.home, "cache"),
            "XDG_STATE_HOME": os.path.join(self.home, "state"),
        })
        self._start_x_server()
        self._start_window_manager()
        self._start_accessibility_bus()
        self._start_game()

    def _start_x_server(self):
        read_end, write_end = os.pipe()
        self._start(
            "Xvfb",
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
             "-noreset"],
            pass_fds=(write_end,),
            stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL,
        )
        os.close(write_end)
        number = b""
        deadline = time.monotonic() + 15
        os.set_blocking(read_end, False)
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or self.processes[-1][1].poll() is not None:
                os.close(read_end)
                raise HarnessError("Xvfb did not start (no display number within 15 s)")
            try:
                chunk = os.read(read_end, 16)
            except BlockingIOError:
                chunk = b""
            if chunk:
                number += chunk
            else:
                time.sleep(0.05)
        os.close(read_end)
        os.environ["DISPLAY"] = ":" + number.decode().strip()
        self.log("X server on %s" % os.environ["DISPLAY"])

    def _start_window_manager(self):
        wm = self._start("openbox", ["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL)
        time.sleep(0.5)
        if wm.poll() is not None:
            raise HarnessError("openbox ended at once (status %s)" % wm.returncode)

    def _start_accessibility_bus(self):
        self._start("at-spi-bus-launcher", [find_launcher(), "--launch-immediately", "--a11y=1"],
                    stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        from gi.repository import Gio, GLib

        session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

        def address():
            try:
                reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                          GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NO_AUTO_START, 2000,
                                          None)
                return reply.unpack()[0]
            except GLib.Error:
                return None

        self.log("accessibility bus at %s" % wait_until("the accessibility bus", address, 15, 0.1))

    def _start_game(self):
        env = dict(os.environ)
        for name in ("QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "LANGUAGE", "LC_MESSAGES"):
            env.pop(name, None)
        env.update({
            "QT_QPA_PLATFORM": "xcb",
            "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1",
            "QT_ACCESSIBILITY": "1",
            # English, whatever this machine speaks: the checks read English words.
            "LANG": "C.UTF-8",
            "LC_ALL": "C.UTF-8",
        })
        with open(self.game_output, "wb") as output:
            self.game = self._start("mathdrill", [self.program], env=env, stdout=output,
                                    stderr=subprocess.STDOUT)

    def game_ended(self):
        return self.game is not None and self.game.poll() is not None

    def game_log(self):
        try:
            with open(self.game_output, "r", errors="replace") as f:
                return f.read()
        except OSError:
            return ""

    def stop(self):
        """Ends everything started, the last started first, by process id."""
        for name, process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(timeout=3)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait(timeout=3)
        self.processes = []
        shutil.rmtree(self.home, ignore_errors=True)
