"""The calculation list's forms: heads and rows of its four layouts and the
closing rule."""
from .base import CELL_INSET, LEFT, LIST_HEAD_HEIGHT, LIST_ROW_HEIGHT, PAD, RIGHT, Page, form, unit_texts

# One column: (key, caption, width, row fields). A row field is
# (name, format or None, align); fields of one column share its box (a
# number field and the text that stands in for it: "lsa" and "lsaErr").

def list_columns(several, free_length, si):
    force, stress = unit_texts(si)
    cols = [("angle", "傾角\n(°)", 1500, [("傾角", "0.0", "right")]),
            ("td", f"設計アンカー力\nTd ({force}/本)", 2600, [("Td", "0.00", "right"), ("Td_SI", "0.0", "right")]),
            ("spec", "規格", 2700, [("規格", None, "left")])]
    if several:
        cols.append(("kind", "種別", 2000, [("種別", None, "left")]))
        if not free_length:
            cols.append(("taub", f"τb\n({stress})", 1500, [("τb", "0.00", "right"), ("τb_なし", None, "center")]))
    if not free_length:
        cols += [("ds", "ds\n(mm)", 1600, [("ds", "0.0", "right"), ("ds_なし", None, "center")]),
                 ("da", "dA\n(mm)", 1300, [("dA", "0", "right")])]
    cols += [("lsa", "sa\n(m)", 1600, [("lsa", "0.00", "right"), ("lsaErr", None, "center")]),
             ("la", "a\n(m)", 1600, [("la", "0.00", "right"), ("laErr", None, "center")]),
             # LaText: the design report's La, to 0.1 m and marked "OUT" for
             # a row whose design a check fails. La is decided to 0.1 m and
             # printed so, as the Word list and the design report print it.
             ("LA", "La\n(m)", 1600, [("La", "0.0", "right"), ("LaText", None, "right")])]
    if free_length:
        cols += [("lf", "Lf\n(m)", 1600, [("Lf", "0.00", "right")]),
                 ("l", "L\n(m)", 1600, [("L", "0.00", "right")])]
    # The last column takes what is left of the width.
    used = sum(c[2] for c in cols[:-1])
    key, caption, _, fields = cols[-1]
    cols[-1] = (key, caption, RIGHT - LEFT - used, fields)
    return cols


def column_spans(cols):
    x = LEFT
    spans = []
    for col in cols:
        spans.append((x, x + col[2]))
        x += col[2]
    assert x == RIGHT, x
    return spans


def list_head(several, free_length, perimeter):
    def build(si):
        p = Page()
        cols = list_columns(several, free_length, si)
        spans = column_spans(cols)
        h = LIST_HEAD_HEIGHT
        p.line(LEFT, 0, RIGHT, 0, 20)
        p.line(LEFT, h, RIGHT, h, 10)
        for (key, caption, _, _), (x1, x2) in zip(cols, spans):
            p.line(x1, 0, x1, h, 20 if x1 == LEFT else 10)
            lines = caption.split("\n")
            top = lines[0]
            if key == "lsa" and perimeter:
                # The tendon-side length: a script l and "sa" (エル_1,
                # LsaSoeji), or a symbol of its own (LsaSoeji2: "L2",
                # "L2+L3"); only one of the two is written.
                mid = (x1 + x2) // 2
                p.field("エル_1", mid - 350, PAD, mid - 100, h // 2, size=90)
                p.field("LsaSoeji", mid - 100, PAD, x2 - PAD, h // 2, size=90, align="left")
                p.field("LsaSoeji2", x1 + PAD, PAD, x2 - PAD, h // 2, size=90)
            elif key in ("lsa", "la"):
                # The script l stands before "sa" and "a" (fields エル_1, エル_2).
                ell = "エル_1" if key == "lsa" else "エル_2"
                mid = (x1 + x2) // 2
                p.field(ell, mid - 350, PAD, mid - 100, h // 2, size=90)
                p.text(mid - 100, PAD, x2 - PAD, h // 2, top, align="left")
            elif key == "ds" and perimeter:
                # "周長" or "見かけ周長" over the symbol.
                p.field("周長", x1 + PAD, PAD, x2 - PAD, h // 2, size=80)
                p.text(x1 + PAD, h // 2, x2 - PAD, h - PAD, "ds(mm)")
                continue
            else:
                p.text(x1 + PAD, PAD, x2 - PAD, h // 2 if len(lines) > 1 else h - PAD, top)
            if len(lines) > 1:
                p.text(x1 + PAD, h // 2, x2 - PAD, h - PAD, lines[1])
        p.line(RIGHT, 0, RIGHT, h, 20)
        return p
    return build


def list_row(several, free_length):
    def build(si):
        p = Page()
        cols = list_columns(several, free_length, si)
        spans = column_spans(cols)
        h = LIST_ROW_HEIGHT
        for (_, _, _, fields), (x1, x2) in zip(cols, spans):
            p.line(x1, 0, x1, h, 20 if x1 == LEFT else 10)
            for name, number_format, align in fields:
                inset = PAD if align == "center" else CELL_INSET
                p.field(name, x1 + inset, PAD, x2 - inset, h - PAD, size=90, align=align,
                        number_format=number_format)
        p.line(RIGHT, 0, RIGHT, h, 20)
        p.line(LEFT, h, RIGHT, h, 10)
        return p
    return build


# Layouts: single kind / several kinds, plain / with free lengths.
form("共通C-21")(list_head(several=False, free_length=False, perimeter=True))
form("共通C-22")(list_row(several=False, free_length=False))
form("一覧C-21")(list_head(several=True, free_length=False, perimeter=False))
form("一覧C-22")(list_row(several=True, free_length=False))
form("一覧C-31")(list_head(several=False, free_length=True, perimeter=False))
form("一覧C-32")(list_row(several=False, free_length=True))
form("一覧C-11")(list_head(several=True, free_length=True, perimeter=False))
form("一覧C-12")(list_row(several=True, free_length=True))


@form("一覧C-3")
def list_close(si):
    # Drawn over the last row's place: the table's closing rule under it.
    p = Page()
    p.line(LEFT, LIST_ROW_HEIGHT, RIGHT, LIST_ROW_HEIGHT, 20)
    return p


