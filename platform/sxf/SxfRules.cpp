/*
 * Defines the pre-defined colours, line types, widths and paper sizes, the codes by which members
 * refer to them, and the check of a whole document against the format's rules. SxfCodes works out
 * from a document's tables which codes it declares, and Checker asks it about the codes that a
 * member uses. A check goes through the tables, then the assemblies in order, then the sheet, and
 * it ends with the first breach or with nothing. That order carries meaning: a figure or a hatch
 * outline can be used only by what comes after it. describePlace turns the place of a breach into
 * words.
 */
#include "platform/sxf/SxfRules.h"

#include <cmath>
#include <map>
#include <set>

namespace tarvek::sxf {

// A colour's code is its position here plus one, so "red" at index 1 has code 2. Moving or
// inserting an entry would change the meaning of the codes that members hold.
const std::array<PreColour, 16> kPreColours = {{{"black", 0, 0, 0},
                                                {"red", 255, 0, 0},
                                                {"green", 0, 255, 0},
                                                {"blue", 0, 0, 255},
                                                {"yellow", 255, 255, 0},
                                                {"magenta", 255, 0, 255},
                                                {"cyan", 0, 255, 255},
                                                {"white", 255, 255, 255},
                                                {"deeppink", 192, 0, 128},
                                                {"brown", 192, 128, 64},
                                                {"orange", 255, 128, 0},
                                                {"lightgreen", 128, 192, 128},
                                                {"lightblue", 0, 128, 255},
                                                {"lavender", 128, 64, 255},
                                                {"lightgray", 192, 192, 192},
                                                {"darkgray", 128, 128, 128}}};

// As with the colours, the code is the position plus one: "dashed" has code 2 and the last entry
// code 15. SxfCodes::lineType has the bound 15 written out, so it has to change along with this
// table.
const std::array<std::string_view, 15> kPreLineTypes = {"continuous",
                                                        "dashed",
                                                        "dashed spaced",
                                                        "long dashed dotted",
                                                        "long dashed double-dotted",
                                                        "long dashed triplicate-dotted",
                                                        "dotted",
                                                        "chain",
                                                        "chain double dash",
                                                        "dashed dotted",
                                                        "double-dashed dotted",
                                                        "dashed double-dotted",
                                                        "double-dashed double-dotted",
                                                        "dashed triplicate-dotted",
                                                        "double-dashed triplicate-dotted"};

// Codes 1 to 9 by position, so 0.25 has code 3. User widths are numbered from 11, which keeps them
// clear of these.
const std::array<double, 9> kPreWidths = {0.13, 0.18, 0.25, 0.35, 0.5, 0.7, 1.0, 1.4, 2.0};

// A0 down to A4 in millimetres, the longer side first. The five entries match the paper codes 0 to
// 4 that Checker::sheet accepts beside 9.
const std::array<PaperSize, 5> kPaperSizes = {{{1189, 841}, {841, 594}, {594, 420}, {420, 297}, {297, 210}}};

namespace {

// Widths are written with six decimals: two that agree to them are one.
constexpr double kWidthTolerance = 1e-6;

// Joins several lambdas into one object whose call picks the lambda by argument type. memberOf
// gives it no catch-all, so a kind added to SxfFeature that fits none of the lambdas stops the
// build instead of going unchecked.
template <class... F> struct Overloaded : F... {
    using F::operator()...;
};
// Lets Overloaded{...} take its template arguments from the lambdas, whose types cannot be spelled
// out.
template <class... F> Overloaded(F...) -> Overloaded<F...>;

// Above 0 as the file writes it: a length below half a millionth of a
// millimetre is written 0.000000 and would read back as no length at all.
bool positive(double v)
{
    // The upper bound is the one at which writeLength throws, so a length refused here never gets
    // as far as the writer. NaN fails too.
    return std::isfinite(v) && v >= 5e-7 && v < kMaxMagnitude;
}
// For coordinates, which may be 0 or negative: only the magnitude is bounded, again at the limit
// where writeLength throws.
bool finite(double v)
{
    return std::isfinite(v) && std::fabs(v) < kMaxMagnitude;
}
bool angleInRange(double a)
{
    // Both ends count as inside, so 0 and 360 are each accepted and a full turn need not be folded
    // back to 0. NaN and the infinities fail.
    return std::isfinite(a) && a >= 0 && a <= 360;
}

} // namespace

// The match is exact, case included. Codes start at 1, which leaves 0 free to say that the name is
// not in the table.
int preColourCode(std::string_view name)
{
    for (std::size_t i = 0; i < kPreColours.size(); ++i) {
        if (kPreColours[i].name == name) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int preLineTypeCode(std::string_view name)
{
    for (std::size_t i = 0; i < kPreLineTypes.size(); ++i) {
        if (kPreLineTypes[i] == name) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// The tolerance is far below the smallest gap in the table (0.05), so no more than one entry can
// match: 0.2500005 gives 3, while 0.26 gives 0 and counts as a user width.
int preWidthCode(double mm)
{
    for (std::size_t i = 0; i < kPreWidths.size(); ++i) {
        if (std::fabs(kPreWidths[i] - mm) <= kWidthTolerance) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// Checker builds this before it has looked at the tables, so the constructor has to get through a
// document with unknown names or too many entries without failing.
SxfCodes::SxfCodes(const SxfDocument& doc)
    : layerCount_(static_cast<int>(doc.layers.size())), fontCount_(static_cast<int>(doc.fonts.size())),
      userColourCount_(static_cast<int>(doc.userColours.size())),
      userLineTypeCount_(static_cast<int>(doc.userLineTypes.size())), widths_(doc.widths)
{
    for (const std::string& name : doc.preColours) {
        // An unknown name has code 0 and marks slot 0, which colour() never reads because it looks
        // up only 1 to 16. The name itself is reported by Checker::tables.
        preColour_[static_cast<std::size_t>(preColourCode(name))] = true;
    }
    for (const std::string& name : doc.preLineTypes) {
        preLineType_[static_cast<std::size_t>(preLineTypeCode(name))] = true;
    }
    // User widths are numbered from 11 in the order they appear, with pre-defined ones between
    // them skipped: {0.25, 0.3, 0.5, 0.6} gives 3, 11, 5, 12. One code is pushed for each width,
    // so widthCodes_ and widths_ stay in step, which widthCodeFor relies on.
    int nextUser = 11;
    for (double w : doc.widths) {
        const int pre = preWidthCode(w);
        widthCodes_.push_back(pre != 0 ? pre : nextUser++);
    }
}

// A pre-defined colour has to be declared by the document; being in kPreColours is not enough.
// User colours follow from 17 without a gap: with two of them 17 and 18 are accepted and 19 is
// not.
bool SxfCodes::colour(int code) const
{
    if (code >= 1 && code <= 16) {
        return preColour_[static_cast<std::size_t>(code)];
    }
    return code >= 17 && code < 17 + userColourCount_;
}

// Code 16 is refused whatever the document declares: the pre-defined types end at 15 and the user
// types start at 17, as the user colours do.
bool SxfCodes::lineType(int code) const
{
    if (code >= 1 && code <= 15) {
        return preLineType_[static_cast<std::size_t>(code)];
    }
    return code >= 17 && code < 17 + userLineTypeCount_;
}

bool SxfCodes::width(int code) const
{
    for (int c : widthCodes_) {
        if (c == code) {
            return true;
        }
    }
    return false;
}

int SxfCodes::widthCodeFor(double mm) const
{
    for (std::size_t i = 0; i < widths_.size(); ++i) {
        if (std::fabs(widths_[i] - mm) <= kWidthTolerance) {
            return widthCodes_[i];
        }
    }
    return 0;
}

namespace {

using Area = SxfPlace::Area;

// Serves one run: figures_, placed_ and breach_ fill up as the check proceeds and are not reset.
// The document and the queue are held by reference and pointer, so both must outlive the checker.
class Checker {
public:
    explicit Checker(const SxfDocument& doc, const SxfMemberQueue* sheetMembers = nullptr)
        : doc_(doc), codes_(doc), sheetMembers_(sheetMembers)
    {
    }

    std::optional<SxfBreach> run()
    {
        // The tables come first because the members' codes are judged against them. A breach there
        // ends the run before any member is looked at.
        tables();
        for (std::size_t a = 0; a < doc_.assemblies.size() && !breach_; ++a) {
            assembly(static_cast<int>(a));
        }
        if (!breach_) {
            sheet();
        }
        return breach_;
    }

private:
    void fail(Area area, int index, int member, std::string what)
    {
        // Only the first breach is kept. Callers may therefore go on checking after a failure,
        // since nothing later can replace the place and message already recorded.
        if (!breach_) {
            breach_ = SxfBreach{SxfPlace{area, index, member}, std::move(what)};
        }
    }

    void tables()
    {
        if (doc_.layers.size() > kMaxLayers) {
            // The index is that of the first layer too many, counted from 0. describePlace adds
            // one, so with the limit of 256 the reader is told of layer 257.
            fail(Area::Layer, static_cast<int>(kMaxLayers), -1, "more than 256 layers");
        }
        std::set<std::string> names;
        for (std::size_t i = 0; i < doc_.layers.size(); ++i) {
            const SxfLayer& layer = doc_.layers[i];
            if (layer.name.empty()) {
                fail(Area::Layer, static_cast<int>(i), -1, "a layer without a name");
            } else if (!names.insert(layer.name).second) {
                fail(Area::Layer, static_cast<int>(i), -1, "the layer name \"" + layer.name + "\" twice");
            }
        }
        std::set<int> seen;
        for (std::size_t i = 0; i < doc_.preColours.size(); ++i) {
            const int code = preColourCode(doc_.preColours[i]);
            if (code == 0) {
                fail(Area::PreColour, static_cast<int>(i), -1,
                     "\"" + doc_.preColours[i] + "\" is no pre-defined colour");
            } else if (!seen.insert(code).second) {
                fail(Area::PreColour, static_cast<int>(i), -1,
                     "the pre-defined colour \"" + doc_.preColours[i] + "\" twice");
            }
        }
        if (doc_.userColours.size() > kMaxUserColours) {
            fail(Area::UserColour, static_cast<int>(kMaxUserColours), -1, "more than 240 user colours");
        }
        for (std::size_t i = 0; i < doc_.userColours.size(); ++i) {
            const SxfRgb& c = doc_.userColours[i];
            for (int v : {c.red, c.green, c.blue}) {
                if (v < 0 || v > 255) {
                    fail(Area::UserColour, static_cast<int>(i), -1,
                         "a colour value " + std::to_string(v) + " outside 0-255");
                }
            }
        }
        // The set is shared with the colours, whose codes also start at 1. Left uncleared, a
        // declared "red" (2) would make "dashed" (2) look like a repeat.
        seen.clear();
        for (std::size_t i = 0; i < doc_.preLineTypes.size(); ++i) {
            const int code = preLineTypeCode(doc_.preLineTypes[i]);
            if (code == 0) {
                fail(Area::PreLineType, static_cast<int>(i), -1,
                     "\"" + doc_.preLineTypes[i] + "\" is no pre-defined line type");
            } else if (!seen.insert(code).second) {
                fail(Area::PreLineType, static_cast<int>(i), -1,
                     "the pre-defined line type \"" + doc_.preLineTypes[i] + "\" twice");
            }
        }
        if (doc_.userLineTypes.size() > kMaxUserLineTypes) {
            fail(Area::UserLineType, static_cast<int>(kMaxUserLineTypes), -1, "more than 16 user line types");
        }
        // A line type may have the same name as a layer; names have to differ only within their
        // own table.
        names.clear();
        for (std::size_t i = 0; i < doc_.userLineTypes.size(); ++i) {
            const SxfUserLineType& t = doc_.userLineTypes[i];
            const int at = static_cast<int>(i);
            if (t.name.empty()) {
                fail(Area::UserLineType, at, -1, "a user line type without a name");
            } else if (!names.insert(t.name).second) {
                fail(Area::UserLineType, at, -1, "the line-type name \"" + t.name + "\" twice");
            }
            if (t.pitches.size() < 2 || t.pitches.size() > 8 || t.pitches.size() % 2 != 0) {
                fail(Area::UserLineType, at, -1,
                     std::to_string(t.pitches.size()) + " segments (an even number from 2 to 8)");
            }
            for (double p : t.pitches) {
                if (!positive(p)) {
                    fail(Area::UserLineType, at, -1, "a segment length that is not above 0");
                }
            }
        }
        seen.clear();
        std::size_t users = 0;
        for (std::size_t i = 0; i < doc_.widths.size(); ++i) {
            const double w = doc_.widths[i];
            const int at = static_cast<int>(i);
            if (!positive(w)) {
                fail(Area::Width, at, -1, "a line width that is not above 0");
                // Skipping the rest keeps a width that is no length out of the count of user
                // widths.
                continue;
            }
            const int code = preWidthCode(w);
            if (code == 0) {
                // Only widths outside the pre-defined table count towards the limit, so all nine
                // pre-defined ones may stand beside six user ones.
                if (++users > kMaxUserWidths) {
                    fail(Area::Width, at, -1, "more than 6 user line widths");
                }
            } else if (!seen.insert(code).second) {
                // Code minus one leads back to the table entry, so the message shows the standard
                // value: a declared 0.2500004 is reported as 0.250000.
                fail(Area::Width, at, -1, "the pre-defined width " + std::to_string(kPreWidths[code - 1]) + " twice");
            }
        }
        if (doc_.fonts.size() > kMaxFonts) {
            fail(Area::Font, static_cast<int>(kMaxFonts), -1, "more than 1024 text fonts");
        }
        names.clear();
        for (std::size_t i = 0; i < doc_.fonts.size(); ++i) {
            if (doc_.fonts[i].empty()) {
                fail(Area::Font, static_cast<int>(i), -1, "a text font without a name");
            } else if (!names.insert(doc_.fonts[i]).second) {
                fail(Area::Font, static_cast<int>(i), -1, "the text font \"" + doc_.fonts[i] + "\" twice");
            }
        }
    }

    // What the member at `place` may use: `inCurve` for members of a
    // composite curve, whose own codes are not read.
    struct Context {
        Area area;
        int index;
        int member;
        bool inCurve;
        int figureKind; // 0 on the sheet
        // The code, counted from 1, of the assembly being checked, or one past the last assembly
        // for the sheet. boundary() accepts only codes below it.
        int assemblyCode;
    };

    void code(const Context& c, bool ok, std::string_view what, int value)
    {
        // The message is put together only on failure. This runs for several codes of nearly every
        // member, so a document that passes builds no strings here.
        if (!ok) {
            fail(c.area, c.index, c.member, std::string(what) + " " + std::to_string(value) + " is not declared");
        }
    }
    void range(const Context& c, bool ok, std::string_view what)
    {
        if (!ok) {
            fail(c.area, c.index, c.member, std::string(what));
        }
    }

    void attr(const Context& c, const CurveAttr& a)
    {
        // Members of a composite curve are drawn with the curve's own colour, line type and width,
        // which assembly() checks once for the whole curve.
        if (c.inCurve) {
            return;
        }
        code(c, codes_.layer(a.layer), "layer", a.layer);
        code(c, codes_.colour(a.color), "colour", a.color);
        code(c, codes_.lineType(a.type), "line type", a.type);
        code(c, codes_.width(a.width), "line width", a.width);
    }

    void text(const Context& c, const TextBlock& t)
    {
        code(c, codes_.font(t.font), "text font", t.font);
        range(c, positive(t.height) && positive(t.width), "a text height or width that is not above 0");
        // A spacing of exactly 0 is allowed, which positive() would refuse, so the bounds are
        // written out.
        range(c, std::isfinite(t.spacing) && t.spacing >= 0 && t.spacing < kMaxMagnitude, "a text spacing below 0");
        range(c, angleInRange(t.angle), "a text angle outside 0-360");
        range(c, std::isfinite(t.slant) && t.slant >= -85 && t.slant <= 85, "a text slant outside -85 to 85");
        range(c, t.basePoint >= 1 && t.basePoint <= 9, "a text base point outside 1-9");
        range(c, t.direction == 1 || t.direction == 2, "a text direction other than 1 or 2");
        range(c, finite(t.x) && finite(t.y), "a text point beyond any drawing");
    }

    void dimText(const Context& c, const DimText& t)
    {
        range(c, t.flag == 0 || t.flag == 1, "a text flag other than 0 or 1");
        // With flag 0 the text block is not looked at, so a dimension without text may leave its
        // font, size and angle unset.
        if (t.flag == 1) {
            text(c, t.text);
        }
    }

    void arrow(const Context& c, const Arrow& a)
    {
        range(c, a.inOut >= 0 && a.inOut <= 2, "an arrow direction outside 0-2");
        // With direction 0 the code and scale are not looked at and may hold anything.
        if (a.inOut != 0) {
            range(c, a.code >= 1 && a.code <= 11, "an arrow code outside 1-11");
            range(c, positive(a.scale), "an arrow scale that is not above 0");
        }
    }

    void extension(const Context& c, const ExtensionLine& e)
    {
        range(c, e.flag == 0 || e.flag == 1, "an extension-line flag other than 0 or 1");
    }

    void boundary(const Context& c, const HatchBoundary& b)
    {
        // Codes count from 1 and must be below that of the assembly being checked: a hatch in
        // assembly 3 may name 1 or 2, and one on the sheet may name any assembly. The bounds are
        // tested before the vector is read, so a code of 0 or one too large never becomes an
        // index.
        auto curveBefore = [&](int codeValue) {
            return codeValue >= 1 && codeValue < c.assemblyCode &&
                   doc_.assemblies[static_cast<std::size_t>(codeValue - 1)].kind == SxfAssembly::Kind::CompositeCurve;
        };
        if (!curveBefore(b.outline)) {
            fail(c.area, c.index, c.member,
                 "hatch outline " + std::to_string(b.outline) + " names no composite curve defined before it");
        }
        for (int hole : b.holes) {
            // A hole that is the outline itself is refused with the same message. Holes are not
            // compared with each other.
            if (!curveBefore(hole) || hole == b.outline) {
                fail(c.area, c.index, c.member,
                     "hatch hole " + std::to_string(hole) + " names no composite curve defined before it");
            }
        }
    }

    void member(const Context& c, const SxfFeature& f)
    {
        // Unpacks the variant for members held as SxfFeature. The queue already hands over each
        // member as its own kind and calls memberOf directly, so both ways go through the same
        // rules.
        std::visit([&](const auto& x) { memberOf(c, x); }, f);
    }

    template <class T> void memberOf(const Context& c, const T& f)
    {
        // A composite curve takes these five kinds and no others; even a Line is refused, so a
        // straight stretch has to be a Polyline. The return keeps a refused member from going on
        // to its own checks, where a placed figure would be counted in placed_.
        if (c.inCurve && !std::is_same_v<T, Polyline> && !std::is_same_v<T, Arc> && !std::is_same_v<T, EllipseArc> &&
            !std::is_same_v<T, Spline> && !std::is_same_v<T, Clothoid>) {
            fail(c.area, c.index, c.member, std::string(T::kName) + " in a composite curve");
            return;
        }
        Overloaded{
            [&](const PointMarker& m) {
                code(c, codes_.layer(m.layer), "layer", m.layer);
                code(c, codes_.colour(m.color), "colour", m.color);
                range(c, m.marker >= 1 && m.marker <= 7, "a marker code outside 1-7");
                range(c, angleInRange(m.angle), "an angle outside 0-360");
                range(c, positive(m.scale), "a scale that is not above 0");
            },
            [&](const Line& l) { attr(c, l.attr); },
            [&](const Polyline& p) { attr(c, p.attr); },
            [&](const Circle& o) {
                attr(c, o.attr);
                range(c, positive(o.radius), "a radius that is not above 0");
            },
            [&](const Arc& a) {
                attr(c, a.attr);
                range(c, positive(a.radius), "a radius that is not above 0");
                range(c, a.direction == 0 || a.direction == 1, "an arc direction other than 0 or 1");
                // Each angle is checked by itself and the two are not compared, so an arc from 350
                // to 10, across 0, is accepted.
                range(c, angleInRange(a.startAngle) && angleInRange(a.endAngle), "an angle outside 0-360");
            },
            [&](const Ellipse& e) {
                attr(c, e.attr);
                range(c, positive(e.rx) && positive(e.ry), "a radius that is not above 0");
                range(c, angleInRange(e.rotation), "an angle outside 0-360");
            },
            [&](const EllipseArc& e) {
                attr(c, e.attr);
                range(c, positive(e.rx) && positive(e.ry), "a radius that is not above 0");
                range(c, e.direction == 0 || e.direction == 1, "an arc direction other than 0 or 1");
                range(c, angleInRange(e.rotation) && angleInRange(e.startAngle) && angleInRange(e.endAngle),
                      "an angle outside 0-360");
            },
            [&](const TextString& t) {
                code(c, codes_.layer(t.layer), "layer", t.layer);
                code(c, codes_.colour(t.color), "colour", t.color);
                text(c, t.text);
            },
            [&](const Spline& s) {
                attr(c, s.attr);
                range(c, s.openClose == 0 || s.openClose == 1, "a spline flag other than 0 or 1");
            },
            [&](const Clothoid& k) {
                attr(c, k.attr);
                range(c, positive(k.parameter), "a clothoid parameter that is not above 0");
                range(c, k.direction == 0 || k.direction == 1, "a clothoid direction other than 0 or 1");
                range(c, angleInRange(k.angle), "an angle outside 0-360");
            },
            [&](const SfigLocate& s) { locate(c, s); },
            [&](const ExternalSymbol& s) {
                code(c, codes_.layer(s.layer), "layer", s.layer);
                range(c, s.colorFlag == 0 || s.colorFlag == 1, "a colour flag other than 0 or 1");
                // With flag 0 the colour code is not looked at, so it need not be declared.
                if (s.colorFlag == 1) {
                    code(c, codes_.colour(s.color), "colour", s.color);
                }
                range(c, positive(s.scale), "a scale that is not above 0");
            },
            [&](const LinearDim& d) {
                attr(c, d.attr);
                extension(c, d.ext1);
                extension(c, d.ext2);
                arrow(c, d.arrow1);
                arrow(c, d.arrow2);
                dimText(c, d.text);
            },
            [&](const CurveDim& d) { arcDim(c, d); },
            [&](const AngularDim& d) { arcDim(c, d); },
            [&](const RadiusDim& d) {
                attr(c, d.attr);
                arrow(c, d.arrow);
                dimText(c, d.text);
            },
            [&](const DiameterDim& d) {
                attr(c, d.attr);
                arrow(c, d.arrow1);
                arrow(c, d.arrow2);
                dimText(c, d.text);
            },
            [&](const Label& l) {
                attr(c, l.attr);
                range(c, l.arrowCode >= 1 && l.arrowCode <= 11, "an arrow code outside 1-11");
                range(c, positive(l.arrowScale), "an arrow scale that is not above 0");
                dimText(c, l.text);
            },
            [&](const Balloon& b) {
                attr(c, b.attr);
                range(c, positive(b.radius), "a radius that is not above 0");
                range(c, b.arrowCode >= 1 && b.arrowCode <= 11, "an arrow code outside 1-11");
                range(c, positive(b.arrowScale), "an arrow scale that is not above 0");
                dimText(c, b.text);
            },
            [&](const ExternalHatch& h) {
                code(c, codes_.layer(h.layer), "layer", h.layer);
                boundary(c, h.boundary);
            },
            [&](const FillColour& h) {
                code(c, codes_.layer(h.layer), "layer", h.layer);
                code(c, codes_.colour(h.color), "colour", h.color);
                boundary(c, h.boundary);
            },
            [&](const FillHatching& h) {
                code(c, codes_.layer(h.layer), "layer", h.layer);
                range(c, !h.patterns.empty() && h.patterns.size() <= kMaxHatchPatterns,
                      "a hatching without 1 to 4 patterns");
                for (const HatchPattern& p : h.patterns) {
                    code(c, codes_.colour(p.color), "colour", p.color);
                    code(c, codes_.lineType(p.type), "line type", p.type);
                    code(c, codes_.width(p.width), "line width", p.width);
                    range(c, positive(p.spacing), "a hatch spacing that is not above 0");
                    range(c, angleInRange(p.angle), "an angle outside 0-360");
                }
                boundary(c, h.boundary);
            },
            [&](const FillTiles& h) {
                code(c, codes_.layer(h.layer), "layer", h.layer);
                code(c, codes_.colour(h.color), "colour", h.color);
                range(c, positive(h.vector1) && positive(h.vector2) && positive(h.scaleX) && positive(h.scaleY),
                      "a tile vector or scale that is not above 0");
                boundary(c, h.boundary);
            },
            [&](const DrawingAttribute& t) {
                // Kinds 3 and 4 are refused. Composite curves also carry kind 0 in their context,
                // but their members were already sorted out by the test at the top of memberOf.
                range(c, c.figureKind == 0 || c.figureKind == 1 || c.figureKind == 2,
                      "a title block outside the sheet and its sub-figures");
                // Month and day are each held to their own range, without regard to the length of
                // the month.
                range(c, t.month >= 1 && t.month <= 12 && t.day >= 1 && t.day <= 31,
                      "a title-block date with no such month or day");
            },
        }(f);
    }

    // CurveDim and AngularDim are both passed as this common body, so a rule changed here changes
    // for both.
    void arcDim(const Context& c, const DimArcBody& d)
    {
        attr(c, d.attr);
        range(c, positive(d.radius), "a radius that is not above 0");
        range(c, angleInRange(d.angle0) && angleInRange(d.angle1), "an angle outside 0-360");
        extension(c, d.ext1);
        extension(c, d.ext2);
        arrow(c, d.arrow1);
        arrow(c, d.arrow2);
        dimText(c, d.text);
    }

    void locate(const Context& c, const SfigLocate& s)
    {
        // Layer 0 is accepted without being declared; any other code must name a declared layer.
        if (s.layer != 0) {
            code(c, codes_.layer(s.layer), "layer", s.layer);
        }
        range(c, positive(s.ratioX) && positive(s.ratioY), "a placement ratio that is not above 0");
        range(c, angleInRange(s.angle), "an angle outside 0-360");
        // figures_ gains a name only when its assembly has been checked to the end, so a figure
        // can place neither itself nor one defined later.
        const auto found = figures_.find(s.name);
        if (found == figures_.end()) {
            fail(c.area, c.index, c.member, "the composite figure \"" + s.name + "\" is placed before it is defined");
            return;
        }
        const int kind = found->second;
        // Counts placements over the whole document, in figures as well as on the sheet. Only kind
        // 4 may be placed more than once: a second placement of a kind 1, 2 or 3 figure is a
        // breach, even if the first was inside another figure.
        const int times = ++placed_[s.name];
        if (kind != 4 && times > 1) {
            fail(c.area, c.index, c.member, "the composite figure \"" + s.name + "\" is placed twice");
        }
        // Kinds 1 and 2 belong directly on the sheet, where figureKind is 0. Kind 3 may also stand
        // in figures of kinds 1 to 3, and kind 4 in a figure of any kind.
        if ((kind == 1 || kind == 2) && c.figureKind != 0) {
            fail(c.area, c.index, c.member, "the sub-figure \"" + s.name + "\" is placed outside the sheet");
        }
        if (kind == 3 && c.figureKind == 4) {
            fail(c.area, c.index, c.member, "the drawing group \"" + s.name + "\" is placed in a drawing part");
        }
    }

    void assembly(int a)
    {
        const SxfAssembly& as = doc_.assemblies[static_cast<std::size_t>(a)];
        const bool curve = as.kind == SxfAssembly::Kind::CompositeCurve;
        if (as.members.empty()) {
            fail(Area::Assembly, a, -1,
                 curve ? "a composite curve without members" : "a composite figure without members");
            return;
        }
        // Members are checked before the assembly's own fields, so a fault in a member is the one
        // reported when both have one. Codes count from 1, hence a + 1.
        for (std::size_t m = 0; m < as.members.size() && !breach_; ++m) {
            member(Context{Area::Assembly, a, static_cast<int>(m), curve, curve ? 0 : as.figureKind, a + 1},
                   as.members[m]);
        }
        if (curve) {
            // inCurve is false and the member is -1 here, because these codes belong to the curve
            // itself and a breach should name the curve and not one of its members.
            code(Context{Area::Assembly, a, -1, false, 0, a + 1}, codes_.colour(as.color), "colour", as.color);
            code(Context{Area::Assembly, a, -1, false, 0, a + 1}, codes_.lineType(as.type), "line type", as.type);
            code(Context{Area::Assembly, a, -1, false, 0, a + 1}, codes_.width(as.width), "line width", as.width);
            if (as.flag != 0 && as.flag != 1) {
                fail(Area::Assembly, a, -1, "a composite-curve flag other than 0 or 1");
            }
            // A curve is not entered in figures_: hatches refer to it by its position, and it
            // cannot be placed by name.
            return;
        }
        if (as.figureKind < 1 || as.figureKind > 4) {
            fail(Area::Assembly, a, -1, "a composite-figure kind outside 1-4");
        } else if (as.name.empty()) {
            // The name is entered only after the kind has passed, so the kinds that locate() reads
            // from figures_ are 1 to 4.
            fail(Area::Assembly, a, -1, "a composite figure without a name");
        } else if (!figures_.emplace(as.name, as.figureKind).second) {
            fail(Area::Assembly, a, -1, "the composite figure \"" + as.name + "\" defined twice");
        }
    }

    void sheet()
    {
        const SxfSheet& s = doc_.sheet;
        // One past the last assembly's code, so that hatches on the sheet may name every composite
        // curve.
        const int code = static_cast<int>(doc_.assemblies.size()) + 1;
        // When a queue is given it stands for the sheet's members, and doc_.sheet.members is not
        // read at all.
        if (sheetMembers_ != nullptr ? sheetMembers_->empty() : s.members.empty()) {
            fail(Area::Sheet, 0, -1, "a sheet without members");
            return;
        }
        if (sheetMembers_ != nullptr) {
            int m = 0;
            sheetMembers_->visitEach([&](const auto& f) {
                // visitEach cannot be stopped midway, so once there is a breach the remaining
                // members are passed over here.
                if (!breach_) {
                    memberOf(Context{Area::Sheet, 0, m, false, 0, code}, f);
                }
                ++m;
            });
        } else {
            for (std::size_t m = 0; m < s.members.size() && !breach_; ++m) {
                member(Context{Area::Sheet, 0, static_cast<int>(m), false, 0, code}, s.members[m]);
            }
        }
        if (!(s.paper >= 0 && s.paper <= 4) && s.paper != 9) {
            // Paper 9 is the size given by the sheet's own width and height, which are looked at
            // only then; the orientation matters only for 0 to 4.
            fail(Area::Sheet, 0, -1, "a paper size " + std::to_string(s.paper) + " (0-4 or 9)");
        } else if (s.paper != 9 && s.orient != 0 && s.orient != 1) {
            fail(Area::Sheet, 0, -1, "an orientation other than 0 or 1");
        } else if (s.paper == 9 && (s.width <= 0 || s.height <= 0)) {
            fail(Area::Sheet, 0, -1, "a sheet size that is not above 0");
        }
    }

    const SxfDocument& doc_;
    SxfCodes codes_;
    const SxfMemberQueue* sheetMembers_; // the sheet's members when held apart
    // The figures defined so far, from name to kind.
    std::map<std::string, int> figures_;
    // How often each figure has been placed so far, by name.
    std::map<std::string, int> placed_;
    std::optional<SxfBreach> breach_;
};

} // namespace

std::string_view featureName(const SxfFeature& feature)
{
    // f is a reference, so its type has to be stripped to the plain kind before the static kName
    // can be named through it.
    return std::visit([](const auto& f) { return std::decay_t<decltype(f)>::kName; }, feature);
}

std::optional<SxfBreach> checkDocument(const SxfDocument& doc)
{
    return Checker(doc).run();
}

std::optional<SxfBreach> checkDocument(const SxfDocument& doc, const SxfMemberQueue& sheetMembers)
{
    // A sheet member's index in the breach counts through the queue, in the order its members were
    // pushed, and not through doc.sheet.members.
    return Checker(doc, &sheetMembers).run();
}

// Places count from 0 and the text from 1, so index 2 reads "layer 3". The document must still
// hold the assembly or sheet member that the place names, because at() throws std::out_of_range
// when it does not.
std::string describePlace(const SxfPlace& p, const SxfDocument& doc)
{
    using Area = SxfPlace::Area;
    const std::string n = std::to_string(p.index + 1);
    switch (p.area) {
    case Area::Layer:
        return "layer " + n;
    case Area::PreColour:
        return "pre-defined colour " + n;
    case Area::UserColour:
        return "user colour " + n;
    case Area::PreLineType:
        return "pre-defined line type " + n;
    case Area::UserLineType:
        return "user line type " + n;
    case Area::Width:
        return "line width " + n;
    case Area::Font:
        return "text font " + n;
    case Area::Assembly: {
        const SxfAssembly& a = doc.assemblies.at(static_cast<std::size_t>(p.index));
        std::string s = (a.kind == SxfAssembly::Kind::CompositeCurve ? "composite curve " : "composite figure ") + n;
        // A member of -1 means that the breach is in the assembly itself, so no member is named.
        if (p.member >= 0) {
            s += ", member " + std::to_string(p.member + 1) + " (" +
                 std::string(featureName(a.members.at(static_cast<std::size_t>(p.member)))) + ")";
        }
        return s;
    }
    case Area::Sheet:
        if (p.member >= 0) {
            return "the sheet, member " + std::to_string(p.member + 1) + " (" +
                   std::string(featureName(doc.sheet.members.at(static_cast<std::size_t>(p.member)))) + ")";
        }
        return "the sheet";
    }
    return "the drawing";
}

} // namespace tarvek::sxf
