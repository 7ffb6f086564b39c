"""What every page form of the anchor-works report is built from: the page
item writers, the registry of builders and the measures the report steps by.

Units are those of the forms: hundredths of a millimetre, sizes in tenths of
a point. The sheet is A4 portrait; the body runs from x 1000 to 20000 below
a page header 1000 high.
"""
from xml.sax.saxutils import escape

LEFT, RIGHT = 1000, 20000
PAD = 40
# A value set against a cell's rule (left or right aligned) stands this far
# from it, so that it reads apart from the rule and the next cell's value.
CELL_INSET = 150
MINCHO = "ＭＳ 明朝"
GOTHIC = "ＭＳ ゴシック"

# Heights the report steps by (at 100 %): the list's head and its rows.
LIST_HEAD_HEIGHT = 1000
LIST_ROW_HEIGHT = 500

FORMS = {}


def form(name):
    """Registers a builder under the form's file name (without ".jfm")."""
    def register(builder):
        assert name not in FORMS, name
        FORMS[name] = builder
        return builder
    return register


def box(x1, y1, x2, y2):
    return f'box="{x1} {y1} {x2} {y2}"'


class Page:
    def __init__(self):
        self.items = []

    def line(self, x1, y1, x2, y2, width=10):
        self.items.append(f'    <line from="{x1} {y1}" to="{x2} {y2}" width="{width}"/>')

    def text(self, x1, y1, x2, y2, text, size=90, align="center", font=MINCHO):
        self.items.append(f'    <text {box(x1, y1, x2, y2)} font="{font}" size="{size}" align="{align}" '
                          f'valign="middle">{escape(text)}</text>')

    def field(self, name, x1, y1, x2, y2, size=90, align="center", number_format=None, font=MINCHO, lines=1):
        # lines: rows of the box a text too wide for one line is broken into.
        extra = f' format="{escape(number_format)}"' if number_format else ""
        if lines > 1:
            extra += f' lines="{lines}"'
        self.items.append(f'    <field name="{escape(name)}" {box(x1, y1, x2, y2)} font="{font}" size="{size}" '
                          f'align="{align}"{extra}/>')

    def lines(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<pageform version="1" paper="A4" orientation="portrait">',
               '  <page number="1">']
        out += self.items
        out += ['  </page>', '</pageform>']
        return out


def unit_texts(si):
    """Force and stress units as the report prints them."""
    return ("kN", "N/mm²") if si else ("tf", "kgf/cm²")




# --- Forms more than one chapter draws ------------------------------------------

@form("PG")
def page_header(si):
    p = Page()
    p.field("PG", 17500, 300, RIGHT, 800, size=100, align="right")
    p.line(LEFT, 950, RIGHT, 950, 10)
    return p


@form("文")
def sentence(si):
    # One line of running text; the chapters step down by their own heights
    # (400 to 1500) after it. A sentence too long for the line goes on on a
    # second, where the chapter leaves room for it.
    p = Page()
    p.field("文", LEFT, 0, RIGHT, 1000, size=90, align="left", lines=2)
    return p
