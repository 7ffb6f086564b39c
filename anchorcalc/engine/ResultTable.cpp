#include "anchorcalc/engine/ResultTable.h"

#include "anchorcalc/engine/AncLimit.h"
#include "anchorcalc/engine/AnchorState.h"
#include "anchorcalc/engine/MethodKinds.h"
#include "anchorcalc/engine/ResultSortKeys.h"
#include "anchorcalc/engine/basAnchor.h"
#include "anchorcalc/engine/basCalInternal.h"
#include "common/TextTrim.h"
#include "common/VbError.h"
#include "common/VbSubscript.h"
#include "common/basUnicode.h"
#include "common/vb.h"
#include "common/vbformat.h"

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tarvek::anchor {

namespace {

constexpr std::string_view kNoSpecText = "該当規格なし";
constexpr std::string_view kNotComputable = "計算不能";
constexpr std::string_view kNoLength = "－";
constexpr std::string_view kDitto = "〃  ";
constexpr std::string_view kNoSpecKekka = "規格なし";

[[noreturn]] void OutOfRange(const char* what)
{
    throw VbError(VbError::kSubscriptOutOfRange, std::string("Subscript out of range: ") + what);
}

// The catalogue names carry trailing blanks of their fixed-width columns.
constexpr std::string_view RTrim(std::string_view s)
{
    return text::TrimTrailingSpaces(s);
}

// Texts cut to a byte width (AnsiLeft). The same few catalogue names come
// back in every fill of every run, and cutting Japanese text is slow, so
// each text is cut once per width; the table is emptied when a fill starts
// with it grown large (see ForgetCutTextsWhenLarge).
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
};
using CutTexts = std::unordered_map<std::string, std::string, TextHash, std::equal_to<>>;

CutTexts& cutTexts(int bytes)
{
    thread_local CutTexts methodNames; // 50 bytes
    thread_local CutTexts specNames;   // 9 bytes
    return bytes == 50 ? methodNames : specNames;
}

// The texts last cut, by what they were cut for: a fill cuts the names of
// the entries of the working tables, which sit at the same places fill
// after fill, so a look at the place and a comparison of the bytes spare
// hashing the text. Each entry points into its table of cut texts and goes
// when that table is emptied.
struct CutPlace {
    const void* owner = nullptr;
    const std::string* source = nullptr; // the key in the table
    const std::string* cut = nullptr;
};
constexpr std::size_t kCutPlaceCount = 256;
using CutPlaces = std::array<CutPlace, kCutPlaceCount>;

CutPlaces& cutPlaces(int bytes)
{
    thread_local CutPlaces methodNames;
    thread_local CutPlaces specNames;
    return bytes == 50 ? methodNames : specNames;
}

// Entries stay valid for the whole fill: only this empties the tables.
void ForgetCutTextsWhenLarge()
{
    for (int bytes : {50, 9}) {
        if (cutTexts(bytes).size() > 4096) {
            cutTexts(bytes).clear();
            cutPlaces(bytes).fill(CutPlace{});
        }
    }
}

// `owner` is the entry of a working table the text belongs to.
const std::string& CutText(std::string_view text, int bytes, const void* owner)
{
    const std::uint64_t where = reinterpret_cast<std::uintptr_t>(owner);
    CutPlace& place = cutPlaces(bytes)[((where * 0x9E3779B97F4A7C15ull) >> 56) % kCutPlaceCount];
    if (place.source != nullptr && place.owner == owner && std::string_view(*place.source) == text)
        return *place.cut;
    CutTexts& texts = cutTexts(bytes);
    auto found = texts.find(text);
    if (found == texts.end())
        found = texts.emplace(std::string(text), basUnicode::AnsiLeft(text, bytes)).first;
    place = CutPlace{owner, &found->first, &found->second};
    return found->second;
}

// Formatted texts read back as numbers, so the stored values carry the
// rounding of the text.

std::int16_t KekkaTypeOf(const typCALRES& r)
{
    const std::int16_t kind = r.intMethodKind;
    if (kind == kKindKtb || kind == kKindSuperMc)
        return 0;
    if (r.usrTendon.intCode == kClassCompositeStrand)
        return 1;
    switch (kind) {
    case kKindSslM:
        return 3;
    case kKindSslP:
        return 4;
    case kKindRsi:
        return 5;
    case kKindWedge:
        return 6;
    case kKindQsa:
        return 7;
    case kKindSslCe:
        return 8;
    default:
        return 2;
    }
}

// What one result row reads from the caches.
struct RowSources {
    const typTMSTINF* head = nullptr;     // class head row H
    const typTMSTINF* method = nullptr;   // method row M
    const typTENDONINF* tendon = nullptr; // chosen specification T
    const typTMSTSTA* type = nullptr;     // M's entry of the row's tendon type k
};

RowSources SourcesOf(const AnchorState& state, const typCALRES& r)
{
    // A row whose search never read a specification points at an entry the
    // cache does not hold; it reads as a blank specification.
    static const typTENDONINF kBlankTendon{};
    RowSources s;
    s.head = &At(state.TmstCache, r.intTmstHead, "TmstCache");
    s.method = &At(state.TmstCache, r.intTmstMethod, "TmstCache");
    const long t = r.intTendonNo;
    s.tendon = (t >= 0 && static_cast<std::size_t>(t) < state.TendonCache.size())
                   ? &state.TendonCache[static_cast<std::size_t>(t)]
                   : &kBlankTendon;
    s.type = &At(s.method->usrSta, r.usrTendon.intStaNo, "usrSta");
    return s;
}

void SetCell(ResultCell& cell, std::string text, std::int32_t colour)
{
    cell.text = std::move(text);
    cell.colour = colour;
}

// Grid row of one result with the free length it shows.
ResultTableRow MakeGridRow(const AnchorState& state, const typCALRES& r, const RowSources& src,
                           std::int16_t resultIndex, float freeLength)
{
    const float bodyLimit = state.Criteria.pusrIniM2.sngUpp;
    const float wedgeLimit = KusabiLimits().sngUpp;
    const std::int16_t kind = r.intMethodKind;

    ResultTableRow row;
    row.resultIndex = resultIndex;
    row.cell(kColCheck).text = vb::CStr(static_cast<int>(r.intCheck));
    row.cell(kColCheck).locked = false;
    row.cell(kColAngle).text = vb::Format(At(state.IncAngles, r.intIncNo, "IncAngles"), "#0.0");
    if (state.UnitFlag == 1)
        row.cell(kColTd).text = vb::Format(r.sngTd, "###0.0");
    else if (state.UnitFlag == 0)
        row.cell(kColTd).text = vb::Format(r.sngTd, "##0.00");
    row.cell(kColType).text = src.type->strStaTitl;

    if (r.intTenStatus < 0) {
        SetCell(row.cell(kColSpec), std::string(kNoSpecText), kResultRed);
        return row; // the free-length cell stays locked
    }

    ResultCell& spec = row.cell(kColSpec);
    SetCell(spec, src.tendon->strName, r.intSpecShift != 0 ? kResultBlue : kResultBlack);
    spec.bold = r.intTenStatus == 1;

    ResultCell& lsa = row.cell(kColLsa);
    if (basCal::HasLsa(kind)) {
        if (r.intLsaErr != 0) {
            SetCell(lsa, std::string(kNotComputable), kResultRed);
        } else {
            const bool over = kind == kKindQsa ? static_cast<double>(r.sngLreq) > static_cast<double>(r.lngLsa)
                                               : r.sngLsa > bodyLimit;
            SetCell(lsa, vb::Format(r.sngLsa, "#0.00"), over ? kResultRed : kResultBlack);
        }
    } else if (r.intLsaErr != 0) {
        SetCell(lsa, std::string(kNotComputable), kResultRed);
    } else {
        SetCell(lsa, std::string(kNoLength), kResultBlack);
    }

    ResultCell& la = row.cell(kColLa);
    if (basCal::HasLa(kind)) {
        if (r.intLaErr != 0)
            SetCell(la, kind == kKindSslCe ? vb::Format(r.sngLa, "#0.00") : std::string(kNotComputable), kResultRed);
        else if (kind == kKindWedge)
            SetCell(la, vb::Format(r.sngLaRnd, "#0.0"), r.sngWedgeLaStep > wedgeLimit ? kResultRed : kResultBlack);
        else
            SetCell(la, vb::Format(r.sngLa, "#0.00"), r.sngLa > bodyLimit ? kResultRed : kResultBlack);
    } else {
        SetCell(la, std::string(kNoLength), kResultBlack);
    }

    ResultCell& laDes = row.cell(kColLaDes);
    if (r.intLaErr != 0) {
        SetCell(laDes, std::string(kDitto), kResultRed);
    } else {
        const bool over = kind == kKindWedge ? r.sngWedgeLaStep > wedgeLimit : r.sngLaDes > bodyLimit;
        SetCell(laDes, vb::Format(r.sngLaDes, "#0.0"), over ? kResultRed : kResultBlack);
    }

    row.cell(kColFreeLen).locked = false;
    if (freeLength > 0.0f) {
        row.cell(kColFreeLen).text = vb::Format(freeLength, "#0.00");
        const float total = freeLength + r.sngLaDes;
        row.cell(kColTotalLen).text = vb::Format(total, "#0.00");
    }
    return row;
}

// FormatPlainValue through one picture, remembering the last few values:
// the rows of one inclination share their angle and Td, neighbouring rows
// often their specification's numbers, and body lengths come in steps.
template <class T> class RoundedRecent {
public:
    explicit RoundedRecent(vb::PlainPicture picture) : picture_(picture) {}
    double operator()(T value)
    {
        const auto bits = std::bit_cast<Bits>(value);
        for (std::size_t i = 0; i < known_; ++i)
            if (bits_[i] == bits)
                return results_[i];
        const double result = vb::FormatPlainValue(value, picture_);
        const std::size_t slot = next_++ % bits_.size();
        bits_[slot] = bits;
        results_[slot] = result;
        known_ = std::max(known_, slot + 1);
        return result;
    }

private:
    using Bits = std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>;
    vb::PlainPicture picture_;
    std::array<Bits, 4> bits_{};
    std::array<double, 4> results_{};
    std::size_t known_ = 0;
    std::size_t next_ = 0;
};

// What every TypKekka of one fill shares: the values of the case, and the
// texts of each method and tendon type and of each specification, which
// repeat for every inclination row. Each is worked out once per fill, when
// the first row needs it, so that a value that cannot be formatted fails
// at the same step as before.
class KekkaCommon {
public:
    explicit KekkaCommon(const AnchorState& state) : case_(state.CurrentAncData)
    {
        specNames_.resize(state.TendonCache.size() + 1);
    }

    std::int16_t dansuu()
    {
        if (!dansuu_)
            dansuu_ = vb::CInt(vb::FormatPlainValue(static_cast<double>(case_.intGPlateNum), "0"));
        return *dansuu_;
    }
    float kankaku()
    {
        if (!kankaku_)
            kankaku_ = vb::CSng(vb::FormatPlainValue(case_.sngGHInterval, "0.00"));
        return *kankaku_;
    }
    double theta()
    {
        if (!theta_)
            theta_ = vb::FormatPlainValue(case_.sngGrade, "0.00");
        return *theta_;
    }
    const std::string& rank()
    {
        if (!rank_)
            rank_ = AnchorRankText(case_.bytTensType);
        return *rank_;
    }
    const std::string& effect()
    {
        if (!effect_)
            effect_ = EffectText(case_.bytEffClamp, case_.bytEffPul);
        return *effect_;
    }

    struct MethodTexts {
        const typTMSTINF* head = nullptr;
        const typTMSTSTA* type = nullptr;
        const std::string* ancSyubetu = nullptr;
        std::string_view kouzaiSyubetu;
        std::string_view ancMethod;
    };

    // The type entry belongs to one method row, so the head row and the type
    // entry name the texts.
    std::size_t methodTexts(const RowSources& src)
    {
        // Rows come entry after entry, so the search starts after the last
        // one found.
        for (std::size_t n = 0, i = lastMethod_ + 1; n < methods_.size(); ++n, ++i) {
            if (i >= methods_.size())
                i = 0;
            if (methods_[i].head == src.head && methods_[i].type == src.type)
                return lastMethod_ = i;
        }
        MethodTexts m;
        m.head = src.head;
        m.type = src.type;
        m.kouzaiSyubetu = RTrim(src.head->strMeName);
        m.ancMethod = RTrim(src.method->strMeName);
        name_.assign(m.kouzaiSyubetu);
        name_ += '(';
        name_ += m.ancMethod;
        name_ += ')';
        if (src.method->intStaNum >= 2) {
            name_ += ' ';
            name_ += RTrim(src.type->strStaName);
        }
        m.ancSyubetu = &CutText(name_, 50, src.type);
        methods_.push_back(m);
        return lastMethod_ = methods_.size() - 1;
    }
    const MethodTexts& method(std::size_t i) const { return methods_[i]; }

    // The designation cut to 9 bytes, per specification of the cache (the
    // last slot for a row that points at none).
    const std::string& specName(const typCALRES& r, const RowSources& src)
    {
        const long t = r.intTendonNo;
        const std::size_t last = specNames_.size() - 1;
        const std::size_t slot = (t >= 0 && static_cast<std::size_t>(t) < last) ? static_cast<std::size_t>(t) : last;
        const std::string*& name = specNames_[slot];
        if (name == nullptr)
            name = &CutText(src.tendon->strName, 9, src.tendon);
        return *name;
    }

    RoundedRecent<float> angle{"#0.0"};
    RoundedRecent<float> td{"##0.00"};
    RoundedRecent<float> perimeter{"##0.0"};
    RoundedRecent<double> drill{"##0"};
    RoundedRecent<float> bodyLength{"#0.0"};
    RoundedRecent<float> bondLength{"#0.00"};

private:
    const typANCINF& case_;
    std::optional<std::int16_t> dansuu_;
    std::optional<float> kankaku_;
    std::optional<double> theta_;
    std::optional<std::string> rank_;
    std::optional<std::string> effect_;
    std::vector<MethodTexts> methods_;
    std::size_t lastMethod_ = 0;
    std::vector<const std::string*> specNames_;
    std::string name_;
};

// The numbers of a TypKekka, field for field: a draft holds no texts, so
// building one allocates and clears nothing.
struct KekkaNumbers {
    std::int16_t Dansuu = 0;
    float Kankaku = 0.0f;
    float TateKankaku = 0.0f;
    float Anckeikaku = 0.0f;
    float AncRyoku = 0.0f;
    float Tei_lsa = 0.0f;
    float Tei_la = 0.0f;
    float Kettei_La = 0.0f;
    std::int16_t QSAL2Hantei = 0;
    float sngL2 = 0.0f;
    std::int16_t Kensuu = 0;
    double mikakekei = 0.0;
    double sakukoukei = 0.0;
    std::int16_t intKekkaType = 0;
    float sngTd = 0.0f;
    std::int16_t intTaikataiNum = 0;
    float snghr = 0.0f;
    float sngShiatutai = 0.0f;
    float Tei_lsaDash = 0.0f;
    double AshibaArea = 0.0;
    std::int16_t ErrNo = 0;
    double theta = 0.0;
};
// A field added to TypKekka must be added above and to PlaceKekkaRow.
static_assert(sizeof(TypKekka) == 8 * sizeof(std::string) + 120, "TypKekka changed: see KekkaNumbers");

// A TypKekka with everything but its texts, which are copied in only when
// every row has been worked out.
struct KekkaDraft {
    KekkaNumbers numbers;
    const std::string* syubetu = nullptr;
    const std::string* tendon = nullptr;
    std::size_t method = 0;
    std::string_view kekkaTendon;
};

// Fills a fresh draft.
void MakeKekkaRow(const AnchorState& state, const typCALRES& r, const RowSources& src, KekkaCommon& common,
                  KekkaDraft& draft)
{
    const std::int16_t kind = r.intMethodKind;
    const typTENDONINF& t = *src.tendon;

    // The main program receives each number as the table shows it: rounded
    // through its display picture.
    KekkaNumbers& k = draft.numbers;
    k.Dansuu = common.dansuu();
    k.Kankaku = common.kankaku();
    k.Anckeikaku = vb::CSng(common.angle(At(state.IncAngles, r.intIncNo, "IncAngles")));
    k.AncRyoku = vb::CSng(common.td(r.sngTd));
    draft.syubetu = &src.type->strStaTitl;
    draft.tendon = &t.strName;
    k.theta = common.theta();
    k.Tei_lsa = basCal::HasLsa(kind) ? vb::CSng(common.bondLength(r.sngLsa)) : 0.0f;
    k.Tei_la = basCal::HasLa(kind) ? vb::CSng(common.bondLength(r.sngLa)) : 0.0f;
    k.Kettei_La = vb::CSng(common.bodyLength(r.sngLaDes));
    k.Tei_lsaDash = vb::CSng(common.bondLength(r.sngLt));

    draft.method = common.methodTexts(src);

    k.intKekkaType = KekkaTypeOf(r);
    if (kind == kKindQsa) {
        k.QSAL2Hantei = static_cast<double>(r.sngLreq) > static_cast<double>(r.lngLsa) ? 1 : 0;
        k.sngL2 = r.sngLsa;
    }
    k.sngTd = r.sngTd;
    draft.kekkaTendon = r.intTenStatus < 0 ? kNoSpecKekka : std::string_view(common.specName(r, src));
    k.intTaikataiNum = t.intN;
    k.snghr = kind == kKindWedge ? r.sngWedgeTip : r.sngExpLen;
    k.sngShiatutai = t.sngSslShiatutai;
    k.mikakekei = common.perimeter(t.sngSyutyou);
}

// Copies text into s unless s holds it already: a fill after a fill mostly
// writes the texts the rows hold, and comparing costs less than copying.
void assignText(std::string& s, std::string_view text)
{
    if (std::string_view(s) != text)
        s.assign(text);
}

// Puts a worked-out row into place. The texts go into the strings the
// place already holds, so a fill after a fill allocates hardly anything.
void PlaceKekkaRow(TypKekka& k, const KekkaDraft& draft, KekkaCommon& common)
{
    const KekkaNumbers& n = draft.numbers;
    k.Dansuu = n.Dansuu;
    k.Kankaku = n.Kankaku;
    k.TateKankaku = n.TateKankaku;
    k.Anckeikaku = n.Anckeikaku;
    k.AncRyoku = n.AncRyoku;
    k.Tei_lsa = n.Tei_lsa;
    k.Tei_la = n.Tei_la;
    k.Kettei_La = n.Kettei_La;
    k.QSAL2Hantei = n.QSAL2Hantei;
    k.sngL2 = n.sngL2;
    k.Kensuu = n.Kensuu;
    k.mikakekei = n.mikakekei;
    k.sakukoukei = n.sakukoukei;
    k.intKekkaType = n.intKekkaType;
    k.sngTd = n.sngTd;
    k.intTaikataiNum = n.intTaikataiNum;
    k.snghr = n.snghr;
    k.sngShiatutai = n.sngShiatutai;
    k.Tei_lsaDash = n.Tei_lsaDash;
    k.AshibaArea = n.AshibaArea;
    k.ErrNo = n.ErrNo;
    k.theta = n.theta;
    // The texts go into the strings the place already holds.
    const KekkaCommon::MethodTexts& m = common.method(draft.method);
    assignText(k.Syubetu, *draft.syubetu);
    assignText(k.Tendon, *draft.tendon);
    assignText(k.strAncMethod, m.ancMethod);
    assignText(k.strKouzaiSyubetu, m.kouzaiSyubetu);
    assignText(k.strAncSyubetu, *m.ancSyubetu);
    assignText(k.strKasetuEikyu, common.rank());
    assignText(k.strKouka, common.effect());
    assignText(k.strKekkaTendon, draft.kekkaTendon);
}

// Fills a fresh (all zero) typ_Anc where it lies.
void MakeAncRow(const AnchorState& state, const typCALRES& r, const RowSources& src, std::int16_t n, typ_Anc& a)
{
    const typANCINF& c = state.CurrentAncData;
    const typTENDONINF& t = *src.tendon;

    a.Int_Stdd1 = static_cast<std::int16_t>(t.intStCode + 1);
    a.Int_Stdd2 = static_cast<std::int16_t>(t.intNum + 1);
    a.Int_StepNumAnc = c.bytExtType == 0 ? c.intGPlateNum : std::int16_t{1};
    a.Sgl_HorzSpace = c.sngGHInterval;
    a.TDCODENUM = t.intCode;
    a.TDMECODENUM = t.intMeCode;
    a.TDSTCODE = t.intStCode;
    a.TDSTNUMCODE = a.Int_Stdd2;
    a.Int_DataNum = n;
    a.Sgl_FixL = r.sngLaDes;
    a.Byt_PullType = c.bytTensType <= 1 ? c.bytTensType : std::uint8_t{1};
    a.Sgl_Td[static_cast<std::size_t>(state.UnitFlag)] = r.sngTd;

    if (SakukouTypeOf(c, state.AutoCalcMode) != 0) {
        a.Int_DigFAI = SakukouOf(c, state.AutoCalcMode);
    } else {
        const long drillKind = vb::CInt(basCal::detail::digitValue(src.type->strSakuF));
        a.Int_DigFAI = At(t.intSaku, drillKind, "intSaku");
    }
    a.byt_BindType = c.bytBindType;
    a.Byt_SI = static_cast<std::uint8_t>(state.UnitFlag);
    a.Sgl_RestL = static_cast<float>(t.intRemain);

    // The plate and nut variants follow the tendon type last chosen in the
    // specification editors, not the row's own type.
    const typTMSTSTA& editorType = At(src.method->usrSta, state.SelectedTendonType, "usrSta");
    const typTENDONPLATE& plate = At(t.usrPlate, editorType.intPlateNo, "usrPlate");
    a.intTdPltLeg = plate.intPltLeg;
    a.Sgl_PlateThick = static_cast<float>(plate.intPltThk);
    a.sngTdPltH = plate.sngPltH;
    a.sgl_Nut = At(t.usrPlate, editorType.intNutNo, "usrPlate").sngNut;

    if (MethodCodeOf(a.TDCODENUM, a.TDMECODENUM) == kMethodSeee && a.TDSTCODE <= 3) {
        if (a.TDSTCODE == 2 || a.TDSTCODE == 3) {
            const typTENDONMINLEN& m = At(t.usrMinLen, c.bytBindType, "usrMinLen");
            a.Sgl_MansL = static_cast<float>(m.intMan);
            a.Sgl_TeiL = static_cast<float>(m.intFix);
            a.sgl_RingL = static_cast<float>(m.intRng);
        } else if (a.TDSTCODE == 0 || a.TDSTCODE == 1) {
            a.Sgl_MansL = static_cast<float>(t.usrMinLen[0].intMan);
        }
    }
    if (c.bytNType == 0)
        a.lng_OPCLen = t.intOpcL;
    else if (c.bytNType == 1)
        a.lng_OPCLen = t.intOpcS;
    a.byt_NType = c.bytNType;
    a.byt_Extention = r.bytAddStep;
    a.sngHeisoku = r.sngExpLen;
    a.sngSSLShiatu = t.sngSslShiatutai;
    a.sglInjectionKei = t.sngRsiDt;
    a.sglRSITauR = r.usrDetail.RSI_TauR;
    a.sglRSIMansL = t.sngRsiMansyon;
    a.TeityakuType = r.usrTendon.TeityakuType;
    a.LiftoffIndex = r.usrTendon.LiftoffIndex;
    a.FixingIndex = r.usrTendon.FixingIndex;
    a.KUSABI_SentanLen = t.sngKusabiSentanLen / 1000.0f;
    a.KUSABI_la = r.sngWedgeLaStep;
}

} // namespace

// The anchor rank as the reports print it.
std::string AnchorRankText(std::uint8_t rank)
{
    switch (rank) {
    case 0:
        return "ランクB";
    case 1:
        return "ランクA(常時)";
    case 2:
        return "ランクA(地震時)";
    default:
        return {};
    }
}

// The restraining effects of the case as the reports print them.
std::string EffectText(std::uint8_t clamp, std::uint8_t pull)
{
    std::string text;
    if (clamp == 1)
        text = "締め付け";
    if (pull == 1) {
        if (!text.empty())
            text += "＋";
        text += "引き止め";
    }
    if (!text.empty())
        text += "効果";
    return text;
}

std::array<std::string, kResultColumnCount> ResultTableCaptions(std::int16_t unitFlag)
{
    const std::string unit = unitFlag == 0 ? "tf" : unitFlag == 1 ? "kN" : "";
    return {
        "指定",
        "ｱﾝｶｰ傾角\rα(°)",
        "設計ｱﾝｶｰ力\rTd(" + unit + "/本)",
        "ｱﾝｶｰ種別",
        "ﾃﾝﾄﾞﾝ規格\r※1",
        "ﾃﾝﾄﾞﾝ拘束長\rlsa(m)",
        "ｱﾝｶｰ体長\rla(m)",
        "ｱﾝｶｰ体長\rLa(m)",
        "自由長\rLf(m)※2",
        "ｱﾝｶｰ長\rL(m)",
    };
}

void SetFixedFreeLength(AnchorState& state, float freeLength)
{
    state.FixedFreeLength = freeLength;
}

void ClearFixedFreeLength(AnchorState& state)
{
    state.FixedFreeLength = 0.0f;
}

FixedFreeLengthJob::FixedFreeLengthJob(AnchorState& state, float freeLength) : state_(state)
{
    SetFixedFreeLength(state_, freeLength);
}

FixedFreeLengthJob::~FixedFreeLengthJob()
{
    ClearFixedFreeLength(state_);
}

namespace basCal {

bool HasLsa(std::int16_t k)
{
    return !(k == kKindSslM || k == kKindSslP || k == kKindWedge);
}
bool HasLsaCheck(std::int16_t k)
{
    return !(k == kKindKtb || k == kKindSuperMc || k == kKindSslM || k == kKindSslP || k == kKindWedge);
}
bool HasLa(std::int16_t k)
{
    return !(k == kKindSslM || k == kKindSslP);
}
bool HasTaub(std::int16_t k)
{
    return !(k == kKindKtb || k == kKindSuperMc || k == kKindWedge);
}
bool HasDs(std::int16_t k)
{
    return !(k == kKindKtb || k == kKindSslCe || k == kKindSuperMc || k == kKindSslM || k == kKindSslP ||
             k == kKindWedge || k == kKindQsa);
}

std::int16_t GetResultIndex(std::int16_t mode, std::int16_t displayRow, const std::vector<std::string>& sortedKeys,
                            std::int16_t rowCount)
{
    if (displayRow < 1 || displayRow > rowCount)
        return static_cast<std::int16_t>(displayRow - 1);
    return ResultSort::DisplayOrder(mode, sortedKeys, rowCount)[static_cast<std::size_t>(displayRow - 1)];
}

std::int16_t GetResultIndex(const AnchorState& state, std::int16_t mode, std::int16_t displayRow)
{
    return GetResultIndex(mode, displayRow, state.SortedKeys, state.CalcRowCount);
}

void FillResultTable(AnchorState& state)
{
    if (state.UnitFlag != 0 && state.UnitFlag != 1)
        OutOfRange("unit flag");
    const std::int16_t n = state.CalcRowCount > 0 ? state.CalcRowCount : std::int16_t{0};
    if (state.CalcRows.size() < static_cast<std::size_t>(n))
        OutOfRange("CalcRows");

    // Everything is built aside and committed at the end, so a failing row
    // leaves the previous table and result arrays whole.
    ResultTableModel model;
    model.captions = ResultTableCaptions(state.UnitFlag);
    model.fillCount = state.ResultTable.fillCount + 1;
    const std::vector<std::size_t> keyOrder = ResultSort::SortedKeyOrder(state.SortKeys);
    // The sorted keys go into the strings SortedKeys already holds.
    const auto commitSortedKeys = [&state, &keyOrder] {
        state.SortedKeys.resize(keyOrder.size());
        for (std::size_t i = 0; i < keyOrder.size(); ++i)
            assignText(state.SortedKeys[i], state.SortKeys[keyOrder[i]]);
    };

    if (n == 0) {
        commitSortedKeys();
        state.ResultTable = std::move(model);
        return;
    }

    std::vector<std::int16_t> order;
    if (state.ResultSortMode == 1) {
        std::vector<std::string> sortedKeys;
        sortedKeys.reserve(keyOrder.size());
        for (std::size_t i : keyOrder)
            sortedKeys.push_back(state.SortKeys[i]);
        order = ResultSort::DisplayOrder(state.ResultSortMode, sortedKeys, n);
    } else {
        order = ResultSort::DisplayOrder(state.ResultSortMode, {}, n);
    }
    const bool fixedFree = state.FixedFreeLength > 0.0f;
    std::vector<KekkaDraft> kekka(static_cast<std::size_t>(n));
    std::vector<typ_Anc> anc(static_cast<std::size_t>(n) + 1);
    model.rows.reserve(static_cast<std::size_t>(n));

    ForgetCutTextsWhenLarge();
    KekkaCommon common(state);
    for (std::int16_t d = 1; d <= n; ++d) {
        const std::int16_t index = order[static_cast<std::size_t>(d - 1)];
        const typCALRES& r = state.CalcRows[static_cast<std::size_t>(index)];
        const RowSources src = SourcesOf(state, r);
        if (state.ResultGridWanted) {
            const float freeLength = fixedFree && r.intTenStatus >= 0 ? state.FixedFreeLength : r.sngFreeLen;
            model.rows.push_back(MakeGridRow(state, r, src, index, freeLength));
        }
        KekkaDraft& k = kekka[static_cast<std::size_t>(d - 1)];
        MakeKekkaRow(state, r, src, common, k);
        typ_Anc& a = anc[static_cast<std::size_t>(d)];
        MakeAncRow(state, r, src, n, a);
        k.numbers.sakukoukei = common.drill(static_cast<double>(a.Int_DigFAI));
    }

    if (fixedFree) {
        for (std::int16_t i = 0; i < n; ++i) {
            typCALRES& r = state.CalcRows[static_cast<std::size_t>(i)];
            if (r.intTenStatus >= 0)
                r.sngFreeLen = state.FixedFreeLength;
        }
    }
    commitSortedKeys();
    state.ResultTable = std::move(model);
    state.KekkaRows.resize(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < kekka.size(); ++i)
        PlaceKekkaRow(state.KekkaRows[i], kekka[i], common);
    state.AncDataRows = std::move(anc);
}

} // namespace basCal
} // namespace tarvek::anchor
