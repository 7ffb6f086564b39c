#pragma once
// A standard-frame list as the database gives it: five frames of ten
// sections, every frame complete. Frame of body type t has h = 100 (t + 1)
// in its first section, so a test sees which frame it got.

#include "reaction/engine/CDataDanmen.h"
#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataDanmenList.h"
#include "reaction/engine/CDataGenbaFrame.h"
#include "reaction/engine/CDataGenbaFrameList.h"
#include "reaction/engine/StandardFrameSession.h"

#include <memory>
#include <string>

namespace tarvek::reaction::standard_frame_fixture {

// A selected section with everything a beam needs.
inline void FillSection(CDataDanmen& s, int h)
{
    s.IsSelect = -1;
    s.b = 300;
    s.h = h;
    s.d = h - 60;
    s.HaitiLen = 180.5f;
    s.ShinKaburi = 60.0f;
    s.TekkinRange()->IndexMin = 3;
    s.TekkinRange()->IndexMax = 6;
    s.TekkinRange()->MaxNum = 4;
    s.StirrupRange()->IsSelect = -1;
    s.StirrupRange()->IndexTekkin = 2;
    s.StirrupRange()->num = 2;
    s.StirrupRange()->MinLen = 100;
    s.StirrupRange()->MaxLen = 300;
}

inline std::shared_ptr<CDataGenbaFrameList> MakeStandardFrames()
{
    auto list = std::make_shared<CDataGenbaFrameList>();
    for (int t = 0; t < 5; ++t) {
        auto frame = list->AddNew();
        frame->DanmenList()->CheckValueType = 1;
        for (int j = 1; j <= 10; ++j) {
            auto section = frame->DanmenList()->AddNew();
            if (j <= 2)
                FillSection(*section, 100 * (t + 1) + (j - 1) * 10);
        }
        frame->DanmenCommon()->MinKaburi = 40.0f;
        frame->DanmenCommon()->SuiheiAki = 25.0f;
        frame->DanmenCommon()->StirrupMarume = 10.0f;
    }
    return list;
}

// The library side of the dialog: its list, and the save that takes an
// edited copy over (or fails, as a database fault would).
class FakeStandardFrameStore : public StandardFrameStore {
public:
    FakeStandardFrameStore() : list(MakeStandardFrames()) {}

    const CDataGenbaFrameList& StandardFrameList() const override { return *list; }
    std::string TekkinNameList() const override { return "D10\tD13\tD16\tD19\tD22\tD25"; }
    std::string ApplicationTitle() const override { return "RbCalc14"; }
    bool SaveStandardFrameList(const CDataGenbaFrameList& edited) override
    {
        ++saves;
        if (failSave)
            return false;
        list->Copy(edited);
        return true;
    }

    std::shared_ptr<CDataGenbaFrameList> list;
    int saves = 0;
    bool failSave = false;
};

} // namespace tarvek::reaction::standard_frame_fixture
