"""The method description sheets: one two-page form per anchor method that
has one. Each page carries a title line with the method's name and the image
fields the report fills with the method's drawings (data/DividoDova/Form,
drawn by scripts/draw_anchor_method_figures.cpp).

The report draws a sheet page at the top of the sheet, over the page header,
so nothing here stands above y 1000 (the header's place).

The image fields keep the proportions of the drawings: a page of one picture
800 x 1000 pixels, of two 800 x 500 each, of three 800 x 340 each.
"""
from xml.sax.saxutils import escape

from .base import GOTHIC, LEFT, MINCHO, RIGHT, Page, box, form

# Where the pictures stand: inside the frame, under the title.
FRAME_TOP, FRAME_BOTTOM = 1100, 28200
TITLE_BOTTOM = 2300
PIC_LEFT, PIC_RIGHT = LEFT + 200, RIGHT - 200
PIC_TOP = 2500
GAP = 250
# Width over height of a picture on a page of one, two or three pictures.
ASPECT = {1: 800 / 1000, 2: 800 / 500, 3: 800 / 340}

# form name: (method's name as printed, what the sheet shows of it, page 1 fields,
# page 2 fields). The words are ours: a neutral description of the kind of
# anchor where the calculation tells it apart, the method's code otherwise.
SHEETS = {
    "R_SEEETA": ("ＳＥＥＥ（ＴＡ）工法", "複合ＰＣ鋼より線のアンカー（テンドン形式 ＴＡ）",
                 ["IMAGE_P1"], ["IMAGE_P2"]),
    "R_SEEEUA": ("ＳＥＥＥ（ＵＡ）工法", "複合ＰＣ鋼より線のアンカー（テンドン形式 ＵＡ）",
                 ["IMAGE_P1"], ["IMAGE_P2"]),
    "R_KTB": ("ＫＴＢ工法", "荷重分散型アンカー（耐荷体 n 個を連ねたアンカー体 La ＝ n・lab）", ["IMAGE_P1"], ["IMAGE_P2"]),
    "R_SSLCE": ("ＳＳＬ－ＣＥ工法", "摩擦圧縮型アンカー（先端の定着具からグラウトに圧縮力を伝える）",
                ["IMAGE_P11", "IMAGE_P12"], ["IMAGE_P2"]),
    "R_NM": ("ＮＭ工法", "炭素繊維より線のアンカー", ["IMAGE_P11", "IMAGE_P12", "IMAGE_P13"], ["IMAGE_P2"]),
    "R_KTBSC": ("ＫＴＢ－ＳＣ工法", "ＰＣ鋼より線のアンカー", ["IMAGE_P1"], ["IMAGE_P2"]),
    "R_SUPERMC": ("ＳｕｐｅｒＭＣ工法", "荷重分散型アンカー（耐荷体 n 個を連ねたアンカー体 La ＝ n・lab）", ["IMAGE_P1"], ["IMAGE_P2"]),
    "R_EHD": ("ＥＨＤ工法", "ＰＣ鋼より線のアンカー", ["IMAGE_P1"], ["IMAGE_P2"]),
    "R_OPS": ("ＯＰＳ工法", "ＰＣ鋼より線のアンカー", ["IMAGE_P1"], ["IMAGE_P2"]),
    "R_VSL": ("ＶＳＬ工法", "ＰＣ鋼より線のアンカー", ["IMAGE_P1"], ["IMAGE_P2"]),
    "R_SHS": ("ＳＨＳ工法", "ＰＣ鋼より線のアンカー", ["IMAGE_P1"], ["IMAGE_P2"]),
    "R_SFL": ("ＳＦＬ工法", "ＰＣ鋼より線のアンカー", ["IMAGE_P1"], ["IMAGE_P2"]),
    "R_SSLM": ("ＳＳＬ－Ｍ工法", "芯抜き閉塞部をもつアンカー（閉塞長 hr をポアソン比 ν から求める）", ["IMAGE_P1"], ["IMAGE_P2"]),
    "R_SSLP": ("ＳＳＬ－Ｐ工法", "芯抜き閉塞部をもつアンカー（閉塞長 hr を静止土圧係数 K0 から求める）", ["IMAGE_P1"], ["IMAGE_P2"]),
    "R_RSI": ("ＲＳＩ工法", "注入を繰り返して周面摩擦抵抗を高めるアンカー（τ ＝ τR × 周面摩擦抵抗）", ["IMAGE_P1"], ["IMAGE_P2", "IMAGE_P3"]),
    "R_KPANC": ("ＫＰ工法", "ＰＣ鋼より線のアンカー", ["IMAGE_P1"], ["IMAGE_P2"]),
    "R_Kusabi": ("くさび型アンカー", "くさび型アンカー（La ＝ la ＋ 拘束具埋設区間長 hr）", ["IMAGE_P1"],
                 ["IMAGE_P21", "IMAGE_P22"]),
    "R_QSA": ("ＱＳＡ工法", "摩擦圧縮型アンカー（先端の耐荷体からグラウトに圧縮力を伝える）", ["IMAGE_P11", "IMAGE_P12"], ["IMAGE_P2"]),
}

PAGE_TITLES = ("の概要", "　アンカー体の構造")


class SheetPage(Page):
    """A page of a sheet form: Page's items plus image fields."""

    def imagefield(self, name, x1, y1, x2, y2):
        self.items.append(f'    <imagefield name="{escape(name)}" {box(x1, y1, x2, y2)}/>')


class SheetForm:
    """A form of several pages (Page writes a form of one)."""

    def __init__(self, pages):
        self.pages = pages

    def lines(self):
        out = ['<?xml version="1.0" encoding="UTF-8"?>',
               '<pageform version="1" paper="A4" orientation="portrait">']
        for number, page in enumerate(self.pages, start=1):
            out.append(f'  <page number="{number}">')
            out += page.items
            out.append('  </page>')
        out.append('</pageform>')
        return out


def picture_boxes(count):
    """The image fields of a page of `count` pictures, stacked down the page."""
    width = PIC_RIGHT - PIC_LEFT
    height = round(width / ASPECT[count])
    boxes = []
    top = PIC_TOP
    for _ in range(count):
        boxes.append((PIC_LEFT, top, PIC_RIGHT, top + height))
        top += height + GAP
    assert top - GAP <= FRAME_BOTTOM - 1200, (count, top)
    return boxes


def sheet_page(number, method, description, fields):
    p = SheetPage()
    p.line(LEFT, FRAME_TOP, RIGHT, FRAME_TOP, 20)
    p.line(LEFT, FRAME_BOTTOM, RIGHT, FRAME_BOTTOM, 20)
    p.line(LEFT, FRAME_TOP, LEFT, FRAME_BOTTOM, 20)
    p.line(RIGHT, FRAME_TOP, RIGHT, FRAME_BOTTOM, 20)
    p.line(LEFT, TITLE_BOTTOM, RIGHT, TITLE_BOTTOM, 10)
    p.text(LEFT + 300, FRAME_TOP + 100, 12000, TITLE_BOTTOM - 100,
           f"{method}{PAGE_TITLES[number - 1]}", size=140, align="left", font=GOTHIC)
    p.text(12000, FRAME_TOP + 100, RIGHT - 300, TITLE_BOTTOM - 100, f"（{number}／2）", size=100, align="right")
    for name, (x1, y1, x2, y2) in zip(fields, picture_boxes(len(fields))):
        p.imagefield(name, x1, y1, x2, y2)
    p.text(LEFT + 300, FRAME_BOTTOM - 1000, RIGHT - 300, FRAME_BOTTOM - 550, description, size=100, align="left",
           font=MINCHO)
    p.text(LEFT + 300, FRAME_BOTTOM - 550, RIGHT - 300, FRAME_BOTTOM - 100,
           "図は構成を示す模式図であり、各部の寸法の比は実際のものと異なる。", size=80, align="left")
    return p


def sheet_builder(name):
    method, description, first, second = SHEETS[name]

    def build(si):
        # The sheets show no quantity: both unit systems print the same.
        return SheetForm([sheet_page(1, method, description, first), sheet_page(2, method, description, second)])
    return build


for _name in SHEETS:
    form(_name)(sheet_builder(_name))
