#!/usr/bin/env python3
"""Checks each translated help against the English one: the same sections, paragraphs, lists,
tables and links in the same order, so that no part is left out and every link of the contents
finds its section; the commands it shows exactly as typed; its language named on its first tag.

    help_translations.py FOLDER LANGUAGE...
"""

import html.parser
import pathlib
import sys

# What gives the page its shape; words inside them are the translation's own.
BLOCKS = {"html", "head", "title", "body", "h1", "h2", "h3", "p", "ul", "li", "table", "tr", "th", "td", "pre"}
# What a reader types as it stands.
LITERAL = {"pre", "code"}


class Outline(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.shape = []
        self.literals = []
        self.language = None
        self.charset = None
        self._literal = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "html":
            self.language = attrs.get("lang")
        if tag == "meta":
            self.charset = attrs.get("charset")
        if tag in BLOCKS:
            self.shape.append(tag)
        if tag == "a":
            self.shape.append(("a", attrs.get("name"), attrs.get("href")))
        if tag in LITERAL:
            self._literal = []

    def handle_endtag(self, tag):
        if tag in BLOCKS:
            self.shape.append("/" + tag)
        if tag in LITERAL and self._literal is not None:
            text = "".join(self._literal)
            # A line of running text may break inside a command; a preformatted one may not.
            self.literals.append(text if tag == "pre" else " ".join(text.split()))
            self._literal = None

    def handle_data(self, data):
        if self._literal is not None:
            self._literal.append(data)


def outline(path):
    parser = Outline()
    parser.feed(path.read_text(encoding="utf-8"))
    parser.close()
    return parser


def main():
    folder = pathlib.Path(sys.argv[1])
    english = outline(folder / "DotruneHelp.hlp")
    failures = []
    for language in sys.argv[2:]:
        name = f"DotruneHelp.{language}.hlp"
        translated = outline(folder / name)
        tag = language.replace("_", "-")
        if translated.language != tag:
            failures.append(f"{name}: <html lang=\"{translated.language}\">, not \"{tag}\"")
        if (translated.charset or "").lower() != "utf-8":
            failures.append(f"{name}: charset {translated.charset}, not utf-8")
        for place, (want, got) in enumerate(zip(english.shape, translated.shape)):
            if want != got:
                failures.append(f"{name}: element {place} is {got}, where the English help has {want}")
                break
        else:
            if len(english.shape) != len(translated.shape):
                failures.append(f"{name}: {len(translated.shape)} elements, the English help {len(english.shape)}")
        if translated.literals != english.literals:
            failures.append(f"{name}: the commands differ: {translated.literals} against {english.literals}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
