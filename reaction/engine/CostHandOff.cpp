#include "reaction/engine/CostHandOff.h"

#include "common/MessageSink.h"
#include "common/SeqFile.h"
#include "common/VbError.h"
#include "reaction/engine/CDataUragome.h"

#include <exception>
#include <system_error>

namespace tarvek::reaction {

namespace cost_hand_off_impl {

// The number a failure shows: the engine's own, or the one an automation
// call reports for an error inside the called object.
constexpr int kAutomationError = 440;

[[noreturn]] void noObject(const char* what)
{
    throw VbError(VbError::kObjectNotSet, std::string("Object variable or With block variable not set: ") + what);
}

SeqWriter handOffFile(const HanGaisanValues& values, const CDataUragome& uragome, double graspC)
{
    SeqWriter out;
    const auto line = [&out](SeqValue v) { out.write({v}); };
    const GaisanBodyValues& b = values.Body;
    line(b.bytSI);
    line(b.intNo);
    line(b.intStdd1);
    line(b.intStdd2);
    line(b.sglColNum);
    line(b.intSpanNum);
    line(b.sglSpanL1);
    line(b.sglSpanL2);
    line(b.sglTopHari1);
    line(b.sglTopHari2);
    line(b.sglBtmHari1);
    line(b.sglBtmHari2);
    line(b.sglWidth);
    line(b.sglHeight);
    line(b.sglVert);
    line(b.sglHorz);
    line(b.sglAncNum);
    line(b.sglTd);
    line(values.Grasp.intGRASPTekkin);
    line(values.Grasp.sglBP_t);
    const GaisanProductValues& p = values.Product;
    line(p.intKoalaDoshitu);
    line(p.sngKoalaUnpan);
    line(p.sngKoalaKoubai);
    line(p.sngKoalaKimenMenseki);
    line(p.sngPlateW);
    line(p.intJointRodo);
    line(p.sngSheetMenseki);
    line(p.IsAPLSheetRodo != 0);

    line(uragome.IsUragome != 0);
    line(uragome.Ritu);
    line(uragome.SetMortarH);
    const auto& sizes = *uragome.SetSizeList();
    const auto& prices = *uragome.SetPriceList();
    const auto& days = *uragome.SetDayList();
    for (int k = 1; k <= sizes.Count(); ++k) {
        line(sizes.item(k));
        line(prices.item(k)); // VbError 9 when the list is shorter
        line(days.item(k));
    }
    line(uragome.TankaType);
    line(uragome.RegMortarHIndex);
    line(graspC);
    return out;
}

} // namespace cost_hand_off_impl

namespace chi = cost_hand_off_impl;

std::string HandOffFileBytes(const HanGaisanValues& values, const CDataUragome& uragome, double graspC)
{
    return chi::handOffFile(values, uragome, graspC).bytes();
}

bool SendToCostEstimate(const HanGaisanValues& values, const CDataUragome* uragome, double graspC,
                        const std::filesystem::path& temporaryFolder, GaisanLink* link, MessageSink& sink)
{
    int number = 0;
    std::string description;
    try {
        if (temporaryFolder.empty())
            throw VbError(VbError::kPathNotFound, "Path not found: no temporary folder");
        if (uragome == nullptr)
            chi::noObject("back-fill data");
        const std::filesystem::path file = temporaryFolder / kHandOffFileName;
        // Saved whole (a new file beside it, then a rename), so that the
        // estimate never reads half a file.
        chi::handOffFile(values, *uragome, graspC).save(file);
        if (link == nullptr)
            chi::noObject("cost estimate");
        link->Soukatsu_Show_fromHan(file);
        std::error_code ec;
        const bool removed = std::filesystem::remove(file, ec);
        if (ec)
            throw VbError(VbError::kPathFileAccessError, "Path/File access error: " + file.string());
        if (!removed)
            throw VbError(VbError::kFileNotFound, "File not found: " + file.string());
        return true;
    } catch (const VbError& e) {
        number = e.number();
        description = e.what();
    } catch (const std::exception& e) {
        number = chi::kAutomationError;
        description = e.what();
    }
    Message m;
    m.text = "概算工事費設定ファイル書き込みエラー　エラー番号：" + std::to_string(number) + "\r" + description;
    m.icon = MessageIcon::None;
    (void)sink.show(m);
    return false;
}

void ShowUragomeUnitPrices(GaisanLink* link, std::int16_t index)
{
    if (link == nullptr)
        chi::noObject("cost estimate");
    link->TankaUragome_Show_fromHan(index);
}

void ShowUragomeQuantities(GaisanLink* link, std::int16_t index)
{
    if (link == nullptr)
        chi::noObject("cost estimate");
    link->SekouryouUragome_Show_fromHan(index);
}

void ShowUragomeTanka(GaisanLink* link)
{
    if (link == nullptr)
        chi::noObject("cost estimate");
    link->UragomeTanka_Show_fromHan();
}

} // namespace tarvek::reaction
