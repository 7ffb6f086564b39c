#pragma once
// The working state of one opening of the reaction-body settings dialog: its
// own copies of both body records and of the case's limit-state and back-fill
// objects, the type each group brings back and the tabs on show. Every page
// edits only these copies; the caller's records and objects change only when
// an accepting button has passed every check (WriteBack).

#include "reaction/engine/CDataSeinouKeisuu.h"
#include "reaction/engine/CDataUragome.h"
#include "reaction/engine/HanRecords.h"
#include "reaction/engine/SettingRules.h"

#include <cstdint>
#include <optional>
#include <string>

namespace tarvek::reaction {

class SettingSession {
public:
    // Copies of the records and objects; a stored body type outside 0..23
    // becomes 0. unitType: 1 SI, 0 gravitational units.
    SettingSession(const typHanInf& rec, const typHan2Inf& rec2, const CDataSeinouKeisuu& seinou,
                   const CDataUragome& uragome, std::int16_t unitType);
    SettingSession(const SettingSession&) = delete;
    SettingSession& operator=(const SettingSession&) = delete;

    typHanInf Rec;
    typHan2Inf Rec2;
    CDataSeinouKeisuu Seinou;
    CDataUragome Uragome;
    settings::GroupMemory Memory;
    settings::TabSet Tabs{};

    std::int16_t UnitType() const noexcept { return unitType_; }

    // The body-type choice: type, title, the group's memory and the tabs.
    void ChooseBodyType(std::int16_t hanType);
    // The group choice: the type the group brings, then its body-type choice.
    std::int16_t ChooseGroup(std::int16_t group);
    // The structural model, with the load tabs that follow it.
    void ChooseStructuralModel(std::int16_t kouzou);

    // What every button does first: with the elastic-foundation model the
    // beam constants of the working record are worked out again.
    void BeforeButton();
    // The accepting buttons: the first failing check's message, or none after
    // which the bearing strength has been set and the dialog may close.
    std::optional<std::string> Accept();

    // Copies the working objects into the caller's (which keep their identity).
    void WriteBack(CDataSeinouKeisuu& seinou, CDataUragome& uragome) const;

private:
    std::int16_t unitType_;
};

} // namespace tarvek::reaction
