#pragma once
// The method description sheets that open the design report: which two-page
// sheet form a method kind has and which pictures fill each of its pages.
// The pictures are files of the data folder's "Form" folder.

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace tarvek::anchor::basReport::MethodSheets {

// One picture field of a sheet page and the file shown in it (a bare file
// name inside kPictureFolder; ".emf" is read as the ".png" of that name).
struct Picture {
    std::string_view field;
    std::string_view file;
};

inline constexpr int kPages = 2;
inline constexpr int kMaxPictures = 3;
inline constexpr std::int16_t kAnySubType = -1;
inline constexpr std::string_view kPictureFolder = "Form";

struct Sheet {
    std::int16_t method = 0;                                       // typCALRES::intMethodKind
    std::int16_t subType = kAnySubType;                            // usrTendon.intStaNo, SEEE only
    std::string_view form;                                         // the two-page sheet form
    std::array<std::array<Picture, kMaxPictures>, kPages> pages{}; // unused places have no field
};

// Every sheet, in method order.
std::span<const Sheet> All();

// The sheet of a row's method kind and sub-type; nullptr for a method
// without one (kinds 0, 1, 6, 9, 11, 12, 19 and SEEE rows of a tendon type
// other than TA (2) and UA (3)).
const Sheet* Find(std::int16_t method, std::int16_t subType);

// Where a picture of the table lies under the data folder. A name that is
// not a bare file name (a folder part, "." or "..") is a ReportError 1044:
// no table entry reaches outside the picture folder.
std::filesystem::path PicturePath(const std::filesystem::path& dataPath, std::string_view file);

} // namespace tarvek::anchor::basReport::MethodSheets
