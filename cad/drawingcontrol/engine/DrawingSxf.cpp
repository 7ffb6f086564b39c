#include "cad/drawingcontrol/engine/DrawingSxf.h"

#include "platform/cadcore/Arc.h"
#include "platform/cadcore/Block.h"
#include "platform/cadcore/Ellipse.h"
#include "platform/cadcore/Geometry.h"
#include "platform/cadcore/Hatch.h"
#include "platform/cadcore/ImageObject.h"
#include "platform/cadcore/Line.h"
#include "platform/cadcore/ObList.h"
#include "platform/cadcore/PointMark.h"
#include "platform/cadcore/Pullout.h"
#include "platform/cadcore/SizeObj.h"
#include "platform/cadcore/Spline.h"
#include "platform/cadcore/Text.h"
#include "platform/cadhost/engine/CadFileError.h"
#include "platform/sxf/P21File.h"
#include "platform/sxf/SfcFile.h"
#include "platform/sxf/SxfHeader.h"
#include "platform/sxf/SxfRules.h"

#include "common/AtomicFile.h"
#include "common/FileError.h"
#include "common/basUnicode.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

namespace tarvek::cad {
namespace {

using namespace tarvek::sxf;

std::string sxfExtension(const std::string& path)
{
    std::string ext = std::filesystem::path(path).extension().string();
    for (char& c : ext) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return ext;
}

// SXF carries no picture: each picture's file goes beside the written file
// under its own name, replacing one of that name left from before, so that
// the drawing's receiver has it; a picture whose file is gone is written
// from the bytes the drawing holds. The receiver finds a picture by its
// name alone, so a second picture of a name already copied in this save
// (another file of the same name) is not copied over the first. Every
// picture that could not be put beside the file is kept in `notCopied`
// with the reason, for the user.
class SxfPictureCopy {
public:
    explicit SxfPictureCopy(std::filesystem::path folder) : folder_(std::move(folder)) {}

    void Walk(const CStroke& s)
    {
        // The classes asked for under their types alone, as the survey does.
        const int type = s.GetStrokeType();
        if (const auto* b = type == stroke_type::kBlock ? dynamic_cast<const CBlock*>(&s) : nullptr) {
            for (int i = 0; i < b->GetCount(); ++i) {
                Walk(b->GetAt(i));
            }
            return;
        }
        const auto* image = type == stroke_type::kImage ? dynamic_cast<const CImageObject*>(&s) : nullptr;
        if (image != nullptr && !image->GetPath().empty()) {
            Copy(*image);
        }
    }

    const std::vector<std::string>& NotCopied() const { return notCopied_; }

private:
    void Copy(const CImageObject& image)
    {
        const std::filesystem::path source(image.GetPath());
        const std::string name = source.filename().string();
        // The picture's path comes with the drawing: only a plain file name
        // is put in the folder, never a name that leads out of it.
        if (name.empty() || name == "." || name == "..") {
            notCopied_.push_back(image.GetPath() + "（画像ファイルの名前がありません）");
            return;
        }
        const std::filesystem::path target = folder_ / source.filename();
        std::error_code ec;
        const bool present = std::filesystem::exists(source, ec);
        const auto& held = image.GetImageBytes();
        const std::string bytes = present ? std::string() : std::string(held.begin(), held.end());
        if (const auto done = copied_.find(name); done != copied_.end()) {
            std::error_code sameEc;
            const bool same =
                present ? done->second.fromFile && std::filesystem::equivalent(done->second.source, source, sameEc)
                        : !done->second.fromFile && done->second.bytes == bytes;
            if (!same) {
                notCopied_.push_back(name + "（同じ名前の別の画像が先にあります）");
            }
            return;
        }
        if (present) {
            if (!std::filesystem::equivalent(source, target, ec)) {
                std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing, ec);
                if (ec) {
                    notCopied_.push_back(name + "（" + ec.message() + "）");
                    return;
                }
            }
        } else if (held.empty()) {
            notCopied_.push_back(name + "（画像ファイルがありません）");
            return;
        } else {
            try {
                AtomicFile::write(target, bytes);
            } catch (const std::exception& e) {
                notCopied_.push_back(name + "（" + e.what() + "）");
                return;
            }
        }
        copied_.emplace(name, Copied{present, source, bytes});
    }

    struct Copied {
        bool fromFile;
        std::filesystem::path source;
        std::string bytes;
    };
    std::filesystem::path folder_;
    std::map<std::string, Copied> copied_;
    std::vector<std::string> notCopied_;
};

} // namespace

std::string SaveDrawingSxf(const DrawingData& drawing, const std::string& path)
{
    const std::string ext = sxfExtension(path);
    try {
        sxf::SxfDocument doc = DrawingToSxf(drawing);
        // Each writer writes its own format's mode into the header, and the
        // save the file's name and the time now.
        if (ext == ".p21") {
            // Into the file a block at a time, never held whole.
            sxf::saveP21(path, doc);
        } else {
            // Into the file a block at a time, never held whole.
            sxf::saveSfc(path, doc);
        }
        SxfPictureCopy pictures(std::filesystem::absolute(path).parent_path());
        for (const CStroke& s : drawing.Manage().GetStrokeList()) {
            if (!CObjManage::IsErased(s)) {
                pictures.Walk(s);
            }
        }
        const auto& left = pictures.NotCopied();
        if (left.empty()) {
            return {};
        }
        std::string notice = std::filesystem::path(path).filename().string() + " の画像 " +
                             std::to_string(left.size()) + " 個を保存先にコピーできませんでした:";
        for (const std::string& item : left) {
            notice += "\n" + item;
        }
        return notice;
    } catch (const CadFileError& e) {
        throw CadFileError(path, path + ": " + e.what());
    } catch (const std::exception& e) {
        throw CadFileError(path, path + ": " + e.what());
    }
}

std::unique_ptr<DrawingData> LoadDrawingSxf(const std::string& path, const DrawingData& current, int scale,
                                            CProgressDlg* progress)
{
    const std::string ext = sxfExtension(path);
    const std::string name = std::filesystem::path(path).filename().string();
    auto refused = [&](const std::string& why) {
        return CadFileError(path, "SXFファイルを読み込めません: " + path + " (" + why + ")");
    };
    sxf::SxfDocument doc;
    // A .sfc's sheet members are held apart, each freed as its entity is
    // made: the members and the drawing made of them are not held whole
    // side by side.
    sxf::SxfMemberQueue sheetMembers;
    const bool apart = ext != ".p21";
    std::optional<LoadProgress> shown;
    try {
        // A block at a time: the file of a large drawing is never held whole.
        if (apart) {
            doc = sxf::loadSfc(path, name, sheetMembers);
        } else {
            doc = sxf::loadP21(path, name);
        }
    } catch (const std::exception& e) {
        throw refused(e.what());
    }
    // The parse is the first half of the work, each feature of the sheet
    // one unit of the second.
    const std::size_t features = apart ? sheetMembers.size() : doc.sheet.members.size();
    shown.emplace(progress, path, "SXFファイルを読み込んでいます: " + path, 2 * features + 1);
    shown->At(features);
    std::unique_ptr<DrawingData> drawing;
    try {
        drawing = apart ? DrawingFromSxf(doc, sheetMembers, current, scale, &*shown)
                        : DrawingFromSxf(doc, current, scale, &*shown);
    } catch (const CadLoadCancelled&) {
        throw;
    } catch (const std::exception& e) {
        throw refused(e.what());
    }
    shown->Finish();
    return drawing;
}

} // namespace tarvek::cad
