#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# Copyright (c) 2026 The Quindle developers
"""orca_trick_test.py PROGRAM

A blind user's whole trick, end to end: Orca, the screen reader, runs on a private desktop and
speaks through speech-dispatcher (eSpeak NG into libao's null driver); the test presses only
keys, as the user would, and listens to what Orca said, which its debug log records. It
remembers a card from what it hears, answers each question by the column whose cards it hears
named, hears its card revealed, deals again and reads the About box."""

import os
import re
import subprocess
import sys
import time

from desktop_session import DesktopSession, SessionError, require, wait_until

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)' ?\{")
COLUMN = re.compile(r"Column ([123]) push button\.")


class Listener:
    """What Orca has said, read from its debug log. Orca writes the log through a buffer, so
    the newest lines reach the file only when more follow: while it waits, the listener presses
    Shift, which Orca logs at length and the program ignores."""

    def __init__(self, log_path, poke):
        self.log_path = log_path
        self.poke = poke
        self.heard = []

    def _read(self):
        if not os.path.exists(self.log_path):
            return []
        with open(self.log_path, encoding="utf-8", errors="replace") as log:
            lines = [m.group(1) for m in map(SPOKEN.search, log) if m]
        # Orca echoes each key by its name and a blank; that is not what the program says.
        return [line for line in lines if not line.endswith(" ")]

    def since(self, mark):
        self.heard = self._read()
        return self.heard[mark:]

    def mark(self):
        return len(self._read())

    def wait_for(self, mark, pattern, timeout=15):
        """Waits until Orca says something matching pattern after mark; returns that line."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            found = next((line for line in self.since(mark) if re.search(pattern, line)), None)
            if found is not None:
                return found
            time.sleep(0.3)
            self.poke()
        raise SessionError("Orca did not say " + repr(pattern) + "; it said " +
                           repr(self.heard[mark:]))


class OrcaSession(DesktopSession):
    def __init__(self):
        require("orca", "speech-dispatcher", "xdotool", "unshare",
                "/usr/lib/speech-dispatcher-modules/sd_espeak-ng")
        super().__init__()
        try:
            self._start_speech()
            self._start_orca()
        except BaseException:
            self.close()
            raise

    def _start_speech(self):
        config = os.path.join(self.root, "speech-dispatcher")
        os.makedirs(config)
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write('AudioOutputMethod "libao"\n'
                       'AudioLibaoDriver "null"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" '
                       '"/etc/speech-dispatcher/modules/espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\n')
        self.env["SPEECHD_ADDRESS"] = "unix_socket:" + socket
        self.start("speech-dispatcher",
                   ["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                    "--socket-path", socket, "--log-dir", config])
        wait_until(lambda: os.path.exists(socket), 20, "speech-dispatcher's socket")

    def _start_orca(self):
        self.orca_log = os.path.join(self.root, "orca-debug.out")
        # Orca will not start while another Orca of the same user runs, and other desktops
        # may run theirs now: in a process namespace of its own it sees only this one.
        isolate = ["unshare", "--pid", "--fork", "--kill-child", "--mount-proc"]
        if os.getuid() != 0:
            isolate[1:1] = ["--user", "--map-root-user"]
        self.start("orca", [*isolate, "orca", "--debug-file", self.orca_log])
        self.listener = Listener(self.orca_log, lambda: self.press("shift"))
        self.listener.wait_for(0, r"^Screen reader on\.$", 30)

    def press(self, *keys):
        subprocess.run(["xdotool", "key", "--delay", "80", *keys], env=self.env, check=True)


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def answer(session, listener, card, questions):
    """Tabs from column to column, listening, until it hears the card; then presses Space."""
    for _ in range(4):
        mark = listener.mark()
        session.press("Tab")
        line = listener.wait_for(mark, COLUMN.pattern)
        cards = listener.wait_for(mark, r"(of (spades|hearts|clubs|diamonds)[,.])")
        questions.append(line)
        if card in cards.split(", ") or cards.startswith(card + ".") or (", " + card + ".") in cards:
            mark = listener.mark()
            session.press("space")
            return mark
    raise AssertionError("never heard " + card + " in a column; Orca said " + repr(listener.heard))


def main():
    program = sys.argv[1]
    with OrcaSession() as session:
        listener = session.listener
        mark = listener.mark()
        session.start_program(program)
        listener.wait_for(mark, r"^Quindle frame\.$", 30)
        start = listener.wait_for(mark, r"Pick a card and put it in your head\.")
        check(start == "  Pick a card and put it in your head.    In which column is the card?  "
                       "panel.", "the start is read as " + repr(start))

        # Remember the first card heard in the first column.
        mark = listener.mark()
        session.press("Tab")
        first = listener.wait_for(mark, r"In which column is the card\?  Column 1 push button\.")
        cards = listener.wait_for(mark, r"of (spades|hearts|clubs|diamonds)")
        card = cards.split(",")[0].rstrip(".")
        print("remembered:", card)

        mark = listener.mark()
        session.press("space")
        listener.wait_for(mark, r"^notification Remember the card\. In which column is the card now\?$")
        questions = [first]
        mark = answer(session, listener, card, questions)
        listener.wait_for(mark, r"^notification Remember the card\. Last time: In which column is "
                                r"the card now\?$")
        mark = answer(session, listener, card, questions)
        reveal = listener.wait_for(mark, r"This was your card!")
        check(reveal.strip() == "This was your card!  " + card + " image.",
              "the reveal is read as " + repr(reveal))
        time.sleep(1)
        after = listener.since(mark)
        check(sum(line.count("This was your card!") for line in after) == 1 and
              sum(line.count(card) for line in after) == 1,
              "the reveal is not read once: " + repr(after))
        check(any("In which column is the card now?" in q for q in questions) and
              any("Last time: In which column is the card now?" in q for q in questions),
              "the questions were read as " + repr(questions))

        # Deal: Tab leaves the revealed card for the only button that can be pressed.
        mark = listener.mark()
        session.press("Tab")
        listener.wait_for(mark, r"^Deal push button\.$")
        mark = listener.mark()
        session.press("space")
        listener.wait_for(mark, r"^notification Pick a card and put it in your head\.$")

        # Help, About: "Help" has no access key; Alt+G opens the menus, Right goes to Help.
        mark = listener.mark()
        session.press("alt+g")
        listener.wait_for(mark, r"^Exit\.$")
        session.press("Right")
        listener.wait_for(mark, r"^About\.$")
        mark = listener.mark()
        session.press("a")
        about = listener.wait_for(mark, r"About dialog")
        check(re.fullmatch(r" About dialog Quindle\. Version 1\.00\. .+\. Website: \S+\. "
                           r"Email: \S+@\S+\.", about) is not None,
              "the About box is read as " + repr(about))
        # Orca reads the focused OK after the box, unless the focus came before the box was
        # active; Enter presses OK either way.
        mark = listener.mark()
        session.press("Return")
        listener.wait_for(mark, r"^Quindle frame\.$")

        print("Orca said:")
        for line in listener.since(0):
            print("   ", line)


if __name__ == "__main__":
    try:
        main()
    except (AssertionError, SessionError) as failure:
        print("FAILED:", failure)
        sys.exit(1)
