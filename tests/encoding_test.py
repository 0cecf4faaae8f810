#!/usr/bin/env python3
"""No source, data or golden file holds UTF-8 text that was read once as Latin-1 (or Windows-1252)
and written again: "ü" becomes "\u00c3\u00bc", "§" becomes "\u00c2\u00a7". Such a pair is
"\u00c3" or "\u00c2" followed by a character that stands for a second byte of a UTF-8 sequence
(0x80 to 0xBF, as Latin-1 or as Windows-1252 reads it); German text never has it.
Usage: encoding_test.py REPO_ROOT FOLDER...
"""

import re
import sys
from pathlib import Path

# The second bytes 0x80 … 0xBF as Latin-1 reads them, and as Windows-1252 reads 0x80 … 0x9F.
CP1252 = bytes(range(0x80, 0xA0)).decode("cp1252", errors="ignore")
DAMAGE = re.compile("[\u00c2\u00c3][\u0080-\u00bf" + re.escape(CP1252) + "]")
BINARY = {".png", ".jpg", ".ico", ".pdf", ".gz", ".zip", ".dll", ".db", ".sqlite"}


def main():
    root = Path(sys.argv[1])
    problems, read = [], 0
    for folder in sys.argv[2:]:
        for path in sorted((root / folder).rglob("*")):
            if not path.is_file() or path.suffix.lower() in BINARY:
                continue
            try:
                text = path.read_text(encoding="utf-8")
            except UnicodeDecodeError:
                continue   # not text
            read += 1
            for lineno, line in enumerate(text.splitlines(), 1):
                m = DAMAGE.search(line)
                if m:
                    problems.append(f"{path.relative_to(root)}:{lineno}: {m.group(0)!r} in {line.strip()[:80]!r}")
    for p in problems:
        print(p)
    print(f"{read} files read; {len(problems)} lines with text read in the wrong encoding")
    return 1 if problems or read == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
