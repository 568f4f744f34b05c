#!/usr/bin/env python3
"""Checks the manual's pages as made: one page for README.md (index.html) and one for each docs/
page, every link between them leading to a page and an anchor that are there, every picture
there, and no link left to a Markdown file.

Usage: check-manual.py MANUAL_DIR PAGE.md...
"""

import os
import re
import sys


def main():
    folder, sources = sys.argv[1], sys.argv[2:]
    expected = {"index.html"} | {
        os.path.splitext(os.path.basename(s))[0] + ".html" for s in sources}
    made = {name for name in os.listdir(folder) if name.endswith(".html")}
    faults = [f"no page {name}" for name in sorted(expected - made)]
    anchors = {}
    texts = {}
    for name in made:
        with open(os.path.join(folder, name), encoding="utf-8") as page:
            texts[name] = page.read()
        anchors[name] = set(re.findall(r'id="([^"]*)"', texts[name]))
    for name, text in sorted(texts.items()):
        for target in re.findall(r'href="([^"]*)"', text):
            if re.match(r"^[a-z][a-z0-9+.-]*:", target):
                continue
            page, _, anchor = target.partition("#")
            page = page or name
            if page.endswith(".md"):
                faults.append(f"{name}: a link to {target}, a Markdown file")
            elif page not in texts:
                faults.append(f"{name}: a link to {target}, no page of the manual")
            elif anchor and anchor not in anchors[page]:
                faults.append(f"{name}: a link to {target}, no such heading in {page}")
        for picture in re.findall(r'<img [^>]*src="([^"]*)"', text):
            if not os.path.isfile(os.path.join(folder, picture)):
                faults.append(f"{name}: no picture {picture}")
        if "<table>" not in text and "|---" in text.replace(" ", ""):
            faults.append(f"{name}: a table left as text")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
