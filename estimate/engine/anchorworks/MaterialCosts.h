#pragma once
// The material item of an anchor-works step: the unit-price table of the
// parts of one anchor of the current row, priced by the product's unit-price
// record (part k at price k), and its total, the price of one anchor.
//
// Three builders differ only in where the quantities come from: the part
// rules of the product classes (rate kind 1), those of the RSI anchors
// (products 77, 78) and the part tables of the SSL family (5, 70, 71, 89).
// The lines are written only with WithItem; the price is formed either way.

#include "estimate/engine/EstimateMarkers.h"
#include "estimate/engine/anchorworks/ProductParts.h"

namespace tarvek::estimate {

class clsRodoAnc;
struct AnchorWorksHooks;

// The inputs of the part rules for the current row of the estimate.
PartInputs CurrentPartInputs(clsRodoAnc& anc);

// Rate kind 1 and every product with class part rules: quantities of `rule`
// rounded half up to 0.001. kNoYen when the product has no parts or a part
// has no amount.
Yen RodoZairyou(clsRodoAnc& anc, ClassPartRule rule);
// The RSI-F-U and RSI-KS anchors (product classes 28, 29).
Yen RodoZairyouRSI(clsRodoAnc& anc);
// The SSL permanent anchor, SSL-M, SSL-P and QSA: their whole part tables;
// kNoYen for any other product.
Yen RodoZairyouSSL(clsRodoAnc& anc);

// RodoZairyou with the quantity list's class rules, as the hook of the
// material item of rate kind 1 takes it.
template <ClassPartRule Rule> Yen RodoZairyouWith(clsRodoAnc& anc)
{
    return RodoZairyou(anc, Rule);
}

// Registers RodoZairyouWith<Rule> as the material item of rate kind 1.
void RegisterMaterialCosts(AnchorWorksHooks& hooks, Yen (*zairyou)(clsRodoAnc&) = &RodoZairyouWith<nullptr>);

} // namespace tarvek::estimate
