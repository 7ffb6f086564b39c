"""The design conditions at the head of the report and the list (共通A, the
地すべり and 不足水平力 force and layout templates, the 共通B criteria
templates, 共通C) and the result tables under them (共通C-11, -21, -31,
-41, -RSI, KTB1-1, KTB1-2).

One template serves both unit systems and every caller (the report, the
list, the main program's simple report): a value whose key differs by unit
system or by caller has its keys side by side ("#Pr##Pr_SI#"); the run
fills one and clears the others. Units that follow the unit system come
through keys ("#Tani#", "#単位#", "#記号1#" ...; a stress unit comes whole,
with its "²", so that a value that does not apply stands without one).

The result tables: table 3 is the table of values, its header rows 1 to 7,
the values in row 8 (the list fills its rows from there on); table 4, the
explanation of the symbols, closes the page and is the last table (four
rows). Tables 1 and 2 state how the lengths are found and what the table
covers.
"""
from .base import Doc, template, text

WIDTH = 180  # mm between the margins

# Captions of the sections, as the printed report heads them.
EXTERNAL_LANDSLIDE = "■ 設計外力（地すべり力）"
EXTERNAL_HORIZONTAL = "■ 設計外力（不足水平力）"
LAYOUT = "■ アンカーの配置"
CRITERIA = "■ アンカーの仕様と設計基準"


def heading(doc, caption):
    doc.p(text(caption), font="gothic", bold=True, before=3, after=1)


def lines(doc, entries):
    """Lines "title  symbol ＝ value unit" aligned in a table without lines.
    An entry is (title, symbol, value, unit); a symbol of None writes the
    value right after the title."""
    # Exact line heights keep the conditions as compact as the printed form,
    # so the list's first page still takes its 22 rows under them.
    line = {"height": 4.2, "exact": True}
    rows = []
    for title, symbol, value, unit in entries:
        if symbol is None:
            rows.append(("row", line, [text(title), (value, {"span": 4})]))
        else:
            rows.append(("row", line, [text(title), (text(symbol), {"align": "center"}),
                                       ("＝", {"align": "center"}), (value, {"align": "right"}), unit]))
    doc.table([58, 18, 8, 30, 66], rows, border="none")


# --- the head of both documents -------------------------------------------------

@template("共通A")
def cover():
    d = Doc("The title and the site of the report and the list.")
    d.p("#TITLE#", align="center", size=16, bold=True, font="gothic", after=4)
    d.table([40, 140], [
        [("地区名", {"shade": "F2F2F2"}), "#地区名#"],
        [("測線名", {"shade": "F2F2F2"}), "#測線名#"],
        [("備　考", {"shade": "F2F2F2"}), "#備考#"],
    ], border="single", line=4)
    d.p(text("■ 設計条件"), font="gothic", bold=True, before=6)
    return d


# --- design external force ------------------------------------------------------

def landslide_force(friction):
    def build():
        d = Doc("The landslide force Pr per metre (or shared by n anchors) and the slip surface.")
        heading(d, EXTERNAL_LANDSLIDE)
        entries = [
            ("地すべり力", "Pr", "#Pr##Pr_SI#", "#Tani##単位#"),
            ("すべり面の傾斜角", "θ", "#θ#", "°"),
        ]
        if friction:
            entries.append(("すべり面の内部摩擦角", "tanφ", "#tanφ#", "#φ#"))
        lines(d, entries)
        if friction:
            d.p(text("　締め付け効果には、すべり面の内部摩擦角 φ を見込む。"), size=9.5)
        return d
    return build


template("地すべり1-1")(landslide_force(friction=False))
template("地すべり1-2")(landslide_force(friction=True))


def landslide_layout(safety_factor, shared, effect=True, fixed_td=False):
    def build():
        d = Doc("The anchor layout of a landslide case: spacing, rows, inclination and effect.")
        heading(d, LAYOUT)
        entries = [("水平間隔", "a", "#a#", "m"), ("段数", "m", "#m#", "段")]
        if shared:
            entries.append(("アンカー本数", "n", "#n#", "本"))
        entries.append(("アンカー傾角", "α", "#α##α_なし#", "°"))
        if effect:
            entries.append(("抑止効果", None, "#効果#", ""))
        if safety_factor:
            entries.append(("計画安全率", "PFs", "#PFs#", ""))
        lines(d, entries)
        if fixed_td:
            d.p(text("　設計アンカー力 Td は、指定された値とする。"), size=9.5)
        elif shared:
            d.p(text("　地すべり力 Pr は、n 本のアンカーで分担する。"), size=9.5)
        return d
    return build


template("地すべり2-1")(landslide_layout(safety_factor=True, shared=False))
template("地すべり2-1_n")(landslide_layout(safety_factor=True, shared=True))
template("地すべり2-2")(landslide_layout(safety_factor=False, shared=False))
template("地すべり2-2_n")(landslide_layout(safety_factor=False, shared=True))
template("地すべり2-3")(landslide_layout(safety_factor=False, shared=False, effect=False, fixed_td=True))


def horizontal_force(per_metre):
    def build():
        d = Doc("The insufficient horizontal force Po (per metre or per anchor) and the layout.")
        heading(d, EXTERNAL_HORIZONTAL)
        entries = [("不足水平力", "Po", "#Po##Po_SI#", "#単位#")]
        if per_metre:
            entries.append(("水平間隔", "a", "#a#", "m"))
        entries.append(("アンカー傾角", "α", "#α##α_なし#", "°"))
        lines(d, entries)
        return d
    return build


template("不足水平力1-1")(horizontal_force(per_metre=True))
template("不足水平力1-2")(horizontal_force(per_metre=False))


# --- tendon and design criteria --------------------------------------------------

def criteria(ultimate, rsi):
    def build():
        standard = "地盤工学会基準：周面摩擦抵抗と安全率" if ultimate else "日本建築学会指針：許容摩擦応力度"
        d = Doc("The tendon, the anchor rank and the friction and bond basis of the design.")
        heading(d, CRITERIA + "（" + standard + "）")
        entries = [("テンドンの種類", None, "#テンドンタイプ##テンドンなし#", "")]
        if ultimate:
            entries.append(("アンカーランク", None, "#アンカーランク#", ""))
        if rsi:
            entries.append(("テンドンの許容付着応力度", "τb", "#τb#", "#記号1#"))
            entries.append(("注入管の許容付着応力度", "τta", "#τta#", "#記号2#"))
            if ultimate:
                entries.append(("周面摩擦抵抗", "τ", "#τ#", "#記号3#　#τR#"))
            else:
                entries.append(("許容摩擦応力度", "τa", "#τa#", "#記号3#　#τR#"))
        else:
            entries.append(("テンドンの許容付着応力度", "τb", "#τb##τb_SI##τb_なし#", "#記号1#"))
            if ultimate:
                entries.append(("周面摩擦抵抗", "τ", "#τ##τ_SI#", "#記号2#"))
            else:
                entries.append(("許容摩擦応力度", "τa", "#τa##τa_SI#", "#記号2#"))
        if ultimate:
            entries.append(("引抜きに対する安全率", "Fs", "#Fs#", ""))
        lines(d, entries)
        if rsi:
            what = "周面摩擦抵抗" if ultimate else "許容摩擦応力度"
            d.p(text("　※ " + what + "は、地盤の種類によって求められる数値に、繰り返し注入による増加率を乗じた"
                     "数値である。"), size=9.5)
        return d
    return build


template("共通B-1")(criteria(ultimate=True, rsi=False))
template("共通B-2")(criteria(ultimate=False, rsi=False))
template("共通B-RSI1")(criteria(ultimate=True, rsi=True))
template("共通B-RSI2")(criteria(ultimate=False, rsi=True))


@template("共通C")
def results_heading():
    d = Doc("The lead-in of the result tables.")
    d.p(text("■ 計算結果"), font="gothic", bold=True, before=6, after=1)
    return d


# --- result tables ------------------------------------------------------------------

CIRCLED = "①②③④⑤⑥⑦⑧⑨⑩"

# A column: (width mm, caption line 1, caption line 2, symbol, unit, source, value cell).
ANGLE = (16, "アンカー", "傾角", "α", "(°)", "設計条件", "#傾角#")
TD_BY_UNIT = (24, "設計", "アンカー力", "#単位#", "(1本当り)", "設計アンカー力", "#Td##Td_SI#")
TD_PLAIN = (24, "設計", "アンカー力", "#単位#", "(1本当り)", "設計アンカー力", "#Td#")
SPEC = (28, "テンドン", "規格", "", "", "テンドンの選定", "#規格#")
DRILL = (16, "削孔径", "", "dA", "(mm)", "削孔径", "#dA#")
BODY = (18, "アンカー", "体長", "La", "(m)", "アンカー体長", "#La#")


def free_length_cols():
    return [(16, "自由長", "", "Lf", "(m)", "自由長", "#Lf#"),
            (18, "アンカー", "長", "L", "(m)", "La＋Lf", "#L#")]


def fit(cols):
    """Widens the columns in proportion to fill the width between the margins."""
    total = sum(c[0] for c in cols)
    out, used = [], 0
    for i, c in enumerate(cols):
        w = WIDTH - used if i == len(cols) - 1 else round(c[0] * WIDTH / total)
        out.append((w,) + tuple(c[1:]))
        used += w
    return out


def result_page(comment, rule, covers, cols, legend, fill_cells=True):
    """The four tables of a result page. fill_cells False: the row's cells
    are written through the table fill, the template holds them empty."""
    cols = fit(cols)
    widths = [c[0] for c in cols]
    n = len(cols)
    d = Doc(comment)
    d.table([36, WIDTH - 36], [[("アンカー体長の決定", {"shade": "F2F2F2"}), text(rule)]], border="single", line=4,
            size=9)
    d.table([36, WIDTH - 36], [[("対象", {"shade": "F2F2F2"}), text(covers)]], border="single", line=4, size=9)
    shade = {"align": "center", "shade": "F2F2F2"}
    center = {"align": "center"}
    head = [("row", {"header": 1}, [("計算結果", dict(shade, span=n))])]
    for k in (1, 2, 3, 4):
        head.append(("row", {"header": 1}, [(c[k] if c[k].startswith("#") else text(c[k]), center) for c in cols]))
    head.append(("row", {"header": 1}, [(CIRCLED[i], center) for i in range(n)]))
    head.append(("row", {"header": 1}, [(text(c[5]), dict(center, size=7)) for c in cols]))
    data = [(c[6] if fill_cells else "", {"align": "center" if c[6] == "#規格#" else "right"}) for c in cols]
    d.table(widths, head + [("row", {"height": 6}, data)], border="single", line=6, size=8.5)
    d.table([WIDTH], [[("記号の説明", {"shade": "F2F2F2"})]] + [[text(t) if "#" not in t else t] for t in legend],
            border="single", line=4, size=8)
    return d


BODY_RULE = "La は テンドン拘束長 lsa と地盤拘束長 la の大きい方を、丸め単位に切り上げた長さとする。"
LEGEND_FORCE = "α：アンカー傾角（水平からの角度）　Td：1本当りの設計アンカー力　dA：削孔径"


@template("計算結果注記")
def result_note():
    d = Doc("Under the result table: why the row has no specification, or which check of the report it fails.")
    d.p("#注記#", size=8.5, before=1)
    return d


@template("共通C-11")
def general_free_length():
    return result_page(
        "The result of one row with its free length (every method but KTB, SuperMC, SSL-M and SSL-P).",
        BODY_RULE + "アンカー長 L は La に自由長 Lf を加えた長さとする。",
        "自由長を示すアンカー（KTB・SuperMC・SSL-M・SSL-P を除く）",
        [ANGLE, TD_BY_UNIT, SPEC,
         (18, "テンドン", "拘束長", "lsa", "(m)", "付着の検討", "#lsa#"),
         (18, "地盤", "拘束長", "la", "(m)", "周面摩擦の検討", "#la#"), BODY] + free_length_cols(),
        [LEGEND_FORCE,
         "lsa：テンドン拘束長（テンドンとグラウトの付着から求める長さ）",
         "la：地盤拘束長（グラウトと地盤の周面摩擦から求める長さ）　La：アンカー体長　Lf：自由長　L：アンカー長"],
        fill_cells=False)


@template("共通C-21")
def general():
    return result_page(
        "The result of one row without free length (general methods); also the table of the one-tendon list.",
        BODY_RULE,
        "一般のアンカー（SSL-CE は L2＋L3、QSA は L2 をテンドン拘束長とする）",
        [ANGLE, TD_PLAIN, SPEC,
         (16, "#周長#", "", "ds", "(mm)", "テンドン規格", "#ds#"), DRILL,
         (18, "テンドン", "拘束長", "#lsaKigou#", "(m)", "付着の検討", "#lsa#"),
         (18, "地盤", "拘束長", "#エル_2#a", "(m)", "周面摩擦の検討", "#la#"),
         BODY[:6] + ("#LargeLa#",)],
        [LEGEND_FORCE + "　ds：テンドンの周長（または見かけの周長）",
         "#エル_1#sa：テンドン拘束長（テンドンとグラウトの付着から求める長さ）",
         "la：地盤拘束長（グラウトと地盤の周面摩擦から求める長さ）　La：アンカー体長"])


SSL_RULE = "La は 支圧体長と孔閉塞長 hr の和を、丸め単位に切り上げた長さとする。"


@template("共通C-31")
def ssl_free_length():
    return result_page(
        "The result of an SSL-M or SSL-P row with its free length.",
        SSL_RULE + "アンカー長 L は La に自由長 Lf を加えた長さとする。",
        "SSL-M・SSL-P（拡孔支圧型）",
        [ANGLE, TD_PLAIN, SPEC,
         (16, "孔閉塞長", "", "hr", "(m)", "孔閉塞長", "#hr#"),
         (18, "支圧体長", "", "#支圧体長#", "(m)", "テンドン規格", "#Shiatu#"), BODY] + free_length_cols(),
        [LEGEND_FORCE,
         "hr：孔閉塞長（規定の長さから、計算した長さ以上のもの）",
         "LM1, Lp：支圧体長　La：アンカー体長　Lf：自由長　L：アンカー長"])


@template("共通C-41")
def ssl_or_wedge():
    return result_page(
        "The result of an SSL-M, SSL-P or wedge-type row without free length.",
        "SSL-M・SSL-P：La は支圧体長と孔閉塞長 hr の和。くさび型：La は拘束長 la と埋込み長 hr の和。"
        "いずれも丸め単位に切り上げる。",
        "SSL-M・SSL-P（拡孔支圧型）、くさび型アンカー",
        [ANGLE, (24, "設計", "アンカー力", "#単位#", "(1本当り)", "設計アンカー力", "#Td##Td_SI#"), SPEC, DRILL,
         (16, "孔閉塞長・", "埋込み長", "hr", "(m)", "孔閉塞長・埋込み長", "#hr#"),
         (18, "支圧体長", "拘束長", "#支圧体長#", "(m)", "規格・拘束長", "#Shiatu#"), BODY[:6] + ("#La#",)],
        [LEGEND_FORCE,
         "hr：孔閉塞長（SSL）、埋込み長（くさび型）",
         "LM1, Lp：支圧体長（SSL）　la：拘束長（くさび型）　La：アンカー体長"])


@template("共通C-RSI")
def rsi():
    return result_page(
        "The result of a repeated-injection (RSI) row without free length.",
        "La は テンドン拘束長 lsa、注入管の拘束長 lsa' と地盤拘束長 la の最も大きいものを、丸め単位に切り上げた長さとする。",
        "RSI（繰り返し注入）アンカー",
        [ANGLE, TD_PLAIN, SPEC,
         (14, "周長", "", "ds", "(mm)", "テンドン規格", "#ds#"), DRILL,
         (16, "テンドン", "拘束長", "lsa", "(m)", "付着の検討", "#lsa#"),
         (16, "注入管", "拘束長", "lsa'", "(m)", "付着の検討", "#lsaDash#"),
         (16, "地盤", "拘束長", "la", "(m)", "周面摩擦の検討", "#la#"), BODY[:6] + ("#LargeLa#",)],
        [LEGEND_FORCE + "　ds：テンドンの周長",
         "lsa：テンドン拘束長　lsa'：注入管の拘束長（注入管とグラウトの付着から求める長さ）",
         "la：地盤拘束長（繰り返し注入で増した周面摩擦から求める長さ）　La：アンカー体長"])


def ktb(free_length):
    def build():
        cols = [ANGLE, TD_BY_UNIT, SPEC]
        if not free_length:
            cols += [(12, "耐荷体", "数", "n", "(個)", "テンドン規格", "#n#"), DRILL]
        cols += [(18, "地盤", "拘束長", "la", "(m)", "周面摩擦の検討", "#sla##laErr#"), BODY,
                 (18, "耐荷体", "1個の長さ", "lab", "(m)", "La／n", "#lab#")]
        if free_length:
            cols += free_length_cols()
        return result_page(
            "The result of a KTB or SuperMC (load-bearing bodies) row" + (" with its free length." if free_length
                                                                            else "."),
            "La は 地盤拘束長 la を丸め単位に切り上げ、耐荷体 n 個に等分した長さ lab が上下限の間にあることを確かめる。"
            + ("アンカー長 L は La に自由長 Lf を加えた長さとする。" if free_length else ""),
            "KTB・SuperMC（荷重分散型）",
            cols,
            [LEGEND_FORCE,
             "n：耐荷体の数　la：地盤拘束長（グラウトと地盤の周面摩擦から求める長さ）",
             "La：アンカー体長　lab：耐荷体1個当りのアンカー体長" + ("　Lf：自由長　L：アンカー長" if free_length else "")])
    return build


template("KTB1-1")(ktb(free_length=True))
template("KTB1-2")(ktb(free_length=False))
