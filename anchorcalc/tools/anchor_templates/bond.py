"""The templates of the bond length sections: the ground friction and the
allowable bond stress (共通M), the tendon perimeter (共通O), the tendon bond
length lsa or lsa' (共通P), the KTB values page (KTB2), and the SEEE pages:
lsa' against the minimum anchor body length (文seee1 to 文seee4) and the
table of the minimum lengths of the type (SEEE2).

One template serves both unit systems: where a value's key differs by unit
system ("#τ#", "#τ_SI#") both keys stand side by side and the section fills
the one of its unit system and empties the other; the unit texts are keys of
their own ("#応力単位_1#" ...), filled from the report's unit texts.
"""
from .base import Doc, template

# The formula letter l, set apart from the text as the printed report does.
ELL = '<r italic="1">l</r>'
SQUARED = '<r sup="1">2</r>'


def heading(doc, key, title, level):
    """A numbered heading: level 1 larger, level 2 at text size."""
    size = 12 if level == 1 else 10.5
    doc.p(f"#{key}#　{title}", bold=True, size=size, before=6, after=3, keep=True)


def line(doc, content, indent=5):
    doc.p(content, indent=indent)


def stress(caption, symbol, unit_key):
    """A stress line: caption, symbol, the plain and the SI key, its unit."""
    return f"{caption}　　{symbol} ＝ #{symbol}##{symbol}_SI# #{unit_key}#{SQUARED}"


def friction_page(geotechnical):
    def build():
        d = Doc("Bond length sections: the ground friction used for the anchor body and the "
                "allowable bond stress of the tendon. #IND1# and #IND2# are the heading numbers.")
        heading(d, "IND1", "アンカー体長の算出", 1)
        heading(d, "IND2", "設計に用いる周面摩擦抵抗と付着応力度", 2)
        if geotechnical:
            line(d, stress("地盤とグラウトの周面摩擦抵抗", "τ", "応力単位_1"))
            line(d, "安全率　　Fs ＝ #Fs#")
        else:
            line(d, stress("地盤とグラウトの許容周面摩擦応力度", "τa", "応力単位_1"))
        line(d, stress("テンドンとグラウトの許容付着応力度", "τb", "応力単位_2"))
        return d
    return build


template("共通M-1")(friction_page(geotechnical=True))
template("共通M-2")(friction_page(geotechnical=False))


@template("共通O")
def perimeter():
    d = Doc("Bond length sections: the perimeter of the tendon (of its anchorage body for SEEE) "
            "and the drilling diameter. #ds# and #dA# stay when the catalogue gives none.")
    d.p("#TITLE#", indent=5, before=6)
    line(d, "U ＝ #ds# (mm)", indent=10)
    line(d, "削孔径　　dA ＝ #dA# (mm)", indent=10)
    return d


def bond_length_page(deduction):
    def build():
        d = Doc("Bond length sections: the tendon bond length lsa (lsa' for SEEE, #lsa# is \"sa\" or "
                "\"sa'\") from the design anchor force, the perimeter and the allowable bond stress."
                + (" Beyond 3 m the bond counts at half: #minus# and #Res# carry the deduction." if deduction
                   else ""))
        heading(d, "IND", "テンドンとグラウトの付着長", 2)
        twice = "2 × " if deduction else ""
        minus = "#minus#" if deduction else ""
        line(d, f"{ELL}#lsa# ＝ {twice}1000 × Td ／ ( U × τb ){minus}")
        equals = "" if deduction else " ＝ "
        line(d, f"　　 ＝ {twice}1000 × #Td##Td_SI# ／ ( #分母# ){equals}#Res#")
        line(d, "ここに　Td：設計アンカー力 (#力単位#)　　U：テンドンの周長 (#長さ単位#)")
        line(d, f"　　　　τb：テンドンとグラウトの許容付着応力度 (#応力単位_1#{SQUARED})")
        if deduction:
            line(d, "※ 付着長が 3 m を超えるため、3 m を超える部分の付着応力度を 1/2 として求める。")
        return d
    return build


template("共通P-1")(bond_length_page(deduction=False))
template("共通P-2")(bond_length_page(deduction=True))


def ktb_page(geotechnical):
    def build():
        d = Doc("KTB and SuperMC: the values the anchor body length of the load-bearing bodies "
                "is computed from; the body length sections follow under #IND3# on the same page.")
        heading(d, "IND1", "アンカー体長の算出", 1)
        heading(d, "IND2", "設計に用いる値", 2)
        if geotechnical:
            line(d, stress("地盤とグラウトの周面摩擦抵抗", "τ", "応力単位_1"))
            line(d, "安全率　　Fs ＝ #Fs#")
        else:
            line(d, stress("地盤とグラウトの許容周面摩擦応力度", "τa", "応力単位_1"))
        line(d, "削孔径　　dA ＝ #dA# (mm)")
        heading(d, "IND3", "アンカー体長と耐荷体の検討", 2)
        return d
    return build


template("KTB2-1")(ktb_page(geotechnical=True))
template("KTB2-2")(ktb_page(geotechnical=False))


# The comparison of lsa' with the minimum anchor body length l of the tendon:
# 文seee1 + 文seee2 when lsa' is not shorter, 文seee3 + 文seee4 when it is;
# the common closing "文" ("　とする。") follows.

@template("文seee1")
def seee_longer_1():
    d = Doc("SEEE: lsa' is not shorter than the minimum length (#文# is the type, \"F-TA型\").")
    line(d, f"#文#のアンカー体最低長 {ELL} と比較すると、{ELL}sa' ≧ {ELL} であるから、")
    return d


@template("文seee2")
def seee_longer_2():
    d = Doc("SEEE: the anchor body length is lsa' (#文_1#), not below the minimum (#文_2#).")
    line(d, f"アンカー体長は {ELL}sa' ＝ #文_1# （≧ {ELL} ＝ #文_2#）")
    return d


@template("文seee3")
def seee_shorter_1():
    d = Doc("SEEE: lsa' is shorter than the minimum length (#文# is the type, \"F-TA型\").")
    line(d, f"#文#のアンカー体最低長 {ELL} を {ELL}sa' が下回るため、")
    return d


@template("文seee4")
def seee_shorter_2():
    d = Doc("SEEE: the anchor body length is the minimum length (#文_1#), lsa' (#文_2#) being shorter.")
    line(d, f"アンカー体長は {ELL} ＝ #文_1# （{ELL}sa' ＝ #文_2# ＜ {ELL}）")
    return d


# The minimum lengths of the type: table 1 the title, table 2 the legend,
# table 3 the list, its five header rows above the rows the section fills
# from row 6 on (mark, specification, a, b, c, l).
SEEE_WIDTHS = [10, 40, 30, 30, 30, 40]
NO_RULE = {"top": "none", "bottom": "none"}


def header_cell(content, rule_top=False, rule_bottom=False, span=None):
    attrs = {"align": "center", "valign": "center",
             "top": "single" if rule_top else "none",
             "bottom": "single" if rule_bottom else "none"}
    if span:
        attrs["span"] = span
    return (content, attrs)


@template("SEEE2")
def seee_minimum_lengths():
    d = Doc("SEEE: the minimum anchor body lengths l = a + b + c of every specification of the "
            "type (#TITLE1#, #TITLE2# the restraint column, #a# the name of part a). Table 3 takes "
            "one row per specification from row 6 on; ★ marks the chosen tendon.")
    d.table([180], [[("#TITLE1##TITLE2#", {"align": "center", "bold": True, "size": 11})]],
            border="none", align="center")
    # Tables that touch run together in a word processor: a thin paragraph
    # keeps them apart.
    d.p("", size=4)
    d.table([120, 60], [["★：選定したテンドン", ("（単位：mm）", {"align": "right"})]],
            border="none", align="center", size=9)
    d.p("", size=4)
    head = [
        ("row", {"header": True}, [header_cell("", rule_top=True), header_cell("", rule_top=True),
                                   header_cell("アンカー体最低長の内訳", rule_top=True, rule_bottom=True, span=3),
                                   header_cell("", rule_top=True)]),
        ("row", {"header": True}, [header_cell(""), header_cell("規格"), header_cell("#a#"),
                                   header_cell("定着体"), header_cell("支圧リング部"),
                                   header_cell("アンカー体最低長")]),
        ("row", {"header": True}, [header_cell(""), header_cell(""), header_cell("a"), header_cell("b"),
                                   header_cell("c"), header_cell(ELL)]),
        ("row", {"header": True}, [header_cell(""), header_cell(""), header_cell(""), header_cell(""),
                                   header_cell(""), header_cell("＝ a ＋ b ＋ c")]),
        ("row", {"header": True}, [header_cell("", rule_bottom=True), header_cell("", rule_bottom=True)]
         + [header_cell("(mm)", rule_bottom=True) for _ in range(4)]),
    ]
    data = [("", {"align": "center"}), ("", {"align": "left"})] + [("", {"align": "right"})] * 4
    d.table(SEEE_WIDTHS, head + [data], align="center", size=9, border="single", line=4)
    return d
