#!/usr/bin/env python3
"""A language's font for the program: a system font cut down to the characters that the language's
catalogues use, with its basics, and renamed.

    languagefont.py --font FONT --family NAME --output FILE [--ranges FIRST-LAST,...]
                    [--context CATALOGUE.ts CONTEXT]... CATALOGUE.ts...

A font of a few thousand glyphs costs the program megabytes when it draws a few dozen of them: the
pages of its character map, its metrics and its outlines are touched in blocks. This one holds only
the glyphs that the catalogues' translations, those of the given contexts of others, and the given
ranges of code points need. Its names
are the given family's, as the licences of such fonts ask of a modified one; its notices of
copyright and licence are the source's. Made from the same inputs, it is the same file.
"""

import argparse
import sys
import xml.etree.ElementTree as ElementTree

from fontTools import subset
from fontTools.ttLib import TTFont

# The records of the source's name table that are kept as they are: the copyright, and the
# description and address of its licence.
KEPT_NAMES = [0, 13, 14]
FAMILY, SUBFAMILY, UNIQUE, FULL, VERSION, POSTSCRIPT = 1, 2, 3, 4, 5, 6
WINDOWS, UNICODE_BMP, ENGLISH = 3, 1, 0x409


def catalogue_characters(path, context=None):
    """Every character of the catalogue's translations, or of one context's, plural forms too."""
    characters = set()
    for element in ElementTree.parse(path).getroot().iter("context"):
        if context is not None and element.findtext("name") != context:
            continue
        for translation in element.iter("translation"):
            characters.update("".join(translation.itertext()))
    return characters


def range_characters(ranges):
    characters = set()
    for part in ranges.split(","):
        first, last = (int(bound, 16) for bound in part.split("-"))
        characters.update(chr(code) for code in range(first, last + 1))
    return characters


def rename(font, family, source_version):
    names = font["name"]
    postscript = family.replace(" ", "")
    for name_id, text in ((FAMILY, family), (SUBFAMILY, "Regular"), (UNIQUE, f"{family} {source_version}"),
                          (FULL, family), (VERSION, source_version), (POSTSCRIPT, postscript)):
        names.setName(text, name_id, WINDOWS, UNICODE_BMP, ENGLISH)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--font", required=True)
    parser.add_argument("--family", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--ranges", default="", help="hexadecimal code points, FIRST-LAST,...")
    parser.add_argument("--context", nargs=2, action="append", default=[], metavar=("CATALOGUE", "CONTEXT"),
                        help="the texts of one context of a catalogue")
    parser.add_argument("catalogues", nargs="*")
    args = parser.parse_args()

    characters = set()
    for catalogue in args.catalogues:
        characters |= catalogue_characters(catalogue)
    for catalogue, context in args.context:
        characters |= catalogue_characters(catalogue, context)
    if args.ranges:
        characters |= range_characters(args.ranges)

    # The source's date stays in the font, so that a build of the same inputs makes the same file.
    font = TTFont(args.font, recalcTimestamp=False)
    source_version = font["name"].getDebugName(VERSION) or ""
    options = subset.Options()
    options.name_IDs = KEPT_NAMES
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes={ord(character) for character in characters})
    subsetter.subset(font)
    rename(font, args.family, source_version)
    font.save(args.output)
    return 0


if __name__ == "__main__":
    sys.exit(main())
