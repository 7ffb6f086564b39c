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
                      Word, which always prints SI, gets the text `si`
    S(text)           a superscript, fixed; SF(name, ...) a superscript field
    FO(item), WO(item) an item of the page form or of the template only
A line may also be heading(text); Img(form_name, word_name, height) an image
field of the page form and a picture placeholder in Word; Pic(file, height) a
fixed figure.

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

    def __init__(self, name, w=None, k="one", width=None, text=False, size=SIZE, lines=1):
        self.name = name
        # A long text wraps over `lines` rows of the page form's field.
        self.lines = lines
        self.size = size
        self.word = w if w is not None else name
        self.kind = k
        self.width = width
        self.text = text


class SF(F):
    superscript = True


class U:
    def __init__(self, key, si):
        self.key = key
        self.si = si


class S:
    def __init__(self, text):
        self.text = text


class FO:
    def __init__(self, item):
        self.item = item


class WO:
    def __init__(self, item):
        self.item = item


class Img:
    def __init__(self, form_name, word_name, height, width=None):
        self.form_name = form_name
        self.word_name = word_name
        self.height = height
        self.width = width


class Pic:
    def __init__(self, file, height):
        self.file = file
        self.height = height


def heading(text):
    return ("heading", text)


class Page:
    def __init__(self, name, title, lines, start=0, extra=None, row=ROW):
        self.name = name
        self.row = row
        self.title = title
        self.lines = lines
        self.start = start
        # Further pages of the same page form: (number, start, lines).
        self.extra = extra or []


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

    if title:
        out.append(f'    <text {box(LEFT, y, RIGHT, y + 800)} font="{GOTHIC}" size="160" style="bold" '
                   f'align="center">{escape(title)}</text>')
        y += 1000
    for line in lines:
        if isinstance(line, WO):
            continue
        if isinstance(line, tuple):
            y += 150
            out.append(f'    <text {box(LEFT, y, RIGHT, y + row)} font="{GOTHIC}" size="120" style="bold">'
                       f'{escape(line[1])}</text>')
            y += row
            continue
        if isinstance(line, Img):
            if line.form_name:
                out.append(f'    <imagefield name="{escape(line.form_name)}" '
                           f'{box(LEFT + 1500, y + 100, RIGHT - 1500, y + line.height)}/>')
                y += line.height + 100
            continue
        if isinstance(line, Pic):
            out.append(f'    <image {box(LEFT + 1500, y + 100, RIGHT - 1500, y + line.height)} '
                       f'file="{escape(line.file)}"/>')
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
                out.append(f'    <field name="{escape(field_name(item.name))}" {box(x, y, x + w, y + row // 2)} '
                           f'font="{MINCHO}" size="70" align="left"/>')
                x += w
            elif isinstance(item, F):
                align = "left" if item.text else "right"
                rows = getattr(item, "lines", 1)
                wrap = f' lines="{rows}"' if rows > 1 else ""
                deeper = max(deeper, row * (rows - 1))
                out.append(f'    <field name="{escape(field_name(item.name))}" {box(x, y, x + w, y + row * rows)} '
                           f'font="{MINCHO}" size="{item.size}" align="{align}"{wrap}/>')
                # A blank after the unit, none before its exponent.
                x += w if isinstance(following, S) else w + 100
            else:
                out.append(f'    <field name="{escape(field_name(item.key))}" {box(x, y, x + w, y + row)} '
                           f'font="{MINCHO}" size="{SIZE}" align="left"/>')
                x += w if isinstance(following, S) else w + 100
        y += row + deeper
    if y > 27000:
        raise SystemExit(f"{page.name}: page too long ({y})")
    return out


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

    if page.title:
        out.append(f'  <p align="center" size="16" bold="1" font="gothic" after="10">{escape(page.title)}</p>')
    for line in page.lines:
        if isinstance(line, WO):
            line = line.item
        if isinstance(line, tuple):
            out.append(f'  <p font="gothic" bold="1" size="12" before="6">{escape(line[1])}</p>')
            continue
        if isinstance(line, Img):
            if line.word_name:
                out.append(f'  <p align="center">#{escape(line.word_name)}#</p>')
            continue
        if isinstance(line, Pic):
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
                parts.append(f'<r sup="1">{escape(placeholder(item))}</r>')
            elif isinstance(item, F):
                parts.append(" " + escape(placeholder(item)) + " ")
            elif isinstance(item, U):
                parts.append(escape(item.si))
        if parts:
            out.append(f'  <p indent="5">{"".join(parts).strip()}</p>')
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
