#pragma once
// What a picture file is and how large it prints: the kinds a .docx carries
// (PNG, JPEG, GIF, BMP, EMF) recognised by their first bytes, and their
// natural size in EMU (914400 to the inch) from the resolution they state,
// 96 dpi when they state none.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace tarvek::docx {

inline constexpr std::int64_t kEmuPerInch = 914400;
inline constexpr std::int64_t kEmuPerMm = 36000;

struct PictureInfo {
    std::string extension;   // "png", "jpeg", "gif", "bmp", "emf"
    std::string contentType; // "image/png" ...
    std::int64_t widthEmu = 0;
    std::int64_t heightEmu = 0;
};

// nullopt for bytes that are none of the kinds or state no usable size.
std::optional<PictureInfo> ExaminePicture(std::string_view bytes);

// The printed size in EMU (width, height) of a picture fitted into
// widthMm x heightMm keeping its proportions; a side of 0 or less leaves that
// side free, both 0 give the natural size. Never below 1.
std::pair<std::int64_t, std::int64_t> FittedSize(const PictureInfo& info, double widthMm, double heightMm);

} // namespace tarvek::docx
