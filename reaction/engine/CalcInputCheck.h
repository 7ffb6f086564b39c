#pragma once
// The check the calculation dialogs of the crib frames, the flat plate block,
// the cross block and the continuous plate make before they calculate: is
// every value the calculation needs entered? Only the first missing value is
// reported, so the user is never buried under a list of messages; the check
// reads and changes nothing.

#include "common/MessageSink.h"
#include "reaction/engine/HanRecords.h"

#include <optional>
#include <string>

namespace tarvek::reaction {

class CDataDanmenCommon;
class CDataTekkinRange;
class CDataStirrupRange;

// The message naming the first value missing, nullopt when everything needed
// is there. A record value is missing when it is exactly 0 (a negative value
// passes); a value of the common section rules when it holds the not-entered
// marker.
std::optional<std::string> FirstMissingCalcInput(const typHanInf& hanInf, const CDataDanmenCommon& danmenCommon,
                                                 const CDataTekkinRange& tekkinRange,
                                                 const CDataStirrupRange& stirrupRange);

// Shows the first missing value ("入力条件エラー", exclamation) and returns true
// (the dialog does not calculate), or returns false without a message.
bool CheckCalcInput(const typHanInf& hanInf, const CDataDanmenCommon& danmenCommon, const CDataTekkinRange& tekkinRange,
                    const CDataStirrupRange& stirrupRange, MessageSink& messages);

} // namespace tarvek::reaction
