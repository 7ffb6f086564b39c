#pragma once
// Workbook layouts as readable XML files: what a spreadsheet template was
// for the original (texts and marks in cells, styles, merges, widths,
// heights, page setup), since libxlsxwriter writes workbooks but opens
// none. The reader builds a workbook model that is then filled and saved.
//
//   <workbook-layout version="1" font="ＭＳ 明朝" size="10" active="1">
//     <style name="head" format="@" halign="centre-across" valign="centre"
//            wrap="yes" indent="1" font="ＭＳ ゴシック" size="12" bold="yes" italic="no"
//            underline="no" colour="FF0000" fill="E1FFE1" border="thin"
//            left="hair" right="hair" top="thin" bottom="double"/>
//     <sheet name="1" default-style="body">
//       <page orientation="landscape" paper="9" margins="0.4 0.4 0.6 0.6"
//             fit="1 0" print-area="A1:Y45" repeat-rows="1 3"/>
//       <column ref="A:C" width="2.5"/>
//       <row index="19" height="15"/>
//       <cell ref="A1" style="head" text="#Title#"/>
//       <cell ref="H19" number="1250"/>
//       <cell ref="C12" formula="D12+F12" result="0"/>
//       <format ref="D19:Y43" style="cost"/>
//       <merge ref="A1:Y1"/>
//       <chart name="グラフ 1" title="削孔長" kind="column" ref="A8"
//              width="640" height="400">
//         <series name="設計値" sheet="一覧" categories="L10:P10"
//                 values="L12:P12"/>
//       </chart>
//     </sheet>
//   </workbook-layout>
//
// Every attribute but the names and references is optional. halign is one
// of general, left, centre, right, centre-across; valign bottom, centre,
// top; lines none, hair, thin, medium, thick, double, dotted, dashed
// ("border" sets all four edges, the edge attributes after it); colours
// RRGGBB; "indent" 0 to 15 steps from the aligned edge; "active" the
// 1-based sheet shown first. A cell names a style or
// takes the sheet's default; <format> gives a style to every cell of a
// block. Rows and columns count from 1 ("A" is column 1). A formula is
// written without its "=" ("result": the value shown until the spreadsheet
// program computes it, default 0). A chart (kind column, bar or line; size
// in pixels, default 480 × 288) stands with its top-left corner at a cell
// and shows one <series> or more: `values` against the optional
// `categories`, cells of the sheet named by "sheet" (default: the chart's
// own); its name, unique on the sheet, is its alternative text.
//
// The reader is strict: an unknown element or attribute, a bad value, a
// style used before it is defined, an overlapping merge, all are VbError
// 321 "<file>: line <n>: <what>", and nothing is returned.

#include <filesystem>
#include <string>
#include <string_view>

namespace tarvek::xlsx {

class Workbook;

Workbook ReadLayout(const std::filesystem::path& file);
// `fileName` only names the source in messages.
Workbook ParseLayout(std::string_view xml, std::string_view fileName);

// The layout of a workbook model; reading it gives the same model.
// Formulas and charts are kept. Pictures are no part of a layout: a model with one is refused (VbError 5).
std::string WriteLayout(const Workbook& workbook);

} // namespace tarvek::xlsx
