#include "reaction/engine/RebarPageRules.h"

#include "common/notentered.h"
#include "common/vb.h"

namespace tarvek::reaction::rebarpage {

namespace {

std::optional<int> EnteredInteger(std::int16_t v)
{
    return isNotEnteredInteger(v) ? std::nullopt : std::optional<int>(v);
}

std::optional<double> EnteredSingle(float v)
{
    return isNotEntered(v) ? std::nullopt : std::optional<double>(v);
}

// The whole-number value of a cell that passed the number rule.
std::int16_t WholeValue(double v)
{
    return vb::CInt(v);
}

const std::string kEmptyCell;

} // namespace

std::int16_t SizeOfListPosition(int position)
{
    return position < 0 ? kNotEnteredInteger : static_cast<std::int16_t>(position + 1);
}

int ListPositionOfSize(std::int16_t size, int count)
{
    if (isNotEnteredInteger(size) || size < 1 || size > count)
        return -1;
    return size - 1;
}

std::optional<double> NumberRule(std::string_view text)
{
    if (text.empty() || !vb::IsNumeric(text))
        return std::nullopt;
    const double v = vb::CDbl(text);
    if (v == 0)
        return std::nullopt;
    return v;
}

PageValues ValuesOf(const CDataDanmenCommon& common, const CDataTekkinRange& range, const CDataStirrupRange& stirrup,
                    int barCount)
{
    PageValues v;
    v.MinSize = ListPositionOfSize(range.IndexMin, barCount);
    v.MaxSize = ListPositionOfSize(range.IndexMax, barCount);
    v.MaxNum = EnteredInteger(range.MaxNum);
    v.Kaburi = EnteredSingle(common.MinKaburi);
    v.Aki = EnteredSingle(common.SuiheiAki);
    v.Stirrups = stirrup.IsSelect == -1;
    v.StirrupSize = ListPositionOfSize(stirrup.IndexTekkin, barCount);
    v.Num = EnteredInteger(stirrup.num);
    v.MinLen = EnteredInteger(stirrup.MinLen);
    v.MaxLen = EnteredInteger(stirrup.MaxLen);
    v.Rounding = EnteredSingle(common.StirrupMarume);
    return v;
}

std::optional<std::string> StoreMainBarCell(CDataTekkinRange& range, int col, int position, std::string_view text)
{
    switch (col) {
    case kMinSize:
        range.IndexMin = SizeOfListPosition(position);
        return std::nullopt;
    case kMaxSize:
        range.IndexMax = SizeOfListPosition(position);
        return std::nullopt;
    case kMaxNum: {
        // One bar a side is no arrangement: 0 and 1 empty the cell.
        const double leading = vb::Val(text);
        if (leading == 0 || leading == 1) {
            range.MaxNum = kNotEnteredInteger;
            return kEmptyCell;
        }
        const auto v = NumberRule(text);
        range.MaxNum = v ? WholeValue(*v) : kNotEnteredInteger;
        return v ? std::nullopt : std::optional<std::string>(kEmptyCell);
    }
    default:
        return std::nullopt;
    }
}

std::optional<std::string> StoreStirrupCell(CDataStirrupRange& stirrup, CDataDanmenCommon& common, int col,
                                            int position, std::string_view text)
{
    if (col == kStirrupSize) {
        stirrup.IndexTekkin = SizeOfListPosition(position);
        return std::nullopt;
    }
    const auto v = NumberRule(text);
    switch (col) {
    case kStirrupNum:
        stirrup.num = v ? WholeValue(*v) : kNotEnteredInteger;
        break;
    case kMinLen:
        stirrup.MinLen = v ? WholeValue(*v) : kNotEnteredInteger;
        break;
    case kMaxLen:
        stirrup.MaxLen = v ? WholeValue(*v) : kNotEnteredInteger;
        break;
    case kRounding:
        common.StirrupMarume = v ? vb::CSng(*v) : kNotEnteredSingle;
        break;
    default:
        return std::nullopt;
    }
    return v ? std::nullopt : std::optional<std::string>(kEmptyCell);
}

void ClearMainBarCell(CDataTekkinRange& range, int col)
{
    switch (col) {
    case kMinSize:
        range.IndexMin = kNotEnteredInteger;
        break;
    case kMaxSize:
        range.IndexMax = kNotEnteredInteger;
        break;
    case kMaxNum:
        range.MaxNum = kNotEnteredInteger;
        break;
    default:
        break;
    }
}

float BoxValue(std::string_view text)
{
    if (text.empty() || text == "0" || !vb::IsNumeric(text))
        return kNotEnteredSingle;
    return vb::CSng(vb::CDbl(text));
}

std::string StirrupCaption(const typHanInf& rec)
{
    const bool cribFrame = rec.Type_Han == 0 || rec.Type_Han == 1;
    if (cribFrame && rec.WakuCalcType == 0)
        return "スターラップを配置する";
    return "スターラップを検討する(τc＞τcaとなる時に配置)";
}

int SectionFigure(bool stirrups, std::int16_t typeHaikin)
{
    return (stirrups ? 3 : 1) + (typeHaikin != 0 ? 1 : 0);
}

} // namespace tarvek::reaction::rebarpage
