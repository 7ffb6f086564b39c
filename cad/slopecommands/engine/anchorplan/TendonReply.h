#pragma once
// The tendon TARVEK14's chooser hands back in the DDE conversation, and the
// text the plan sends it to start from.
//
// The reply is nine comma-separated fields (TARVEK14 writes " , " after
// each): steel kind, method, specification, designation, the extra length
// in millimetres, three numbers of the tendon this plan does not use, and
// the drilling diameter in millimetres. Each field is trimmed of blanks; a
// reply with fewer fields reads the missing ones as empty.

#include "cad/slopecommands/engine/anchorplan/CommonSettingsRules.h"
#include "cad/slopecommands/engine/common/Unset.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvek::cad::slope {

class CAncArray;

struct TendonReply {
    std::string kouzai;
    std::string kouhou;
    std::string kikaku;
    std::string yobina;
    double yotyou = kUnsetDouble; // metres
    double unused[3] = {kUnsetDouble, kUnsetDouble, kUnsetDouble};
    int sakukoukei = kUnsetInt; // millimetres
};

// The reply's fields; nullopt (nothing is to change) for an empty reply or
// one whose first field is empty. A number field that is empty or does not
// start with a number is unset; a drilling diameter beyond the integers too.
std::optional<TendonReply> ReadTendonReply(std::string_view reply);

// The reply's values on the page's shown values: the four texts, the extra
// length and the drilling diameter (unset ones as unset).
void ApplyTendonReply(const TendonReply& reply, CommonSettingsValues& shown);

// The reply taken as the user's own change of the extra length would be:
// onto the shown values, the complete mark cleared when the extra length
// differs from the array's, then stored (every placed anchor recomputed).
void TakeTendonReply(const TendonReply& reply, CommonSettingsValues& shown, CAncArray& anchors);

// The most CP932 bytes of the tendon text TARVEK14 takes.
inline constexpr std::size_t kMaxTendonTextBytes = 999;
inline constexpr const char* kTendonTextTooLongText = "アンカー材料の文字数が多すぎるため、TARVEKに渡せません。\n"
                                                      "鋼材種別・工法名・規格名・呼び名を合わせて短くしてください。";
inline constexpr const char* kTendonTextNotCp932Text =
    "アンカー材料にTARVEKに渡せない文字が含まれています。\n鋼材種別・工法名・規格名・呼び名を確認してください。";

// The text sent (GetTendonString, UTF-8 as the link carries it), or why it
// cannot be: more than 999 bytes in CP932, or a character CP932 lacks.
struct TendonText {
    std::string text;
    std::string refusal; // empty when it can be sent
};
TendonText MakeTendonText(const CAncArray& anchors);

} // namespace tarvek::cad::slope
