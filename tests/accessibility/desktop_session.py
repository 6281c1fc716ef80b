# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
"""A private desktop for one test: an X server on a display of its own choosing, a window
manager, a session bus, the accessibility bus and the program, all stopped by their process ids
at the end. Nothing is shared with other sessions that run at the same time."""

import os
import shutil
import signal
import subprocess
import tempfile
import time


class SessionError(RuntimeError):
    pass


def require(*tools):
    """Fails, never skips, when a tool the test needs is missing."""
    missing = [tool for tool in tools if shutil.which(tool) is None and not os.path.exists(tool)]
    if missing:
        raise SessionError("missing tools: " + " ".join(missing))


def wait_until(predicate, timeout, what):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        value = predicate()
        if value:
            return value
        time.sleep(0.05)
    raise SessionError("timed out waiting for " + what)


class DesktopSession:
    AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"

    def __init__(self):
        require("Xvfb", "openbox", "xprop", "dbus-daemon", "dbus-send", self.AT_SPI_BUS_LAUNCHER)
        self._processes = []
        self.root = tempfile.mkdtemp(prefix="quindle-a11y-")
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": self._folder("home"),
            "XDG_RUNTIME_DIR": self._folder("runtime", mode=0o700),
            "XDG_CONFIG_HOME": self._folder("config"),
            "XDG_DATA_HOME": self._folder("data"),
            "XDG_CACHE_HOME": self._folder("cache"),
            "XDG_STATE_HOME": self._folder("state"),
            "LANG": "C.UTF-8",
            "GSETTINGS_BACKEND": "memory",
            "NO_AT_BRIDGE": "0",
        }
        try:
            self._start_x_server()
            self._start_session_bus()
            self._start_accessibility_bus()
            self._start_window_manager()
        except BaseException:
            self.close()
            raise

    def _folder(self, name, mode=0o755):
        path = os.path.join(self.root, name)
        os.makedirs(path, mode=mode)
        return path

    def _start(self, name, argv, **kwargs):
        log = open(os.path.join(self.root, name + ".log"), "wb")
        process = subprocess.Popen(argv, env=kwargs.pop("env", self.env), stdout=log,
                                   stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL,
                                   **kwargs)
        log.close()
        self._processes.append((name, process))
        return process

    def log_of(self, name):
        with open(os.path.join(self.root, name + ".log"), "rb") as log:
            return log.read().decode("utf-8", "replace")

    def _read_line_from(self, name, argv, timeout):
        """Starts a server that writes one line (its display or address) to a pipe."""
        read_end, write_end = os.pipe()
        argv = [part.replace("{fd}", str(write_end)) for part in argv]
        process = self._start(name, argv, pass_fds=(write_end,))
        os.close(write_end)
        data = b""
        deadline = time.monotonic() + timeout
        os.set_blocking(read_end, False)
        while not data.endswith(b"\n"):
            if time.monotonic() > deadline or process.poll() is not None:
                os.close(read_end)
                raise SessionError(name + " did not start: " + self.log_of(name))
            try:
                chunk = os.read(read_end, 256)
            except BlockingIOError:
                time.sleep(0.02)
                continue
            if not chunk:
                break
            data += chunk
        os.close(read_end)
        return data.decode().strip()

    def _start_x_server(self):
        display = self._read_line_from(
            "xvfb", ["Xvfb", "-displayfd", "{fd}", "-screen", "0", "1024x768x24", "-nolisten",
                     "tcp", "-noreset"], 20)
        self.env["DISPLAY"] = ":" + display

    def _start_session_bus(self):
        address = self._read_line_from(
            "session-bus", ["dbus-daemon", "--session", "--nofork", "--print-address={fd}"], 20)
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address

    def _start_accessibility_bus(self):
        self._start("at-spi-bus", [self.AT_SPI_BUS_LAUNCHER, "--launch-immediately"])
        wait_until(lambda: self._dbus_call("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus.GetAddress"),
                   20, "the accessibility bus")
        # What a desktop sets when the user turns the screen reader on; toolkits read it to
        # decide whether to serve their accessibility trees.
        self._dbus_call("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                        "string:org.a11y.Status", "string:ScreenReaderEnabled",
                        "variant:boolean:true")

    def _start_window_manager(self):
        self._start("openbox", ["openbox", "--sm-disable"])
        # A window mapped before the manager has taken over the screen would not get the focus.
        wait_until(lambda: "window id" in subprocess.run(
            ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env, capture_output=True,
            text=True).stdout, 20, "the window manager")

    def _dbus_call(self, destination, path, method, *arguments):
        result = subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=" + destination, path, method,
             *arguments], env=self.env, capture_output=True, text=True)
        return result.stdout if result.returncode == 0 else None

    def start_program(self, program, extra_env=None):
        env = dict(self.env, QT_QPA_PLATFORM="xcb")
        env.update(extra_env or {})
        self._program = self._start("program", [program], env=env)
        return self._program

    def program_running(self):
        return self._program.poll() is None

    def start(self, name, argv, extra_env=None):
        return self._start(name, argv, env=dict(self.env, **(extra_env or {})))

    def close(self):
        for name, process in reversed(self._processes):
            if process.poll() is None:
                process.send_signal(signal.SIGTERM)
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        self._processes.clear()
        if os.environ.get("QUINDLE_KEEP_SESSION") is None:
            shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
