"""What every template source of the anchor-works Word report is built from:
the registry of builders and a small writer of the markup of
platform/docx/TemplateSource.h (paragraphs, runs, tables, pictures).

Texts are the system's own words; placeholders stand as "#key#". A builder
returns a Doc; `Doc.lines()` is the source.
"""
from xml.sax.saxutils import escape, quoteattr

TEMPLATES = {}


def template(name):
    """Registers a builder (no argument) under the template's name."""
    def register(builder):
        assert name not in TEMPLATES, name
        TEMPLATES[name] = builder
        return builder
    return register


def both(name):
    """Registers a builder taking `si` (0 or 1) as the template "name" (0) and
    its SI variant "name_SI" (1), the pair the report picks from by unit."""
    def register(builder):
        template(name)(lambda: builder(0))
        template(name + "_SI")(lambda: builder(1))
        return builder
    return register


def attrs(**kw):
    out = ""
    for key, value in kw.items():
        if value is None:
            continue
        if isinstance(value, bool):
            value = 1 if value else 0
        out += f" {key.rstrip('_')}={quoteattr(str(value))}"
    return out


def text(s):
    """Escapes a text for the markup."""
    return escape(s)


class Doc:
    """A template body: paragraphs and tables in the order they are added."""

    def __init__(self, comment=None, font="mincho", size=10.5):
        self.comment = comment
        self.font = font
        self.size = size
        self.items = []

    def p(self, content="", **kw):
        """A paragraph; `content` is markup (use text() for plain text with
        markup characters). Attributes: align, size, bold, indent, before,
        after, line, keep ..."""
        self.items.append(f"  <p{attrs(**kw)}>{content}</p>")
        return self

    def raw(self, markup):
        """Markup written as it is (a table, or anything the helpers lack)."""
        for line in markup.strip("\n").split("\n"):
            self.items.append("  " + line)
        return self

    def table(self, widths, rows, **kw):
        """A table: `rows` is a list of rows, a row a list of cells; a cell is
        markup, or (markup, {attributes}) for span, align, shade ... A row may
        be ("row", {attributes}, cells) for its height or header flag."""
        out = [f"  <table widths={quoteattr(','.join(str(w) for w in widths))}{attrs(**kw)}>"]
        for row in rows:
            row_attrs = {}
            cells = row
            if isinstance(row, tuple) and row and row[0] == "row":
                _, row_attrs, cells = row
            out.append(f"    <row{attrs(**row_attrs)}>")
            for cell in cells:
                if isinstance(cell, tuple):
                    content, cell_attrs = cell
                else:
                    content, cell_attrs = cell, {}
                out.append(f"      <c{attrs(**cell_attrs)}>{content}</c>")
            out.append("    </row>")
        out.append("  </table>")
        self.items.extend(out)
        return self

    def lines(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>']
        if self.comment:
            out.append("<!-- " + self.comment.replace("--", "-") + " -->")
        out.append(f'<template font="{self.font}" size="{self.size}">')
        out += self.items
        out.append("</template>")
        return out
