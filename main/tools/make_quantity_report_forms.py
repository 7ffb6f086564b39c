#!/usr/bin/env python3
"""Writes the page forms of the quantity reports (data/DedezoVovi/Form).

Two printed reports come from the quantity lists: the quantity calculation
sheet (summary, one sheet per anchor type, tally; five columns) and the
quantity list (every anchor type side by side, fourteen quantity columns,
the total in the last). Each is a title block, a row form the builder stacks
31 times at a step of 800 and a closing line:

    SuuryouTitle, SuuryouRow, SuuryouLine                  (A4 portrait)
    SuuryouIchiranTitle, SuuryouIchiranRow,
    SuuryouIchiranLine, SuuryouIchiranTotalLine            (A3 landscape)

The builder places the title block at 1000 and the first row 1400 below it,
so a page runs to 27200 plus the closing line: taller than an A4 sheet lies
in landscape. The list's fourteen columns do not fit the width of an A4
portrait sheet at a readable size, so the list is on A3 landscape.

Which field of a pair a text goes to is chosen by its CP932 bytes (item over
20 bytes, specification over 62, remark over 10): the "1" field holds its
longest text on one line at the size written here (checked below), the "2"
field takes two lines at a smaller size. There is no Word template of these
pages. Run it after changing a layout and commit the forms it writes:

    python3 main/tools/make_quantity_report_forms.py data/DedezoVovi/Form

Units are those of the forms: hundredths of a millimetre, sizes in tenths of
a point; a text's width is its CP932 bytes x size x 2540 / 1440.
"""
import os
import sys
from xml.sax.saxutils import escape

MINCHO = "ＭＳ 明朝"
GOTHIC = "ＭＳ ゴシック"
# A field keeps 1 mm from the rules of its cell.
PAD = 100
ROW = 800  # the builder's step between rows
ROWS = 31  # rows on a page
TITLE_STEP = 1400  # the builder's step from the title block to the first row
OUTER, INNER, HAIR = 20, 10, 5

# Byte limits of the one-line fields (longer texts go to the "2" field).
ITEM_BYTES, SPEC_BYTES, REMARK_BYTES = 20, 62, 10
# The quantities the lists print ("12345.678", "1,234.56"), at most this long.
QUANTITY_BYTES = 10
SLOTS = 14
# What the longest item of the lists leaves free in its column (3 mm).
ITEM_SPARE = 300


def fits(nbytes, size, width):
    return nbytes * size * 2540 <= width * 1440


def box(x1, y1, x2, y2):
    return f'box="{x1} {y1} {x2} {y2}"'


def header(out, paper, orientation):
    out.append('<?xml version="1.0" encoding="UTF-8"?>')
    out.append(f'<pageform version="1" paper="{paper}" orientation="{orientation}">')
    out.append('  <page number="1">')


def footer(out):
    out.append("  </page>")
    out.append("</pageform>")


def write(folder, name, lines):
    with open(os.path.join(folder, name), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def spans_of(left, columns):
    x = left
    spans = {}
    for key, width in columns:
        spans[key] = (x, x + width)
        x += width
    return spans, x


def line(out, x1, y1, x2, y2, width):
    out.append(f'    <line from="{x1} {y1}" to="{x2} {y2}" width="{width}"/>')


def text(out, x1, y1, x2, y2, caption, size=90, font=GOTHIC, align="center"):
    out.append(f'    <text {box(x1, y1, x2, y2)} font="{font}" size="{size}" align="{align}">{escape(caption)}</text>')


def field(out, name, x1, y1, x2, y2, size, align="left", lines=1, font=MINCHO, style=None):
    extra = f' lines="{lines}"' if lines > 1 else ""
    extra += f' style="{style}"' if style else ""
    out.append(f'    <field name="{name}" {box(x1, y1, x2, y2)} font="{font}" size="{size}" align="{align}"{extra}/>')


class Table:
    """One table layout: its columns, the sizes of its fields."""

    def __init__(self, name, paper, orientation, left, columns, sizes):
        self.name = name
        self.paper = paper
        self.orientation = orientation
        self.left = left
        self.columns = columns
        self.spans, self.right = spans_of(left, columns)
        self.sizes = sizes
        self.check()

    def inner(self, key):
        x1, x2 = self.spans[key]
        return x1 + PAD, x2 - PAD

    def check(self):
        """The longest text of each one-line field fits it without condensing."""
        def width(key):
            x1, x2 = self.inner(key)
            return x2 - x1

        s = self.sizes
        needs = [("item", ITEM_BYTES, s["Syubetu1"]), ("spec", SPEC_BYTES, s["Saibetu1"]),
                 ("memo", REMARK_BYTES, s["Bikou1"]), ("unit", 4, s["Tani"])]
        qty_key = "qty" if "qty" in self.spans else "q1"
        needs.append((qty_key, QUANTITY_BYTES, s["Suuryou"]))
        for key, nbytes, size in needs:
            if not fits(nbytes, size, width(key)):
                raise SystemExit(f"{self.name}: {nbytes} bytes at {size} do not fit column {key} ({width(key)})")
        # "ロス率    K=100.0", the widest loss-rate remark as printed, on one line of the
        # two; "アンカー鋼材加工・組立、挿入" (28 bytes) on one line of Syubetu2 with
        # room to spare, so that it does not run from one rule of its cell to the other.
        if not fits(17, s["Bikou2"], width("memo")):
            raise SystemExit(f"{self.name}: the loss-rate remark does not fit a line of Bikou2")
        if not fits(28, s["Syubetu2"], width("item") - ITEM_SPARE):
            raise SystemExit(f"{self.name}: the steel item does not fit a line of Syubetu2 with room to spare")

    def verticals(self, out, top, bottom, keys_thin=()):
        xs = [self.spans[key][0] for key, _ in self.columns] + [self.right]
        for x in xs:
            w = OUTER if x in (self.left, self.right) else INNER
            if any(self.spans[k][0] == x for k in keys_thin):
                w = HAIR
            line(out, x, top, x, bottom, w)

    def row_fields(self, out, quantity_fields):
        s = self.sizes
        y1, y2 = 40, ROW - 40
        x1, x2 = self.inner("item")
        field(out, "Syubetu1", x1, y1, x2, y2, s["Syubetu1"])
        field(out, "Syubetu2", x1, y1, x2, y2, s["Syubetu2"], lines=2)
        x1, x2 = self.inner("spec")
        field(out, "Saibetu1", x1, y1, x2, y2, s["Saibetu1"])
        field(out, "Saibetu2", x1, y1, x2, y2, s["Saibetu2"], lines=2)
        x1, x2 = self.inner("unit")
        field(out, "Tani", x1, y1, x2, y2, s["Tani"], "center")
        for name, key in quantity_fields:
            x1, x2 = self.inner(key)
            field(out, name, x1, y1, x2, y2, s["Suuryou"], "right")
        x1, x2 = self.inner("memo")
        field(out, "Bikou1", x1, y1, x2, y2, s["Bikou1"])
        field(out, "Bikou2", x1, y1, x2, y2, s["Bikou2"], lines=2)


# ---------------------------------------------------------------------------
# The quantity calculation sheet: A4 portrait, x 800 to 20200.

SHEET = Table("SuuryouRow", "A4", "portrait", 800,
              [("item", 4700), ("spec", 8950), ("unit", 1000), ("qty", 2000), ("memo", 2750)],
              {"Syubetu1": 105, "Syubetu2": 85, "Saibetu1": 80, "Saibetu2": 75, "Tani": 105, "Suuryou": 100,
               "Bikou1": 105, "Bikou2": 80})
assert SHEET.right == 20200

CAPTIONS = {"item": "種　　別", "spec": "細　別　・　規　格", "unit": "単位", "qty": "数　　量", "memo": "備　　考"}
HEAD_TOP = 800  # the column headings of the sheet, 800 to 1400 of the title block


def sheet_title():
    t = SHEET
    out = []
    header(out, t.paper, t.orientation)
    # The title centred; the "per anchor" note at the right end beside it.
    field(out, "Title", t.left + 3500, 0, t.right - 3500, 700, 140, "center", font=GOTHIC, style="bold")
    field(out, "Atari", t.right - 3500, 300, t.right, 750, 90, "right")
    line(out, t.left, HEAD_TOP, t.right, HEAD_TOP, OUTER)
    line(out, t.left, TITLE_STEP, t.right, TITLE_STEP, INNER)
    t.verticals(out, HEAD_TOP, TITLE_STEP)
    for key, _ in t.columns:
        x1, x2 = t.inner(key)
        text(out, x1, HEAD_TOP + 80, x2, TITLE_STEP - 80, CAPTIONS[key])
    footer(out)
    return out


def sheet_row():
    t = SHEET
    out = []
    header(out, t.paper, t.orientation)
    t.verticals(out, 0, ROW)
    line(out, t.left, ROW, t.right, ROW, HAIR)
    t.row_fields(out, [("Suuryou", "qty")])
    footer(out)
    return out


def closing_line(t):
    out = []
    header(out, t.paper, t.orientation)
    line(out, t.left, 0, t.right, 0, OUTER)
    footer(out)
    return out


# ---------------------------------------------------------------------------
# The quantity list: A3 landscape, x 800 to 41200; slots 1 to 14 between
# the unit and the remark, the total of the last block in slot 14.

SLOT_WIDTH = 1650
LIST = Table("SuuryouIchiranRow", "A3", "landscape", 800,
             [("item", 4700), ("spec", 8950), ("unit", 1000)] + [(f"q{j}", SLOT_WIDTH) for j in range(1, SLOTS + 1)]
             + [("memo", 2650)],
             {"Syubetu1": 105, "Syubetu2": 85, "Saibetu1": 80, "Saibetu2": 75, "Tani": 105, "Suuryou": 80,
              "Bikou1": 105, "Bikou2": 80})
assert LIST.right == 41200
LIST_HEAD_TOP = 500  # the headings of the list, 500 to 1400 of the title block
SLOT_LINE = 300  # No., length and count, one line each
SLOT_KEYS = [f"q{j}" for j in range(1, SLOTS + 1)]


def list_title():
    t = LIST
    out = []
    header(out, t.paper, t.orientation)
    middle = (t.left + t.right) // 2
    field(out, "Title", middle - 3600, 0, middle + 3600, LIST_HEAD_TOP, 140, "center", font=GOTHIC, style="bold")
    field(out, "HyoujiType", middle + 3600, 100, middle + 10000, LIST_HEAD_TOP, 105)
    line(out, t.left, LIST_HEAD_TOP, t.right, LIST_HEAD_TOP, OUTER)
    line(out, t.left, TITLE_STEP, t.right, TITLE_STEP, INNER)
    t.verticals(out, LIST_HEAD_TOP, TITLE_STEP, SLOT_KEYS[1:])
    slots_left, slots_right = t.spans["q1"][0], t.spans[f"q{SLOTS}"][1]
    for k in (1, 2):
        y = LIST_HEAD_TOP + k * SLOT_LINE
        line(out, slots_left, y, slots_right, y, HAIR)
    for key in ("item", "spec", "unit", "memo"):
        x1, x2 = t.inner(key)
        text(out, x1, LIST_HEAD_TOP + 150, x2, TITLE_STEP - 150, CAPTIONS[key])
    for j in range(1, SLOTS + 1):
        x1, x2 = t.inner(f"q{j}")
        for k, name in enumerate(("AncNo", "Anctyo", "Hon")):
            y1 = LIST_HEAD_TOP + k * SLOT_LINE
            field(out, f"{name}{j}", x1, y1 + 20, x2, y1 + SLOT_LINE - 20, 75, "center")
    footer(out)
    return out


def list_row():
    t = LIST
    out = []
    header(out, t.paper, t.orientation)
    t.verticals(out, 0, ROW, SLOT_KEYS[1:])
    line(out, t.left, ROW, t.right, ROW, HAIR)
    t.row_fields(out, [(f"Suuryou{j}", f"q{j}") for j in range(1, SLOTS + 1)])
    footer(out)
    return out


def list_total_line():
    """Drawn at the title block's place on the last block: sets the total
    column (slot 14) apart by a double ruling from the headings to the last
    row."""
    t = LIST
    out = []
    header(out, t.paper, t.orientation)
    x = t.spans[f"q{SLOTS}"][0]
    bottom = TITLE_STEP + ROWS * ROW
    line(out, x - 40, LIST_HEAD_TOP, x - 40, bottom, INNER)
    line(out, x, LIST_HEAD_TOP, x, bottom, INNER)
    footer(out)
    return out


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "data/DedezoVovi/Form"
    os.makedirs(folder, exist_ok=True)
    write(folder, "SuuryouTitle.jfm", sheet_title())
    write(folder, "SuuryouRow.jfm", sheet_row())
    write(folder, "SuuryouLine.jfm", closing_line(SHEET))
    write(folder, "SuuryouIchiranTitle.jfm", list_title())
    write(folder, "SuuryouIchiranRow.jfm", list_row())
    write(folder, "SuuryouIchiranLine.jfm", closing_line(LIST))
    write(folder, "SuuryouIchiranTotalLine.jfm", list_total_line())


if __name__ == "__main__":
    main()
