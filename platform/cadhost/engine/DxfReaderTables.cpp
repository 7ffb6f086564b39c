// The DXF reader's TABLES section: the line types, layers and text styles.

#include "platform/cadhost/engine/DxfReader.h"

#include "platform/cadhost/engine/DxfReaderKit.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarvek::cad::dxfrd {

// Reads tables until ENDSEC, which it consumes. Each table is a head record, whose first group 2
// names it for the messages, then entries up to ENDTAB. The inner loop tests an entry's value
// without its code, so it relies on Record leaving the cursor at the start of the next record.
void DxfRdParser::Tables(std::size_t line)
{
    for (;;) {
        SkipComments();
        if (c_.End()) {
            EndsInside("セクション TABLES", line);
        }
        const DxfRdPair& pr = c_.Pair();
        if (pr.code == 0 && pr.value == "ENDSEC") {
            c_.Next();
            return;
        }
        if (pr.code != 0 || pr.value != "TABLE") {
            fail_.At(pr.line, "TABLE のあるべきところに \"" + std::string(pr.value) + "\" があります");
        }
        // Taken before Record moves the cursor on; the messages about an unclosed table need it
        // later.
        const std::size_t tableLine = pr.line;
        const std::vector<DxfRdHeld> head = Record("表", tableLine);
        std::string table;
        for (const DxfRdHeld& g : head) {
            if (g.code == 2) {
                table = std::string(dxfRdTrim(g.value));
                break;
            }
        }
        for (;;) {
            if (c_.End()) {
                EndsInside("表 " + table, tableLine);
            }
            const DxfRdPair& entry = c_.Pair();
            if (entry.value == "ENDTAB") {
                c_.Next();
                break;
            }
            if (entry.value == "ENDSEC") {
                fail_.At(entry.line, "表 " + table + " に ENDTAB がありません");
            }
            // Copied before Record advances, since the choice below comes after the read. An entry
            // of a type not listed there has been consumed by then and is simply dropped.
            const std::string type(entry.value);
            const std::vector<DxfRdHeld> g = Record("表 " + table, tableLine);
            if (type == "LTYPE") {
                LineType(g);
            } else if (type == "LAYER") {
                Layer(g);
            } else if (type == "STYLE") {
                Style(g);
            }
        }
    }
}

void DxfRdParser::LineType(const std::vector<DxfRdHeld>& g)
{
    DxfLineType lt;
    for (const DxfRdHeld& x : g) {
        // Extended data begins at 1001 and runs to the record's end, so nothing after it belongs
        // to the line type itself.
        if (x.code == 1001) {
            break;
        }
        switch (x.code) {
        case 2:
            lt.name = x.value;
            break;
        case 3:
            lt.description = x.value;
            break;
        case 49:
            // File order is the pattern's order. A value that does not parse still keeps its
            // place, as 0.0.
            lt.dashes.push_back(Real(x));
            break;
        default:
            break;
        }
    }
    db_.lineTypes.push_back(std::move(lt));
}

void DxfRdParser::Layer(const std::vector<DxfRdHeld>& g)
{
    DxfLayer l;
    // Emptied so that a layer without a group 6 is stored with no line type rather than with the
    // one DxfLayer starts with.
    l.lineType.clear();
    for (const DxfRdHeld& x : g) {
        if (x.code == 1001) {
            break;
        }
        switch (x.code) {
        case 2:
            l.name = x.value;
            break;
        case 6:
            l.lineType = x.value;
            break;
        case 62: {
            // The sign carries the on/off state and the magnitude the colour: -7 gives off with
            // colour 7, 7 gives on with colour 7.
            const long long c = Int(x);
            l.off = c < 0;
            l.color = static_cast<int>(c < 0 ? -c : c);
            break;
        }
        case 70:
            // Bit 1 is frozen and bit 4 locked, so 5 sets both; the other bits are not kept.
            l.frozen = (Int(x) & 1) != 0;
            l.locked = (Int(x) & 4) != 0;
            break;
        case 290:
            l.plottable = Int(x) != 0;
            break;
        case 370:
            l.lineWeight = static_cast<int>(Int(x));
            break;
        default:
            break;
        }
    }
    // Appended in file order without a look for an earlier layer of the same name, so duplicates
    // both stay.
    db_.layers.push_back(std::move(l));
}

void DxfRdParser::Style(const std::vector<DxfRdHeld>& g)
{
    DxfTextStyle s;
    s.font.clear();
    std::string app;
    for (const DxfRdHeld& x : g) {
        // Unlike the other records, a style is read on past 1001, because its TrueType face is
        // kept in the extended data. app holds the application whose groups follow.
        if (x.code == 1001) {
            app = x.value;
            continue;
        }
        if (!app.empty()) {
            if (app == "ACAD" && x.code == 1000) {
                s.trueTypeFace = x.value;
            } else if (app == "ACAD" && x.code == 1071) {
                // One number packs four fields: 0x02008022 gives bold, not italic, charset 0x80
                // (128) and pitchAndFamily 0x22 (34).
                const long long f = Int(x);
                s.italic = (f & 0x01000000LL) != 0;
                s.bold = (f & 0x02000000LL) != 0;
                s.charset = static_cast<int>((f >> 8) & 0xFF);
                s.pitchAndFamily = static_cast<int>(f & 0xFF);
            }
            // Keeps extended data, of ACAD or another application, out of the switch on the
            // style's own groups.
            continue;
        }
        switch (x.code) {
        case 2:
            s.name = x.value;
            break;
        case 3:
            s.font = x.value;
            break;
        case 4:
            s.bigFont = x.value;
            break;
        case 40:
            s.fixedHeight = Real(x);
            break;
        case 41:
            s.widthFactor = Real(x);
            break;
        case 42:
            s.lastHeight = Real(x);
            break;
        case 50:
            s.oblique = Real(x);
            break;
        case 70:
            s.flags = static_cast<int>(Int(x));
            break;
        case 71:
            s.generation = static_cast<int>(Int(x));
            break;
        default:
            break;
        }
    }
    db_.styles.push_back(std::move(s));
}

} // namespace tarvek::cad::dxfrd
