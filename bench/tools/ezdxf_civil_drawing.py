#!/usr/bin/env python3
"""A civil drawing as another program writes it, by ezdxf: a bolt block
inserted at scales and turns, lines, arcs, circles, polylines, texts in a
Japanese text style, CENTER lines and hatches of both kinds.

    ezdxf_civil_drawing.py OUT.dxf [ENTITIES]

With the default of 24 entities it writes the fixture the DXF trip tests
read (cad/drawingcontrol/tests/data/ezdxf-civil.dxf); the bench makes its
100,000-entity drawing of the same form in C++ (drawing_control_bench.cpp).
"""
import sys

import ezdxf


def main():
    out = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 24
    doc = ezdxf.new("R2010", setup=True)
    doc.header["$INSUNITS"] = 6
    doc.styles.add("JIS", font="romans.shx").dxf.bigfont = "extfont2.shx"
    jis = doc.styles.get("JIS")
    jis.dxf.width = 0.8
    jis.dxf.oblique = 15.0
    doc.layers.add("CL", color=1, linetype="CENTER")
    doc.layers.add("BOLT", color=3)
    bolt = doc.blocks.new("BOLT", base_point=(1.0, 1.0))
    bolt.add_circle((1.0, 1.0), 0.5, dxfattribs={"layer": "BOLT"})
    bolt.add_line((0.0, 1.0), (2.0, 1.0), dxfattribs={"layer": "BOLT"})
    bolt.add_line((1.0, 0.0), (1.0, 2.0), dxfattribs={"layer": "BOLT"})
    msp = doc.modelspace()
    for i in range(count):
        x = (i % 100) * 3.0
        y = (i // 100) * 3.0
        kind = i % 8
        if kind == 0:
            msp.add_line((x, y), (x + 2.0, y + 1.0), dxfattribs={"layer": "CL", "linetype": "CENTER"})
        elif kind == 1:
            msp.add_circle((x + 1.0, y + 1.0), 0.75)
        elif kind == 2:
            msp.add_arc((x + 1.0, y + 1.0), 0.75, 30.0, 120.0)
        elif kind == 3:
            msp.add_text("測点No.%d" % i, dxfattribs={"style": "JIS", "height": 0.35, "insert": (x, y)})
        elif kind == 4:
            msp.add_lwpolyline([(x, y), (x + 1.0, y), (x + 1.0, y + 1.0)])
        elif kind == 5:
            msp.add_blockref("BOLT", (x + 1.0, y + 1.0),
                             dxfattribs={"xscale": 2.0, "yscale": 2.0, "rotation": 30.0})
        elif kind == 6:
            h = msp.add_hatch(color=5)
            h.set_solid_fill()
            h.paths.add_polyline_path([(x, y), (x + 1.0, y), (x + 1.0, y + 1.0), (x, y + 1.0)], is_closed=True)
        else:
            h = msp.add_hatch(color=2)
            h.set_pattern_fill("ANSI31", scale=0.5)
            h.paths.add_polyline_path([(x, y), (x + 2.0, y), (x + 2.0, y + 2.0)], is_closed=True)
    doc.saveas(out)


if __name__ == "__main__":
    main()
