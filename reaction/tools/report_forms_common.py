"""The page items and the writers the report form tools share.

A report's tool (make_grasp_report_forms.py, make_steelwale_report_forms.py)
describes each page once, line by line, and this module writes it twice: as a
page form (<page>.jfm, the report platform's XML) and as the readable source
of its Word template (<page>.xml).

A line is a list of items:
    "text"            fixed text
    F(name, w, k)     a field: a page-form field `name`, in Word the
                      placeholder `w` (default: the name); k "one" stands once
                      ("#name#"), "all" is numbered ("#name_1#", "#name_2#"
                      ...), "both" the first once and the others numbered. A
                      field met again on one page form becomes its numbered
                      copy (name_1, ...), which the drivers fill with the same
                      value. F(..., lines=n) wraps a long text over n rows
                      of the page form.
    U(key, si)        a unit label: the page form's label field `key` (the
                      driver writes the gravitational or the SI unit into it);
                      Word gets the text `si`, or with U(key, si, word) the
                      numbered placeholder word = (before, name, after) that
                      the Word writer fills in the report's unit system
    S(text)           a superscript, fixed; SF(name, ...) a superscript field;
                      Sub(name, ...) a subscript field (the "cu" of "ε'cu")
    FO(item), WO(item) an item of the page form or of the template only
A line may also be heading(text); TablePart(Table(...)) a table whose
columns the heading and every row share (see Table below); Img(form_name, word_name, height, width) an image
field of the page form and a picture placeholder in Word; Pic(file, height, width) a
fixed figure (a field or figure with a width stands centred, as wide as its picture's shape asks). Keep(items)
is a line that Word keeps with the paragraph after it.

Page-form units are hundredths of a millimetre, sizes tenths of a point.
"""
import math
import os
from xml.sax.saxutils import escape

MINCHO = "ＭＳ 明朝"
GOTHIC = "ＭＳ ゴシック"
LEFT, RIGHT = 1500, 19500
ROW = 620
SIZE = 105
FIELD_BYTES = 12


class F:
    superscript = False
    subscript = False

    def __init__(self, name, w=None, k="one", width=None, text=False, size=SIZE, lines=1, tight=False, align=None,
                 joined=False, collapse=False):
        self.name = name
        # A field at the form's foot that, left empty, takes no room there:
        # what is stacked under the form moves up to what was printed.
        self.collapse = collapse
        # A word the sentence goes on from without a blank ("平板ブロックは",
        # "（長期）", "８．"); in Word a joined field has no blank before it
        # either ("l" and its mark, "5／8").
        self.joined = joined
        # A field's own alignment (texts left, numbers right by default).
        self.align = align
        self.tight = tight
        # A long text wraps over `lines` rows of the page form's field.
        self.lines = lines
        self.size = size
        self.word = w if w is not None else name
        self.kind = k
        self.width = width
        self.text = text


class SF(F):
    superscript = True


class Sub(SF):
    """Small like a superscript, kept with its symbol, but sitting on the
    lower half of the line as a subscript does."""
    subscript = True


def small_box(item, x, y, w, height):
    """The box of a superscript (upper half) or subscript (lower half)."""
    if getattr(item, "subscript", False):
        return box(x, y + height // 2, x + w, y + height)
    return box(x, y, x + w, y + height // 2)


def small_run(item, text):
    """The Word run of a superscript or subscript field."""
    mark = "sub" if getattr(item, "subscript", False) else "sup"
    return f'<r {mark}="1">{text}</r>'


class U:
    def __init__(self, key, si, word=None, align=None):
        self.key = key
        self.si = si
        self.word = word
        # "right" keeps a unit against the exponent after it ("N/mm²").
        self.align = align


def word_unit(item, placeholder):
    """The template text of a unit label (escaped)."""
    if item.word is None:
        return escape(item.si)
    before, name, after = item.word
    return escape(before) + escape(placeholder(F(name, k="all", text=True))) + escape(after)


class S:
    def __init__(self, text):
        self.text = text


class FO:
    def __init__(self, item):
        self.item = item


class WO:
    def __init__(self, item):
        self.item = item


class Tab:
    """The page form's line goes on at `x` (from the sheet's left edge), so
    that the values of several lines stand in one column; Word has no such
    column (wrap it in FO)."""

    def __init__(self, x):
        self.x = x


class Keep(list):
    """A line that Word keeps on the page of the paragraph after it (the
    page form places it as any line)."""


class Img:
    # `left`: the field stands from there, beside the lines that follow it
    # (which keep their places), as Pic's does.
    def __init__(self, form_name, word_name, height, width=None, left=None):
        self.form_name = form_name
        self.word_name = word_name
        self.height = height
        self.width = width
        self.left = left


class Pic:
    # `left`: the figure stands from there (beside the lines that follow it,
    # which keep their places) instead of centred; `word_width`: Word shows
    # the picture too, centred where the line stands, that many millimetres
    # wide; `form`: False for a picture of the Word template alone.
    def __init__(self, file, height, width=None, left=None, word_width=None, form=True):
        self.file = file
        self.height = height
        self.width = width
        self.left = left
        self.word_width = word_width
        self.form = form


def heading(text):
    """A heading line: a text, or a list of texts and fields ("８．" and
    "上部" from fields, the rest fixed)."""
    return ("heading", text)


class Page:
    # `title` is a fixed text, or a field F whose text the writer sets.
    def __init__(self, name, title, lines, start=0, extra=None, row=ROW):
        self.name = name
        self.row = row
        self.title = title
        self.lines = lines
        self.start = start
        # Further pages of the same page form: (number, start, lines).
        self.extra = extra or []


def point_follows(item):
    if isinstance(item, FO):
        item = item.item
    return isinstance(item, str) and item.startswith(("．", "."))


def width_of(text, size=SIZE):
    return math.ceil(len(text.encode("cp932")) * size * 2540 / 1440)


def gravity_label(key):
    """The gravitational label the driver writes for a key ("（tf／m" gives "(tf/m")."""
    return key.replace("（", "(").replace("）", ")").replace("／", "/").replace("・", "･")


# ---------------------------------------------------------------------------
# Page forms.

def box(x1, y1, x2, y2):
    return f'box="{x1} {y1} {x2} {y2}"'


def form_lines(page, title, lines, start):
    """The XML lines of one form page's content."""
    # A block stacked under others in a fixed height may set a closer pitch.
    row = getattr(page, "row", ROW)
    out = []
    y = start
    seen = {}

    def field_name(name):
        n = seen.get(name, 0)
        seen[name] = n + 1
        return name if n == 0 else f"{name}_{n}"

    if isinstance(title, F):
        # A title the writer fills (the report's own name).
        out.append(f'    <field name="{escape(field_name(title.name))}" {box(LEFT, y, RIGHT, y + 800)} '
                   f'font="{GOTHIC}" size="160" style="bold" align="center"/>')
        y += 1000
    elif title:
        out.append(f'    <text {box(LEFT, y, RIGHT, y + 800)} font="{GOTHIC}" size="160" style="bold" '
                   f'align="center">{escape(title)}</text>')
        y += 1000
    for line in lines:
        if isinstance(line, WO):
            continue
        if isinstance(line, FO):
            line = line.item
        if isinstance(line, TablePart):
            lines_out, y = table_form_lines(line, y, field_name)
            out += lines_out
            continue
        if isinstance(line, tuple):
            y += 150
            if isinstance(line[1], list):
                out += heading_items(line[1], y, row, field_name)
            else:
                out.append(f'    <text {box(LEFT, y, RIGHT, y + row)} font="{GOTHIC}" size="120" style="bold">'
                           f'{escape(line[1])}</text>')
            y += row
            continue
        if isinstance(line, Img):
            if line.form_name:
                # A field as wide as its picture's shape asks stands centred
                # (the picture fills its field).
                x1, x2 = LEFT + 1500, RIGHT - 1500
                if line.width:
                    x1 = (LEFT + RIGHT - line.width) // 2 if line.left is None else line.left
                    x2 = x1 + line.width
                out.append(f'    <imagefield name="{escape(line.form_name)}" '
                           f'{box(x1, y + 100, x2, y + line.height)}/>')
                if line.left is None:
                    y += line.height + 100
            continue
        if isinstance(line, Pic) and not line.form:
            continue
        if isinstance(line, Pic):
            x1, x2 = LEFT + 1500, RIGHT - 1500
            if line.width:
                x1 = (LEFT + RIGHT - line.width) // 2 if line.left is None else line.left
                x2 = x1 + line.width
            out.append(f'    <image {box(x1, y + 100, x2, y + line.height)} '
                       f'file="{escape(line.file)}"/>')
            if line.left is None:
                y += line.height + 100
            continue
        x = LEFT + 300
        deeper = 0
        for index, item in enumerate(line):
            following = line[index + 1] if index + 1 < len(line) else None
            if isinstance(item, WO):
                continue
            if isinstance(item, FO):
                item = item.item
            if isinstance(item, Tab):
                x = max(x, item.x)
                continue
            if isinstance(item, str):
                if not item:
                    continue
                w = width_of(item)
            elif isinstance(item, S):
                if not item.text:
                    continue
                w = width_of(item.text, 70)
            elif isinstance(item, F) and item.superscript:
                w = width_of("0" * (item.width or 2), 70)
            elif isinstance(item, F):
                w = width_of("0" * (item.width or FIELD_BYTES), item.size)
            elif isinstance(item, U):
                w = max(width_of(item.si), width_of(gravity_label(item.key)))
            else:
                raise TypeError(item)
            # A line too long for the sheet goes on on the next row, indented
            # (a superscript stays with what it belongs to).
            superscript = isinstance(item, S) or (isinstance(item, F) and item.superscript)
            if x + w > RIGHT and not superscript:
                y += row
                x = LEFT + 900
            if x + w > RIGHT + 300:
                raise SystemExit(f"{page.name}: an item wider than the sheet: {getattr(item, 'name', item)}")
            if isinstance(item, str):
                out.append(f'    <text {box(x, y, x + w, y + row)} font="{MINCHO}" size="{SIZE}">'
                           f'{escape(item)}</text>')
                x += w
            elif isinstance(item, S):
                out.append(f'    <text {box(x, y, x + w, y + row // 2)} font="{MINCHO}" size="70">'
                           f'{escape(item.text)}</text>')
                x += w
            elif isinstance(item, F) and item.superscript:
                out.append(f'    <field name="{escape(field_name(item.name))}" {small_box(item, x, y, w, row)} '
                           f'font="{MINCHO}" size="70" align="left"/>')
                x += w
            elif isinstance(item, F):
                align = item.align or ("left" if item.text else "right")
                rows = getattr(item, "lines", 1)
                wrap = f' lines="{rows}"' if rows > 1 else ""
                if getattr(item, "collapse", False):
                    wrap += ' collapse="1"'
                deeper = max(deeper, row * (rows - 1))
                out.append(f'    <field name="{escape(field_name(item.name))}" {box(x, y, x + w, y + row * rows)} '
                           f'font="{MINCHO}" size="{item.size}" align="{align}"{wrap}/>')
                # A blank after the field, none before its exponent nor
                # before the point of a number ("４．").
                x += w if isinstance(following, S) or point_follows(following) or item.tight else w + 100
            else:
                out.append(f'    <field name="{escape(field_name(item.key))}" {box(x, y, x + w, y + row)} '
                           f'font="{MINCHO}" size="{SIZE}" align="{item.align or "left"}"/>')
                x += w if isinstance(following, S) else w + 100
        y += row + deeper
    if y > 27000:
        raise SystemExit(f"{page.name}: page too long ({y})")
    page.extent = y
    return out


def heading_items(items, y, row, field_name):
    """The XML lines of a heading made of texts and fields, side by side
    without blanks, in the headings' bold face."""
    out = []
    x = LEFT
    for item in items:
        if isinstance(item, WO):
            continue
        if isinstance(item, FO):
            item = item.item
        if isinstance(item, str):
            w = width_of(item, 120)
            out.append(f'    <text {box(x, y, x + w, y + row)} font="{GOTHIC}" size="120" style="bold">'
                       f'{escape(item)}</text>')
        else:
            w = width_of("0" * (item.width or FIELD_BYTES), 120)
            align = item.align or "left"
            out.append(f'    <field name="{escape(field_name(item.name))}" {box(x, y, x + w, y + row)} '
                       f'font="{GOTHIC}" size="120" style="bold" align="{align}"/>')
        x += w
    return out


def extent(page):
    """Where the content of a page form's first page ends (hundredths of a
    millimetre from the top of the form)."""
    form_lines(page, page.title, page.lines, page.start)
    return page.extent


def write_form(folder, page, report, tool):
    """The page form of `page`; `report` and `tool` name who wrote it."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<!-- Page form of {report}, written by {tool}. -->',
           '<pageform version="1" paper="A4" orientation="portrait">',
           '  <page number="1">']
    out += form_lines(page, page.title, page.lines, page.start)
    out.append("  </page>")
    for number, start, lines in page.extra:
        out.append(f'  <page number="{number}">')
        out += form_lines(page, "", lines, start)
        out.append("  </page>")
    out.append("</pageform>")
    write(os.path.join(folder, page.name + ".jfm"), out)


# ---------------------------------------------------------------------------
# Word template sources.

def template_lines(page):
    out = []
    counts = {}
    singles = set()

    def placeholder(item):
        word = item.word
        kind = item.kind
        if kind == "all" or (kind == "both" and word in singles):
            counts[word] = counts.get(word, 0) + 1
            return f"#{word}_{counts[word]}#"
        if word in singles:
            raise SystemExit(f"{page.name}: {word} is filled once in Word and may stand only once")
        singles.add(word)
        return f"#{word}#"

    if isinstance(page.title, F):
        out.append(f'  <p align="center" size="16" bold="1" font="gothic" after="10">'
                   f'{escape(placeholder(page.title))}</p>')
    elif page.title:
        out.append(f'  <p align="center" size="16" bold="1" font="gothic" after="10">{escape(page.title)}</p>')
    for line in page.lines:
        if isinstance(line, FO):
            continue
        if isinstance(line, WO):
            line = line.item
        if isinstance(line, TablePart):
            out += table_template_lines(line, placeholder)
            continue
        if isinstance(line, tuple):
            text = word_items(line[1], placeholder) if isinstance(line[1], list) else escape(line[1])
            out.append(f'  <p font="gothic" bold="1" size="12" before="6">{text}</p>')
            continue
        if isinstance(line, Img):
            if line.word_name:
                out.append(f'  <p align="center">#{escape(line.word_name)}#</p>')
            continue
        if isinstance(line, Pic):
            if line.word_width:
                out.append(f'  <p align="center"><img file="../Form/{escape(line.file)}" '
                           f'width="{line.word_width}"/></p>')
            continue
        parts = []
        for item in line:
            if isinstance(item, FO):
                continue
            if isinstance(item, WO):
                item = item.item
            if isinstance(item, str):
                parts.append(escape(item))
            elif isinstance(item, S):
                if item.text:
                    parts.append(f'<r sup="1">{escape(item.text)}</r>')
            elif isinstance(item, F) and item.superscript:
                parts.append(small_run(item, escape(placeholder(item))))
            elif isinstance(item, F):
                parts.append(("" if item.joined else " ") + escape(placeholder(item)) + ("" if item.tight else " "))
            elif isinstance(item, U):
                parts.append(word_unit(item, placeholder))
        if parts:
            keep = ' keep="1"' if isinstance(line, Keep) else ""
            out.append(f'  <p indent="5"{keep}>{"".join(parts).strip()}</p>')
    return out


def write_template(folder, page, report, tool):
    """The Word template source of `page`; `report` and `tool` name who wrote it."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<!-- Word template source of {report}, written by {tool}. -->',
           '<template font="mincho" size="10.5">']
    out += template_lines(page)
    out.append("</template>")
    write(os.path.join(folder, page.name + ".xml"), out)


def folders(argv):
    """The page-form and template-source folders of the data folder the
    command line names (data/HanData by default), made where missing."""
    data = argv[1] if len(argv) > 1 else "data/HanData"
    form_folder = os.path.join(data, "Form")
    sources = os.path.join(data, "form-src")
    os.makedirs(form_folder, exist_ok=True)
    os.makedirs(sources, exist_ok=True)
    return form_folder, sources


def write_pages(form_folder, sources, pages, report, tool):
    for page in pages:
        write_form(form_folder, page, report, tool)
        write_template(sources, page, report, tool)


def write(path, lines):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def write_template_only(folder, name, paragraphs, report, tool, title=""):
    """A Word template source that has no page form beside it, written from
    ready paragraphs: each a text whose placeholders stand as "#name#" and
    whose superscripts as "^{text}". A placeholder may stand more than once
    (the writer fills the next one on each call)."""
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           f'<!-- Word template source of {report}, written by {tool}. -->',
           '<template font="mincho" size="10.5">']
    if title:
        out.append(f'  <p align="center" size="16" bold="1" font="gothic" after="10">{escape(title)}</p>')
    for paragraph in paragraphs:
        if isinstance(paragraph, tuple):
            out.append(f'  <p font="gothic" bold="1" size="12" before="6">{escape(paragraph[1])}</p>')
            continue
        parts = paragraph.split("^{")
        text = escape(parts[0])
        for part in parts[1:]:
            sup, rest = part.split("}", 1)
            text += f'<r sup="1">{escape(sup)}</r>' + escape(rest)
        out.append(f'  <p indent="5">{text}</p>')
    out.append("</template>")
    write(os.path.join(folder, name + ".xml"), out)


# ---------------------------------------------------------------------------
# Tables: columns with fixed x ranges shared by the heading and every row, so
# that a reader finds each value under its own heading.

HEAD_SIZE = 95
HEAD_ROW = 450
RULE = 10
FRAME = 20
PAD = 120
FIELD_GAP = 60


class Col:
    """A column: its heading (one text per heading line, "" for none)."""

    def __init__(self, *head):
        self.head = list(head)


class Span:
    """Heading items across columns first .. last on heading line `line`
    (a unit shared by several columns, a group's name). A group's name has a
    rule under it (`rule`)."""

    def __init__(self, first, last, line, items, rule=False):
        self.first = first
        self.last = last
        self.line = line
        self.items = items if isinstance(items, list) else [items]
        self.rule = rule


class Cell:
    """A row's cell across `span` columns; `items` are laid side by side."""

    def __init__(self, items, span=1, align="center"):
        self.items = items if isinstance(items, list) else [items]
        self.span = span
        self.align = align


class Table:
    def __init__(self, columns, rows, spans=(), row=ROW, head_row=HEAD_ROW, word_width=170):
        self.columns = columns
        self.spans = list(spans)
        self.row = row
        self.head_row = head_row
        self.word_width = word_width
        # A row is a list of cells, one a column (Cell for a wider one);
        # a cell may be an item or a list of items.
        self.rows = [[c if isinstance(c, Cell) else Cell(c) for c in r] for r in rows]
        self.head_lines = max([len(c.head) for c in columns] + [s.line + 1 for s in self.spans])
        self.edges = self._layout()

    def cells(self, row):
        first = 0
        for cell in row:
            yield first, first + cell.span - 1, cell
            first += cell.span

    def _layout(self):
        n = len(self.columns)
        need = [0] * n
        for i, column in enumerate(self.columns):
            for text in column.head:
                need[i] = max(need[i], width_of(text, HEAD_SIZE) + PAD)
        wide = []
        for row in self.rows:
            for first, last, cell in self.cells(row):
                w = sum(item_width(item) for item in cell.items) + FIELD_GAP * fields_side_by_side(cell.items) + PAD
                if first == last:
                    need[first] = max(need[first], w)
                else:
                    wide.append((first, last, w))
        for span in self.spans:
            wide.append((span.first, span.last, sum(item_width(item, HEAD_SIZE) for item in span.items) + PAD))
        for first, last, w in wide:
            have = sum(need[first:last + 1])
            if have < w:
                for i in range(first, last + 1):
                    need[i] += math.ceil((w - have) / (last - first + 1))
        total = sum(need)
        if total > RIGHT - LEFT:
            raise SystemExit(f"a table wider than the sheet ({total})")
        # The columns share what the sheet has left.
        extra = (RIGHT - LEFT - total) // n
        edges = [LEFT]
        for w in need:
            edges.append(edges[-1] + w + extra)
        return edges

    def head_height(self):
        return self.head_lines * self.head_row


class TablePart:
    """A table on a page: its heading (`head`) and the rows `rows` (indexes
    into the table's rows; all by default). A page form stacked by its
    writer may hold the heading alone or a single row."""

    def __init__(self, table, head=True, rows=None):
        self.table = table
        self.head = head
        self.rows = list(range(len(table.rows))) if rows is None else rows


def is_value(item):
    return isinstance(item, F) and not item.superscript


def fields_side_by_side(items):
    """How many fields of a cell follow another (a blank between them, so
    "300 × 300" does not read "300×300" run together with its neighbours)."""
    return sum(1 for a, b in zip(items, items[1:]) if is_value(a) and is_value(b))


def item_width(item, size=None):
    if isinstance(item, (FO, WO)):
        item = item.item
    if isinstance(item, str):
        return width_of(item, size or SIZE) if item else 0
    if isinstance(item, S):
        return width_of(item.text, 70) if item.text else 0
    if isinstance(item, F) and item.superscript:
        return width_of("0" * (item.width or 2), 70)
    if isinstance(item, F):
        return width_of("0" * (item.width or FIELD_BYTES), item.size)
    if isinstance(item, U):
        return max(width_of(item.si, size or SIZE), width_of(gravity_label(item.key), size or SIZE))
    raise TypeError(item)


def form_items(items, x1, x2, y, height, field_name, size=SIZE, align="center"):
    """The XML lines of items laid side by side in [x1, x2], centred (or
    from the left with `align` "left"); a superscript stands in the upper
    half beside what it belongs to."""
    items = [i.item if isinstance(i, FO) else i for i in items if not isinstance(i, WO)]
    widths = [item_width(i, size) for i in items]
    x = (x1 + x2 - sum(widths) - FIELD_GAP * fields_side_by_side(items)) // 2 if align == "center" \
        else x1 + PAD // 2
    out = []
    for index, (item, w) in enumerate(zip(items, widths)):
        following = items[index + 1] if index + 1 < len(items) else None
        if not w:
            continue
        if index > 0 and is_value(item) and is_value(items[index - 1]):
            x += FIELD_GAP
        if isinstance(item, str):
            out.append(f'    <text {box(x, y, x + w, y + height)} font="{MINCHO}" size="{size}" '
                       f'align="center">{escape(item)}</text>')
        elif isinstance(item, S):
            out.append(f'    <text {box(x, y, x + w, y + height // 2)} font="{MINCHO}" size="70">'
                       f'{escape(item.text)}</text>')
        elif isinstance(item, F) and item.superscript:
            out.append(f'    <field name="{escape(field_name(item.name))}" {small_box(item, x, y, w, height)} '
                       f'font="{MINCHO}" size="70" align="left"/>')
        elif isinstance(item, F):
            field_align = "left" if item.text else "right"
            out.append(f'    <field name="{escape(field_name(item.name))}" {box(x, y, x + w, y + height)} '
                       f'font="{MINCHO}" size="{item.size}" align="{field_align}"/>')
        else:
            # A unit label centred as the heading it stands under; one with
            # an exponent keeps it close whichever unit system is printed.
            unit_align = "right" if isinstance(following, S) else "center"
            out.append(f'    <field name="{escape(field_name(item.key))}" {box(x, y, x + w, y + height)} '
                       f'font="{MINCHO}" size="{size}" align="{unit_align}"/>')
        x += w
    return out


def rule(x1, y1, x2, y2, width=RULE):
    return f'    <line from="{x1} {y1}" to="{x2} {y2}" width="{width}"/>'


def table_form_lines(part, y, field_name):
    """The XML lines of a table part drawn from y, and the y under it."""
    t = part.table
    e = t.edges
    n = len(t.columns)
    out = []
    if part.head:
        out.append(rule(e[0], y, e[-1], y, FRAME))
        for line in range(t.head_lines):
            top = y + line * t.head_row
            bottom = top + t.head_row
            spans = [s for s in t.spans if s.line == line]
            for i, column in enumerate(t.columns):
                if line < len(column.head) and column.head[line] and not any(
                        s.first <= i <= s.last for s in spans):
                    out += form_items([column.head[line]], e[i], e[i + 1], top, t.head_row, field_name, HEAD_SIZE)
            for s in spans:
                out += form_items(s.items, e[s.first], e[s.last + 1], top, t.head_row, field_name, HEAD_SIZE)
                if s.rule:
                    out.append(rule(e[s.first], bottom, e[s.last + 1], bottom))
            for i in range(n + 1):
                inside = any(s.first < i <= s.last for s in spans)
                if not inside:
                    out.append(rule(e[i], top, e[i], bottom, FRAME if i in (0, n) else RULE))
        y += t.head_height()
        out.append(rule(e[0], y, e[-1], y, FRAME))
    for index in part.rows:
        row = t.rows[index]
        for first, last, cell in t.cells(row):
            out += form_items(cell.items, e[first], e[last + 1], y, t.row, field_name, SIZE, cell.align)
        starts = {first for first, _, _ in t.cells(row)} | {n}
        for i in sorted(starts):
            out.append(rule(e[i], y, e[i], y + t.row, FRAME if i in (0, n) else RULE))
        y += t.row
        out.append(rule(e[0], y, e[-1], y, FRAME if index == len(t.rows) - 1 else RULE))
    return out, y


def word_items(items, placeholder):
    parts = []
    for item in items:
        if isinstance(item, FO):
            continue
        if isinstance(item, WO):
            item = item.item
        if isinstance(item, str):
            parts.append(escape(item))
        elif isinstance(item, S):
            if item.text:
                parts.append(f'<r sup="1">{escape(item.text)}</r>')
        elif isinstance(item, F) and item.superscript:
            parts.append(small_run(item, escape(placeholder(item))))
        elif isinstance(item, F):
            parts.append(escape(placeholder(item)))
        elif isinstance(item, U):
            parts.append(word_unit(item, placeholder))
    return "".join(parts)


def table_template_lines(part, placeholder):
    """The Word table of a table part: the same columns, the heading lines
    as header rows without rules between them."""
    t = part.table
    e = t.edges
    scale = t.word_width / (e[-1] - e[0])
    widths = ",".join(f"{(e[i + 1] - e[i]) * scale:.1f}".rstrip("0").rstrip(".") for i in range(len(t.columns)))
    out = [f'  <table widths="{widths}" align="center" size="9" border="single" line="6">']
    if part.head:
        for line in range(t.head_lines):
            spans = {s.first: s for s in t.spans if s.line == line}
            edges = ""
            if line > 0:
                edges += ' top="none"'
            if line < t.head_lines - 1:
                edges += ' bottom="none"'
            cells = []
            i = 0
            while i < len(t.columns):
                if i in spans:
                    s = spans[i]
                    own = ' top="none"' if line > 0 else ""
                    own += "" if s.rule or line == t.head_lines - 1 else ' bottom="none"'
                    cells.append(f'<c span="{s.last - s.first + 1}" align="center"{own}>'
                                 f'{word_items(s.items, placeholder)}</c>')
                    i = s.last + 1
                    continue
                head = t.columns[i].head
                text = head[line] if line < len(head) else ""
                cells.append(f'<c align="center"{edges}>{escape(text)}</c>')
                i += 1
            out.append(f'    <row header="1">{"".join(cells)}</row>')
    for index in part.rows:
        cells = []
        for first, last, cell in t.cells(t.rows[index]):
            span = f' span="{last - first + 1}"' if last > first else ""
            align = "right" if any(isinstance(i, F) and not i.text for i in cell.items) else cell.align
            cells.append(f'<c{span} align="{align}">{word_items(cell.items, placeholder)}</c>')
        out.append(f'    <row>{"".join(cells)}</row>')
    out.append("  </table>")
    return out
