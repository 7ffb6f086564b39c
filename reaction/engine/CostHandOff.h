#pragma once
// The hand-off of one reaction-body row to the cost estimate: the values go
// into the text file ~HanRes.tmp (one value a line, 49 lines), the estimate
// reads it through GaisanLink and shows its summary table, and the file is
// deleted. The file lies in the program's private temporary folder, never
// in the program folder or a shared one.

#include "reaction/engine/GaisanLink.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek {
class MessageSink;
}

namespace tarvek::reaction {

class CDataUragome;

// What every result window sets before a hand-off (lines 1 to 18).
struct GaisanBodyValues {
    std::uint8_t bytSI = 0; // unit system of the values: 1 SI, 0 gravitational units
    std::int16_t intNo = 0; // the estimate's reaction-body kind
    std::int16_t intStdd1 = 0;
    std::int16_t intStdd2 = 0; // first and second standard (for products: sub-type and row)
    float sglColNum = 0;
    std::int16_t intSpanNum = 0;
    float sglSpanL1 = 0;
    float sglSpanL2 = 0;
    float sglTopHari1 = 0;
    float sglTopHari2 = 0;
    float sglBtmHari1 = 0;
    float sglBtmHari2 = 0;
    float sglWidth = 0;
    float sglHeight = 0;
    float sglVert = 0;
    float sglHorz = 0;
    float sglAncNum = 0; // number of anchors
    float sglTd = 0;     // design anchor force, in the unit system of bytSI
    bool operator==(const GaisanBodyValues&) const = default;
};

// What only the GRASP result window sets (lines 19 and 20).
struct GaisanGraspValues {
    std::int16_t intGRASPTekkin = 0;
    float sglBP_t = 0; // base-plate thickness
    bool operator==(const GaisanGraspValues&) const = default;
};

// What only the precast-product result window sets (lines 21 to 28).
struct GaisanProductValues {
    std::int16_t intKoalaDoshitu = 0;
    float sngKoalaUnpan = 0;
    float sngKoalaKoubai = 0;
    float sngKoalaKimenMenseki = 0;
    float sngPlateW = 0;
    std::int16_t intJointRodo = 0;
    float sngSheetMenseki = 0;
    std::int16_t IsAPLSheetRodo = 0; // -1 / 0
    bool operator==(const GaisanProductValues&) const = default;
};

// The values of the last hand-off: a part that a window does not set keeps
// what the previous hand-off had (zeros at first).
struct HanGaisanValues {
    GaisanBodyValues Body;
    GaisanGraspValues Grasp;
    GaisanProductValues Product;
    bool operator==(const HanGaisanValues&) const = default;
};

inline constexpr std::string_view kHandOffFileName = "~HanRes.tmp";

// The file's bytes: lines 1 to 28 from values, 29 to 48 from the back-fill
// data (three values per size class), 49 graspC; every line ends in CR LF.
// A back-fill list shorter than the size list is VbError 9.
std::string HandOffFileBytes(const HanGaisanValues& values, const CDataUragome& uragome, double graspC);

// Writes the file into temporaryFolder, hands its path to the estimate,
// which shows its summary table, and deletes the file. Any failure on the
// way (the folder cannot be written, no back-fill data or no estimate, an
// error of the estimate, the file cannot be deleted) shows
// "概算工事費設定ファイル書き込みエラー　エラー番号：" with the error's number
// and description and returns false; the caller's window stays open. The
// file is then left for the next hand-off to overwrite.
bool SendToCostEstimate(const HanGaisanValues& values, const CDataUragome* uragome, double graspC,
                        const std::filesystem::path& temporaryFolder, GaisanLink* link, MessageSink& sink);

// The estimate's unit-price and labour-rate editors restricted to the
// back-fill category index, and its explanation of the registered back-fill
// prices. Without an estimate: VbError 91, for the calling dialog to show.
void ShowUragomeUnitPrices(GaisanLink* link, std::int16_t index);
void ShowUragomeQuantities(GaisanLink* link, std::int16_t index);
void ShowUragomeTanka(GaisanLink* link);

} // namespace tarvek::reaction
