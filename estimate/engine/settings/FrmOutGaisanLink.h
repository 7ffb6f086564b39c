#pragma once
// The cost estimate as the reaction-body library calls it: the library holds
// this object as its clsGaisan and reaches the long-lived clsFrmOut through
// it (the estimate of its hand-off file with the summary table, and the
// back-fill views of the unit-price and labour-rate editors and the
// explanation of the registered back-fill prices).

#include "estimate/engine/settings/clsFrmOut.h"
#include "reaction/engine/GaisanLink.h"

namespace tarvek::estimate {

class FrmOutGaisanLink : public reaction::GaisanLink {
public:
    explicit FrmOutGaisanLink(clsFrmOut& out) : out_(out) {}

    void Soukatsu_Show_fromHan(const std::filesystem::path& handOffFile) override
    {
        out_.Soukatsu_Show_fromHan(handOffFile);
    }
    void TankaUragome_Show_fromHan(std::int16_t index) override { out_.TankaUragome_Show_fromHan(index); }
    void SekouryouUragome_Show_fromHan(std::int16_t index) override { out_.SekouryouUragome_Show_fromHan(index); }
    void UragomeTanka_Show_fromHan() override { out_.UragomeTanka_Show_fromHan(); }

private:
    clsFrmOut& out_;
};

} // namespace tarvek::estimate
