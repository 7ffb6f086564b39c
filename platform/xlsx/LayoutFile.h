#pragma once
// Workbook layouts as readable XML files: what a spreadsheet template was
// for the original (texts and marks in cells, styles, merges, widths,
// heights, page setup), since libxlsxwriter writes workbooks but opens
// none. The reader builds a workbook model that is then filled and saved.
//
//   <workbook-layout version="1" font="ＭＳ 明朝" size="10" active="1">
//     <style name="head" format="@" halign="centre-across" valign="centre"
//            wrap="yes" font="ＭＳ ゴシック" size="12" bold="yes" italic="no"
//            underline="no" colour="FF0000" fill="E1FFE1" border="thin"
//            left="hair" right="hair" top="thin" bottom="double"/>
//     <sheet name="1" default-style="body">
//       <page orientation="landscape" paper="9" margins="0.4 0.4 0.6 0.6"
//             fit="1 0" print-area="A1:Y45" repeat-rows="1 3"/>
//       <column ref="A:C" width="2.5"/>
//       <row index="19" height="15"/>
//       <cell ref="A1" style="head" text="#Title#"/>
//       <cell ref="H19" number="1250"/>
//       <format ref="D19:Y43" style="cost"/>
//       <merge ref="A1:Y1"/>
//     </sheet>
//   </workbook-layout>
//
// Every attribute but the names and references is optional. halign is one
// of general, left, centre, right, centre-across; valign bottom, centre,
// top; lines none, hair, thin, medium, thick, double, dotted, dashed
// ("border" sets all four edges, the edge attributes after it); colours
// RRGGBB; "active" the 1-based sheet shown first. A cell names a style or
// takes the sheet's default; <format> gives a style to every cell of a
// block. Rows and columns count from 1 ("A" is column 1).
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
// Pictures are no part of a layout: a model with one is refused (VbError 5).
std::string WriteLayout(const Workbook& workbook);

} // namespace tarvek::xlsx
