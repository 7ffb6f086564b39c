"""Templates shared by several sections of the report."""
from .base import Doc, template


@template("文")
def sentence():
    # One free sentence: a section writes a line of its own wording (a note,
    # a verdict) where no other template has a place for it.
    return Doc("一文：節が自分の文章を一行書く所").p("#文#")
