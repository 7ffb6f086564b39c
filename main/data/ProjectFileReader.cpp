/*
 * Turns a stored project into a DesignCase and brings the records of older versions up to the
 * current layouts. ReadProjectFile checks the path, opens the file, reports failures through the
 * MessageSink and, after a complete read, runs the unit conversion and the checks of the loaded
 * case; ReadProjectData does the reading between these steps. The signature at the start decides
 * which blocks exist and which layout each one has. No marker between blocks is checked here, so
 * every version branch must consume exactly the bytes that version stored, in file order. Later
 * blocks also use values of earlier ones, and the case is complete only when the status is Loaded.
 */
#include "main/data/ProjectFileReader.h"

#include "common/TvFileIO.h"
#include "common/TvFileUtil.h"
#include "common/VbError.h"
#include "common/notentered.h"
#include "common/vb.h"
#include "common/vbformat.h"
#include "main/data/AncInfConvert.h"
#include "main/data/HanInfConvert.h"
#include "main/data/LibrarySerializers.h"
#include "main/data/ProjectSignatures.h"
#include "main/data/RecordCodec.h"
#include "reaction/engine/HanDefaults.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <exception>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>
#include <utility>

namespace tarvek::casedata {

namespace {

using section::SectionStore;

// A Boolean of the reaction-body record.
constexpr std::int16_t kReadTrue = -1;

// Runs one block's reader; an error inside names the block.
template <class F> void ReadBlock(const char* name, F&& read)
{
    try {
        read();
    } catch (const VbError& e) {
        // The error number is kept and only the text is extended, so a units value of 5 is
        // reported as 「単位系」: 単位系 5 はありません。 Exceptions of other types pass through without a block
        // name.
        throw VbError(e.number(), std::string("「") + name + "」: " + e.what());
    }
}

// Creates the object on first use, so a reader can write into a case that holds none yet. An
// object already there is kept and changed in place, which every other holder of the same
// shared_ptr will see.
template <class T> T& ObjectOf(std::shared_ptr<T>& object)
{
    if (!object)
        object = std::make_shared<T>();
    return *object;
}

// The first `count` fields of a record's field list: the older layouts that
// stored a record without the fields added later. The fields not read keep
// what `record` held.
template <class R> void ReadFirstFields(BinaryFile& f, R& record, int count)
{
    // The fields go into a copy that is moved back at the end; a read error part way leaves
    // `record` as it was.
    R read = record;
    int index = 0;
    forEachField(read, [&](const char*, auto& field) {
        // The index counts from 0 and rises for skipped fields too: count 3 reads the fields with
        // index 0, 1 and 2. The field list's order is therefore part of the old file layouts, and
        // a new field may not be put among the leading ones.
        if (index++ < count)
            ReadField(f, field);
    });
    record = std::move(read);
}

// Coordinates are kept to the millimetre: every X and Y read goes through
// the picture "0.000". A value the picture cannot hold (not finite) stays.
double RoundCoordinate(double v)
{
    // For example 12.3456 becomes 12.346.
    return std::isfinite(v) ? vb::FormatPlainValue(v, "0.000") : v;
}

// The file runs point by point, and within a point line by line, X before Y. With a lineCount of
// 14 the lines after the first 14 are not in the file and keep what the table held. A read error
// leaves the section's table unchanged, since it is filled as a copy.
void ReadSectionLines(BinaryFile& f, section::SlopeSection& s, int lineCount)
{
    section::SectionLineTable lines = s.SectionLines;
    for (int point = 0; point < section::kSectionPointCount; ++point)
        for (int line = 0; line < lineCount; ++line) {
            section::typPoint2D& p = lines(point, line);
            p.X = RoundCoordinate(TvFileIO::GetFileDbl(f));
            p.Y = RoundCoordinate(TvFileIO::GetFileDbl(f));
        }
    s.SectionLines = std::move(lines);
}

// `count` must not exceed N. With a smaller count, as for the 11 soil numbers of older files, the
// entries behind it keep their values.
template <std::size_t N> void ReadInts(BinaryFile& f, std::array<std::int16_t, N>& values, std::size_t count)
{
    std::array<std::int16_t, N> read = values;
    for (std::size_t i = 0; i < count; ++i)
        read[i] = TvFileIO::GetFileInt(f);
    values = read;
}

// Picks the stored layout by testing from the oldest versions to the newest, where each test
// relies on the earlier ones having failed. Moving a test changes which record is read and shifts
// the position of every block after it. The two oldest groups also get IsDayConstruct 0 after
// their conversion.
estimate::typCOND_CHOICE ReadCondChoice(BinaryFile& f, std::string_view version, std::string_view sig)
{
    using namespace estimate;
    if (IsVersionIn(version, {"1.00", "1.05", "2.02", "B3.002"})) {
        typOLD_COND_CHOICE old{};
        ReadRecord(f, old);
        typCOND_CHOICE c = ConvertCondChoice(old);
        c.IsDayConstruct = 0;
        return c;
    }
    if (!IsNewerThanV11021(sig)) {
        typOLD_COND_CHOICE_V1104 old{};
        ReadRecord(f, old);
        typCOND_CHOICE c = ConvertCondChoice(old);
        c.IsDayConstruct = 0;
        return c;
    }
    if (IsVersion12001(sig)) {
        typOLD_COND_CHOICE_V1202 old{};
        ReadRecord(f, old);
        return ConvertCondChoice(old);
    }
    if (IsVersion13001Or13002(sig)) {
        typOLD_COND_CHOICE_V1300 old{};
        ReadRecord(f, old);
        return ConvertCondChoice(old);
    }
    if (IsNewerThanV13030(sig)) {
        typCOND_CHOICE c = MakeDefaultCondChoice();
        ReadRecord(f, c);
        return c;
    }
    // What is left here is newer than 11.021 but not newer than 13.030, and is not 12.001, 13.001
    // or 13.002.
    typOLD_COND_CHOICE_V1304 old{};
    ReadRecord(f, old);
    return ConvertCondChoice(old);
}

// Old selects both the number of bytes taken from the file and the HanInfToCurrent overload that
// converts them, so a further old layout needs its own field list and its own conversion.
template <class Old> reaction::typHanInf ReadHanAs(BinaryFile& f)
{
    Old old{};
    ReadRecord(f, old);
    return basConvert::HanInfToCurrent(old);
}

// Chooses the record layout by version text; a version not named here is read with the current
// layout. `choice` must already be the one read from the same file, because the two oldest
// versions need it to tell their layouts apart.
reaction::typHanInf ReadHanInf(BinaryFile& f, std::string_view version, const estimate::typCOND_CHOICE& choice,
                               ProjectReadServices& services)
{
    using namespace reaction;
    if (IsVersionIn(version, {"1.00", "1.05"})) {
        // For 1.00 and 1.05 the version alone does not settle the layout. If neither the price
        // file nor the rate file named in the estimate conditions is an installed one, the record
        // is read as typOLDHanInf; one installed file is enough for typOLD2HanInf.
        const bool priceInstalled = services.IsInstalledPriceFile(choice.strFileNameT);
        const bool rateInstalled = services.IsInstalledRateFile(choice.strFileNameB);
        if (!priceInstalled && !rateInstalled)
            return ReadHanAs<typOLDHanInf>(f);
        return ReadHanAs<typOLD2HanInf>(f);
    }
    if (version == "2.02")
        return ReadHanAs<typOLD2HanInf>(f);
    if (IsVersionIn(version, {"B3.002", "3.02"}))
        return ReadHanAs<typOLD303HanInf>(f);
    if (version == "4.00")
        return ReadHanAs<typOLD401HanInf>(f);
    if (IsVersionIn(version, {"5.00", "6.00", "6.03"}))
        return ReadHanAs<typOLD603HanInf>(f);
    if (version == "7.002")
        return ReadHanAs<typOLD702HanInf>(f);
    if (version == "8.002")
        return ReadHanAs<typOLD803HanInf>(f);
    if (IsVersionIn(version, {"8.041", "9.00"}))
        return ReadHanAs<typOLD901HanInf>(f);
    typHanInf current{};
    ReadRecord(f, current);
    return current;
}

// What the reader itself sets on a reaction-body record of an old file,
// after its conversion.
void FinishOldHanInf(DesignCase& c, std::string_view version, std::string_view sig)
{
    // The steps add up: a 3.02 file passes through all three version blocks below, a 7.002 file
    // only through the second. Called after the record was converted and stored in the case, since
    // it works on c.HanDesign in place.
    reaction::typHanInf& h = c.HanDesign;
    const int row = SignatureRowOfVersion(version);
    if (row >= 1 && row <= 9) { // up to 6.03
        if (row <= 7)           // 1.00 to 5.00
            h.Type_PUC[1] = 0;
        // A stored 0 in these fields is turned into the not-entered value; other values stay.
        // KH_ln gets the same treatment with the Integer marker because it is not a Single.
        const auto blankSingle = [](float& v) {
            if (v == 0.0f)
                v = kNotEnteredSingle;
        };
        blankSingle(h.KH_Td);
        if (h.KH_ln == 0)
            h.KH_ln = kNotEnteredInteger;
        blankSingle(h.KH_l);
        blankSingle(h.KH_alfa);
        blankSingle(h.KH_n);
        blankSingle(h.KH_m);
        h.KH_nmCalcType = 1;
    }
    if (!IsNewerThanV7002(sig)) {
        h.FukitukeZaiIndex = 0;
        h.FukitukeZai = "モルタル";
        h.WakuCalcType = 1;
        h.IsSiji = kReadTrue;
        h.Type_CalcHaitiLen = 0;
        for (float& v : h.HaitiLenKeijyou)
            v = 0.0f;
        if (h.Type_Smax != h.Type_Mmax)
            h.Type_Smax = h.Type_Mmax;
        if (h.PPlate == 2) {
            h.PAtsusa = 0.0f;
            h.PNut = 0.0f;
            h.PAna = 0.0f;
            h.PHaba = 0.0f;
        }
        h.BR_IsSameBC = kReadTrue;
        h.BR_InputYousetsu = h.BR_BC[2];
        h.BR_SyousaType = 0;
        h.PIsCalc = kReadTrue;
        h.KD_CalcType = 0;
        h.KD_uDash = kNotEnteredSingle;
        h.Type_DSC = 0;
    }
    if (IsVersionIn(version, {"1.00", "1.05", "2.02", "B3.002", "3.02"})) {
        // For these versions ReadAutoConditions skips the stored shape conditions, so the outer
        // box diameter is taken from the reaction-body record and given to all four shapes.
        const float boxOut = h.Shiatsu[3];
        c.Layout.AutoCondAN.BoxOutDiameter = boxOut;
        c.Layout.AutoCondAH.BoxOutDiameter = boxOut;
        c.Layout.AutoCondAJ.BoxOutDiameter = boxOut;
        c.Layout.AutoCondAR.BoxOutDiameter = boxOut;
    }
}

// Reads the four shape conditions AN, AH, AJ and AR in that order in every layout. Where an old
// layout or a correction is involved, all four are read before the case is changed, so a read
// error leaves it as it was.
void ReadAutoConditions(BinaryFile& f, DesignCase& c, std::string_view version, std::string_view sig)
{
    layout::LayoutConditionSet& l = c.Layout;
    if (IsVersionIn(version, {"1.00", "1.05", "2.02", "B3.002", "3.02"})) {
        // Four records of a layout without texts that no later version reads.
        static constexpr std::size_t kOldestAutoCondBytes = 120 + 76 + 92 + 86;
        // The 374 bytes are read and dropped just to bring the file to the next block; the
        // conditions keep the values the case already had.
        f.readBytes(kOldestAutoCondBytes);
        return;
    }
    // 8.001 is named separately because it shares this layout although the test for files up to
    // 7.002 does not cover it.
    if (!IsNewerThanV7002(sig) || version == "8.001") {
        layout::typAutoCondANOld oldAN{};
        layout::typAutoCondAROld oldAR{};
        layout::typAutoCondAH ah = l.AutoCondAH;
        layout::typAutoCondAJ aj = l.AutoCondAJ;
        ReadRecord(f, oldAN);
        ReadRecord(f, ah);
        ReadRecord(f, aj);
        ReadRecord(f, oldAR);
        layout::ConvertOldLayoutConditions2(oldAN, oldAR, l.AutoCondAN, l.AutoCondAR);
        // The two limits differ at exactly 1: capAbove1 keeps 1.0 and turns 1.2 into 0.5, while
        // capFrom1 turns 1.0 into 0.5 as well.
        const auto capAbove1 = [](double& v) {
            if (v > 1.0)
                v = 0.5;
        };
        const auto capFrom1 = [](double& v) {
            if (v >= 1.0)
                v = 0.5;
        };
        // Fields 6, 9 and 12, 15 of the flat-block record, 4, 7 and 10, 13 of
        // the cross-block record: ratios the old program allowed above 1.
        int index = 0;
        // Positions start at 1 and count fields of every type, but only a double is changed.
        // Inserting or moving a field in the record's list would make these numbers point at other
        // fields.
        forEachField(ah, [&](const char*, auto& v) {
            ++index;
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(v)>, double>) {
                if (index == 6 || index == 9)
                    capAbove1(v);
                else if (index == 12 || index == 15)
                    capFrom1(v);
            }
        });
        index = 0;
        forEachField(aj, [&](const char*, auto& v) {
            ++index;
            if constexpr (std::is_same_v<std::remove_reference_t<decltype(v)>, double>) {
                if (index == 4 || index == 7)
                    capAbove1(v);
                else if (index == 10 || index == 13)
                    capFrom1(v);
            }
        });
        l.AutoCondAH = ah;
        l.AutoCondAJ = aj;
        return;
    }
    // Up to 14.001 only the AH record has an old layout; the other three are already read with the
    // current one.
    if (!IsNewerThanV14001(sig)) {
        layout::typAutoCondAN an = l.AutoCondAN;
        layout::typAutoCondAHOld oldAH{};
        layout::typAutoCondAJ aj = l.AutoCondAJ;
        layout::typAutoCondAR ar = l.AutoCondAR;
        ReadRecord(f, an);
        ReadRecord(f, oldAH);
        ReadRecord(f, aj);
        ReadRecord(f, ar);
        l.AutoCondAN = an;
        layout::ConvertOldLayoutConditions1(oldAH, l.AutoCondAH);
        l.AutoCondAJ = aj;
        l.AutoCondAR = ar;
        return;
    }
    ReadRecord(f, l.AutoCondAN);
    ReadRecord(f, l.AutoCondAH);
    ReadRecord(f, l.AutoCondAJ);
    ReadRecord(f, l.AutoCondAR);
}

// Files up to 7.002 hold no reaction-body objects: the values their program
// worked with.
void SetOldReactionObjects(DesignCase& c)
{
    // Needs c.HanDesign to have been read, because the bar range depends on Type_Han: 0 or 1 gives
    // IndexMax 6, any other type 11. Objects the case lacks are created.
    auto& common = ObjectOf(c.DesignDanmenCommon);
    common.MinKaburi = 40.0f;
    common.SuiheiAki = 40.0f;
    common.StirrupMarume = 50.0f;
    auto& tekkin = ObjectOf(c.DesignTekkinRange);
    tekkin.IndexMin = 1;
    tekkin.IndexMax = (c.HanDesign.Type_Han == 0 || c.HanDesign.Type_Han == 1) ? 6 : 11;
    auto& stirrup = ObjectOf(c.DesignStirrupRange);
    stirrup.IsSelect = -1;
    stirrup.MinLen = 100;
    stirrup.MaxLen = 300;
    stirrup.IndexTekkin = 2;
    stirrup.num = 2;
    ObjectOf(c.DesignSeinouKeisuu).InitData();
}

// Values of blocks 42 to 48 that files up to 13.030 lack.
void FinishUpTo13030(DesignCase& c, ProjectReadServices& services)
{
    // Derives its values from the anchor conditions, the reaction-body record, the shape
    // conditions and the section, so it must run after all of those blocks.
    c.DesignThicknessList = ThicknessRowsForTendons(c.AnchorDesign, nullptr);
    layout::typLayoutConditions& lc = c.Layout.LayoutConditions;
    lc.OtherThicknessOn = 0;
    section::SlopeSection& s = c.Section;
    for (auto& r : s.SlopeRanges)
        if (r.HaitiType == 0)
            r.AncEndType = 1;
    // Applies to each range with at least one end point set and replaces the AncEndType 1 given by
    // the loop above, so it has to come after that loop. A length of 0 is stored as 0.001; a
    // MinCutOverhang of 0 thus gives type 2 with length 0.001, while 1.5 is kept as 1.5.
    const auto fixedEnd = [&s](double length) {
        for (auto& r : s.SlopeRanges)
            if (r.PointNo[0] != 0 || r.PointNo[1] != 0) {
                r.AncEndType = 2;
                r.AncEndLen = length == 0.0 ? 0.001 : length;
            }
    };
    // Types 0 and 1 take their overhang from the AN conditions and type 4 from the AR conditions.
    // Other types, or a CutOverhang other than 1, leave the range ends as they are.
    const std::int16_t typeHan = c.HanDesign.Type_Han;
    if ((typeHan == 0 || typeHan == 1) && c.Layout.AutoCondAN.CutOverhang == 1)
        fixedEnd(c.Layout.AutoCondAN.MinCutOverhang);
    else if (typeHan == 4 && c.Layout.AutoCondAR.CutOverhang == 1)
        fixedEnd(c.Layout.AutoCondAR.MinCutOverhang);
    section::StrataSettingsTable& strata = s.StrataSettings;
    for (int i = 0; i < section::kStrataEntryCount; ++i) {
        const auto e = static_cast<std::size_t>(i);
        const std::int16_t number = strata.SoilClass[e];
        // StrataNameFor takes the row counted from 1, hence i + 1. A row with number 0 keeps its
        // name but still gets the colour of number 0 below.
        if (number != 0)
            strata.Name[e] = section::StrataNameFor(i + 1, number);
        // The program keeps colours for the numbers 0 to 10 only; a stratum
        // of another number keeps its colour.
        if (number >= 0 && number <= 10)
            strata.Colour[e] = services.StrataColour(number);
    }
    // The meanings of 0 and 1 are exchanged and other values stay. The else matters: with two
    // separate tests a 0 would become 1 and then 0 again.
    if (c.HanDesign.Type_FFU == 0)
        c.HanDesign.Type_FFU = 1;
    else if (c.HanDesign.Type_FFU == 1)
        c.HanDesign.Type_FFU = 0;
}

std::string UnitsPrompt(std::string_view fileName)
{
    return std::string("ファイル名 ： ") + std::string(fileName) + "\r" + "これは重力単位で保存されたファイルです。\r" +
           "「TARVEK Ver3」は SI単位のみですので重力単位のファイルは読み込めません。\r" +
           "SI単位に変換しますか？\r\r\r" + "※ 重力単位のファイルを読み込む場合は「TARVEK Ver2」で読み込んで下さい。";
}

void ShowReadMessage(MessageSink& sink, std::string text, MessageIcon icon = MessageIcon::Exclamation)
{
    Message m;
    m.text = std::move(text);
    m.icon = icon;
    sink.show(m);
}

} // namespace

// Fills `c` block by block and returns with the initial status when the signature is too short,
// unknown or not accepted. Read errors leave as exceptions naming the block, so the caller must
// catch them and drop the case, whose earlier blocks are already filled.
ProjectReadResult ReadProjectData(BinaryFile& f, std::string_view fileName, DesignCase& c,
                                  ProjectReadServices& services)
{
    using namespace TvFileIO;
    ProjectReadResult result;
    f.seek(0);
    if (f.size() < kSignatureBytes)
        return result;
    const std::string sig = f.readBytes(kSignatureBytes);
    const ProjectSignature* signature = FindSignature(sig);
    if (signature == nullptr || !signature->Accepted)
        return result;
    const std::string_view version = signature->Version;
    result.Version = std::string(version);
    const float docVer = signature->DocVersion;
    result.OldFormat = sig != CurrentSignature();

    // The defaults go in before the first block because older files lack fields and whole blocks,
    // and partial reads keep what is already there. Setting them later would wipe values that were
    // read.
    InitProjectGlobals(c);
    c.AnchorDesign = anchor::basAnchor::MakeDefaultAncData();
    c.RetainingDesign = anchor::basAnchor::MakeDefaultAncData();
    reaction::MakeDefaultRecords(c.HanDesign, c.HanDesign2);
    c.RodoChoice = estimate::MakeDefaultCondChoice();

    section::SlopeSection& s = c.Section;
    layout::typLayoutConditions& lc = c.Layout.LayoutConditions;
    const auto field = [&f](const char*, auto& v) { ReadField(f, v); };
    // Handles one stored table of the section through the shared field visitor; its callers decide
    // by version whether the table is in the file.
    const auto sectionTable = [&](SectionStore table) {
        // Read into a copy so a table is taken whole or not at all.
        section::SlopeSection copy = s;
        section::forEachStoredField(table, copy, field);
        s = std::move(copy);
    };

    if (!IsVersionIn(version, {"1.00", "1.05", "2.02"}))
        ReadBlock("保存情報", [&] { ReadRecord(f, c.SaveInfo); });
    // Shown before the remaining blocks are read, so the notice also appears for an old file that
    // then fails or whose unit conversion is refused.
    if (!IsNewerThanV13030(sig))
        services.ShowOldFileNotice();
    ReadBlock("単位系", [&] {
        const std::int16_t units = GetFileInt(f);
        if (units != 0 && units != 1)
            throw VbError(VbError::kInvalidFileFormat, "単位系 " + std::to_string(units) + " はありません。");
        c.UnitSystem = units;
    });
    // Asked before the design data is read. A refusal sets the unit back to 1 and ends with
    // UnitsRefused. On Yes the unit stays 0 and the values are read as stored; ConvertedToSI tells
    // the caller to run the conversion after the whole read.
    if (c.UnitSystem == 0) {
        Message ask;
        ask.text = UnitsPrompt(fileName);
        ask.icon = MessageIcon::Information;
        ask.buttons = MessageButtons::YesNo;
        ask.defaultAnswer = MessageAnswer::Yes;
        if (services.Messages().show(ask) != MessageAnswer::Yes) {
            c.UnitSystem = 1;
            result.Status = ProjectReadStatus::UnitsRefused;
            return result;
        }
        result.ConvertedToSI = true;
    }
    const auto layoutOfAnc = basConvert::AncInfLayoutOfVersion(version);
    // Each call consumes one record, so it is called as often as the file holds one. A version
    // without a layout of its own uses the current one.
    const auto readAnc = [&] {
        return basConvert::ReadAncInf(layoutOfAnc.value_or(basConvert::AncInfLayout::Current),
                                      [&f](auto& record) { ReadRecord(f, record); });
    };
    ReadBlock("アンカー設計条件", [&] { c.AnchorDesign = readAnc(); });
    // Files up to 9.02 hold a single anchor record. It is copied for the retaining wall without
    // reading again, as a second read would take the bytes of the draw range.
    ReadBlock("土留めアンカー設計条件", [&] { c.RetainingDesign = IsNewerThanV902(sig) ? readAnc() : c.AnchorDesign; });
    const bool from10000 = IsNewerThanV902(sig);
    ReadBlock("描画範囲", [&] {
        sectionTable(SectionStore::DrawRange);
        if (!from10000)
            SnapRangeToGrid(s.SectionDrawRange);
    });
    // Used for both the coordinates and the point counts; the two blocks must agree on the number
    // of lines.
    const int lineCount = from10000 ? section::kSectionLineCount : 14;
    ReadBlock("断面の線", [&] { ReadSectionLines(f, s, lineCount); });
    ReadBlock("断面の線の点数", [&] { ReadInts(f, s.SectionLineCounts, static_cast<std::size_t>(lineCount)); });
    ReadBlock("すべり面の点の種類", [&] { sectionTable(SectionStore::SlipPointKinds); });
    if (from10000)
        ReadBlock("定着地盤の点の種類", [&] { sectionTable(SectionStore::AnchorageLinePointKinds); });
    else
        s.AnchorageLinePointKinds.fill(0);
    ReadBlock("地層番号",
              [&] { ReadInts(f, s.StrataSettings.SoilClass, from10000 ? section::kStrataEntryCount : 11); });
    if (IsNewerThanV12001(sig))
        ReadBlock("単一円", [&] { sectionTable(SectionStore::SingleCircle); });
    ReadBlock("のり面範囲の端点", [&] { sectionTable(SectionStore::SlopeRangeEnds); });
    ReadBlock("のり面範囲の配置値", [&] { sectionTable(SectionStore::SlopeRangeValues); });
    ReadBlock("のり面範囲の配置方法", [&] {
        if (IsNewerThanV8041(sig)) {
            sectionTable(SectionStore::SlopeRangeModes);
            return;
        }
        // Older files store three whole numbers per range, range after range, and no limit on the
        // number of anchors; MaxAnc is set to the no-limit value instead.
        auto ranges = s.SlopeRanges;
        for (auto& r : ranges) {
            r.HaitiType = GetFileInt(f);
            r.IsJyogai = GetFileInt(f);
            r.NoriType = GetFileInt(f);
            r.MaxAnc = section::kSlopeRangeNoLimit;
        }
        s.SlopeRanges = ranges;
    });
    ReadBlock("のり面範囲の除外長", [&] { sectionTable(SectionStore::SlopeRangeExcludeLengths); });
    ReadBlock("のり面範囲のメモ", [&] { sectionTable(SectionStore::SlopeRangeMemos); });
    ReadBlock("配置の検索範囲", [&] {
        layout::typLayoutRanges ranges = c.Layout.LayoutRanges;
        forEachField(ranges, field);
        c.Layout.LayoutRanges = ranges;
    });
    ReadBlock("配置条件", [&] {
        layout::typLayoutConditions read = lc;
        layout::forEachPlacementRuleField(read, field);
        lc = read;
    });
    // Up to 12.001 the record ends after three fields. DailyOutput is not in the file and is
    // marked as not entered.
    ReadBlock("のり面保護工", [&] {
        if (IsNewerThanV12001(sig)) {
            ReadRecord(f, c.Layout.SlopeProtectionCost);
            return;
        }
        layout::typSlopeProtectionCost cost = c.Layout.SlopeProtectionCost;
        ReadFirstFields(f, cost, 3);
        cost.DailyOutput = kNotEnteredSingle;
        c.Layout.SlopeProtectionCost = cost;
    });
    ReadBlock("反力体の形状条件", [&] { ReadAutoConditions(f, c, version, sig); });
    ReadBlock("二次製品の形状条件", [&] {
        if (IsNewerThanV12001(sig))
            ReadRecord(f, c.Layout.AutoCondAG);
        else
            ReadFirstFields(f, c.Layout.AutoCondAG, IsNewerThanV10000(sig) ? 11 : 7);
    });
    ReadBlock("概算工事費の条件", [&] { c.RodoChoice = ReadCondChoice(f, version, sig); });
    // Must follow the estimate conditions, which help choose the layout, and the shape conditions,
    // some of which FinishOldHanInf sets. KH_Honsuu is limited to 0 and 1 for files of every
    // version.
    ReadBlock("反力体の設計条件", [&] {
        c.HanDesign = ReadHanInf(f, version, c.RodoChoice, services);
        FinishOldHanInf(c, version, sig);
        if (c.HanDesign.KH_Honsuu != 0 && c.HanDesign.KH_Honsuu != 1)
            c.HanDesign.KH_Honsuu = 0;
    });
    if (!IsVersionIn(version, {"1.00", "1.05", "2.02"}))
        ReadBlock("すべり面の角度", [&] { lc.SlipAngleFixed = GetFileDbl(f); });
    else
        lc.SlipAngleFixed = lc.LayoutStoredInt2;
    ReadBlock("結果一覧の並べ替え", [&] {
        if (IsVersionIn(version, {"1.00", "1.05", "2.02", "B3.002", "3.02"})) {
            ResetSortKeys(c);
        } else {
            auto keys = c.ResultSortKeys;
            auto orders = c.ResultSortOrders;
            for (std::size_t i = 0; i < kSortKeySlots; ++i) {
                keys[i] = GetFileInt(f);
                orders[i] = GetFileInt(f);
            }
            c.ResultSortKeys = keys;
            c.ResultSortOrders = orders;
        }
        // Columns 8 to 13 of the result list changed meaning after 12.001.
        if (!IsNewerThanV12001(sig))
            for (auto& key : c.ResultSortKeys)
                if (key >= 8 && key <= 13)
                    key = 99;
    });
    ReadBlock("選択方法", [&] {
        // All three numbers are read even where they are not used, because the next block begins
        // behind them.
        const std::int16_t bearing = GetFileInt(f);
        const std::int16_t selectType = GetFileInt(f);
        const std::int16_t selectNumType = GetFileInt(f);
        static_cast<void>(bearing); // stored, always taken as 0
        lc.BearingCalcFlag = 0;
        c.AncSelectType = selectType;
        c.AncSelectNumType = selectNumType;
        const int row = SignatureRowOfVersion(version);
        // The stored selection is replaced for these versions: one tendon gives AncSelectNumType
        // 0, any other number 1. This needs the anchor conditions read earlier.
        if (row >= 1 && row <= 7) { // 1.00 to 5.00
            c.AncSelectType = 1;
            c.AncSelectNumType = c.AnchorDesign.intTendonNum == 1 ? 0 : 1;
        }
    });
    ReadBlock("アンカー選択条件", [&] {
        // Reads into a copy of the case's object and copies back on success. ObjectOf also
        // guarantees that the object exists when it is dereferenced in the last line.
        anchor::CDataCheck check;
        check.Copy(ObjectOf(c.DesignDataCheck));
        CDataCheckSerz::Serialize(check, f, true, 0.0f);
        c.DesignDataCheck->Copy(check);
    });
    ReadBlock("特殊アンカーの土質", [&] {
        auto codes = lc.SpecialAnchorSoilCodes;
        for (auto& v : codes)
            v = GetFileInt(f);
        lc.SpecialAnchorSoilCodes = codes;
    });
    if (IsNewerThanV900(sig))
        ReadBlock("SSL-P300の拘束部土質", [&] { lc.SslRestraintSoil = GetFileInt(f); });
    else
        lc.SslRestraintSoil = 0;
    if (IsNewerThanV7002(sig)) {
        // Unlike most blocks, the serializer gets the case's own objects, created here where
        // absent, so an error part way can leave some of them already changed.
        ReadBlock("反力体のデータ", [&] {
            SerializeHanryokuData({ObjectOf(c.DesignDanmenCommon), ObjectOf(c.DesignTekkinRange),
                                   ObjectOf(c.DesignStirrupRange), ObjectOf(c.DesignGenbaFrameList),
                                   ObjectOf(c.DesignSeinouKeisuu)},
                                  f, true);
        });
        ReadBlock("削孔径と配置長", [&] {
            layout::typLayoutConditions read = lc;
            layout::forEachDrillingField(read, field);
            lc = read;
        });
    } else {
        // Runs after c.HanDesign is final, since the bar range and the Buntan rule below read from
        // it.
        SetOldReactionObjects(c);
        lc.DrillDiameterMode = 0;
        lc.DrillDiameter = 0;
        lc.RebarLengthMode = 0;
        if (c.HanDesign.Kouzou == 1)
            c.HanDesign.Buntan = 0;
    }
    // Holds for files of every version: a stored 12000 becomes 9999.9.
    if (c.HanDesign.KH_Td > 9999.9f)
        c.HanDesign.KH_Td = 9999.9f;
    if (IsNewerThanV900(sig)) {
        ReadBlock("RSIの設定", [&] {
            // Read into locals first, so the three settings are changed together or not at all.
            const std::int16_t extra = GetFileInt(f);
            const std::int16_t injection = GetFileInt(f);
            const std::int16_t pours = GetFileInt(f);
            c.CostExtraFlag = extra;
            lc.RsiInjectionType = injection;
            lc.RsiRepeatPourNum = pours;
        });
    } else {
        c.CostExtraFlag = -1;
        layout::ResetRsiSettings(lc);
    }
    ResetRsiIfUnused(c);
    if (IsNewerThanV10000(sig)) {
        ReadBlock("RSIの設定", [&] { lc.InsertionMarginDirection = GetFileInt(f); });
        ReadBlock("数量計算条件", [&] {
            // A new object is filled and put into the case only after it was read in full. The
            // backfill and thickness list blocks below work the same way.
            auto conditions = std::make_shared<CDataSuuryouJyouken>();
            CDataSuuryouJyouken::Serialize(*conditions, f, true, docVer);
            c.DesignQuantityConditions = std::move(conditions);
        });
        ReadBlock("土質の削孔区分", [&] {
            auto classes = c.DrillClassOfSoil;
            for (auto& v : classes)
                v = GetFileInt(f);
            c.DrillClassOfSoil = classes;
        });
        ReadBlock("取付角の制限", [&] {
            layout::typLayoutConditions read = lc;
            layout::forEachAttachAngleField(read, field);
            lc = read;
        });
    } else {
        lc.InsertionMarginDirection = 0;
        c.DesignQuantityConditions = std::make_shared<CDataSuuryouJyouken>();
        lc.LimitAttachAngle = 0;
        lc.AttachAngleLimit = kNotEnteredDouble;
    }
    // Tested from the newest layout to the oldest, each branch relying on the ones before it
    // having failed. Fields an old record lacks keep the defaults set at the start. Files up to
    // 11.004 hold no such record, so the last branch reads nothing.
    ReadBlock("反力体の追加設計条件", [&] {
        if (IsNewerThanV14001(sig)) {
            ReadRecord(f, c.HanDesign2);
        } else if (IsNewerThanV13030(sig)) {
            // Read only to move past its bytes; the values are dropped and c.HanDesign2 keeps its
            // defaults.
            reaction::typOLD1401Han2Inf ignored{};
            ReadRecord(f, ignored);
        } else if (IsNewerThanV11021(sig)) {
            reaction::typOLD1304Han2Inf old{};
            ReadRecord(f, old);
            c.HanDesign2.KH_S_lr = old.KH_S_lr;
            c.HanDesign2.KH_S_LB = old.KH_S_LB;
            c.HanDesign2.Grasp_dType = old.Grasp_dType;
            c.HanDesign2.Grasp_c = old.Grasp_c;
        } else if (IsNewerThanV11004(sig)) {
            reaction::typOLD1102Han2Inf old{};
            ReadRecord(f, old);
            c.HanDesign2.KH_S_lr = old.KH_S_lr;
            c.HanDesign2.KH_S_LB = old.KH_S_LB;
        } else {
            c.HanDesign2.KH_S_lr = kNotEnteredSingle;
            c.HanDesign2.KH_S_LB = kNotEnteredSingle;
        }
    });
    if (IsNewerThanV11021(sig)) {
        ReadBlock("裏込め", [&] {
            auto uragome = std::make_shared<reaction::CDataUragome>();
            SerzDataUragome::Serialize(*uragome, f, true, docVer);
            c.DesignUragome = std::move(uragome);
        });
    } else {
        c.DesignUragome = std::make_shared<reaction::CDataUragome>();
    }
    // Applies to these three versions alone: the price file name ends in .t131 afterwards,
    // whatever ending was stored.
    if (IsVersionIn(version, {"13.001", "13.002", "13.010"}))
        c.RodoChoice.strFileNameT = TvFileUtil::ExtractExt(c.RodoChoice.strFileNameT) + ".t131";
    if (IsNewerThanV13030(sig)) {
        ReadBlock("その他の厚さの考慮", [&] { lc.OtherThicknessOn = GetFileInt(f); });
        ReadBlock("その他の厚さ", [&] {
            auto list = std::make_shared<CDataThicknessList>();
            SerzDataThicknessList::Serialize(*list, f, true, docVer);
            c.DesignThicknessList = std::move(list);
        });
        ReadBlock("のり面範囲の端部", [&] { sectionTable(SectionStore::SlopeRangeLimits); });
        ReadBlock("地層名", [&] { sectionTable(SectionStore::StrataNames); });
        ReadBlock("地層の色", [&] { sectionTable(SectionStore::StrataColours); });
        ReadBlock("標準断面図の表題", [&] { c.DrawingTitle = GetFileStr(f); });
        ReadBlock("比較表の表題", [&] { c.ComparisonTitle = GetFileStr(f); });
    } else {
        // Stands last because it works from blocks read above. ReadBlock is used although nothing
        // is read from the file, so that a VbError still names the block.
        ReadBlock("その他の厚さ", [&] { FinishUpTo13030(c, services); });
    }
    // For a file in gravitational units this is still 0; the conversion comes later, in
    // ReadProjectFile.
    c.AnchorUnitSystem = c.UnitSystem;
    result.Status = ProjectReadStatus::Loaded;
    return result;
}

// Reports every outcome through the status; exceptions from reading, conversion and checks are
// caught and shown here. `fresh` may be partly filled on any status other than Loaded and must
// then not be used.
ProjectReadResult ReadProjectFile(const std::string& path, DesignCase& fresh, ProjectReadServices& services)
{
    ProjectReadResult result;
    MessageSink& messages = services.Messages();
    if (path.empty()) {
        result.Status = ProjectReadStatus::NoPath;
        ShowReadMessage(messages, "ファイルを指定してください");
        return result;
    }
    std::error_code ec;
    // The error_code overload makes an unreachable path count as not found instead of throwing. A
    // path that names a folder ends here too.
    if (!std::filesystem::is_regular_file(path, ec)) {
        result.Status = ProjectReadStatus::NotFound;
        ShowReadMessage(messages, "フォルダが見つかりませんでした\rファイル名：" + path);
        return result;
    }
    // A file without write access is still read; the flag tells the caller that saving needs
    // another name.
    const bool readOnly = ::access(path.c_str(), W_OK) != 0;
    if (readOnly)
        ShowReadMessage(messages,
                        "このファイルは読み取り専用ファイルです\r保存する場合は別のファイル名で行ってください");
    try {
        BinaryFile file = BinaryFile::openForRead(path);
        result = ReadProjectData(file, TvFileUtil::GetFileName(path), fresh, services);
    } catch (const std::exception& e) {
        result = ProjectReadResult{};
        result.Status = ProjectReadStatus::Damaged;
        ShowReadMessage(messages, "プロジェクトファイルを読み込めませんでした。ファイルが壊れています。\rファイル名：" +
                                      path + "\r箇所：" + e.what());
        result.ReadOnly = readOnly;
        return result;
    }
    // Set after the read because ReadProjectData returns a whole new result, which would overwrite
    // a flag set earlier.
    result.ReadOnly = readOnly;
    if (result.Status == ProjectReadStatus::NotProjectFile) {
        ShowReadMessage(messages, "TARVEK のデータではありません。ファイル形式が違います。\r\r     " + path);
        return result;
    }
    // What remains here is the refused unit conversion, which needs no message as the user has
    // just answered the question.
    if (result.Status != ProjectReadStatus::Loaded)
        return result;
    // The conversion comes before the checks, so they see SI values. An error in either changes
    // Loaded to Damaged, since the case may be only partly converted or checked; Version,
    // OldFormat and ReadOnly keep their values.
    try {
        if (result.ConvertedToSI)
            services.RunSIConversion(fresh);
        LoadedCase loaded{fresh.AnchorDesign, fresh.RetainingDesign, fresh.HanDesign,
                          fresh.RodoChoice,   fresh.Section,         fresh.Layout};
        // A version without an entry of its own is checked with a default LoadedFileAge.
        RunLoadedCaseChecks(LoadedFileAgeOfVersion(result.Version).value_or(LoadedFileAge{}), loaded, services);
    } catch (const std::exception& e) {
        result.Status = ProjectReadStatus::Damaged;
        ShowReadMessage(messages,
                        "プロジェクトファイルを読み込めませんでした。\rファイル名：" + path + "\r" + e.what());
    }
    return result;
}

} // namespace tarvek::casedata
