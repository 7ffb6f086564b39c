#include "platform/xlsx/ExcelModule.h"

#include <memory>
#include <string>

#include "common/FileError.h"
#include "common/VbError.h"
#include "platform/xlsx/LayoutFile.h"
#include "platform/xlsx/Workbook.h"

namespace tarvek::xlsx::ExcelModule {

namespace {

CellRef markCell(const Sheet& sheet, std::string_view mark)
{
    const auto at = sheet.findMark(mark);
    if (!at) {
        throw VbError(VbError::kObjectNotSet,
                      "the mark #" + std::string(mark) + "# is not on sheet \"" + sheet.name() + "\"");
    }
    return *at;
}

bool isPngOrJpeg(const std::string& bytes)
{
    static constexpr std::string_view png("\x89PNG\r\n\x1a\n", 8);
    static constexpr std::string_view jpeg("\xff\xd8\xff", 3);
    return bytes.starts_with(png) || bytes.starts_with(jpeg);
}

int checkedIndex(long value, const char* what)
{
    if (value < 1 || value > kMaxRow) {
        throw VbError(VbError::kInvalidArgument,
                      std::string(what) + " " + std::to_string(value) + " is not on a sheet");
    }
    return static_cast<int>(value);
}

} // namespace

void ResetExcelState(ExcelOutputState& state)
{
    state.ExcelCancelState = 0;
}

void OpenWorkbook(Workbook& workbook, const std::filesystem::path& layoutFile)
{
    if (layoutFile.empty()) {
        Workbook fresh;
        fresh.addSheet("Sheet1");
        workbook = std::move(fresh);
    } else {
        workbook = ReadLayout(layoutFile);
    }
}

void PutPictureAtMark(Sheet& sheet, std::string_view mark, const std::filesystem::path& pictureFile, long scalePercent)
{
    const CellRef at = markCell(sheet, mark);
    std::error_code ec;
    if (std::filesystem::is_regular_file(pictureFile, ec)) {
        auto bytes = std::make_shared<const std::string>(readFileBytes(pictureFile));
        if (!isPngOrJpeg(*bytes)) {
            throw VbError(VbError::kInvalidFileFormat, pictureFile.string() + " is not a PNG or JPEG picture");
        }
        sheet.addPicture(
            Picture{at, static_cast<double>(scalePercent) / 100.0, std::move(bytes), pictureFile.string()});
    }
    sheet.clearValue(at.row, at.column);
}

void PutTextAtMark(Sheet& sheet, std::string_view mark, std::string_view text)
{
    const CellRef at = markCell(sheet, mark);
    sheet.setText(at.row, at.column, text);
}

void PutCellText(Sheet& sheet, long row, long column, std::string_view text)
{
    if (column < 1 || column > kMaxColumn) {
        throw VbError(VbError::kInvalidArgument, "column " + std::to_string(column) + " is not on a sheet");
    }
    sheet.setText(checkedIndex(row, "row"), static_cast<int>(column), text);
}

void RepeatRow(Sheet& sheet, long row, long count)
{
    if (count < 0 || count > kMaxRow) {
        throw VbError(VbError::kInvalidArgument, "cannot repeat a row " + std::to_string(count) + " times");
    }
    sheet.repeatRow(checkedIndex(row, "row"), static_cast<int>(count));
}

} // namespace tarvek::xlsx::ExcelModule
