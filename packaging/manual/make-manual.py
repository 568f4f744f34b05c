#!/usr/bin/env python3
"""Makes the manual installed with the program: the project's README and its docs/ pages as HTML
pages of one folder, with their pictures, to open in a browser without a network.

Usage: make-manual.py OUTPUT_DIR TITLE README.md PAGE.md... PICTURE.png...

README.md becomes index.html; every other page keeps its name with .html. Links between the
pages, and their anchors, lead to the pages made here; links to files the manual does not hold
(CHANGES, the fuzzing notes) keep their text only. The same sources give the same bytes.
"""

import html
import os
import re
import shutil
import sys

import markdown

STYLE = """
body { font-family: sans-serif; max-width: 60em; margin: 1em auto; padding: 0 1em;
       line-height: 1.45; color: #1a1a1a; background: #ffffff; }
nav { border-bottom: 1px solid #c8c8c8; padding-bottom: 0.5em; margin-bottom: 1em; }
nav a { margin-right: 1em; }
code, pre { font-family: monospace; background: #f2f2f2; }
pre { padding: 0.6em; overflow-x: auto; }
table { border-collapse: collapse; margin: 0.8em 0; }
th, td { border: 1px solid #c8c8c8; padding: 0.25em 0.5em; vertical-align: top; }
th { background: #ececec; }
img { max-width: 100%; }
@media (prefers-color-scheme: dark) {
  body { color: #e6e6e6; background: #1e1e1e; }
  code, pre { background: #2c2c2c; }
  th { background: #2c2c2c; }
  a { color: #8ab4f8; }
}
"""

LINK = re.compile(r'(<a href=")([^"]*)(">)(.*?)(</a>)', re.S)
IMAGE = re.compile(r'(<img [^>]*src=")([^"]*)(")')


def page_name(source, readme):
    return "index.html" if source == readme else os.path.splitext(os.path.basename(source))[0] + ".html"


def rewritten_link(target, pages):
    """The target within the manual, or None where the manual does not hold it."""
    if re.match(r"^[a-z][a-z0-9+.-]*:", target) or target.startswith("#"):
        return target
    path, _, anchor = target.partition("#")
    name = os.path.basename(path)
    if name in pages:
        return pages[name] + ("#" + anchor if anchor else "")
    return None


def github_slug(value, separator):
    """A heading's anchor as the pages' own links spell it: lower case, punctuation but hyphens
    dropped, each blank a hyphen ("--make-chart", "a-charts-template")."""
    value = re.sub(r"[^\w\- ]", "", value.strip().lower())
    return value.replace(" ", separator)


def body_of(text, pages):
    made = markdown.markdown(text, extensions=["tables", "fenced_code", "toc"],
                             extension_configs={"toc": {"slugify": github_slug}},
                             output_format="html")

    def link(match):
        target = rewritten_link(html.unescape(match.group(2)), pages)
        if target is None:
            return match.group(4)
        return match.group(1) + html.escape(target, quote=True) + match.group(3) + \
            match.group(4) + match.group(5)

    def image(match):
        return match.group(1) + os.path.basename(match.group(2)) + match.group(3)

    return IMAGE.sub(image, LINK.sub(link, made))


def heading_of(text):
    for line in text.splitlines():
        if line.startswith("# "):
            return line[2:].strip()
    return ""


def main():
    output, title, readme = sys.argv[1], sys.argv[2], sys.argv[3]
    sources = [readme] + [a for a in sys.argv[4:] if a.endswith(".md")]
    pictures = [a for a in sys.argv[4:] if not a.endswith(".md")]
    pages = {os.path.basename(s): page_name(s, readme) for s in sources}
    # README.md is the index both as the project's and as docs/../README.md.
    pages["README.md"] = "index.html"
    os.makedirs(output, exist_ok=True)
    contents = [(page_name(s, readme), s) for s in sources]
    for name, source in contents:
        with open(source, encoding="utf-8") as file:
            text = file.read()
        heading = heading_of(text) or title
        nav = "".join(
            f'<a href="{n}">{html.escape(heading_of(open(s, encoding="utf-8").read()) or title)}</a>'
            for n, s in contents)
        document = (
            "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
            f"<meta name=\"viewport\" content=\"width=device-width\">\n"
            f"<title>{html.escape(heading)} - {html.escape(title)}</title>\n"
            f"<style>{STYLE}</style>\n</head>\n<body>\n<nav>{nav}</nav>\n"
            f"{body_of(text, pages)}\n</body>\n</html>\n")
        with open(os.path.join(output, name), "w", encoding="utf-8", newline="\n") as file:
            file.write(document)
    for picture in pictures:
        shutil.copyfile(picture, os.path.join(output, os.path.basename(picture)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
