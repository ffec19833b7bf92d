#!/usr/bin/env python3
"""Standard input in non-blocking mode, from a writer that is slow: input that
is not there yet is waited for, and only the end of input ends the program.
The writer sends each line only once the answer to the one before has come,
so Kovira always finds its input empty first.

usage: nonblocking_input.py KOVIRA
"""

import fcntl
import os
import select
import subprocess
import sys
import tempfile
import time

KOVIRA = os.path.abspath(sys.argv[1])
TIMEOUT = 20  # seconds without the awaited line: a sanitizer build starts slowly


class Driver:
    def __init__(self, folder):
        read_end, self.write_end = os.pipe()
        fcntl.fcntl(read_end, fcntl.F_SETFL, fcntl.fcntl(read_end, fcntl.F_GETFL) | os.O_NONBLOCK)
        self.process = subprocess.Popen([KOVIRA, "--tty"], stdin=read_end, stdout=subprocess.PIPE,
                                        stderr=subprocess.STDOUT, cwd=folder)
        os.close(read_end)
        self.output = b""

    def send(self, line):
        try:
            os.write(self.write_end, line.encode() + b"\n")
        except BrokenPipeError:
            raise AssertionError(f"kovira ended before reading {line!r}: it wrote:\n"
                                 f"{self.output.decode(errors='replace')}") from None

    def expect(self, line):
        """Reads output until a line that is exactly line."""
        deadline = time.monotonic() + TIMEOUT
        wanted = line.encode() + b"\n"
        while not (self.output.startswith(wanted) or b"\n" + wanted in self.output):
            ready, _, _ = select.select([self.process.stdout], [], [],
                                        max(0.0, deadline - time.monotonic()))
            chunk = os.read(self.process.stdout.fileno(), 4096) if ready else b""
            if not chunk:
                raise AssertionError(f"no line {line!r} from kovira; it wrote:\n"
                                     f"{self.output.decode(errors='replace')}")
            self.output += chunk
        self.output = self.output[self.output.index(wanted) + len(wanted):]

    def close(self):
        os.close(self.write_end)
        self.process.stdout.read()
        return self.process.wait(timeout=TIMEOUT)


def main():
    with tempfile.TemporaryDirectory() as folder:
        driver = Driver(folder)
        try:
            driver.send("TOM IS A CAT.")
            driver.expect("Understood.")
            driver.send("IS TOM A CAT?")
            driver.expect("YES")
            driver.send("SAVE.")
            driver.expect("Title: ")
            driver.send("Cats")
            driver.expect("Author: ")
            driver.send("Anna")
            driver.expect("Save network: ")
            driver.send("cats")
            driver.expect(f"2 nodes and 1 links saved in {os.path.realpath(folder)}/cats.kvr.")
        except AssertionError as error:
            print(error)
            driver.close()
            return 1
        status = driver.close()
        if status != 0:
            print(f"exit status {status} after the end of input")
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
