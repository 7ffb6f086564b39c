#include "platform/cadcmd/UndoStack.h"

#include <algorithm>
#include <unordered_map>

namespace tarvek::cad {

namespace {

// The manager hands out its list read-only; the entities themselves are the
// document's, held here only to restamp their ids.
template <class F> void UndoStackEachStroke(CObjManage& manage, F&& f)
{
    for (const CStroke& s : manage.GetStrokeList())
        f(const_cast<CStroke&>(s));
}

} // namespace

UndoStack::UndoStack(CObjManage& manage, int maxId) : manage_(manage), maxId_(maxId < 3 ? 3 : maxId)
{
    OpenStep();
}

void UndoStack::OpenStep()
{
    manage_.SetOperationCount(openId_);
    countAtOpen_ = manage_.GetStrokeList().GetCount();
}

void UndoStack::Hide(CStroke& stroke, int id)
{
    manage_.EraseStroke(stroke);
    stroke.SetDelID(id);
}

void UndoStack::RecordPaperOrigin(CPaperSpec& paper, const CDPoint& before)
{
    openPaperMoves_.push_back(PaperMove{&paper, before, CDPoint(paper.originX, paper.originY)});
}

void UndoStack::ApplyPaperMoves(int id, bool undo)
{
    const auto it = paperMoves_.find(id);
    if (it == paperMoves_.end())
        return;
    auto put = [undo](const PaperMove& m) {
        const CDPoint& p = undo ? m.before : m.after;
        m.paper->originX = p.x;
        m.paper->originY = p.y;
    };
    // Later moves of one step are taken back first.
    if (undo)
        for (auto m = it->second.rbegin(); m != it->second.rend(); ++m)
            put(*m);
    else
        for (const PaperMove& m : it->second)
            put(m);
}

bool UndoStack::CloseStep()
{
    bool changed = !openPaperMoves_.empty();
    const CMyObList& list = manage_.GetStrokeList();
    for (int i = countAtOpen_; i < list.GetCount(); ++i) {
        const_cast<CStroke&>(list.GetAt(i)).SetAddID(openId_);
        changed = true;
    }
    if (!changed)
        UndoStackEachStroke(manage_, [&](CStroke& s) { changed = changed || s.GetDelID() == openId_; });
    if (!changed) {
        OpenStep();
        return false;
    }
    for (Undone& u : redo_) {
        for (CStroke* s : u.hidden)
            s->SetDelID(kDeadId);
        paperMoves_.erase(u.id);
    }
    redo_.clear();
    if (!openPaperMoves_.empty())
        paperMoves_[openId_] = std::move(openPaperMoves_);
    openPaperMoves_.clear();
    done_.push_back(openId_);
    if (static_cast<int>(done_.size()) > std::min(kMaxSteps, (maxId_ - 1) / 2)) {
        const int folded = done_.front();
        done_.erase(done_.begin());
        paperMoves_.erase(folded);
        UndoStackEachStroke(manage_, [&](CStroke& s) {
            if (s.GetAddID() == folded)
                s.SetAddID(0);
            if (s.GetDelID() == folded)
                s.SetDelID(kDeadId);
        });
    }
    // Nothing can bring dead entities back, and no command holds them (undo
    // and redo end the running command): free them now rather than let a long
    // session of erasing grow until the next save.
    manage_.DropErasedWithId(kDeadId);
    ++openId_;
    if (openId_ >= maxId_)
        Compact();
    manage_.SetUndoCount(0);
    OpenStep();
    return true;
}

void UndoStack::DiscardStep()
{
    for (auto m = openPaperMoves_.rbegin(); m != openPaperMoves_.rend(); ++m) {
        m->paper->originX = m->before.x;
        m->paper->originY = m->before.y;
    }
    openPaperMoves_.clear();
    const CMyObList& list = manage_.GetStrokeList();
    for (int i = countAtOpen_; i < list.GetCount(); ++i) {
        CStroke& s = const_cast<CStroke&>(list.GetAt(i));
        if (CObjManage::IsErased(s))
            s.SetDelID(kDeadId);
        else
            Hide(s, kDeadId);
    }
    UndoStackEachStroke(manage_, [&](CStroke& s) {
        if (s.GetDelID() == openId_)
            manage_.RestoreStroke(s);
    });
    manage_.DropErasedWithId(kDeadId);
    OpenStep();
}

bool UndoStack::Undo()
{
    if (done_.empty())
        return false;
    Undone u;
    u.id = done_.back();
    done_.pop_back();
    UndoStackEachStroke(manage_, [&](CStroke& s) {
        if (CObjManage::IsErased(s)) {
            if (s.GetDelID() == u.id && s.GetAddID() != u.id) {
                manage_.RestoreStroke(s);
                u.restored.push_back(&s);
            }
        } else if (s.GetAddID() == u.id) {
            u.hidden.push_back(&s);
        }
    });
    // Hidden after the walk: erasing must not meet a restore of the same walk.
    for (CStroke* s : u.hidden)
        Hide(*s, u.id);
    ApplyPaperMoves(u.id, true);
    redo_.push_back(std::move(u));
    manage_.SetUndoCount(static_cast<int>(redo_.size()));
    OpenStep();
    return true;
}

bool UndoStack::Redo()
{
    if (redo_.empty())
        return false;
    Undone u = std::move(redo_.back());
    redo_.pop_back();
    for (CStroke* s : u.restored)
        Hide(*s, u.id);
    for (CStroke* s : u.hidden)
        manage_.RestoreStroke(*s);
    ApplyPaperMoves(u.id, false);
    done_.push_back(u.id);
    manage_.SetUndoCount(static_cast<int>(redo_.size()));
    OpenStep();
    return true;
}

void UndoStack::Compact()
{
    std::unordered_map<int, int> renumber;
    int next = 1;
    for (int& id : done_) {
        renumber[id] = next;
        id = next++;
    }
    for (auto it = redo_.rbegin(); it != redo_.rend(); ++it) {
        renumber[it->id] = next;
        it->id = next++;
    }
    std::map<int, std::vector<PaperMove>> moves;
    for (auto& [id, list] : paperMoves_)
        if (auto r = renumber.find(id); r != renumber.end())
            moves[r->second] = std::move(list);
    paperMoves_ = std::move(moves);
    UndoStackEachStroke(manage_, [&](CStroke& s) {
        if (auto a = renumber.find(s.GetAddID()); a != renumber.end())
            s.SetAddID(a->second);
        if (auto d = renumber.find(s.GetDelID()); d != renumber.end())
            s.SetDelID(d->second);
    });
    openId_ = next;
}

void UndoStack::DropAll()
{
    manage_.DropErased();
    done_.clear();
    redo_.clear();
    openPaperMoves_.clear();
    paperMoves_.clear();
    manage_.SetUndoCount(0);
    OpenStep();
}

} // namespace tarvek::cad
