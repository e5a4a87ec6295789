#!/usr/bin/env python3
"""An output module of speech-dispatcher that speaks nothing and writes down what it is given.

    speech_log_module.py LOG [CONFIGURATION]

speech-dispatcher starts its output modules with their configuration file and talks to them in
lines of text on their standard input and output. Each text that it hands over to be spoken is
appended to LOG as one line, its markup taken away. The module says it has spoken a text as soon as
it has written it down, so that no sound device is needed and none is waited for.
"""

import html
import re
import sys

MARKUP = re.compile(r"<[^>]*>")


def reply(*lines):
    sys.stdout.write("".join(line + "\n" for line in lines))
    sys.stdout.flush()


def block():
    """The lines up to the one with a lone dot, with the dot that escapes a leading dot taken
    away; None at the end of the input."""
    lines = []
    for line in sys.stdin:
        if line == ".\n":
            return lines
        lines.append(line[1:] if line.startswith(".") else line)
    return None


def spoken(lines):
    """One line of plain text from a message in speech-dispatcher's markup."""
    return " ".join(html.unescape(MARKUP.sub(" ", "".join(lines))).split())


# The answers to the commands that hand over settings, once their block is read.
SETTINGS_RECEIVED = {"SET": "203 OK SETTINGS RECEIVED", "AUDIO": "203 OK AUDIO INITIALIZED",
                     "LOGLEVEL": "203 OK LOGLEVEL SET"}
MESSAGES = ("SPEAK", "CHAR", "KEY", "SOUND_ICON")


def main(argv):
    with open(argv[1], "a", encoding="utf-8", buffering=1) as log:
        for line in sys.stdin:
            command = line.rstrip("\n")
            if command == "INIT":
                reply("299-writing to a log", "299 OK LOADED SUCCESSFULLY")
            elif command in MESSAGES:
                reply("202 OK RECEIVING MESSAGE")
                lines = block()
                if lines is None:
                    return 0
                if command == "SPEAK":
                    log.write(spoken(lines) + "\n")
                reply("200 OK SPEAKING", "701 BEGIN", "702 END")
            elif command in SETTINGS_RECEIVED:
                reply("207 OK RECEIVING SETTINGS")
                if block() is None:
                    return 0
                reply(SETTINGS_RECEIVED[command])
            elif command == "LIST VOICES":
                reply("200-log\ten\tnone", "200 OK VOICE LIST SENT")
            elif command.startswith("DEBUG"):
                reply("200 OK DEBUGGING")
            elif command == "QUIT":
                reply("210 OK QUIT")
                return 0
            elif command not in ("STOP", "PAUSE"):
                reply("300 ERR UNKNOWN COMMAND")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
