#!/usr/bin/env python3
"""Writes a manual page (roff) from a program's --help text.

    manpage.py NAME "SUMMARY" VERSION DATE < help.txt > NAME.1

The usage lines (the program's name first, after an optional "usage:") become the synopsis; the
other lines the description: "Title:" lines start a subsection, option lines ("  --switch   text",
continued by deeper-indented lines) become tagged paragraphs.
"""
import re
import sys


def roff(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return "\\&" + text if text.startswith((".", "'")) else text


def main():
    name, summary, version, date = sys.argv[1:5]
    synopsis, description = [], []
    usage = re.compile(r"^(?:usage:|Usage:)?\s*" + re.escape(name) + r"(?:\s+(.*))?$")
    for line in sys.stdin.read().splitlines():
        match = usage.match(line)
        if match and not description:
            synopsis += [".br"] if synopsis else []
            synopsis += [".B " + roff(name)] + ([roff(match.group(1))] if match.group(1) else [])
        else:
            description.append(line)
    out = [f'.TH {name.upper()} 1 "{date}" "{name} {version}" "User Commands"',
           ".SH NAME", f"{roff(name)} \\- {roff(summary)}", ".SH SYNOPSIS", *synopsis,
           ".SH DESCRIPTION"]
    tagged = False
    for line in description:
        option = re.match(r"^ {1,4}(\S.*?)(?: {2,}(\S.*))?$", line)
        continuation = re.match(r"^ {5,}(\S.*)$", line)
        if continuation and tagged:
            out.append(roff(continuation.group(1)))
        elif option:
            out += [".TP", ".B " + roff(option.group(1))]
            out += [roff(option.group(2))] if option.group(2) else []
            tagged = True
        elif not line.strip():
            out.append(".PP")
            tagged = False
        elif line.endswith(":"):
            out.append(".SS " + roff(line[:-1]))
            tagged = False
        else:
            out.append(roff(line))
            tagged = False
    out += [".SH SEE ALSO", "The user manual, /usr/share/vidorama/manual/index.html, also opened by",
            "F1 in the program."]
    sys.stdout.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
