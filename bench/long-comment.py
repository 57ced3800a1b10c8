#!/usr/bin/env python3
"""long-comment.py N OUT.xml: writes an exchange document of one movie whose comment is N characters
of French words, for timing the movie sheet of a long text:

    bench/long-comment.py 200000 /tmp/vr/long.xml
    build/release/cli/vidorama-cli import /tmp/vr/Long.FIL /tmp/vr/long.xml
    time build/release/cli/vidorama-cli print --sheets --pdf /tmp/vr/long.pdf /tmp/vr/Long.FIL
"""
import sys


def main():
    if len(sys.argv) != 3 or not sys.argv[1].isdigit():
        sys.exit(__doc__)
    length = int(sys.argv[1])
    words = "une longue remarque sur le film tourné en été avec des acteurs connus "
    text = (words * (length // len(words) + 1))[:length]
    with open(sys.argv[2], "w", encoding="iso-8859-1", newline="") as out:
        out.write("<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n<VidoRama Version=\"1.0\">\r\n"
                  "  <Movie Id=\"46368673495370\">\r\n    <Title>Commentaire long</Title>\r\n"
                  "    <Comments>%s</Comments>\r\n  </Movie>\r\n</VidoRama>" % text)


main()
