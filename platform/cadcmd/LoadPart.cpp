#include "platform/cadcmd/LoadPart.h"

#include "platform/cadcore/CadError.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace tarvek::cad {

namespace fs = std::filesystem;

namespace {

std::string LoadPartLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

CLoadPart::CLoadPart(HostView* parent, std::string title, std::string kind, const std::string& path)
    : parent_(parent), title_(std::move(title)), kind_(std::move(kind))
{
    std::error_code ec;
    const fs::path given = fs::path(path);
    const bool isFolder = !path.empty() && fs::is_directory(given, ec);
    SetFolder(isFolder ? path : given.parent_path().string());
    if (!isFolder && !path.empty()) {
        const std::string name = given.filename().string();
        const auto it = std::find(files_.begin(), files_.end(), name);
        if (it != files_.end())
            selected_ = static_cast<int>(it - files_.begin());
    }
}

void CLoadPart::SetFolder(const std::string& folder)
{
    folder_ = folder;
    selected_ = -1;
    List();
}

void CLoadPart::List()
{
    files_.clear();
    if (folder_.empty())
        return;
    const std::string wanted = "." + LoadPartLower(kind_);
    std::error_code ec;
    fs::directory_iterator it(fs::path(folder_), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeEc;
        if (!it->is_regular_file(typeEc))
            continue;
        const std::string name = it->path().filename().string();
        if (LoadPartLower(it->path().extension().string()) == wanted)
            files_.push_back(name);
    }
    std::sort(files_.begin(), files_.end());
}

void CLoadPart::SetCurSel(int index)
{
    selected_ = index >= 0 && index < static_cast<int>(files_.size()) ? index : -1;
}

std::string CLoadPart::GetSelectionText() const
{
    return selected_ < 0 ? std::string() : files_[static_cast<std::size_t>(selected_)];
}

std::string CLoadPart::GetSelectFilePath(int n) const
{
    const int index = n == -1 ? selected_ : n;
    if (index < 0 || index >= static_cast<int>(files_.size()))
        return {};
    return (fs::path(folder_) / fs::path(files_[static_cast<std::size_t>(index)])).string();
}

void CLoadPart::SetScale(double scale)
{
    if (!std::isfinite(scale))
        throw CadError(CadError::Kind::NonFinite, "CLoadPart::SetScale: the magnification is not a number");
    if (scale <= 0.0)
        throw CadError(CadError::Kind::InvalidArgument, "CLoadPart::SetScale: the magnification must be above 0");
    scale_ = scale;
}

int CLoadPart::DoModal()
{
    if (parent_ == nullptr)
        return kCancel;
    return parent_->RunLoadPart(*this) == kOk && selected_ >= 0 ? kOk : kCancel;
}

std::unique_ptr<CMyObList> CLoadPart::CreateParts(HostView& window) const
{
    const std::string path = GetSelectFilePath(-1);
    if (path.empty())
        return nullptr;
    PartsData data = window.ReadPartsFile(path);
    if (!data.strokes || data.strokes->IsEmpty())
        return nullptr;
    std::unique_ptr<CMyObList> part = std::move(data.strokes);
    part->Offset(data.basePoint, 1);
    if (scale_ != 1.0)
        part = part->CopyMagnify(CDPoint(scale_, scale_), CDPoint(0, 0), 1);
    const int layer = window.GetCurrentProperty(stroke_property::kLayer);
    for (CStroke& s : *part)
        s.SetProperty(stroke_property::kLayer, layer);
    part->SetMinMax();
    return part;
}

} // namespace tarvek::cad
