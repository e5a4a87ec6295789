#!/usr/bin/env python3
"""Writes the pseudo-locale's translations: every text of a Qt Linguist source, its letters
accented and the whole about 30% longer, in brackets, so that a test can tell a translated text
from one that escaped translation, and a caption that is too long for its control.

    pseudolocale.py SOURCE.ts OUTPUT.ts

Placeholders (%1 to %9, %n) and mnemonics (&) stay as they are. Every letter of ASCII becomes one
outside it, so a translated text holds no ASCII letter but those that its placeholders bring.
"""

import math
import re
import sys
import xml.etree.ElementTree as ElementTree

PLAIN = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
ACCENTED = "åƀçďéƒĝĥîĵķĺḿñöþǫŕšţûṽŵẋýžÅƁÇĎÉƑĜĤÎĴĶĹḾÑÖÞǪŔŠŢÛṼŴẊÝŽ"
ACCENTS = str.maketrans(PLAIN, ACCENTED)
LONGER = 0.3
PADDING = "·"
PLACEHOLDER = re.compile(r"(%[1-9n])")
# The language the pseudo-locale is known by: one of those that ISO 639 leaves for local use.
LANGUAGE = "qps"


def pseudo(text):
    parts = PLACEHOLDER.split(text)
    accented = "".join(part if PLACEHOLDER.fullmatch(part) else part.translate(ACCENTS) for part in parts)
    return "[" + accented + PADDING * math.ceil(len(text) * LONGER) + "]"


def main(source, output):
    tree = ElementTree.parse(source)
    root = tree.getroot()
    root.set("language", LANGUAGE)
    for message in root.iter("message"):
        text = message.findtext("source")
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        forms = translation.findall("numerusform")
        if message.get("numerus") == "yes":
            for form in forms or [ElementTree.SubElement(translation, "numerusform")]:
                form.text = pseudo(text)
        else:
            translation.text = pseudo(text)
    tree.write(output, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
