#include "main/quantity/engine/AncDataRefer.h"

#include "anchorcalc/engine/basSelectAnc.h"
#include "common/AppPaths.h"
#include "common/FileError.h"
#include "common/VbError.h"
#include "common/vb.h"
#include "main/quantity/engine/CheckControl.h"
#include "main/quantity/engine/JetCatalogueImport.h"
#include "platform/catalogdb/CatalogDatabase.h"
#include "platform/catalogdb/Transaction.h"

#include <array>
#include <fstream>
#include <system_error>

namespace tarvek::quantity {

const std::vector<std::string_view>& AnchorDatabaseFiles()
{
    static const std::vector<std::string_view> files{"dbAncKensaku.sqlite", "dbNAME.sqlite", "dbTENDON.sqlite",
                                                     "dbTMST.sqlite"};
    return files;
}

namespace refer_detail {

using catalogdb::Value;
using Row = std::vector<Value>;

void Run(catalogdb::CatalogDatabase& db, std::string_view sql, const Row& values = {})
{
    db.execute(sql, values);
}

void CreateVersionTable(catalogdb::CatalogDatabase& db)
{
    Run(db, "CREATE TABLE FileVersionTBL (ID INTEGER, FileVersion TEXT)");
    Run(db, "INSERT INTO FileVersionTBL (ID, FileVersion) VALUES (?, ?)", {Value(1), Value(kCurrentDataVersion)});
}

void UpgradeTmst(catalogdb::CatalogDatabase& db)
{
    Run(db,
        "INSERT INTO TMST (MT_CODE, MT_MECODE, MT_DLTFLG, MT_INTFLG, MT_MENAME, MT_STANUM, MT_STANAME1, "
        "MT_STATITL1, MT_SAKUF1, MT_TENLD1SI, MT_SURLD1SI, MT_STANAME2, MT_STATITL2, MT_SAKUF2, MT_TENLD2SI, "
        "MT_SURLD2SI, MT_SAKUF3, MT_SAKUF4, MT_SAKUF5, MT_SAKUF6, MT_SAKUF7, MT_TYPNAME11, MT_TYPNAME12, MT_ASS) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {1,
         18,
         0,
         0,
         "KPアンカー",
         2,
         "KP5",
         "KP5",
         0,
         183000,
         156000,
         "KP6",
         "KP6",
         0,
         261000,
         222000,
         0,
         0,
         0,
         0,
         0,
         "KPアンカー",
         "標準",
         "メーカー資料　H23"});
    Run(db, "UPDATE TMST SET MT_STANUM = ? WHERE MT_CODE = ? AND MT_MECODE = ?", {18, 1, 0});
    CreateVersionTable(db);
    Run(db, "ALTER TABLE TMST ADD COLUMN MT_MEDISPNO INTEGER");
    static constexpr std::array<int, 18> kSteel1{18, 9, 14, 16, 17, 4, 10, 3, 13, 1, 5, 6, 7, 14, 11, 12, 8, 2};
    const auto order = [&](int steel, int method, int no) {
        Run(db, "UPDATE TMST SET MT_MEDISPNO = ? WHERE MT_CODE = ? AND MT_MECODE = ?", {no, steel, method});
    };
    for (int m = 1; m <= 18; ++m)
        order(1, m, kSteel1[static_cast<std::size_t>(m - 1)]);
    order(2, 1, 1);
    static constexpr std::array<int, 4> kSteel3{3, 2, 4, 1};
    for (int m = 1; m <= 4; ++m)
        order(3, m, kSteel3[static_cast<std::size_t>(m - 1)]);
    order(4, 1, 1);
    order(5, 1, 1);
}

struct KpTendon {
    const char* name;
    int stcode, num;
    double syutyou;
    int tenldsi, surldsi, leg1, leg2, thk1, thk2, h1, h2, nut1, nut2, saku1;
};

void UpgradeTendon(catalogdb::CatalogDatabase& db)
{
    static constexpr std::array<KpTendon, 14> kRows{{
        {"KP5-1", 0, 0, 38.6, 183000, 156000, 200, 200, 19, 19, 87, 87, 118, 60, 90},
        {"KP5-2", 0, 1, 77.2, 366000, 312000, 200, 200, 19, 19, 87, 87, 118, 88, 90},
        {"KP5-3", 0, 2, 115.9, 549000, 468000, 230, 200, 19, 19, 87, 87, 118, 88, 90},
        {"KP5-4", 0, 3, 120.6, 732000, 624000, 250, 230, 19, 19, 87, 87, 118, 88, 90},
        {"KP5-5", 0, 4, 120.6, 915000, 780000, 270, 250, 19, 19, 98, 98, 138, 108, 90},
        {"KP5-6", 0, 5, 163.7, 1098000, 936000, 300, 270, 22, 22, 98, 98, 138, 108, 115},
        {"KP5-7", 0, 6, 163.7, 1281000, 1092000, 320, 300, 25, 25, 98, 98, 138, 108, 115},
        {"KP6-1", 1, 0, 46.3, 261000, 222000, 200, 200, 19, 19, 87, 87, 118, 60, 90},
        {"KP6-2", 1, 1, 92.6, 522000, 444000, 230, 200, 19, 19, 87, 87, 118, 88, 90},
        {"KP6-3", 1, 2, 115.3, 783000, 666000, 250, 250, 19, 19, 98, 98, 138, 108, 90},
        {"KP6-4", 1, 3, 160.6, 1044000, 888000, 300, 270, 22, 22, 98, 98, 138, 108, 115},
        {"KP6-5", 1, 4, 170.9, 1305000, 1110000, 320, 300, 25, 25, 118, 118, 189, 148, 115},
        {"KP6-6", 1, 5, 174.6, 1566000, 1332000, 350, 320, 28, 28, 118, 118, 189, 148, 115},
        {"KP6-7", 1, 6, 174.6, 1827000, 1554000, 380, 350, 32, 32, 118, 118, 189, 148, 115},
    }};
    for (const KpTendon& t : kRows) {
        Run(db,
            "INSERT INTO TENDON (TD_CODE, TD_MECODE, TD_STCODE, TD_NUM, TD_FLG, TD_NAME, TD_DIAMETER, TD_SYUTYOU, "
            "TD_TENLD, TD_TENLDSI, TD_SURLD, TD_SURLDSI, TD_REMAIN, TD_PLTLEG1, TD_PLTLEG2, TD_PLTTHK1, TD_PLTTHK2, "
            "TD_PLTH1, TD_PLTH2, TD_NUT1, TD_NUT2, TD_SAKU1) "
            "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            {1,         18,   t.stcode, t.num,  1,      t.name, 0,    t.syutyou, 0,      t.tenldsi, 0,
             t.surldsi, 1000, t.leg1,   t.leg2, t.thk1, t.thk2, t.h1, t.h2,      t.nut1, t.nut2,    t.saku1});
    }
    CreateVersionTable(db);
}

void UpgradeName(catalogdb::CatalogDatabase& db)
{
    Run(db, "INSERT INTO NAME (NM_CODE, NM_MECODE, NM_PLATE1, NM_PLATE2, NM_NAT1, NM_NAT2) VALUES (?, ?, ?, ?, ?, ?)",
        {1, 18, "18N/mm2", "24N/mm2", "溝付き支圧板", "ｱﾝｶｰﾍｯﾄﾞ(RN型)"});
    CreateVersionTable(db);
}

void UpgradeSearch(catalogdb::CatalogDatabase& db)
{
    for (const char* table : {"KouhouListTBL", "BackupKouhouListTBL"})
        Run(db, "INSERT INTO " + std::string(table) + " (KouhouID, KouhouName, JyoukenID, DelFlag) VALUES (?, ?, ?, ?)",
            {28, "KPアンカー", 1, 0});
    for (const char* table : {"KouhouListTBL", "BackupKouhouListTBL"})
        Run(db, "ALTER TABLE " + std::string(table) + " ADD COLUMN DispNo INTEGER");
    for (const char* table : {"KouhouListTBL", "BackupKouhouListTBL"}) {
        const std::string sql = "UPDATE " + std::string(table) + " SET DispNo = ? WHERE KouhouID = ?";
        Run(db, sql, {1, 1});
        for (int id = 2; id <= 22; ++id)
            Run(db, sql, {id + 1, id});
        Run(db, sql, {26, 25});
        Run(db, sql, {2, 28});
    }
    for (const char* table : {"KikakuTypeTBL", "BackupKikakuTypeTBL"})
        for (const auto& [id, name] : {std::pair{0, "KP5"}, std::pair{1, "KP6"}})
            Run(db,
                "INSERT INTO " + std::string(table) +
                    " (KouhouID, KikakuID, KikakuName, KouhouTypeID) VALUES (?, ?, ?, ?)",
                {28, id, name, 1});
    for (const char* table : {"CheckMarkTBL", "BackupCheckMarkTBL"})
        for (const int item : {2, 4, 8, 10})
            Run(db, "INSERT INTO " + std::string(table) + " (KouhouID, TypeItemID) VALUES (?, ?)", {28, item});
    CreateVersionTable(db);
}

// A scratch file beside `target` that goes away unless kept: a copy of a
// catalogue of ours, or one built from an older installation's Jet database.
class ScratchCopy {
public:
    ScratchCopy(const std::filesystem::path& source, const std::filesystem::path& target)
        : target_(target), path_(target.parent_path() / ("~import-" + target.filename().string()))
    {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
        std::filesystem::copy_file(source, path_, std::filesystem::copy_options::overwrite_existing, ec);
        if (ec)
            throw fileError(ec.value(), "copy", source);
    }
    ScratchCopy(const std::filesystem::path& jetSource, std::string_view catalogue, const std::filesystem::path& target)
        : target_(target), path_(target.parent_path() / ("~import-" + target.filename().string()))
    {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
        try {
            ImportJetCatalogue(jetSource, catalogue, path_);
        } catch (...) {
            std::filesystem::remove(path_, ec); // half built; the destructor does not run
            throw;
        }
    }
    ~ScratchCopy()
    {
        std::error_code ec;
        std::filesystem::remove(path_, ec);
    }
    ScratchCopy(const ScratchCopy&) = delete;
    ScratchCopy& operator=(const ScratchCopy&) = delete;
    const std::filesystem::path& path() const { return path_; }
    const std::filesystem::path& target() const { return target_; }

private:
    std::filesystem::path target_;
    std::filesystem::path path_;
};

std::filesystem::path AsideOf(const std::filesystem::path& target)
{
    return target.parent_path() / ("~previous-" + target.filename().string());
}

} // namespace refer_detail

void UpgradeImportedDatabase(catalogdb::CatalogDatabase& database, std::string_view file)
{
    using namespace refer_detail;
    const std::string version = anchor::basSelectAnc::GetFormattedFileVersion(database);
    // 11.02 and later databases already hold what the upgrade adds.
    if (vb::Val(version) >= vb::Val(kCurrentDataVersion) - 1e-9)
        return;
    catalogdb::Transaction tx(database);
    if (file == "dbTMST.sqlite")
        UpgradeTmst(database);
    else if (file == "dbTENDON.sqlite")
        UpgradeTendon(database);
    else if (file == "dbNAME.sqlite")
        UpgradeName(database);
    else if (file == "dbAncKensaku.sqlite")
        UpgradeSearch(database);
    else
        throw VbError(VbError::kInvalidArgument, std::string(file) + ": no catalogue of the anchor library");
    tx.commit();
}

bool AncDataRefer::ask(std::string_view question)
{
    Message m;
    m.text = std::string(question);
    m.icon = MessageIcon::Information;
    m.buttons = MessageButtons::YesNo;
    m.defaultAnswer = MessageAnswer::Yes;
    return sink_->show(m) == MessageAnswer::Yes;
}

void AncDataRefer::fail(const std::string& detail)
{
    std::string text(kImportFailedText);
    if (!detail.empty())
        text += "\r" + detail;
    sink_->show(CheckControl::Information(text));
}

bool AncDataRefer::RestoreDefaults()
{
    if (!ask(kRestoreQuestion))
        return false;
    if (const std::optional<std::string> failed = host_->RestoreFactoryFiles(AnchorDatabaseFiles())) {
        fail(*failed);
        return false;
    }
    if (!host_->ReloadCatalogues()) {
        fail({});
        return false;
    }
    return true;
}

bool AncDataRefer::Import()
{
    using namespace refer_detail;
    std::error_code ec;
    // Version 11.00 and 11.01 left Jet databases; a folder of catalogues of
    // ours is taken as well. The method master decides which set is read.
    const auto oldFile = [&](std::string_view name) { return AppPaths::resolveIn(folders_.OldInstallation, name); };
    const bool jet = std::filesystem::is_regular_file(oldFile(JetFileName("dbTMST.sqlite")), ec);
    if (!jet && !std::filesystem::is_regular_file(oldFile("dbTMST.sqlite"), ec)) {
        sink_->show(CheckControl::Information(std::string(kNoOldDataText)));
        return false;
    }
    if (!ask(kImportQuestion))
        return false;

    std::vector<std::unique_ptr<ScratchCopy>> copies;
    try {
        // Copies beside the working files, each brought up to date in one
        // transaction; the working files are not touched yet.
        for (const std::string_view name : AnchorDatabaseFiles())
            copies.push_back(
                jet ? std::make_unique<ScratchCopy>(oldFile(JetFileName(name)), name, folders_.Working / name)
                    : std::make_unique<ScratchCopy>(oldFile(name), folders_.Working / name));
        for (const std::string_view name :
             {"dbTMST.sqlite", "dbTENDON.sqlite", "dbNAME.sqlite", "dbAncKensaku.sqlite"}) {
            for (const auto& c : copies) {
                if (c->target().filename() != name)
                    continue;
                catalogdb::CatalogDatabase db(c->path());
                UpgradeImportedDatabase(db, name);
            }
        }
    } catch (const std::exception& e) {
        fail(e.what());
        return false;
    }

    // The swap: the working files aside, the copies in; undone on any failure.
    std::vector<std::pair<std::filesystem::path, bool>> moved; // target, whether it was set aside
    // What the undo could not put back is named: a working file left under
    // its set-aside name must not go unsaid.
    auto undo = [&]() -> std::string {
        std::string problems;
        for (auto it = moved.rbegin(); it != moved.rend(); ++it) {
            std::error_code failed;
            if (it->second)
                std::filesystem::rename(AsideOf(it->first), it->first, failed);
            else
                std::filesystem::remove(it->first, failed);
            if (failed)
                problems += "\r" + (it->second ? AsideOf(it->first) : it->first).string() + ": " + failed.message();
        }
        return problems;
    };
    try {
        for (const auto& c : copies) {
            const bool had = std::filesystem::exists(c->target());
            if (had) {
                std::filesystem::rename(c->target(), AsideOf(c->target()));
            }
            moved.emplace_back(c->target(), had);
            std::filesystem::rename(c->path(), c->target());
        }
    } catch (const std::exception& e) {
        fail(e.what() + undo());
        return false;
    }
    if (!host_->ReloadCatalogues()) {
        std::string detail = undo();
        if (!host_->ReloadCatalogues())
            detail += "\r" + std::string(kReloadFailedText);
        fail(detail.empty() ? detail : detail.substr(1));
        return false;
    }
    for (const auto& [target, had] : moved)
        if (had)
            std::filesystem::remove(AsideOf(target), ec);
    return true;
}

} // namespace tarvek::quantity
