"""The SSL sections of the design report: the fracture load of the anchorage
ground (SSL-M, SSL-P), the core-removal closure length and the anchor body
length that follows from it, and the three restraint-length sections of
SSL-CE and QSA.

The wording follows the printed report's pages of the same content
(platform/reports/tools/anchor_forms/ssl.py) so print and Word say the same.
A value the section fills appears once: the writer fills the first
occurrence of a placeholder. Force and stress units are placeholders
("#力単位_1#", "#応力単位_1#" ...) the section fills by the unit system,
since one template serves both; the fracture-load and closure sections print
Td, Tt, Pmax and P0 in the kN they are worked in, in both.
"""
from .base import Doc, template, text

STRESS_QU = "N/mm²"


def heading(d, key, title, size=11):
    d.p(f"#{key}#　{text(title)}", font="gothic", bold=True, size=size, before=6, after=3, keep=True)


def title(d, words):
    d.p(text(words), font="gothic", bold=True, before=6, after=3, keep=True)


def say(d, words, indent=5, keep=None):
    """A sentence; one that introduces the formula or comparison under it
    keeps with it (`keep`), never left alone at the foot of a page."""
    d.p(text(words), indent=indent, keep=keep)


def line(d, markup, indent=10):
    """A formula or value line; `markup` may hold placeholders. A line that
    goes on with the formula above it ("　 = ...") is kept on that line's
    page: a formula never breaks over two pages."""
    if markup.lstrip("　 ").startswith("=") and d.items and d.items[-1].startswith("  <p") \
            and " keep=" not in d.items[-1].split(">", 1)[0]:
        d.items[-1] = d.items[-1].replace("  <p", '  <p keep="1"', 1)
    d.p(markup, indent=indent)


def values(d, rows):
    """Input values, one a row: the caption, then "symbol = #key# (unit)",
    aligned in a table without lines. A row is (caption, symbol, key) or
    (caption, symbol, key, unit)."""
    cells = []
    for caption, symbol, key, *unit in rows:
        unit_text = f" ({unit[0]})" if unit and unit[0] else ""
        # A row without a symbol is a remark on the row above.
        shown = f"{text(symbol)} = #{key}#" if symbol else f"#{key}#"
        cells.append(["", text(caption), shown + text(unit_text)])
    d.table([8, 72, 95], cells, border="none")


def conversion_note(d):
    """The SSL formulas take Td (and Pmax, P0) in kN and τ in N/mm² in both
    unit systems; a gravitational case's own values and the factors are
    noted here (the section fills "#換算#" empty in SI)."""
    d.p("#換算#", indent=10, size=9)


# --- Fracture load (SSL-M, SSL-P) -----------------------------------------------

TD_ROW = ("設計アンカー力", "Td", "設計アンカー力", "kN")


def fracture_head(d, rows):
    heading(d, "節1", "アンカー体の定着に対する検討")
    heading(d, "節2", "定着地盤の破壊荷重", size=10.5)
    values(d, [TD_ROW] + rows)
    conversion_note(d)


def fracture_verdict(d):
    heading(d, "節3", "定着の判定", size=10.5)
    say(d, "アンカー体が定着地盤で受け持つ荷重 P0 と設計アンカー力 Td とを比べる。", keep=True)
    line(d, "P0 = #P0_2# (kN)　#符号#　Td = #設計アンカー力_2# (kN)　　#結果#")


@template("SSLHakaiKajyuu")
def fracture_by_strength():
    d = Doc("SSL-M, SSL-P: fracture load of the anchorage ground from its unconfined compressive strength, "
            "the allowable anchoring force P0 and its check against Td.")
    fracture_head(d, [
        ("定着地盤の一軸圧縮強度", "qu", "一軸圧縮強度", STRESS_QU),
        ("支圧体の支圧面積", "A", "支圧面積", "cm²"),
        ("破壊に対する安全率", "Fs", "安全率"),
    ])
    say(d, "定着地盤の破壊荷重（最大荷重）Pmax は支圧面積と一軸圧縮強度から求める。", keep=True)
    line(d, text("Pmax = (0.065825 × ln(A / 10000) + 0.451012) × qu × 1000"))
    line(d, text("　　 = (0.065825 × ln(#支圧面積_2# / 10000) + 0.451012) × #一軸圧縮強度_2# × 1000"))
    line(d, "　　 = #Pmax# (kN)")
    say(d, "アンカー体が受け持つ荷重 P0 は Pmax を安全率で除して求める。", keep=True)
    line(d, "P0 = Pmax / Fs = #Pmax_2# / #安全率_2# = #P0# (kN)")
    fracture_verdict(d)
    return d


@template("SSLHakaiKajyuuHikinuki")
def fracture_by_pull_out():
    d = Doc("SSL-M, SSL-P: the allowable anchoring force P0 from the maximum load of a field pull-out test and "
            "its check against Td.")
    fracture_head(d, [
        ("現場引抜き試験の最大試験荷重", "Tt", "最大試験荷重", "kN"),
        ("", "", "定着土質コメント"),
        ("破壊に対する安全率", "Fs", "安全率"),
    ])
    say(d, "アンカー体が受け持つ荷重 P0 は最大試験荷重 Tt を安全率で除して求める。", keep=True)
    line(d, "P0 = Tt / Fs = #最大試験荷重_2# / #安全率_2# = #P0# (kN)")
    fracture_verdict(d)
    return d


# --- Closure length (SSL-M, SSL-P) ------------------------------------------------

def closure_conditions(d, rows=()):
    heading(d, "節1", "芯抜き閉塞長の検討")
    heading(d, "節2", "設計条件", size=10.5)
    values(d, [
        ("設計アンカー力", "Td", "設計アンカー力", "kN"),
        ("定着地盤の一軸圧縮強度", "qu", "一軸圧縮強度", STRESS_QU),
        ("閉塞に対する安全率", "Fh", "安全率"),
        ("静止土圧係数", "k0", "k0"),
        ("定着地盤のポアソン比", "ν", "ポアソン比"),
        ("定着地盤の内部摩擦角", "φ", "内部摩擦角", "°"),
    ] + list(rows))
    conversion_note(d)


def closure_result(d):
    line(d, "　 = #計算閉塞長# (m)")
    d.p("#hrコメント#", indent=5, size=9.5, before=3)
    d.p("#閉塞長#", indent=5, before=3)


@template("SSLHeisoku1")
def closure_rock():
    d = Doc("SSL-M, and SSL-P on weathered rock with a remaining core: the core-removal closure length hr and "
            "the adopted standard length.")
    closure_conditions(d)
    heading(d, "節3", "芯抜き閉塞長の算定", size=10.5)
    d.p("#式のコメント#", indent=5)
    line(d, text("hr = √(3 × Fh × Td / (π × qu × 1000 × k × tan²φ))"))
    d.p(text("（k：SSL-M型は ν / (1 − ν)、SSL-P型は k0）"), indent=10, size=9.5)
    line(d, text("hr = √(3 × #安全率_2# × #設計アンカー力_2# / (π × #一軸圧縮強度_2# × 1000 × #k0_2# × tan² "
                 "#内部摩擦角_2#))"))
    closure_result(d)
    return d


@template("SSLHeisoku2")
def closure_clay():
    d = Doc("SSL-P on clay-like anchorage ground: the core-removal closure length hr with the cohesion, and the "
            "adopted standard length.")
    closure_conditions(d, [("定着地盤の粘着力", "c", "粘着力", "kN/m²")])
    heading(d, "節3", "芯抜き閉塞長の算定", size=10.5)
    d.p("#式のコメント#", indent=5)
    line(d, text("hr = √(3 × Fh × Td × cosφ / ((qu × 1000 × k0 × tanφ × cosφ + 3 × c) × tanφ × π))"))
    line(d, text("= √(3 × #安全率_2# × #設計アンカー力_2# × cos #内部摩擦角_2# / ((#一軸圧縮強度_2# × 1000 × #k0_2# × "
                 "tan #内部摩擦角_3# × cos #内部摩擦角_4# + 3 × #粘着力_2#) × tan #内部摩擦角_5# × π))"))
    closure_result(d)
    return d


@template("SSL_LaM")
def closure_body_length_m():
    d = Doc("SSL-M: the anchor body length La = LM1 + hr, rounded up.")
    heading(d, "節4", "アンカー体長の決定", size=10.5)
    say(d, "アンカー体長 La は、支圧体の長さ LM1 と芯抜き閉塞長 hr との和とする。")
    values(d, [
        ("支圧体の長さ", "LM1", "LM1", "m"),
        ("芯抜き閉塞長", "hr", "hr", "m"),
    ])
    line(d, "La = LM1 + hr = #LM1_2# + #hr_2# = #CalcLa# (m)")
    line(d, "アンカー体長は #La#")
    return d


@template("SSL_LaP")
def closure_body_length_p():
    d = Doc("SSL-P: the anchor body length La = Lp + hr, rounded up.")
    heading(d, "節4", "アンカー体長の決定", size=10.5)
    say(d, "アンカー体長 La は、支圧体の長さ Lp と芯抜き閉塞長 hr との和とする。")
    values(d, [
        ("支圧体の長さ", "Lp", "lp", "m"),
        ("芯抜き閉塞長", "hr", "hr", "m"),
    ])
    line(d, "La = Lp + hr = #lp_2# + #hr_2# = #La# (m)")
    line(d, "アンカー体長は #La_2#")
    return d


# --- Restraint length (SSL-CE, QSA) -----------------------------------------------

@template("SSLKousoku1")
def restraint_upper():
    d = Doc("SSL-CE, QSA: the anchor body length from the skin friction between ground and grout.")
    heading(d, "節1", "アンカー体長の検討")
    heading(d, "節2", "地盤とグラウトとの周面摩擦抵抗から求まる長さ", size=10.5)
    # Td in kN, dA in mm, τ in N/mm²: the 1000 takes kN into N.
    line(d, text("ℓa = 1000 × Td × Fs / (π × dA × τ)"))
    values(d, [
        ("設計アンカー力", "Td", "設計アンカー力", "#力単位_1#"),
        ("安全率", "Fs", "安全率"),
        ("削孔径", "dA", "削孔径", "mm"),
        ("地盤とグラウトとの周面摩擦抵抗", "τ", "周面摩擦抵抗", "#応力単位_1#"),
    ])
    conversion_note(d)
    line(d, "ℓa = 1000 × #設計アンカー力2# × #安全率2# / (π × #削孔径3# × #周面摩擦抵抗2#)")
    line(d, "　 = #アンカー体長mm# (mm)　→　#アンカー体長# (m)")
    heading(d, "節3", "アンカー体長の決定", size=10.5)
    say(d, "アンカー体長は、周面摩擦抵抗から求まる長さとテンドン側の長さとを比べ、大きい方とする。")
    return d


@template("SSLKousoku11")
def restraint_lower():
    d = Doc("SSL-CE, QSA: la against the length from the grout compressive stress, and the adopted La.")
    d.p("#bun1#", indent=5)
    line(d, "ℓa = #la# (m)　#Fugou#　#Kigou# = #L2# (m)")
    d.p("#bun2#", indent=5, before=3)
    return d


KIND_ROWS = [("アンカー種別", "", "アンカー種別"), ("テンドン規格", "", "テンドン規格")]


@template("SSLKousoku2")
def restraint_shape_ce():
    d = Doc("SSL-CE: the anchor kind, the tendon, the structure and fracture shape of the anchor body, the "
            "catalogue lengths L2 and L3 and the allowable grout compressive stress.")
    heading(d, "節", "アンカー体の構造と破壊形状")
    values(d, KIND_ROWS)
    say(d, "アンカー体は、固定金具と耐荷体の付着によりグラウトに力を伝え、先端で圧縮を受ける。")
    d.p('<img file="../Form/破壊形状図.bmp" width="140" height="98"/>', align="center")
    values(d, [
        # The catalogue's standard length, L2s of the bond check.
        ("標準固定金具付着長", "L2s", "L2", "mm"),
        ("耐荷体付着長", "L3", "L3", "mm"),
        ("グラウトの許容圧縮応力度", "σca", "文", "N/mm²"),
    ])
    return d


@template("QSA1")
def restraint_shape_qsa():
    d = Doc("QSA: the anchor kind, the tendon, the structure and fracture shape of the anchor body, the "
            "catalogue length L2 and the allowable grout compressive stress.")
    heading(d, "節", "アンカー体の構造と破壊形状")
    values(d, KIND_ROWS)
    say(d, "アンカー体は、耐荷体の付着によりグラウトに力を伝え、先端で圧縮を受ける。")
    d.p('<img file="../Form/破壊形状図QSA.bmp" width="140" height="98"/>', align="center")
    values(d, [
        ("標準耐荷体付着長", "L2s", "L2", "mm"),
        ("グラウトの許容圧縮応力度", "σca", "文", "N/mm²"),
    ])
    return d


def bond_check_common(d, body, rows=()):
    """The grout area and the data of the required bond length; `body` names
    the part ("固定金具" or "耐荷体")."""
    # A section of its own; the sheath is Ds (the result tables' ds is the
    # tendon's perimeter).
    heading(d, "節", f"{body}付着長の検討")
    say(d, "グラウトの断面積 A = π / 4 × (dA² − Ds²)")
    values(d, [
        ("削孔径", "dA", "削孔径", "mm"),
        ("シースの直径", "Ds", "シース直径", "mm"),
    ])
    line(d, "A = π / 4 × (#削孔径2#² − #シース直径2#²) = #断面積# (mm²)")
    say(d, f"必要{body}付着長 L2n は、グラウトの圧縮で受け持つ分を除いた力を周面摩擦で受け持つ長さとする。")
    values(d, [
        ("設計アンカー力", "Td", "設計アンカー力", "#力単位_1#"),
        ("グラウトの許容圧縮応力度", "σca", "圧縮応力度", "N/mm²"),
        ("地盤とグラウトとの周面摩擦抵抗", "τ", "周面摩擦抵抗", "#応力単位_1#"),
    ] + list(rows))
    conversion_note(d)


@template("SSLKousoku3")
def bond_check_ce():
    d = Doc("SSL-CE: the required fixing-bracket bond length L2n against the standard L2s, extension kits, "
            "and the length of the load-bearing part L2 + L3.")
    bond_check_common(d, "固定金具", [("耐荷体付着長", "L3", "L3", "mm")])
    line(d, text("L2n = (Td × 1000 − σca × A) / (π × dA × τ) − L3"))
    line(d, "　　= (#設計アンカー力2# × 1000 − #圧縮応力度2# × #断面積2#) / (π × #削孔径3# × #周面摩擦抵抗2#) − #L32#")
    line(d, "　　= #L2n# (mm)")
    d.p("#文#", indent=5, before=3)
    title(d, "以上より、耐荷体の長さは次のとおりとする。")
    line(d, "L2 + L3 = #L2# + #L33# = #耐荷体の長さ# (mm)")
    return d


@template("QSA2")
def bond_check_qsa():
    d = Doc("QSA: the required bearing-body bond length L2n against the standard L2s, OK or OUT.")
    bond_check_common(d, "耐荷体")
    line(d, text("L2n = (Td × 1000 − σca × A) / (π × dA × τ)"))
    line(d, "　　= (#設計アンカー力2# × 1000 − #圧縮応力度2# × #断面積2#) / (π × #削孔径3# × #周面摩擦抵抗2#)")
    line(d, "　　= #L2nHantei#")
    d.p("#文#", indent=5, before=3)
    d.p("#L2nOK1#", indent=5, before=3)
    line(d, "#L2nOK2# #L2nOK3#")
    return d
