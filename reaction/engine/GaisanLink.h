#pragma once
// What the reaction-body library asks of the cost estimate: the program hands
// the library an object of the estimate (clsHanryoku::clsGaisan) before the
// first DataInit, and the cost-estimate hand-off calls it. Each call shows
// the estimate's own modal window and returns when the user has closed it.

#include <cstdint>
#include <filesystem>

namespace tarvek::reaction {

class GaisanLink {
public:
    virtual ~GaisanLink() = default;
    // Reads the hand-off file the library has written at handOffFile (in the
    // program's private temporary folder), computes the estimate of the one
    // reaction-body step and shows its summary table. The file has been read
    // completely when the call returns, so the caller may delete it.
    virtual void Soukatsu_Show_fromHan(const std::filesystem::path& handOffFile) = 0;
    // The unit-price editor restricted to back-fill mortar of category index.
    virtual void TankaUragome_Show_fromHan(std::int16_t index) = 0;
    // The labour-rate editor restricted to back-fill mortar of category index.
    virtual void SekouryouUragome_Show_fromHan(std::int16_t index) = 0;
    // "登録単価について": what the registered back-fill prices mean, with the
    // supplier's contact sheet.
    virtual void UragomeTanka_Show_fromHan() = 0;
};

} // namespace tarvek::reaction
