#!/usr/bin/env python3
"""Text offered for editing in the interactive terminal (a title read from a
network file, offered in the title box) is text: its carriage returns, line
feeds and escapes neither end the line nor act as keys, and never reach the
terminal raw. Drives `kovira --tty` through a pseudo-terminal as a person
would, waiting for each prompt before typing.

usage: offered_text.py KOVIRA
"""

import fcntl
import os
import select
import struct
import subprocess
import sys
import tempfile
import termios
import time

KOVIRA = os.path.abspath(sys.argv[1])
KVR_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "transcripts",
                        "kvr_file.sh")
TIMEOUT = 20  # seconds without the awaited text: a sanitizer build starts slowly

TITLE_OFFSET = 36  # the title's length byte, after the author field (with the signature)


def write_network(path, title, author=""):
    """An empty network with this title and author, byte for byte."""
    data = subprocess.run(["bash", "-c", 'source "$0"; kvr_header "$2" "$1" 0 0', KVR_FILE,
                           title, author], check=True, capture_output=True).stdout
    with open(path, "wb") as f:
        f.write(data)


def title_of(path):
    with open(path, "rb") as f:
        header = f.read(TITLE_OFFSET + 51)
    length = header[TITLE_OFFSET]
    return header[TITLE_OFFSET + 1:TITLE_OFFSET + 1 + length].decode("latin-1")


class Terminal:
    """kovira on a pseudo-terminal: standard input and error on the terminal,
    standard output (the history) to a file."""

    def __init__(self, args, folder):
        master, slave = os.openpty()
        fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", 24, 80, 0, 0))
        env = dict(os.environ, TERM="xterm", HOME=folder, LC_ALL="C.UTF-8")
        self.history_path = os.path.join(folder, "history.out")
        with open(self.history_path, "wb") as history:
            self.process = subprocess.Popen([KOVIRA, "--tty"] + args, stdin=slave,
                                            stdout=history, stderr=slave, cwd=folder, env=env,
                                            start_new_session=True)
        os.close(slave)
        self.master = master
        self.shown = b""  # everything the program wrote to the terminal
        self.matched = 0  # how far expect has matched

    def _read(self, timeout):
        ready, _, _ = select.select([self.master], [], [], timeout)
        if not ready:
            return None
        try:
            chunk = os.read(self.master, 4096)
        except OSError:  # EIO: the program has closed the terminal
            chunk = b""
        self.shown += chunk
        return chunk

    def expect(self, text):
        deadline = time.monotonic() + TIMEOUT
        while text not in self.shown[self.matched:]:
            chunk = self._read(max(0.0, deadline - time.monotonic()))
            if chunk is None or chunk == b"":
                raise AssertionError(f"{text!r} never shown; the terminal shows:\n"
                                     f"{self.shown[self.matched:]!r}")
        self.matched = self.shown.index(text, self.matched) + len(text)

    def type(self, keys):
        while keys:
            keys = keys[os.write(self.master, keys):]

    def finish(self):
        """Waits for the program to end; returns its status and history."""
        deadline = time.monotonic() + TIMEOUT
        while self.process.poll() is None and time.monotonic() < deadline:
            self._read(0.1)
        status = self.process.wait(timeout=1)
        while self._read(0):
            pass
        os.close(self.master)
        with open(self.history_path, "rb") as f:
            return status, f.read()


def check(condition, message):
    if not condition:
        raise AssertionError(message)


def session(folder, title, steps):
    """Opens a network with this title at the terminal, then for each step
    waits for the texts awaited, in order, and types the keys; returns what
    the terminal showed and the history, once the program has ended with
    status 0."""
    write_network(os.path.join(folder, "net.kvr"), title)
    terminal = Terminal(["net.kvr"], folder)
    for awaited, keys in steps:
        for text in awaited:
            terminal.expect(text)
        terminal.type(keys)
    status, history = terminal.finish()
    check(status == 0, f"exit status {status}")
    return terminal.shown, history


def save_keeps_the_title_and_asks_for_the_file(folder):
    # Read as keys, the CRs would answer the title and author boxes and give
    # the file dialog "notes.txt", which SAVE. would overwrite.
    title = "Zoo\x1b]0;PWNED\x07\r\rnotes.txt\r"
    with open(os.path.join(folder, "notes.txt"), "w") as f:
        f.write("my notes\n")
    shown, history = session(folder, title, [
        ([b"> "], b"SAVE.\r"),
        # Shown as libedit shows control characters; Enter takes it as offered.
        ([b"Title: ", b"Zoo^[]0;PWNED^G^M^Mnotes.txt^M"], b"\r"),
        ([b"Author: "], b"Anna\r"),
        ([b"Save network: "], b"saved\r"),
        ([b"> "], b"QUIT.\r"),
    ])
    with open(os.path.join(folder, "notes.txt")) as f:
        check(f.read() == "my notes\n", "notes.txt was overwritten")
    saved = os.path.join(folder, "saved.kvr")
    check(os.path.exists(saved), "saved.kvr was not saved")
    check(title_of(saved) == title, f"the title was not kept exactly: {title_of(saved)!r}")
    check(b"\x1b]0;PWNED" not in shown, "the title's escape reached the terminal")
    check(b"Kovira - Zoo?]0;PWNED???notes.txt?\r\n" in shown,
          "the caption is not the title shown as text")
    check(b"saved.kvr" in history, "no word of the save in the history")


def set_title_runs_no_command(folder):
    # Read as keys, the CR would end the title box and the rest of the title
    # would be read as the next command line.
    shown, history = session(folder, "X\rBOB IS A DOG.\n", [
        ([b"> "], b":title\r"),
        ([b"Title: "], b"\x01Y\r"),  # Ctrl+A and a letter: the title is edited as one line
        ([b"> "], b":close\r"),
        ([b"[Yes/No/Cancel] "], b"n\r"),
    ])
    check(b"BOB" not in history and b"Understood." not in history,
          f"the title ran as a command:\n{history.decode(errors='replace')}")
    check(b"Kovira - YX?BOB IS A DOG.?\r\n" in shown,
          "the edited title is not shown as one line of text")


def main():
    failed = False
    for case in (save_keeps_the_title_and_asks_for_the_file, set_title_runs_no_command):
        with tempfile.TemporaryDirectory() as folder:
            try:
                case(folder)
            except AssertionError as error:
                print(f"{case.__name__}: {error}")
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
