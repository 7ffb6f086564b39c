#include "cad/slopecommands/engine/anchorplan/TendonReply.h"

#include "cad/slopecommands/engine/anchorplan/Anchor.h"

#include "common/cp932.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <vector>

namespace tarvek::cad::slope {
namespace {

std::string_view tendonTrim(std::string_view s)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// As "%lf" read it: the number at the start of the field, unset when none.
double tendonNumber(std::string_view field)
{
    if (!field.empty() && field.front() == '+')
        field.remove_prefix(1);
    double value = 0.0;
    const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (ec != std::errc() || end == field.data() || !std::isfinite(value))
        return kUnsetDouble;
    return value;
}

} // namespace

std::optional<TendonReply> ReadTendonReply(std::string_view reply)
{
    std::vector<std::string_view> fields;
    std::string_view rest = reply;
    while (fields.size() < 9) {
        const std::size_t comma = rest.find(',');
        fields.push_back(tendonTrim(rest.substr(0, comma)));
        if (comma == std::string_view::npos)
            break;
        rest.remove_prefix(comma + 1);
    }
    fields.resize(9);
    if (fields[0].empty())
        return std::nullopt;
    TendonReply out;
    out.kouzai = std::string(fields[0]);
    out.kouhou = std::string(fields[1]);
    out.kikaku = std::string(fields[2]);
    out.yobina = std::string(fields[3]);
    const double mm = tendonNumber(fields[4]);
    out.yotyou = IsUnset(mm) ? kUnsetDouble : mm / 1000.0;
    for (int i = 0; i < 3; ++i)
        out.unused[i] = tendonNumber(fields[5 + static_cast<std::size_t>(i)]);
    const double drill = tendonNumber(fields[8]);
    if (!IsUnset(drill) && std::fabs(drill) < static_cast<double>(INT_MAX))
        out.sakukoukei = static_cast<int>(std::lround(drill));
    return out;
}

void ApplyTendonReply(const TendonReply& reply, CommonSettingsValues& shown)
{
    shown[kCommonKouzai].text = reply.kouzai;
    shown[kCommonKouhou].text = reply.kouhou;
    shown[kCommonKikaku].text = reply.kikaku;
    shown[kCommonYobina].text = reply.yobina;
    shown[kCommonYotyou].number = reply.yotyou;
    shown[kCommonSakukoukei].integer = reply.sakukoukei;
}

void TakeTendonReply(const TendonReply& reply, CommonSettingsValues& shown, CAncArray& anchors)
{
    ApplyTendonReply(reply, shown);
    // The fields change as if typed: the extra length's own rule decides
    // whether the specification table must be interpolated again.
    CommonSettingChanged(kCommonSettingsFields[kCommonYotyou].id, shown, anchors);
}

TendonText MakeTendonText(const CAncArray& anchors)
{
    TendonText out;
    out.text = anchors.GetTendonString();
    try {
        if (cp932::byteLength(out.text) > kMaxTendonTextBytes)
            out.refusal = kTendonTextTooLongText;
    } catch (const cp932::ConversionError&) {
        out.refusal = kTendonTextNotCp932Text;
    }
    return out;
}

} // namespace tarvek::cad::slope
