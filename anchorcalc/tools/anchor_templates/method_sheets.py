"""The tendon selection sheets that open the design report (R_*.doc): two
pages per method, the method's overview and the structure of its anchor
body, each with the method's schematic drawings.

The names, titles and descriptions are the printed report's method sheets
(platform/reports/tools/anchor_forms/method_sheets.py), read from there so
print and Word say the same; the drawings are the same files of
data/DividoDova/Form (scripts/draw_anchor_method_figures.cpp), one per
picture field of the printed sheet (anchorcalc/engine/reports/
ReportMethodSheet.cpp, where ".emf" is read as the ".png" of that name).

The markup has no page break: each page's drawings stand on one block kept
together with its title and taller than half a page, so the second page's
block cannot share the first page and starts the next one. The report
counts the sheet as two pages.
"""
import os
import sys

from .base import Doc, template, text

_TOOLS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "platform", "reports", "tools")
sys.path.insert(0, os.path.normpath(_TOOLS))
from anchor_forms.method_sheets import PAGE_TITLES, SHEETS  # noqa: E402

# The drawings of each sheet's two pages, in the order of the printed
# sheet's picture fields.
PICTURES = {
    "R_SEEETA": (["SEEETAP1.bmp"], ["SEEETAP2.bmp"]),
    "R_SEEEUA": (["SEEEUAP1.bmp"], ["SEEEUAP2.bmp"]),
    "R_KTB": (["KTBP1.png"], ["KTBP2.png"]),
    "R_SSLCE": (["SSLCEP1.bmp", "SSLCEP1.png"], ["SSLCEP2.png"]),
    "R_NM": (["NMP1_1.bmp", "NMP1_2.bmp", "NMP1_3.bmp"], ["NMP2.png"]),
    "R_KTBSC": (["KTBSCP1.png"], ["KTBSCP2.png"]),
    "R_SUPERMC": (["SUPERMCP1.png"], ["SUPERMCP2.png"]),
    "R_EHD": (["EHDP1.png"], ["EHDP2.png"]),
    "R_OPS": (["OPSP1.png"], ["OPSP2.png"]),
    "R_VSL": (["VSLP1.bmp"], ["VSLP2.png"]),
    "R_SHS": (["SHSP1.bmp"], ["SHSP2.png"]),
    "R_SFL": (["SFLP1.png"], ["SFLP2.png"]),
    "R_SSLM": (["SSLMPP1.png"], ["SSLMP2.png"]),
    "R_SSLP": (["SSLMPP1.png"], ["SSLPP2.png"]),
    "R_RSI": (["RSI_1.bmp"], ["RSI_2.bmp", "RSI_3.bmp"]),
    "R_KPANC": (["KPANCP1.png"], ["KPANCP2.png"]),
    "R_Kusabi": (["KusabiP1.png"], ["KusabiP21.jpg", "KusabiP22.jpg"]),
    "R_QSA": (["QSA11.png", "QSA12.png"], ["QSA2.png"]),
}

assert set(PICTURES) == set(SHEETS), set(PICTURES) ^ set(SHEETS)

# The drawings are 800 pixels wide and 1000, 500 or 340 high (one, two or
# three to a page); the size of each on the page, in mm, keeps those
# proportions and makes every page's block about 185 mm high.
PICTURE_SIZE = {1: (148, 185), 2: (150, 93.75), 3: (150, 63.75)}


def sheet_page(d, number, method, description, pictures):
    d.p(f"（{number}／2）", align="right", size=9, keep=True)
    d.p(text(f"{method}{PAGE_TITLES[number - 1]}"), font="gothic", bold=True, size=14, after=6, keep=True)
    width, height = PICTURE_SIZE[len(pictures)]
    for k, file in enumerate(pictures):
        last = k == len(pictures) - 1
        d.p(f'<img file="../Form/{file}" width="{width}" height="{height}"/>', align="center", keep=not last)
    d.p(text(description), before=6)
    d.p("図は構成を示す模式図であり、各部の寸法の比は実際のものと異なる。", size=8, before=3)


def sheet_builder(name):
    method, description, _, _ = SHEETS[name]
    first, second = PICTURES[name]

    def build():
        d = Doc(f"Tendon selection sheet of {name[2:]}: the method's overview and the structure of its anchor "
                "body, with the schematic drawings of the printed sheet.")
        sheet_page(d, 1, method, description, first)
        sheet_page(d, 2, method, description, second)
        return d
    return build


for _name in SHEETS:
    template(_name)(sheet_builder(_name))
