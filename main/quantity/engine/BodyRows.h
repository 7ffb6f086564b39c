#pragma once
// The reaction-body rows of a search result's estimate: one typCOND_FRAME
// per body step of the pattern (kind and product standards, counts and
// dimensions from the pattern's sizing, the slope-protection item of the
// layout conditions, the case's back-fill mortar), the body kind of every
// anchor row, and the estimate's kind code of a body type.

#include "estimate/engine/CondRecords.h"

#include <cstdint>

namespace tarvek::casedata {
struct DesignCase;
}
namespace tarvek::layout {
struct typRangeBody;
struct typAutoCondAN;
struct typSlopeProtectionCost;
} // namespace tarvek::layout
namespace tarvek::anchor {
struct typ_Anc;
}

namespace tarvek::quantity {

struct QuantityState;

// The sizing of one body step as the bridge reads it.
struct BodySizingRow {
    std::int16_t StepCount = 0;      // body steps of the pattern (row 0 only)
    std::int16_t ColumnsLessOne = 0; // columns of bodies - 1
    double Span1 = 0.0;              // span down the slope (m)
    double Span2 = 0.0;              // span across the slope (m)
    double Upper1 = 0.0;             // overhang at the top, down the slope (m)
    double Upper2 = 0.0;             // overhang at one side, across the slope (m)
    double Lower1 = 0.0;             // overhang at the bottom (m)
    double Lower2 = 0.0;             // overhang at the other side (m)
    float BeamWidth = 0.0f;          // mm
    float BeamHeight = 0.0f;         // mm
    std::int16_t GraspRebarCode = 0;
    std::int16_t ProductIndex = 0; // within its family, from 1
    std::int16_t PucExcluded = 0;  // 0: none
    float PlateDim1 = 0.0f;
    float PlateDim2 = 0.0f;
    float EndThickness = 0.0f;
    float SheetArea = 0.0f;
    std::int16_t JointCount = 0;
    float PlateWidth = 0.0f;
    double SlopeArea = 0.0; // m2
    float KoalaHaul = 0.0f;
    float KoalaGradient = 0.0f;
    std::int16_t KoalaSoil = 0;
    float KoalaFaceArea = 0.0f;
};

// The sizing row of a placement range's body as the search stored it. The
// search keeps some of the values under other names, and the estimate reads
// them by the product family:
// - GRASP rebar code: the number of main bars of the plate the GRASP sizing
//   chose (BarCnt), the bar count of the cage the estimate weighs;
// - joint count: the joint-work choice kept with a PC frame or PUC plate
//   (Product.SubType), as the product result windows hand it on;
// - sheet area: the catalogue area of the anchor panel chosen
//   (Product.HanArea), the permeable sheet under one panel;
// - KOALA face area: ten times the row length down the slope
//   (RowLengthX10), the base shaped under a row of plates per 10 m of slope
//   width;
// - slope area: the usable length of the range along the face times 10 m
//   (SlopeArea, kept by the search), since a pattern's estimate is per 10 m
//   of slope width;
// - PUC exclusion: set by the search for a PUC plate of lightweight
//   concrete, which the PUC standards of the estimate do not price.
// Families that have no such value leave it 0.
BodySizingRow SizingRowOf(const layout::typRangeBody& body);

// The estimate's kind code of a reaction-body type (Type_Han + 1, 1..24):
// 1, 2, 5 and 13..24 stay, 3 and 4 swap, 6 gives 12, 7..12 one less;
// anything else -1.
std::int16_t RodoHanTypeOf(std::int16_t hanType);

// The step data of a body row: the step is worked, the spacing, the rows as
// construction steps and the anchors per 10 m (10 / spacing × rows; no
// value for a spacing of 0).
void SetFrameStepComm(estimate::typCOND_FRAME& row, float spacing);

// intStdd1 and intStdd2 of a row whose intNo is set, from the case's
// product-type choices, the sizing row and the drilling diameter.
void SetFrameStandards(estimate::typCOND_FRAME& row, const BodySizingRow& sizing, const casedata::DesignCase& c,
                       std::int16_t digFai);
void SetFrameMainSize(estimate::typCOND_FRAME& row, const BodySizingRow& sizing, std::int16_t hanType);
// 1 with child beams chosen (their width and height written), else 0.
std::int16_t SetFrameChildSize(estimate::typFRAME_SIZE& child, const BodySizingRow& sizing,
                               const layout::typAutoCondAN& conditions);
void SetFrameNoriwakuItem(estimate::typCOND_FRAME& row, const BodySizingRow& sizing,
                          const layout::typSlopeProtectionCost& item);
// One row, from the sizing row and the pattern's anchor record (whose
// spacing, when it has one, gives the step data again).
void FillFrameRecord(estimate::typCOND_FRAME& row, const BodySizingRow& sizing, const anchor::typ_Anc& anchor,
                     const casedata::DesignCase& c);

// Anchor row k gets intFrameNo = the kind of the body step covering it (0
// when none). The steps' row counts beyond the anchor steps are refused
// (VbError 9) before any row changes.
void SetAnchorFrameKinds(QuantityState& s, casedata::DesignCase& c);

} // namespace tarvek::quantity
