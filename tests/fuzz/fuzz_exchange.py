#!/usr/bin/env python3
"""Fuzzes the import of exchange documents and delimited text through vidorama-cli.

The run first exports the database fixtures of tests/fixtures as XML exchange documents and as
delimited text with the real tool, then, over and over, damages one of them and imports it with
`vidorama-cli import` into a new database of the same kind:

- XML documents get bytes changed, dropped or doubled, and pieces spliced in: a document type with
  entities ("billion laughs"), entity references, deep nesting, a huge text, unknown elements,
  yes/no values that are neither, control characters, other encodings, a cut end;
- delimited text gets damaged lines and is read through a random import profile (separators, text
  indicator, ignore option, first line, fixed widths, column mapping, multi-value separator), which
  drives the line splitter and the fixed-width cuts.

What must hold: the tool never hangs and never crashes (its own exit status, no sanitizer report);
an import that says it wrote the database leaves a file that reads back whole, and one that
refuses its input writes nothing.

Run briefly by CTest (the test `fuzz_exchange`, about 20 seconds with a fixed seed), longer by hand:

    python3 tests/fuzz/fuzz_exchange.py --cli build/ci/cli/vidorama-cli --seconds 600

Options: --seed N repeats a run, --keep FOLDER keeps the failing inputs there.
"""

import argparse
import random
import shutil
import sys
import tempfile
import time
from pathlib import Path

HERE = Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
from fuzz_readers import FIXTURES, Failure, run  # noqa: E402

KINDS = {".fil": "Films.FIL", ".rea": "Vidorama.rea", ".emp": "Vidorama.emp", ".pre": "Films.PRE"}
XML_PIECES = [
    b'<!DOCTYPE v [<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">]>',
    b"&b;", b"&amp;", b"&#0;", b"&#xD800;", b"&unknown;", b"<![CDATA[x]]>", b"<!-- c -->",
    b"<Reserved>peut-etre</Reserved>", b"<Flag1>7</Flag1>", b"<Director>x</Director>",
    b"<Hobby>x</Hobby>", b"<Movie Id='1'/>", b"<Loan/>", b"<Picture/>", b"<Languages><Language/></Languages>",
    b"<a>" * 100, b"</a>", b"x" * 70000, b"\x00", b"\x01\x02", b"\xff\xfe", b"\xef\xbb\xbf", b"\x80\x9f",
    b"<?xml version='1.0' encoding='UTF-8'?>", b"<?xml version='1.0' encoding='UTF-16'?>", b"]]>", b"<",
]
LINE_PIECES = [b";", b"\t", b",", b" ", b'"', b"'", b'";"', b"''", b"\r", b"\n", b"\xc3\xa9", b"\xe9",
               b"\xef\xbb\xbf", b"x" * 3000, b"", b"|", b";;;;;;;;"]


def damage_xml(rng, data: bytes) -> bytes:
    for _ in range(rng.randint(1, 4)):
        choice = rng.random()
        at = rng.randrange(len(data) + 1)
        if choice < 0.45:
            data = data[:at] + rng.choice(XML_PIECES) + data[at:]
        elif choice < 0.65 and data:
            data = data[:at] + bytes([rng.randrange(256)]) + data[at + 1:]
        elif choice < 0.8:
            end = min(len(data), at + rng.randint(1, 200))
            data = data[:at] + data[end:]
        elif choice < 0.9:
            end = min(len(data), at + rng.randint(1, 400))
            data = data[:end] + data[at:end] + data[end:]
        else:
            data = data[:at]
    return data


def damage_text(rng, data: bytes) -> bytes:
    lines = data.split(b"\r\n")
    for _ in range(rng.randint(1, 5)):
        if not lines:
            lines = [b""]
        i = rng.randrange(len(lines))
        line = lines[i]
        at = rng.randrange(len(line) + 1)
        choice = rng.random()
        if choice < 0.6:
            lines[i] = line[:at] + rng.choice(LINE_PIECES) + line[at:]
        elif choice < 0.8:
            lines[i] = line[:at]
        else:
            lines.insert(i, rng.choice(LINE_PIECES))
    return b"\r\n".join(lines)


def random_profile(rng) -> bytes:
    def flag():
        return b"-1" if rng.random() < 0.4 else b"0"

    parts = [b"<?xml version='1.0' encoding='ISO-8859-1' ?>\r\n<ImportProfile Version=\"1.0\">"]
    fixed = rng.random() < 0.3
    parts.append(b"<OriginDataFormat>" + (b"FIXED" if fixed else b"DELIMITED") + b"</OriginDataFormat>")
    parts.append(b"<Header>" + str(rng.choice([1, 1, 2, 0, -3, 999999])).encode() + b"</Header>")
    separator = rng.choice([b",", b";", b"", b" ", b"|", b"\xe9"])
    if fixed:
        parts.append(b"<FixedMultipleFields xml:space=\"preserve\">" + separator + b"</FixedMultipleFields><Columns>")
        for _ in range(rng.randint(0, 8)):
            parts.append(b"<Column>" + str(rng.choice([1, 2, 5, 30, 0, -4, 2147483647])).encode() + b"</Column>")
        parts.append(b"</Columns>")
    else:
        for name in (b"SemiColumn", b"Tabulate", b"Comma", b"Space", b"Other"):
            parts.append(b"<" + name + b">" + flag() + b"</" + name + b">")
        parts.append(b"<OtherCharacter xml:space=\"preserve\">" + rng.choice([b"|", b"", b" ", b"ab"]) + b"</OtherCharacter>")
        parts.append(b"<TextIndicator>" + rng.choice([b"NONE", b"QUOTE", b"SIMPLE QUOTE"]) + b"</TextIndicator>")
        parts.append(b"<IgnoreConsecutiveSeparator>" + flag() + b"</IgnoreConsecutiveSeparator>")
        parts.append(b"<MultipleFields xml:space=\"preserve\">" + separator + b"</MultipleFields>")
    parts.append(b"<Fields/></ImportProfile>")
    return b"".join(parts)


def mapped_profile(suffix, profile: bytes, rng) -> bytes:
    """Maps some fields of the kind, named by their titles, to random columns."""
    titles = TITLES.get(suffix, [])
    fields_xml = b"<Fields>" + b"".join(
        b"<Field Value=\"" + str(rng.choice([0, 1, 2, 3, 7, 40, -1])).encode() + b"\">" + t + b"</Field>"
        for t in titles) + b"</Fields>"
    return profile.replace(b"<Fields/>", fields_xml)


TITLES = {
    ".fil": [b"Titre", b"Nom du r\xe9alisateur", b"Commentaire", b"Nom de l'artiste", b"Langue", b"Image (nom fichier)",
             b"Date d'achat", b"R\xe9serv\xe9", b"Indicateur no 1 (\xe0 compl\xe9ter)"],
    ".rea": [b"Nom de l'artiste", b"Date de naissance", b"Image (nom fichier)", b"Acteur", b"Liens"],
    ".emp": [b"Nom de l'emprunteur", b"Ville", b"Commentaire"],
    ".pre": [b"Titre", b"R\xe9alisateur", b"Date de pr\xeat", b"Dates de relance"],
}


def check_import(cli, work, suffix, data: bytes, profile: bytes | None):
    db = work / KINDS[suffix]
    for stale in (db, Path(str(db) + ".old")):
        if stale.exists():
            stale.unlink()
    source = work / ("input.xml" if profile is None else "input.txt")
    source.write_bytes(data)
    arguments = ["import"]
    if profile is not None:
        (work / "profile.IMC").write_bytes(profile)
        arguments += ["--profile", str(work / "profile.IMC")]
    status, _ = run(cli, arguments + [str(db), str(source)], "import")
    if status != 0 and db.exists():
        raise Failure(f"the import was refused (status {status}) but wrote the database: it changes all or nothing")
    if status == 0 and db.exists():
        written_status, _ = run(cli, ["dump", str(db)], "dump of the imported database")
        if written_status != 0:
            raise Failure(f"dump of the imported database: status {written_status}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--cli", required=True, help="path of vidorama-cli")
    parser.add_argument("--seconds", type=float, default=20, help="how long to run")
    parser.add_argument("--seed", type=int, default=None, help="seed of the damage (random by default)")
    parser.add_argument("--keep", default=None, help="folder for the failing inputs")
    options = parser.parse_args()
    seed = options.seed if options.seed is not None else random.randrange(1 << 30)
    rng = random.Random(seed)
    keep = Path(options.keep) if options.keep else Path(tempfile.mkdtemp(prefix="vr-fuzz-exchange-failures-"))
    keep.mkdir(parents=True, exist_ok=True)
    failures = 0
    runs = 0
    with tempfile.TemporaryDirectory(prefix="vr-fuzz-exchange-") as folder:
        work = Path(folder)
        seeds = []
        for fixture in sorted(FIXTURES.iterdir()):
            suffix = fixture.suffix.lower()
            if suffix not in KINDS or "bad" in fixture.name or "truncated" in fixture.name:
                continue
            for form in ("xml", "csv"):
                out = work / f"seed-{len(seeds)}.{form}"
                status, _ = run(options.cli, ["export", "--format", form, str(fixture), str(out)], "export")
                if status == 0 and out.exists():
                    seeds.append((suffix, form, out.read_bytes()))
        deadline = time.monotonic() + options.seconds
        while time.monotonic() < deadline:
            runs += 1
            suffix, form, data = rng.choice(seeds)
            if form == "xml":
                damaged, profile = damage_xml(rng, data), None
            else:
                damaged = damage_text(rng, data)
                profile = mapped_profile(suffix, random_profile(rng), rng)
            try:
                check_import(options.cli, work, suffix, damaged, profile)
            except Failure as failure:
                failures += 1
                kept = keep / f"failure-{failures}.{form}"
                kept.write_bytes(damaged)
                if profile is not None:
                    (keep / f"failure-{failures}.IMC").write_bytes(profile)
                print(f"run {runs} ({suffix} {form}): {failure}\n  input kept as {kept}", file=sys.stderr)
    print(f"fuzz_exchange: seed {seed}, {runs} runs, {failures} failures"
          + (f", inputs in {keep}" if failures else ""))
    if not failures:
        shutil.rmtree(keep, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
