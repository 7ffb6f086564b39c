#pragma once
// One standard site frame: its list of sections and the rules common to them.
// Both children are held by reference; setting one stores the given object.

#include "reaction/engine/CDataDanmenCommon.h"
#include "reaction/engine/CDataDanmenList.h"

#include <cstdint>
#include <memory>

namespace tarvek::reaction {

class CDataGenbaFrame {
public:
    // A new object is initialised (InitData).
    CDataGenbaFrame();
    // Not copyable: a copy would share the children; Copy takes the values.
    CDataGenbaFrame(const CDataGenbaFrame&) = delete;
    CDataGenbaFrame& operator=(const CDataGenbaFrame&) = delete;

    // A new empty section list and new common rules.
    void InitData();
    // This frame keeps its own list and rules, which receive vData's contents
    // (the sections as new copies).
    void Copy(const CDataGenbaFrame& vData);
    // True when the section lists or the common rules differ.
    bool CheckModify(const CDataGenbaFrame& vData) const;
    // The sections' check with HaitiLenType, then, only when they pass, the
    // common rules'.
    bool CheckItemData(std::int16_t HaitiLenType = -1);

    const std::shared_ptr<CDataDanmenList>& DanmenList() const { return danmenList_; }
    void setDanmenList(std::shared_ptr<CDataDanmenList> value);
    const std::shared_ptr<CDataDanmenCommon>& DanmenCommon() const { return danmenCommon_; }
    void setDanmenCommon(std::shared_ptr<CDataDanmenCommon> value);

private:
    std::shared_ptr<CDataDanmenList> danmenList_;
    std::shared_ptr<CDataDanmenCommon> danmenCommon_;
};

} // namespace tarvek::reaction
