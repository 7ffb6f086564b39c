#include "main/shell/engine/AnchorPlateNutCatalogue.h"

#include "anchorcalc/engine/basDB_NAME.h"
#include "anchorcalc/engine/basDB_TENDON.h"
#include "anchorcalc/engine/basDB_TMST.h"
#include "common/MessageSink.h"

#include <limits>

namespace tarvek::shell {

namespace {

// What a catalogue said when it failed, for the lookup's own message.
std::string failureText(const RecordingMessageSink& sink, const std::string& catalogue)
{
    std::string text = catalogue + " を読み込めませんでした。";
    for (const Message& m : sink.messages)
        text += "\n" + m.text;
    return text;
}

} // namespace

std::optional<reaction::PlateNutCatalogue> AnchorPlateNutCatalogue::Read(std::string& error)
{
    RecordingMessageSink sink;
    sink.answerWith = MessageAnswer::Ok;
    reaction::PlateNutCatalogue out;

    std::vector<anchor::typTMSTINF> tmst;
    anchor::basDB_TMST::TmstDb tmstDb(folder_, sink);
    const bool tmstRead = tmstDb.OpenTmstDB() && tmstDb.ReadAllTmst(tmst);
    tmstDb.CloseTmstDB();
    if (!tmstRead) {
        error = failureText(sink, "dbTMST");
        return std::nullopt;
    }
    for (const anchor::typTMSTINF& r : tmst) {
        reaction::PlateNutMethodRow m;
        m.Code = r.intCode;
        m.MeCode = r.intMeCode;
        m.Deleted = !(r.strDltFlg.empty() || r.strDltFlg == "0");
        m.Name = r.strMeName;
        m.DispNo = r.intMeDispNo;
        if (r.intMeCode != 0)
            for (int i = 0; i < r.intStaNum && i < static_cast<int>(r.usrSta.size()); ++i)
                m.Standards.push_back(r.usrSta[static_cast<std::size_t>(i)].strStaName);
        out.Methods.push_back(std::move(m));
    }

    std::vector<anchor::typTENDONINF> tendons;
    anchor::basDB_TENDON::TendonDb tendonDb(folder_, sink);
    const bool tendonsRead = tendonDb.OpenTendonDB() && tendonDb.ReadAllTendons(tendons);
    tendonDb.CloseTendonDB();
    if (!tendonsRead) {
        error = failureText(sink, "dbTENDON");
        return std::nullopt;
    }
    for (const anchor::typTENDONINF& r : tendons) {
        reaction::PlateNutTendonRow t;
        t.Code = r.intCode;
        t.MeCode = r.intMeCode;
        t.StCode = r.intStCode;
        t.Num = r.intNum;
        t.Name = r.strName;
        for (std::size_t p = 0; p < t.Variants.size() && p < r.usrPlate.size(); ++p)
            t.Variants[p] = {static_cast<double>(r.usrPlate[p].intPltLeg), static_cast<double>(r.usrPlate[p].intPltThk),
                             static_cast<double>(r.usrPlate[p].sngPltH), static_cast<double>(r.usrPlate[p].sngNut)};
        out.Tendons.push_back(std::move(t));
    }

    anchor::basDB_NAME::NameDb nameDb(folder_, sink);
    constexpr std::int16_t lo = std::numeric_limits<std::int16_t>::min();
    constexpr std::int16_t hi = std::numeric_limits<std::int16_t>::max();
    if (!nameDb.OpenNameDB() || nameDb.SelectNames({lo, lo}, {hi, hi}) < 0) {
        nameDb.CloseNameDB();
        error = failureText(sink, "dbNAME");
        return std::nullopt;
    }
    anchor::typNAMEINF n;
    while (nameDb.ReadNextName(n) == 0) {
        reaction::PlateNutNameRow row;
        row.Code = n.intCode;
        row.MeCode = n.intMeCode;
        for (std::size_t i = 0; i < row.Plates.size() && i < n.strPlate.size(); ++i) {
            row.Plates[i] = n.strPlate[i];
            row.Nuts[i] = n.strNat[i];
        }
        out.Names.push_back(std::move(row));
    }
    nameDb.CloseNameDB();
    if (!sink.messages.empty()) {
        error = failureText(sink, "dbNAME");
        return std::nullopt;
    }
    return out;
}

} // namespace tarvek::shell
