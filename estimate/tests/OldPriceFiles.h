#pragma once
// Unit-price files of the older layouts for the conversion tests: the lists
// of a file written under another signature, and the smallest version 13
// content the conversion applies to.

#include "estimate/engine/PriceFile.h"
#include "estimate/engine/PriceLookups.h"
#include "testsupport/ScratchDir.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek::estimate::old_price_files {

namespace fs = std::filesystem;
using test_support::ScratchDir;

inline typPRICE_TANKA tanka(std::int16_t mt, std::int16_t s1, std::int16_t s2, std::int32_t price1)
{
    typPRICE_TANKA r;
    r.intMtCode = mt;
    r.intStddCode1 = s1;
    r.intStddCode2 = s2;
    r.price(1) = price1;
    return r;
}

inline typPRICE_ANCINFO ancInfo(std::int16_t mt, AncInfoKind kind, std::int16_t s1, std::int16_t s2)
{
    typPRICE_ANCINFO r;
    r.intMtCode = mt;
    r.bytKind = static_cast<std::uint8_t>(kind);
    r.intStddCode1 = s1;
    r.intStddCode2 = s2;
    r.value(1) = 9.0f;
    r.value(2) = 9.0f;
    r.value(3) = 9.0f;
    r.value(4) = 9.0f;
    return r;
}

inline void products(typPRICEINFO& info, int first, int last)
{
    for (int mt = first; mt <= last; ++mt) {
        const std::string name = "製品" + std::to_string(mt);
        info.usrAnc.append({static_cast<std::int16_t>(mt), name, name});
    }
}

// Writes `info` as a file of an older layout: the same lines under another
// signature.
inline fs::path putOld(const ScratchDir& dir, const std::string& name, std::string_view signature,
                       const typPRICEINFO& info, const PriceHistoryList& history = {"2014/04/01 初期"})
{
    std::string bytes = FormatPriceFile(history, info);
    bytes.replace(0, bytes.find("\r\n"), "\"" + std::string(signature) + "\"");
    return dir.put(name, bytes);
}

// The smallest version 13 content the conversion applies to: products 1 to
// 88, 25 anchor-panel standards and prices, 26 items and 7 standards of
// product 63 with its extras and material information, and the drilling
// wear price of class 4.
inline typPRICEINFO version13()
{
    typPRICEINFO info;
    products(info, 1, 88);
    for (std::int16_t s2 = 1; s2 <= 23; ++s2) {
        const std::string name = "AP-" + std::to_string(s2);
        info.usrStdd.append({76, 1, s2, name, name});
        info.usrTanka.append(tanka(76, 1, s2, 1000 * s2));
    }
    info.usrStdd.append({76, 2, 1, "AP-2-1", "AP-2-1"});
    info.usrTanka.append(tanka(76, 2, 1, 99));
    for (std::int16_t no = 1; no <= 26; ++no) {
        info.usrItem.append({63, no, "old", "old", "old"});
    }
    info.usrItem.append({64, 1, "next", "next", "m"});
    info.usrTanka.append(tanka(29, 4, 0, 10500));
    for (std::int16_t k = 1; k <= 7; ++k) {
        typPRICE_TANKA r = tanka(63, k, 0, 1);
        r.price(30) = 30; // reset too
        info.usrTanka.append(r);
    }
    info.usrExtra.append({63, 1, 1, "一", ""});
    info.usrExtra.append({63, 1, 2, "二", ""});
    info.usrExtra.append({63, 1, 3, "三", ""});
    info.usrAncInfo.append(ancInfo(63, AncInfoKind::Common, 0, 0));
    for (std::int16_t k = 1; k <= 7; ++k) {
        info.usrAncInfo.append(ancInfo(63, AncInfoKind::Standard, k, 0));
    }
    return info;
}

} // namespace tarvek::estimate::old_price_files
