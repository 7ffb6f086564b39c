"""The templates of the design force sections of the anchor-works Word
report: the external force (landslide force or insufficient horizontal
force) with the anchor's design conditions and the reference tables of the
allowable bond stress, the ground friction with the safety factor and the
drilling diameter, and the design anchor force Td.

The wording follows the printed report's forms of the same chapters
(platform/reports/tools/anchor_forms/conditions.py and result_tables.py).
A value whose key follows the unit system stands as both keys side by side
("#Pr##Pr_SI#"): the report fills the one of its unit system and empties the
other. Units that follow the unit system come through "#Tani#", "#単位#",
"#単位1#", "#単位2#" (forces) and "#応力単位#" (stresses, with their "²").
"""
from .base import Doc, template, text

HEADING_SIZES = (14, 12, 10.5)


def heading(doc, key, title, level):
    """A numbered heading: "#key#" becomes 3, 3．1 or 3．1．2."""
    doc.p(f"#{key}#　{text(title)}", font="gothic", bold=True, size=HEADING_SIZES[level],
          before=6 if level < 2 else 4, after=3, keep=True)


def force_headings(doc, third):
    heading(doc, "IND1", "設計条件", 0)
    heading(doc, "IND2", "設計外力", 1)
    heading(doc, "IND3", third, 2)


# The numbered lines of values stand in a table without lines, the titles in
# the first column and "symbol = value unit" in the second, so that the
# values line up. A template that begins with such a table continues the
# table of the block before it when that block was closed.
LINE_WIDTHS = [78, 92]


def entry(number, title, symbol, value, unit=""):
    """One line: ("(n)　title", "symbol = value unit")."""
    tail = f" {unit}" if unit else ""
    return (f"{number}　{text(title)}", f"{text(symbol)} = {value}{tail}")


def lines(doc, rows):
    """The lines as a table without lines; a row is a pair of markups, the
    first set in from the margin."""
    doc.table(LINE_WIDTHS, [["　" + left, right] for left, right in rows], border="none")


def unit_value(key):
    """The two keys of a value that follows the unit system."""
    return f"#{key}##{key}_SI#"


def note(doc, s, size=9):
    doc.p(text(s), indent=8, size=size)


def formula(doc, s):
    doc.p(text(s), indent=12)


# --- Design external force ---------------------------------------------------------


@template("地すべり4_Td指定")
def fixed_td_layout():
    doc = Doc("設計外力：設計アンカー力を指定したときのアンカーの配置")
    force_headings(doc, "アンカーの配置")
    lines(doc, [entry("(1)", "水平間隔", "a", "#a#", "m"), entry("(2)", "段数", "m", "#m#", "段"),
                entry("(3)", "アンカー傾角", "α", "#α#", "°")])
    note(doc, "※ 設計アンカー力 Td は指定値による。", size=10.5)
    return doc


def landslide_force(with_safety_factor):
    def build():
        doc = Doc("設計外力：地すべり力" + ("と計画安全率" if with_safety_factor else ""))
        force_headings(doc, "地すべり力")
        rows = [entry("(1)", "地すべり力", "Pr", unit_value("Pr"), "#Tani#"),
                entry("(2)", "すべり面の傾斜角", "θ", "#θ#", "°")]
        if with_safety_factor:
            rows.append(("#番号1#　#タイトル1#", "#記号1# #等号1# #PFs#"))
        lines(doc, rows)
        return doc
    return build


template("地すべり3")(landslide_force(with_safety_factor=True))
template("地すべり3_2")(landslide_force(with_safety_factor=False))


def landslide_layout(shared):
    def build():
        doc = Doc("設計外力：アンカーの配置と抑止機能" + ("（地すべり力を n 本で分担）" if shared else ""))
        heading(doc, "IND4", "アンカーの配置と抑止機能", 2)
        values = [("水平間隔", "a", "#a#", "m"), ("段数", "m", "#m#", "段"), ("アンカー傾角", "α", "#α#", "°")]
        if shared:
            values.append(("アンカー本数", "n", "#n#", "本"))
        values.append(("アンカーとすべり面のなす角 (β＝α＋θ)", "β", "#β#", "°"))
        rows = [entry(f"({i + 1})", *value) for i, value in enumerate(values)]
        rows.append((f"({len(values) + 1})　抑止機能", "#抑止機能#"))
        lines(doc, rows)
        return doc
    return build


template("地すべり4")(landslide_layout(shared=False))
template("地すべり4_n")(landslide_layout(shared=True))


@template("地すべり4_X")
def slip_surface_friction():
    doc = Doc("設計外力：締め付け効果を見込むときのすべり面の内部摩擦角")
    lines(doc, [("#番号2#　#タイトル2#", "#記号2# #等号2# #tanφ#　#φ#")])
    return doc


@template("不足水平力2")
def horizontal_force():
    doc = Doc("設計外力：不足水平力")
    force_headings(doc, "不足水平力")
    lines(doc, [entry("(1)", "不足水平力", "Po", unit_value("Po"), "#単位#")])
    return doc


@template("不足水平力3-1")
def horizontal_layout_per_metre():
    doc = Doc("設計外力：不足水平力を 1m 当たりで与えたときのアンカーの配置")
    lines(doc, [entry("(2)", "水平間隔", "a", "#a#", "m"), entry("(3)", "アンカー傾角", "α", "#α#", "°")])
    return doc


@template("不足水平力3-2")
def horizontal_layout_per_anchor():
    doc = Doc("設計外力：不足水平力を 1本当たりで与えたときのアンカーの配置")
    lines(doc, [entry("(2)", "アンカー傾角", "α", "#α#", "°")])
    return doc


# --- Design conditions of the anchor -------------------------------------------------


def anchor_conditions(with_rank):
    def build():
        doc = Doc("アンカーの設計条件" + ("（地盤工学会基準：アンカーランク付き）" if with_rank else ""))
        heading(doc, "IND", "アンカーの設計条件", 2)
        rows = [("(1)　適用基準", "#適用基準#"), ("(2)　支持方式", "#支持方式#"), ("(3)　アンカーの種別", "#種別1#")]
        if with_rank:
            rows.append(("", "#種別2#"))
        lines(doc, rows)
        return doc
    return build


template("共通D")(anchor_conditions(with_rank=True))
template("共通D_2")(anchor_conditions(with_rank=False))


@template("共通E")
def tendon_bond_stress():
    doc = Doc("テンドンの許容付着応力度")
    lines(doc, [("#番号#　テンドンの許容付着応力度", f"τb = {unit_value('τb')} #応力単位#")])
    return doc


# --- Reference tables of the allowable bond stress -------------------------------------

HEAD = {"align": "center", "shade": "F2F2F2"}
CENTER = {"align": "center"}
RIGHT = {"align": "right"}


def table_title(doc, title, unit="(#応力単位#)"):
    tail = f"　<r size=\"9\">{unit}</r>" if unit else ""
    doc.p(f"{text(title)}{tail}", indent=10, before=4, keep=True)


def sources(doc, first, second):
    doc.p(f"#{first}#", indent=10, size=9)
    doc.p(f"#{second}#", indent=10, size=9)


def strength_table(columns, title, comment):
    def build():
        doc = Doc(comment)
        table_title(doc, title)
        rows = [("row", {"header": 1}, [("グラウトの設計基準強度", HEAD), ("許容付着応力度", HEAD)])]
        for c in range(columns):
            rows.append([(f"#TITLE{c}#", CENTER), (f"#VAL{c}#", RIGHT)])
        doc.table([60, 50], rows, align="center", size=9.5, border="single", line=4)
        sources(doc, "文献1", "文献2")
        return doc
    return build


template("SEEE1SI")(strength_table(4, "定着体とグラウトの許容付着応力度", "SEEE 工法：定着体とグラウトの許容付着応力度（参考）"))
template("SSL1SI")(strength_table(5, "テンドンとグラウトの付着応力度", "SSL アンカー：テンドンとグラウトの付着応力度（参考）"))
template("QSATaub")(strength_table(5, "テンドンとグラウトの許容付着応力度", "QSA 型アンカー：テンドンとグラウトの許容付着応力度（参考）"))


@template("共通E-1SI")
def tendon_bond_table():
    doc = Doc("テンドンとグラウトの許容付着応力度（参考）：グラウトの設計基準強度ごとに仮設・永久、PC 鋼材・異形 PC 鋼棒")
    table_title(doc, "テンドンとグラウトの許容付着応力度")
    rows = [
        ("row", {"header": 1}, [("グラウトの設計基準強度", dict(HEAD, span=1)), ("仮設アンカー", dict(HEAD, span=2)),
                                ("永久アンカー", dict(HEAD, span=2))]),
        ("row", {"header": 1}, [("", HEAD), ("PC鋼材", HEAD), ("異形PC鋼棒", HEAD), ("PC鋼材", HEAD),
                                ("異形PC鋼棒", HEAD)]),
    ]
    for c in range(4):
        rows.append([(f"#TITLE{c}#", CENTER)] + [(f"#VAL{c}{r}#", RIGHT) for r in range(4)])
    doc.table([44, 28, 28, 28, 28], rows, align="center", size=9.5, border="single", line=4)
    sources(doc, "参考1", "参考2")
    return doc


@template("SHS付着表")
def shs_table():
    doc = Doc("SHS 工法：テンドンとグラウトの許容付着応力度（参考）：地盤の種類とシースの種類ごと")
    table_title(doc, "テンドンとグラウトの許容付着応力度")
    rows = [("row", {"header": 1}, [("シースの種類", HEAD), ("ステンレス", HEAD), ("ポリエチレン", HEAD),
                                    ("補強ポリエチレン", HEAD)])]
    for row, ground in enumerate(("土砂", "岩盤")):
        rows.append([(ground, CENTER)] + [(f"#VAL{row * 3 + j}#", RIGHT) for j in range(3)])
    doc.table([36, 34, 34, 34], rows, align="center", size=9.5, border="single", line=4)
    doc.p("#参考#", indent=10, size=9)
    doc.p("#参考日付#", indent=10, size=9)
    return doc


@template("RSI付着表")
def rsi_table():
    doc = Doc("RSI 工法：テンドンとグラウトの許容付着応力度（参考）：値は N/mm² の一組")
    table_title(doc, "テンドンとグラウトの許容付着応力度", unit="(N/mm²)")
    rows = [("row", {"header": 1}, [("", HEAD), ("仮設アンカー", HEAD), ("永久アンカー", HEAD)]),
            [("許容付着応力度", CENTER), ("#Val1#", RIGHT), ("#Val2#", RIGHT)]]
    doc.table([50, 40, 40], rows, align="center", size=9.5, border="single", line=4)
    sources(doc, "文献1", "文献2")
    return doc


@template("KP付着表")
def kp_table():
    doc = Doc("KP アンカー：テンドンとグラウトの許容付着応力度（参考）：値は N/mm²")
    table_title(doc, "テンドンとグラウトの許容付着応力度", unit="(N/mm²)")
    rows = [("row", {"header": 1}, [("", HEAD), ("永久アンカー", HEAD)]),
            [("許容付着応力度", CENTER), ("#Val1#", RIGHT)]]
    doc.table([50, 40], rows, align="center", size=9.5, border="single", line=4)
    sources(doc, "文献1", "文献2")
    return doc


# --- Ground friction, safety factor, drilling diameter ------------------------------------


@template("共通F-1")
def skin_friction():
    doc = Doc("周面摩擦抵抗（地盤工学会基準）")
    lines(doc, [("#番号#　周面摩擦抵抗", "τ = #τ# #応力単位#　#τR#")])
    note(doc, "周面摩擦抵抗は、地盤の種類に応じて下表を参考に定める。")
    return doc


@template("共通F-1表SI")
def skin_friction_table():
    doc = Doc("地盤の種類と周面摩擦抵抗（参考）：岩盤、砂礫・砂は N 値ごと、粘性土は粘着力 c の倍率")
    table_title(doc, "アンカーの周面摩擦抵抗")
    rows = [("row", {"header": 1}, [("地盤の種類", dict(HEAD, span=2)), ("周面摩擦抵抗", HEAD)])]
    for r, rock in enumerate(("硬岩", "軟岩", "風化岩", "土丹")):
        rows.append([("岩盤" if r == 0 else "", CENTER), (rock, CENTER), (f"#VAL0{r}L#　～　#VAL0{r}U#", CENTER)])
    for g, ground in ((1, "砂礫"), (2, "砂")):
        for c in range(5):
            rows.append([(ground if c == 0 else "", CENTER), (f"N値 #N{g - 1}{c}#", CENTER),
                         (f"#VAL{g}{c}L#　～　#VAL{g}{c}U#", CENTER)])
    rows.append([("粘性土", CENTER), ("", CENTER), ("#VAL30# c　（c：粘着力）", CENTER)])
    doc.table([30, 36, 60], rows, align="center", size=9.5, border="single", line=4)
    doc.p("#Bunken#", indent=10, size=9)
    return doc


@template("共通G")
def design_safety_factor():
    doc = Doc("アンカーの設計安全率")
    lines(doc, [("#番号#　引抜きに対する設計安全率", "Fs = #Fs#")])
    return doc


@template("共通G'")
def design_safety_factor_table():
    doc = Doc("アンカーの設計安全率（参考）：設計安全率が 2.5 以下のとき")
    table_title(doc, "アンカーの極限引抜き力に対する設計安全率", unit="")
    rows = [("row", {"header": 1}, [("アンカーの種類", dict(HEAD, span=2)), ("設計安全率", HEAD)]),
            [("仮設アンカー", dict(CENTER, span=2)), ("#VAL0#", CENTER)],
            [("永久アンカー", CENTER), ("常時", CENTER), ("#VAL1#", CENTER)],
            [("", CENTER), ("地震時", CENTER), ("#VAL20#　～　#VAL21#", CENTER)]]
    doc.table([40, 30, 50], rows, align="center", size=9.5, border="single", line=4)
    doc.p("#Bunken#", indent=10, size=9)
    return doc


@template("共通F-2")
def allowable_friction_stress():
    doc = Doc("許容摩擦応力度（日本建築学会指針）")
    lines(doc, [("#番号#　許容摩擦応力度", "τa = #τa# #応力単位#　#τR#")])
    return doc


@template("共通H")
def drill_diameter():
    doc = Doc("削孔径")
    # The unit, or for a row without a specification (no diameter: "#dA#"
    # takes a dash) why there is none.
    lines(doc, [("#番号#　削孔径", "dA = #dA# #dA単位#")])
    return doc


@template("共通RSITauta")
def rsi_pipe_bond():
    doc = Doc("RSI 工法：注入管とグラウトの許容付着応力度")
    lines(doc, [("#番号#　注入管とグラウトの許容付着応力度", "τta = #τta# #応力単位#")])
    return doc


# --- Design anchor force ------------------------------------------------------------------


def mechanism(with_safety_factor):
    def build():
        doc = Doc("設計アンカー力：必要抑止力の考え方" + ("（計画安全率を見込む）" if with_safety_factor else ""))
        heading(doc, "IND1", "設計アンカー力", 1)
        heading(doc, "IND2", "必要抑止力", 2)
        note(doc, "　アンカーの抑止力 Po は、地すべり力 Pr に対して次式を満たすように定める。", size=10.5)
        if with_safety_factor:
            note(doc, "　計画安全率 PFs を見込んで、次式による。", size=10.5)
            formula(doc, "Po = Pr / {PFs・cos(α＋θ) ＋ sin(α＋θ)・tanφ}")
            note(doc, "ここに、PFs：計画安全率、α：アンカー傾角、θ：すべり面の傾斜角、φ：すべり面の内部摩擦角")
        else:
            note(doc, "　引き止め効果：Po・cos(α＋θ)　締め付け効果：Po・sin(α＋θ)・tanφ", size=10.5)
            formula(doc, "Po = Pr / {cos(α＋θ) ＋ sin(α＋θ)・tanφ}（見込む効果の項のみ）")
            note(doc, "ここに、α：アンカー傾角、θ：すべり面の傾斜角、φ：すべり面の内部摩擦角")
        note(doc, "（β = α＋θ：アンカーとすべり面のなす角）")
        return doc
    return build


template("地すべり7")(mechanism(with_safety_factor=False))
template("地すべり7-1")(mechanism(with_safety_factor=True))


def restraint_formula(symbolic, comment):
    def build():
        doc = Doc("設計アンカー力：必要抑止力 Po の計算（" + comment + "）")
        formula(doc, "Po = Pr / " + symbolic)
        doc.p(f"　 = {unit_value('Pr')} / (#分母#)", indent=12)
        doc.p(f"　 = {unit_value('結果')} #Tani#", indent=12)
        return doc
    return build


template("地すべり8-1")(restraint_formula("(sin β・tanφ)", "締め付け効果"))
template("地すべり8-21")(restraint_formula("(PFs・cos β)", "引き止め効果、計画安全率"))
template("地すべり8-22")(restraint_formula("cos β", "引き止め効果"))
template("地すべり8-31")(restraint_formula("(PFs・cos β ＋ sin β・tanφ)", "引き止め効果と締め付け効果、計画安全率"))
template("地すべり8-32")(restraint_formula("(cos β ＋ sin β・tanφ)", "引き止め効果と締め付け効果"))


def anchor_force(shared):
    def build():
        doc = Doc("設計アンカー力 Td" + ("（地すべり力を n 本で分担）" if shared else "（1m 当たりの地すべり力）"))
        heading(doc, "IND", "設計アンカー力", 2)
        formula(doc, "Td = Po / n" if shared else "Td = Po × a / m")
        doc.p("　 = #分子# / #施工段数#", indent=12)
        doc.p(f"　 = {unit_value('Td1')} (#単位1#)　#切り上げ#", indent=12)
        note(doc, "ここに、n：地すべり力を分担するアンカー本数" if shared else "ここに、a：水平間隔(m)、m：段数")
        return doc
    return build


template("地すべり10")(anchor_force(shared=False))
template("地すべり10_n")(anchor_force(shared=True))


@template("不足水平力4")
def horizontal_anchor_force():
    doc = Doc("設計アンカー力 Td（不足水平力）")
    heading(doc, "IND", "設計アンカー力", 2)
    doc.p("Td = #式# / cos α", indent=12)
    doc.p("　 = #分子# / #分母#", indent=12)
    doc.p(f"　 = {unit_value('Td1')} (#単位1#)　#切り上げ#", indent=12)
    # The symbols of the formula (the interval only for a force per metre).
    note(doc, "#凡例#")
    doc.p(f"　以上より、1本当たりの設計アンカー力 (Td) は、 {unit_value('Td2')} #単位2# となる。", before=4)
    return doc
