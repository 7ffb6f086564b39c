#include "platform/cadcmd/HeadlessHost.h"

#include "platform/cadcore/CadError.h"

namespace tarvek::cad {

namespace {

class HeadlessSizeInput : public CSizeInput1 {
public:
    explicit HeadlessSizeInput(std::shared_ptr<SizeInputRecord> record) : r_(std::move(record)) {}
    ~HeadlessSizeInput() override { r_->closed = true; }

    void SetValCaption(const std::string& caption) override { r_->caption = caption; }
    void EnableCombo(int enable) override { r_->enableCombo = enable; }
    void ReaveClose(int close) override { r_->reaveClose = close; }
    void SetFocusValue(double value) override { r_->value = value; }
    void SetDefault(double value, double scale, int unit) override
    {
        r_->value = value;
        r_->scale = scale;
        if (unit != -1)
            r_->unit = unit;
    }
    double GetValue() const override { return r_->value; }
    int GetTanni() const override { return r_->unit; }
    void ShowValue(double value, double /*scale*/) override { r_->shownValues.push_back(value); }
    void Show() override { r_->shown = true; }
    void Hide() override { r_->shown = false; }
    bool IsShown() const override { return r_->shown; }
    void Close() override
    {
        r_->shown = false;
        r_->closed = true;
    }

private:
    std::shared_ptr<SizeInputRecord> r_;
};

class HeadlessProgress : public CProgressDlg {
public:
    explicit HeadlessProgress(std::shared_ptr<ProgressRecord> record) : r_(std::move(record)) {}

    int Create() override
    {
        r_->created = true;
        return 1;
    }
    void SetRange(int lower, int upper) override
    {
        r_->lower = lower;
        r_->upper = upper;
    }
    void SetStep(int) override {}
    void SetPos(int pos) override { r_->positions.push_back(pos); }
    void SetStatus(const std::string& status) override { r_->statuses.push_back(status); }
    int CheckCancelButton() override
    {
        ++r_->checks;
        return r_->cancelAtCheck > 0 && r_->checks >= r_->cancelAtCheck ? 1 : 0;
    }

private:
    std::shared_ptr<ProgressRecord> r_;
};

} // namespace

HeadlessHost::HeadlessHost(const CommandRegistry& registry, int maxUndoId) : driver_(registry, this, maxUndoId)
{
    lineTypes_.SetDefaultLType();
    view_.SetClientSize(2000, 2000);
}

void HeadlessHost::RequestEndCommand()
{
    ++endRequests_;
    driver_.RequestEnd();
}

int HeadlessHost::GetCurrentProperty(int n)
{
    if (n < 0 || n >= static_cast<int>(properties_.size()))
        return 0;
    return properties_[static_cast<std::size_t>(n)];
}

void HeadlessHost::AddEntity(std::unique_ptr<CStroke> stroke)
{
    try {
        manage_.AddTail(std::move(stroke));
    } catch (const CadError&) {
        ++refused_;
    }
}

void HeadlessHost::AddEntities(CMyObList& list)
{
    try {
        manage_.AddTailList(list);
    } catch (const CadError&) {
        refused_ += list.GetCount();
        list.DeleteAll();
    }
}

void HeadlessHost::PaperOriginMoved(CPaperSpec& paper, const CDPoint& before)
{
    ++paperMoves_;
    driver_.Steps().RecordPaperOrigin(paper, before);
}

void HeadlessHost::EntryCommand()
{
    commands_.push_back(32853);
    driver_.Entry();
}

bool HeadlessHost::IsMenuEnabled(int commandId)
{
    if (commandId == kEntryCommandId)
        return driver_.CanEntry();
    if (commandId == kBackCommandId)
        return driver_.CanBack();
    return false;
}

std::unique_ptr<CSizeInput1> HeadlessHost::CreateSizeInput(const std::string& caption)
{
    auto record = std::make_shared<SizeInputRecord>();
    record->caption = caption;
    sizeInputs_.push_back(record);
    return std::make_unique<HeadlessSizeInput>(std::move(record));
}

std::unique_ptr<CProgressDlg> HeadlessHost::CreateProgressDlg()
{
    auto record = std::make_shared<ProgressRecord>();
    record->cancelAtCheck = nextCancelAt_;
    nextCancelAt_ = 0;
    progresses_.push_back(record);
    return std::make_unique<HeadlessProgress>(std::move(record));
}

int HeadlessHost::RunLoadPart(CLoadPart& chooser)
{
    return loadPartAnswer_ ? loadPartAnswer_(chooser) : CLoadPart::kCancel;
}

void HeadlessHost::AddPartsFile(const std::string& path, const CMyObList& strokes, const CDPoint& basePoint)
{
    StoredPart& part = parts_[path];
    part.strokes.DeleteAll();
    for (const CStroke& s : strokes)
        part.strokes.AddTail(s.Clone());
    part.basePoint = basePoint;
}

PartsData HeadlessHost::ReadPartsFile(const std::string& path)
{
    const auto it = parts_.find(path);
    if (it == parts_.end())
        throw CadError(CadError::Kind::InvalidArgument, "部品ファイルを開けません: " + path);
    PartsData data;
    data.strokes = std::make_unique<CMyObList>();
    for (const CStroke& s : it->second.strokes)
        data.strokes->AddTail(s.Clone());
    data.basePoint = it->second.basePoint;
    return data;
}

} // namespace tarvek::cad
