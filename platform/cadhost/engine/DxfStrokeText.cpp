// TEXT and MTEXT: a text of one row and of several, both ways.

#include "platform/cadhost/engine/DxfStrokeKit.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace tarvek::cad::dxfst {

void dxfStReadTextData(DxfStData& d, CText& t, double height)
{
    const double w = d.Real(-1.0);
    const double sp = d.Real(-1.0);
    if (w >= 0.0 && sp >= 0.0) {
        t.SetSize(w * height, height, sp * height);
    }
    t.SetPosition(static_cast<unsigned>(d.Int(t.GetPosition())));
    const std::string font = d.Text(t.GetFontName());
    const int charset = static_cast<int>(d.Int(t.GetCharSet()));
    t.addStyle(font, charset);
    t.SetRectMode(static_cast<int>(d.Int(t.GetRectMode())));
    const long long n = d.Int(0);
    std::vector<int> rows;
    for (long long i = 0; i < n && i < 100000; ++i) {
        rows.push_back(static_cast<int>(d.Int(0)));
    }
    if (n > 0) {
        t.SetMultitextLType(std::move(rows));
    }
}

namespace {

// MTEXT's text: rows joined by \P, the characters MTEXT reads as codes
// escaped.
std::string dxfStMtextEncode(const CText& t)
{
    std::string out;
    const std::vector<std::string> rows = t.GetRows();
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (r > 0) {
            out += "\\P";
        }
        for (char c : rows[r]) {
            if (c == '\\' || c == '{' || c == '}') {
                out += '\\';
            }
            out += c;
        }
    }
    return out;
}

// MTEXT's text as plain rows: \P breaks a row ("\r\n", as the drawings hold
// them), formatting codes are dropped, escaped characters kept.
std::string dxfStMtextDecode(const std::string& s)
{
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '{' || c == '}') {
            continue;
        }
        if (c != '\\' || i + 1 >= s.size()) {
            out += c;
            continue;
        }
        const char n = s[i + 1];
        ++i;
        switch (n) {
        case 'P':
            out += "\r\n";
            break;
        case '~':
            out += ' ';
            break;
        case '\\':
        case '{':
        case '}':
            out += n;
            break;
        case 'L':
        case 'l':
        case 'O':
        case 'o':
        case 'K':
        case 'k':
            break;
        case 'A':
        case 'C':
        case 'c':
        case 'F':
        case 'f':
        case 'H':
        case 'Q':
        case 'T':
        case 'W':
        case 'S': {
            const std::size_t semi = s.find(';', i);
            i = semi == std::string::npos ? s.size() : semi;
            break;
        }
        default:
            out += '\\';
            out += n;
            break;
        }
    }
    return out;
}

// The slant an MTEXT's leading oblique code (\Q, degrees) gives its
// characters; 0 without one.
double dxfStMtextLeadingSlant(const std::string& s)
{
    std::size_t i = 0;
    while (i < s.size() && s[i] == '{') {
        ++i;
    }
    if (s.compare(i, 2, "\\Q") != 0) {
        return 0.0;
    }
    const std::size_t semi = s.find(';', i + 2);
    if (semi == std::string::npos) {
        return 0.0;
    }
    const std::string value = s.substr(i + 2, semi - i - 2);
    char* end = nullptr;
    const double deg = std::strtod(value.c_str(), &end);
    return end != nullptr && *end == '\0' && !value.empty() && std::isfinite(deg) ? dxfStRad(deg) : 0.0;
}

} // namespace

void dxfStWriteText(const DxfStWriter& w, const CStroke& owner, const CText& t, const char* tag)
{
    const std::vector<std::string> rows = t.GetRows();
    const unsigned code = t.GetPosition();
    const int h6 = static_cast<int>(code & 6);
    const int v24 = static_cast<int>(code & 24);
    const int col = h6 == 0 ? 1 : (h6 == 2 ? 3 : 2);
    const int row = v24 == 0 ? 1 : (v24 == 8 ? 3 : 2);
    const double height = t.GetHeight();
    // A full-width character (its two bytes and the spacing between them)
    // over the height: the glyph a DXF font's width factor stands for.
    const double widthFactor = height > 0.0 ? TextRowLength("\u3000", t.GetWidth(), t.GetSpacing()) / height : 1.0;
    // In the style the text came in, where the file carries it.
    const std::string style =
        !t.GetStyleName().empty() && w.db.FindStyle(t.GetStyleName()) != nullptr ? t.GetStyleName() : "STANDARD";
    // A text written down the page is an MTEXT whose drawing direction is top
    // to bottom: TEXT has no direction of its own, only its style's.
    const bool mtext = rows.size() > 1 || t.IsVertical();
    // About 20 groups of the text and 13 of our data.
    DxfStEntity e(w, owner, mtext ? "MTEXT" : "TEXT", 36 + t.GetMultitextLType().size());
    if (mtext) {
        e.Add(100, "AcDbMText");
        w.Point(e, 10, t.GetOrg());
        e.AddNumber(40, w.L(height));
        e.AddNumber(41, 0.0);
        e.AddInt(71, (row - 1) * 3 + col);
        e.AddInt(72, t.IsVertical() ? 3 : 1);
        // MTEXT has no oblique group: the slant is the text's leading code.
        std::string text = t.GetSlant() != 0.0 ? "\\Q" + DxfNumber(dxfStDeg(t.GetSlant())) + ";" : std::string();
        text += dxfStMtextEncode(t);
        // Values are at most 250 characters: the front goes in 3 groups.
        while (text.size() > 250) {
            std::size_t cut = 250;
            while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
                --cut;
            }
            e.Add(3, text.substr(0, cut));
            text.erase(0, cut);
        }
        e.Add(1, text);
        e.Add(7, style);
        e.AddNumber(50, dxfStDeg(t.GetAngle()));
    } else {
        const int hj = col == 1 ? 0 : (col == 2 ? 1 : 2);
        const int vj = row == 1 ? 3 : (row == 2 ? 2 : 0);
        e.Add(100, "AcDbText");
        w.Point(e, 10, t.GetOrg());
        e.AddNumber(40, w.L(height));
        e.Add(1, rows.empty() ? std::string() : rows[0]);
        e.AddNumber(50, dxfStDeg(t.GetAngle()));
        e.AddNumber(41, widthFactor > 0.0 ? widthFactor : 1.0);
        if (t.GetSlant() != 0.0) {
            e.AddNumber(51, dxfStDeg(t.GetSlant()));
        }
        e.Add(7, style);
        if (hj != 0 || vj != 0) {
            e.AddInt(72, hj);
            w.Point(e, 11, t.GetOrg());
        }
        e.Add(100, "AcDbText");
        if (vj != 0) {
            e.AddInt(73, vj);
        }
    }
    // No tag: a text of a dimension's picture, which no reader of ours reads
    // (the dimension is rebuilt from its own data), carries none.
    if (tag != nullptr) {
        dxfStBeginData(e, owner, tag);
        dxfStTextData(e, t);
    }
    e.Push();
}

int dxfStReadText(const DxfStReader& r, CText& text, const DxfStIn& in)
{
    const DxfEntity& e = in.e;
    if (dxfStIsPart(in)) {
        return -1;
    }
    const double height = std::fabs(r.xf.Length(e.GetDouble(40, 1.0)));
    // Unturned: the angle exactly as written.
    double angle = dxfStRad(e.GetDouble(50, 0.0));
    if (!(r.xf.b == 0.0 && r.xf.c == 0.0 && r.xf.a == r.xf.d && r.xf.a > 0.0)) {
        angle = r.xf.Angle(angle);
    }
    unsigned code = 8;
    CDPoint org;
    std::string str;
    double slant = 0.0;
    // The style's vertical flag stands for a TEXT, and for an MTEXT whose
    // drawing direction is its style's.
    const DxfTextStyle* fileStyle = r.db.FindStyle(e.GetString(7, "STANDARD"));
    const bool styleVertical = fileStyle != nullptr && (fileStyle->flags & 4) != 0;
    bool vertical = styleVertical;
    if (in.kind == DxfStType::kMText) {
        for (const DxfGroup& g : e.groups) {
            if (g.code == 1001) {
                break;
            }
            if (g.code == 3) {
                str += g.value;
            }
        }
        str += e.GetString(1);
        slant = dxfStMtextLeadingSlant(str);
        str = dxfStMtextDecode(str);
        const long long direction = e.GetInt(72, 1);
        vertical = direction == 3 || (direction == 5 && styleVertical);
        const long long att = e.GetInt(71, 1);
        const long long col = (att - 1) % 3;
        const long long row = (att - 1) / 3;
        code = static_cast<unsigned>((col == 0 ? 0 : (col == 1 ? 4 : 2)) | (row == 0 ? 0 : (row == 1 ? 16 : 8)));
        org = r.P(e, 10);
        if (e.Find(11) != nullptr && e.Find(50) == nullptr) {
            const CDPoint dir = r.xf.Vector(e.GetDouble(11), e.GetDouble(21));
            angle = std::atan2(dir.y, dir.x);
        }
    } else {
        str = e.GetString(1);
        const long long hj = e.GetInt(72, 0);
        // An attribute's 73 is its field length; its vertical place is 74.
        const bool attribute = in.kind == DxfStType::kAttrib || in.kind == DxfStType::kAttdef;
        const long long vj = e.GetInt(attribute ? 74 : 73, 0);
        const unsigned h = (hj == 1 || hj == 4) ? 4 : (hj == 2 ? 2 : 0);
        const unsigned v = vj == 3 ? 0 : (vj == 2 ? 16 : 8);
        code = h | v;
        org = (hj == 0 && vj == 0) || e.Find(11) == nullptr ? r.P(e, 10) : r.P(e, 11);
        slant = dxfStRad(e.GetDouble(51, 0.0));
    }
    const double widthFactor = e.GetDouble(41, 1.0);
    // The file's own style stays the text's; STANDARD is every drawing's.
    if (const std::string style = e.GetString(7);
        !style.empty() && !DxfNameEqual(style, "STANDARD") && r.db.FindStyle(style) != nullptr) {
        text.SetStyleName(style);
    }
    text.SetString(str);
    text.SetOrg(org);
    text.SetAngle(angle);
    text.SetSize(in.kind == DxfStType::kMText ? height : height * (widthFactor > 0.0 ? widthFactor : 1.0), height, 0.0);
    text.SetPosition(code);
    text.SetVertical(vertical);
    if (std::isfinite(slant)) {
        text.SetSlant(slant);
    }
    DxfStData d(in);
    if (d.Text() == "TEXT") {
        d.Int();
        d.Int();
        d.Int();
        d.Text();
        dxfStReadTextData(d, text, height);
    }
    return 0;
}

} // namespace tarvek::cad::dxfst
