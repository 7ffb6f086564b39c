#pragma once
// Project files of the older versions for tests: one family per accepted
// version, written block by block in that version's layout by the small
// writer below. The writer takes its layout choices from the table of
// families, which follows the file history (which block each version stores
// and how), not from the reader.

#include "anchorcalc/engine/AncOldRecords.h"
#include "common/BinaryFile.h"
#include "common/TvFileIO.h"
#include "estimate/engine/CondRecords.h"
#include "main/data/CDataSuuryouJyouken.h"
#include "main/data/DesignCase.h"
#include "main/data/LayoutConditions.h"
#include "main/data/LibrarySerializers.h"
#include "main/data/ProjectSignatures.h"
#include "main/data/RecordCodec.h"
#include "main/data/SectionData.h"
#include "reaction/engine/HanOldRecords.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarvek::casedata::old_project_files {

using namespace TvFileIO;

// Sets the first field of that name and type in a record.
template <class R, class T> void Put(R& record, std::string_view name, const T& value)
{
    bool found = false;
    forEachField(record, [&](const char* n, auto& field) {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(field)>, T>) {
            if (!found && name == n) {
                field = value;
                found = true;
            }
        }
    });
    if (!found)
        throw std::logic_error("no field " + std::string(name));
}

// How a version stores the blocks whose layout changed.
enum class Auto { Oldest, OldANAR, OldAH, Current };
enum class Han2 { None, TwoSingles, V1304, V1401, Current };

// What a test puts into a file beyond the family's own values: the unit
// flag, Single fields of both anchor designs and of the body record by name
// (the family's layout must have them), the quantity conditions' design load.
struct OldFileValues {
    std::int16_t UnitSystem = 1;
    std::vector<std::pair<std::string, float>> AnchorSingles;
    std::vector<std::pair<std::string, float>> HanSingles;
    std::optional<float> QuantityTd;
};

struct Family {
    std::string version;
    float docVer;
    std::function<void(BinaryFile&, const std::string& site, const OldFileValues&)> anchor;
    bool saveInfo, second, wide, circle, maxCount, slopeCost4;
    Auto autoCond;
    int agFields;
    std::function<void(BinaryFile&)> cond;
    std::function<void(BinaryFile&, const OldFileValues&)> han;
    bool sortKeys, ssl, hanObjects, rsi, from11004;
    Han2 han2;
    bool uragome, tail;
};

template <class Layout> auto AnchorAs()
{
    return [](BinaryFile& f, const std::string& site, const OldFileValues& values) {
        Layout r{};
        Put(r, "strDistName", site);
        Put(r, "intTendonNum", std::int16_t{2});
        for (const auto& [name, value] : values.AnchorSingles)
            Put(r, name, value);
        WriteRecord(f, r);
    };
}

template <class Layout> auto CondAs()
{
    return [](BinaryFile& f) {
        Layout r{};
        Put(r, "strFileNameT", std::string("Tanka.t120"));
        Put(r, "strFileNameB", std::string("Buga.b120"));
        WriteRecord(f, r);
    };
}

template <class Layout> auto HanAs()
{
    return [](BinaryFile& f, const OldFileValues& values) {
        Layout r{};
        Put(r, "Type_Han", std::int16_t{3});
        Put(r, "KH_Td", 12000.0f); // above what any version keeps
        for (const auto& [name, value] : values.HanSingles)
            Put(r, name, value);
        WriteRecord(f, r);
    };
}

inline std::string_view SignatureOf(std::string_view version)
{
    for (const ProjectSignature& s : kProjectSignatures)
        if (s.Version == version)
            return s.Text;
    throw std::logic_error("no signature");
}

// The file of a family. Distinctive values: the first design "第一", the
// second "第二", point (p, l) at (p + 1000 l + 0.0004, -p), strata numbers
// 1 + i % 9, slope range k's ends k + 1 and k + 2, the slope-protection name
// "保護工", the section-drawing x range 3 .. 95 on a grid of 10.
inline std::string WriteOldFile(const Family& fam, std::int16_t firstStratumNumber = 1,
                                const OldFileValues& values = {})
{
    BinaryFile f = BinaryFile::forWrite();
    f.writeBytes(SignatureOf(fam.version));
    if (fam.saveInfo)
        WriteRecord(f, typSaveInfo{"保存", "OS", "a", "b", "c"});
    PutFileInt(f, values.UnitSystem);
    fam.anchor(f, "第一", values);
    if (fam.second)
        fam.anchor(f, "第二", values);
    section::typDrawRange range;
    range.XBoundA = 3.0;
    range.XBoundB = 95.0;
    WriteRecord(f, range);
    const int lines = fam.wide ? 24 : 14;
    for (int p = 0; p <= 500; ++p)
        for (int l = 0; l < lines; ++l) {
            PutFileDbl(f, p + 1000.0 * l + 0.0004);
            PutFileDbl(f, -p);
        }
    for (int l = 0; l < lines; ++l)
        PutFileInt(f, 501);
    for (int p = 0; p <= 500; ++p)
        PutFileInt(f, 2);
    if (fam.wide)
        for (int p = 0; p <= 500; ++p)
            PutFileInt(f, 3);
    for (int i = 0; i < (fam.wide ? 21 : 11); ++i)
        PutFileInt(f, i == 0 ? firstStratumNumber : 1 + i % 9);
    if (fam.circle)
        for (double v : {1.0, 2.0, 3.0})
            PutFileDbl(f, v);
    for (int end = 0; end < 2; ++end)
        for (int k = 0; k <= 10; ++k)
            PutFileInt(f, k + 1 + end);
    for (int i = 0; i < 55; ++i)
        PutFileDbl(f, 0.5);
    for (int k = 0; k <= 10; ++k) {
        PutFileInt(f, 0); // start mode: centred
        PutFileInt(f, 0);
        PutFileInt(f, 0);
        if (fam.maxCount)
            PutFileInt(f, 7);
    }
    for (int i = 0; i < 33; ++i)
        PutFileDbl(f, 0.0);
    for (int k = 0; k <= 10; ++k)
        PutFileStr(f, "メモ");
    for (int i = 0; i < 9; ++i)
        PutFileDbl(f, 1.0);
    PutFileDbl(f, 0.0);
    PutFileDbl(f, 1.0);
    PutFileInt(f, 0);
    PutFileInt(f, 0);
    PutFileInt(f, 1);
    PutFileInt(f, 33); // where the oldest files keep the slip-surface angle
    PutFileDbl(f, 0.5);
    PutFileDbl(f, 0.5);
    PutFileDbl(f, 1.0);
    PutFileDbl(f, 0.0);
    PutFileInt(f, 1);
    PutFileStr(f, "保護工");
    PutFileInt(f, 12);
    if (fam.slopeCost4)
        PutFileSng(f, 80.0f);
    switch (fam.autoCond) {
    case Auto::Oldest:
        f.writeBytes(std::string(374, '\0'));
        break;
    case Auto::OldANAR:
        WriteRecord(f, layout::typAutoCondANOld{});
        WriteRecord(f, layout::typAutoCondAH{});
        WriteRecord(f, layout::typAutoCondAJ{});
        WriteRecord(f, layout::typAutoCondAROld{});
        break;
    case Auto::OldAH:
        WriteRecord(f, layout::typAutoCondAN{});
        WriteRecord(f, layout::typAutoCondAHOld{});
        WriteRecord(f, layout::typAutoCondAJ{});
        WriteRecord(f, layout::typAutoCondAR{});
        break;
    case Auto::Current:
        WriteRecord(f, layout::typAutoCondAN{});
        WriteRecord(f, layout::typAutoCondAH{});
        WriteRecord(f, layout::typAutoCondAJ{});
        WriteRecord(f, layout::typAutoCondAR{});
        break;
    }
    layout::typAutoCondAG ag;
    int index = 0;
    forEachField(ag, [&](const char*, auto& v) {
        if (index++ < fam.agFields)
            WriteField(f, v);
    });
    fam.cond(f);
    fam.han(f, values);
    if (fam.saveInfo)
        PutFileDbl(f, 25.0);
    if (fam.sortKeys)
        for (int i = 0; i < 4; ++i) {
            PutFileInt(f, i == 1 ? 9 : 5);
            PutFileInt(f, 1);
        }
    PutFileInt(f, 5);
    PutFileInt(f, 0);
    PutFileInt(f, 0);
    anchor::CDataCheck check;
    CDataCheckSerz::Serialize(check, f, false, 0.0f);
    for (int i = 0; i < 3; ++i)
        PutFileInt(f, 2);
    if (fam.ssl)
        PutFileInt(f, 2);
    if (fam.hanObjects) {
        reaction::CDataDanmenCommon common;
        reaction::CDataTekkinRange tekkin;
        reaction::CDataStirrupRange stirrup;
        reaction::CDataGenbaFrameList frames;
        reaction::CDataSeinouKeisuu seinou;
        common.MinKaburi = 55.0f;
        SerializeHanryokuData({common, tekkin, stirrup, frames, seinou}, f, false);
        for (int i = 0; i < 3; ++i)
            PutFileInt(f, 1);
    }
    if (fam.rsi) {
        PutFileInt(f, 0);
        PutFileInt(f, 0);
        PutFileInt(f, 3);
    }
    if (fam.from11004) {
        PutFileInt(f, 1);
        CDataSuuryouJyouken q;
        if (values.QuantityTd)
            q.Td = *values.QuantityTd;
        forEachStoredField([&](const char*, auto member, float since, const auto&) {
            if (since <= fam.docVer)
                WriteField(f, q.*member);
        });
        PutFileLong(f, 0); // no anchor-length rows
        for (int i = 1; i <= 10; ++i)
            PutFileInt(f, 9);
        PutFileInt(f, -1);
        PutFileDbl(f, 30.0);
    }
    switch (fam.han2) {
    case Han2::None:
        break;
    case Han2::TwoSingles:
        PutFileSng(f, 1.5f);
        PutFileSng(f, 2.5f);
        break;
    case Han2::V1304: {
        reaction::typOLD1304Han2Inf r{};
        r.KH_S_lr = 1.5f;
        r.KH_S_LB = 2.5f;
        WriteRecord(f, r);
        break;
    }
    case Han2::V1401: {
        reaction::typOLD1401Han2Inf r{};
        r.KH_S_lr = 1.5f;
        WriteRecord(f, r);
        break;
    }
    case Han2::Current:
        WriteRecord(f, reaction::typHan2Inf{});
        break;
    }
    if (fam.uragome) {
        PutFileInt(f, -1);
        for (int i = 0; i < 3; ++i)
            PutFileInt(f, 0);
        PutFileInt(f, 0); // sizes
        PutFileInt(f, 0); // prices
        if (fam.docVer >= 13.0f)
            PutFileInt(f, 0); // days
        for (int i = 0; i < 4; ++i)
            PutFileInt(f, 0);
    }
    if (fam.tail) {
        PutFileInt(f, -1);
        PutFileLong(f, 0);
        for (int k = 0; k <= 10; ++k) {
            PutFileInt(f, 1);
            PutFileDbl(f, 0.5);
            PutFileDbl(f, 2.0);
        }
        for (int i = 0; i <= 20; ++i)
            PutFileStr(f, "層");
        for (int i = 0; i <= 20; ++i)
            PutFileLong(f, 255);
        PutFileStr(f, "図");
        PutFileStr(f, "表");
    }
    return f.bytes();
}

inline std::vector<Family> Families()
{
    using namespace anchor;
    using namespace estimate;
    using namespace reaction;
    // clang-format off
    return {
        {"1.00", 11.02f, AnchorAs<typOLD2ANCINF>(), false, false, false, false, false, false, Auto::Oldest, 7,
         CondAs<typOLD_COND_CHOICE>(), HanAs<typOLDHanInf>(), false, false, false, false, false, Han2::None, false, false},
        {"2.02", 11.02f, AnchorAs<typOLD2ANCINF>(), false, false, false, false, false, false, Auto::Oldest, 7,
         CondAs<typOLD_COND_CHOICE>(), HanAs<typOLD2HanInf>(), false, false, false, false, false, Han2::None, false, false},
        {"B3.002", 11.02f, AnchorAs<typOLD5ANCINF>(), true, false, false, false, false, false, Auto::Oldest, 7,
         CondAs<typOLD_COND_CHOICE>(), HanAs<typOLD303HanInf>(), false, false, false, false, false, Han2::None, false, false},
        {"3.02", 11.02f, AnchorAs<typOLD5ANCINF>(), true, false, false, false, false, false, Auto::Oldest, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD303HanInf>(), false, false, false, false, false, Han2::None, false, false},
        {"4.00", 11.02f, AnchorAs<typOLD5ANCINF>(), true, false, false, false, false, false, Auto::OldANAR, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD401HanInf>(), true, false, false, false, false, Han2::None, false, false},
        {"5.00", 11.02f, AnchorAs<typOLD5ANCINF>(), true, false, false, false, false, false, Auto::OldANAR, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD603HanInf>(), true, false, false, false, false, Han2::None, false, false},
        {"6.00", 11.02f, AnchorAs<typOLD602ANCINF>(), true, false, false, false, false, false, Auto::OldANAR, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD603HanInf>(), true, false, false, false, false, Han2::None, false, false},
        {"6.03", 11.02f, AnchorAs<typOLD703ANCINF>(), true, false, false, false, false, false, Auto::OldANAR, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD603HanInf>(), true, false, false, false, false, Han2::None, false, false},
        {"7.002", 11.02f, AnchorAs<typOLD703ANCINF>(), true, false, false, false, false, false, Auto::OldANAR, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD702HanInf>(), true, false, false, false, false, Han2::None, false, false},
        {"8.001", 11.02f, AnchorAs<typOLD901ANCINF>(), true, false, false, false, false, false, Auto::OldANAR, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typHanInf>(), true, false, true, false, false, Han2::None, false, false},
        {"8.002", 11.02f, AnchorAs<typOLD901ANCINF>(), true, false, false, false, false, false, Auto::OldAH, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD803HanInf>(), true, false, true, false, false, Han2::None, false, false},
        {"8.041", 11.02f, AnchorAs<typOLD901ANCINF>(), true, false, false, false, false, false, Auto::OldAH, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD901HanInf>(), true, false, true, false, false, Han2::None, false, false},
        {"9.00", 11.02f, AnchorAs<typOLD901ANCINF>(), true, false, false, false, true, false, Auto::OldAH, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typOLD901HanInf>(), true, false, true, false, false, Han2::None, false, false},
        {"9.02", 11.02f, AnchorAs<typOLD1002ANCINF>(), true, false, false, false, true, false, Auto::OldAH, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typHanInf>(), true, true, true, true, false, Han2::None, false, false},
        {"10.000", 11.02f, AnchorAs<typOLD1002ANCINF>(), true, true, true, false, true, false, Auto::OldAH, 7,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typHanInf>(), true, true, true, true, false, Han2::None, false, false},
        {"11.004", 11.02f, AnchorAs<typOLD1104ANCINF>(), true, true, true, false, true, false, Auto::OldAH, 11,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::None, false, false},
        {"11.021", 11.02f, AnchorAs<typOLD1104ANCINF>(), true, true, true, false, true, false, Auto::OldAH, 11,
         CondAs<typOLD_COND_CHOICE_V1104>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::TwoSingles, false, false},
        {"12.001", 12.0f, AnchorAs<typOLD1202ANCINF>(), true, true, true, false, true, false, Auto::OldAH, 11,
         CondAs<typOLD_COND_CHOICE_V1202>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::V1304, true, false},
        {"13.001", 13.0f, AnchorAs<typANCINF>(), true, true, true, true, true, true, Auto::OldAH, 12,
         CondAs<typOLD_COND_CHOICE_V1300>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::V1304, true, false},
        {"13.002", 13.002f, AnchorAs<typANCINF>(), true, true, true, true, true, true, Auto::OldAH, 12,
         CondAs<typOLD_COND_CHOICE_V1300>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::V1304, true, false},
        {"13.010", 13.01f, AnchorAs<typANCINF>(), true, true, true, true, true, true, Auto::OldAH, 12,
         CondAs<typOLD_COND_CHOICE_V1304>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::V1304, true, false},
        {"13.030", 13.03f, AnchorAs<typANCINF>(), true, true, true, true, true, true, Auto::OldAH, 12,
         CondAs<typOLD_COND_CHOICE_V1304>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::V1304, true, false},
        {"14.001", 14.01f, AnchorAs<typANCINF>(), true, true, true, true, true, true, Auto::OldAH, 12,
         CondAs<typCOND_CHOICE>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::V1401, true, true},
        {"14.021", 14.02f, AnchorAs<typANCINF>(), true, true, true, true, true, true, Auto::Current, 12,
         CondAs<typCOND_CHOICE>(), HanAs<typHanInf>(), true, true, true, true, true, Han2::Current, true, true},
    };
    // clang-format on
}

} // namespace tarvek::casedata::old_project_files
