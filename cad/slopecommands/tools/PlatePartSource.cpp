#include "cad/slopecommands/tools/PlatePartSource.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/Line.h"

#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

namespace tarvek::cad::slope {

namespace {

std::vector<std::string_view> platePartFields(std::string_view line)
{
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t tab = line.find('\t', start);
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (tab == std::string_view::npos)
            break;
        start = tab + 1;
    }
    return fields;
}

} // namespace

PlatePartSource ReadPlatePartSource(std::string_view text, const std::string& name)
{
    PlatePartSource out;
    out.strokes = std::make_unique<CMyObList>();
    std::optional<CDPoint> base;
    std::optional<std::string> blockName;
    int lineNo = 0;
    const auto fail = [&](const std::string& why) {
        throw PlatePartSourceError(name + ":" + std::to_string(lineNo) + ": " + why);
    };
    const auto number = [&](std::string_view field) {
        double value = 0.0;
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
        if (ec != std::errc() || end != field.data() + field.size() || field.empty() || !std::isfinite(value))
            fail("not a number: \"" + std::string(field) + "\"");
        return value;
    };

    std::size_t pos = 0;
    while (pos <= text.size()) {
        const std::size_t nl = text.find('\n', pos);
        std::string_view line = text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        ++lineNo;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty() || line.front() == '#')
            continue;
        const auto fields = platePartFields(line);
        const std::string_view kind = fields[0];
        if (kind == "base") {
            if (fields.size() != 3)
                fail("base takes x and y");
            if (base)
                fail("a second base point");
            base = CDPoint(number(fields[1]), number(fields[2]));
        } else if (kind == "block") {
            if (fields.size() != 2 || fields[1].empty())
                fail("block takes a name");
            if (blockName)
                fail("a second block");
            blockName = std::string(fields[1]);
        } else if (kind == "line") {
            if (fields.size() < 6 || fields.size() % 2 != 0)
                fail("line takes open or closed and two or more x y pairs");
            if (fields[1] != "open" && fields[1] != "closed")
                fail("line is open or closed, not \"" + std::string(fields[1]) + "\"");
            auto stroke = std::make_unique<CLine>();
            for (std::size_t i = 2; i < fields.size(); i += 2)
                stroke->AddPt({number(fields[i]), number(fields[i + 1])});
            stroke->SetClosed(fields[1] == "closed");
            out.strokes->AddTail(std::move(stroke));
        } else if (kind == "circle") {
            if (fields.size() != 4)
                fail("circle takes cx, cy and r");
            const CDPoint centre(number(fields[1]), number(fields[2]));
            const double radius = number(fields[3]);
            if (!(radius > 0.0))
                fail("a circle's radius must be above 0");
            auto circle = std::make_unique<CArc>(centre, radius, 0, 0.0, 2.0 * std::numbers::pi);
            out.strokes->AddTail(std::move(circle));
        } else {
            fail("unknown keyword \"" + std::string(kind) + "\"");
        }
    }
    if (!base)
        throw PlatePartSourceError(name + ": no base point");
    if (out.strokes->IsEmpty())
        throw PlatePartSourceError(name + ": no entity");
    out.basePoint = *base;
    if (blockName) {
        auto block = std::make_unique<CBlock>(*blockName);
        while (!out.strokes->IsEmpty())
            block->AddTail(out.strokes->RemoveAt(0));
        out.strokes->AddTail(std::move(block));
    }
    return out;
}

} // namespace tarvek::cad::slope
