"""The tendon allowable tension chapter's heading and the forms of the free
lengths per row: the chapter heading, the table head, a table row and the
total line."""
from .base import GOTHIC, LEFT, PAD, RIGHT, Page, form

# Heights the free-length chapter steps by after the table's forms (at 100 %);
# the heading of the tendon chapter takes 2500, that of the free lengths 1000.
TABLE_HEAD_HEIGHT = 1000
TABLE_ROW_HEIGHT = 500


def heading(p, caption):
    """A section heading: its number (field "IND") and caption, one line."""
    p.field("IND", LEFT, 0, LEFT + 1400, 700, size=120, align="left", font=GOTHIC)
    p.text(LEFT + 1400, 0, RIGHT, 700, caption, size=120, align="left", font=GOTHIC)


@form("共通I")
def tendon_heading(si):
    p = Page()
    heading(p, "テンドンの許容引張力")
    for y, caption, name in ((900, "テンドン種類", "テンドン種類"), (1500, "テンドン規格", "テンドン規格")):
        p.text(LEFT + 500, y, LEFT + 3300, y + 500, caption, size=100, align="left")
        p.text(LEFT + 3300, y, LEFT + 3700, y + 500, "：", size=100, align="left")
        p.field(name, LEFT + 3700, y, RIGHT, y + 500, size=100, align="left")
    return p


@form("地すべり11")
def free_length_heading(si):
    p = Page()
    heading(p, "アンカー長")
    return p


# The free-length table: (caption, width, row field, number format, align).
TABLE_X = LEFT + 1000
TABLE_COLUMNS = [("段", 1600, "段", "0", "center"),
                 ("自由長  Lf (m)", 4000, "Lf", "0.00", "right"),
                 ("アンカー体長  La (m)", 4000, "La", "0.00", "right"),
                 ("アンカー長  L (m)", 4000, "L", None, "right")]


def table_spans():
    x = TABLE_X
    spans = []
    for column in TABLE_COLUMNS:
        spans.append((x, x + column[1]))
        x += column[1]
    return spans


TABLE_RIGHT = table_spans()[-1][1]


def verticals(p, height):
    for x1, _ in table_spans():
        p.line(x1, 0, x1, height, 20 if x1 == TABLE_X else 10)
    p.line(TABLE_RIGHT, 0, TABLE_RIGHT, height, 20)


@form("地すべり11-0")
def free_length_table_head(si):
    p = Page()
    h = TABLE_HEAD_HEIGHT
    p.line(TABLE_X, 0, TABLE_RIGHT, 0, 20)
    p.line(TABLE_X, h, TABLE_RIGHT, h, 10)
    verticals(p, h)
    for (caption, *_), (x1, x2) in zip(TABLE_COLUMNS, table_spans()):
        p.text(x1 + PAD, PAD, x2 - PAD, h - PAD, caption, size=90)
    return p


@form("地すべり11-1")
def free_length_table_row(si):
    p = Page()
    h = TABLE_ROW_HEIGHT
    verticals(p, h)
    for (_, _, name, number_format, align), (x1, x2) in zip(TABLE_COLUMNS, table_spans()):
        p.field(name, x1 + PAD, PAD, x2 - 200, h - PAD, size=90, align=align, number_format=number_format)
    p.line(TABLE_X, h, TABLE_RIGHT, h, 10)
    return p


@form("地すべり11-2")
def free_length_table_total(si):
    # The total of the L column under the last row, closing the table.
    p = Page()
    h = TABLE_ROW_HEIGHT
    spans = table_spans()
    last_x1, last_x2 = spans[-1]
    p.line(TABLE_X, 0, TABLE_X, h, 20)
    p.line(last_x1, 0, last_x1, h, 10)
    p.line(TABLE_RIGHT, 0, TABLE_RIGHT, h, 20)
    p.text(TABLE_X + PAD, PAD, last_x1 - PAD, h - PAD, "合　計", size=90)
    p.field("Total", last_x1 + PAD, PAD, last_x2 - 200, h - PAD, size=90, align="right", number_format="0.00")
    p.line(TABLE_X, h, TABLE_RIGHT, h, 20)
    return p
