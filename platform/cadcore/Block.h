#pragma once
// A block: a named group of entities that the block owns and that moves,
// turns and mirrors as one. Its base point (the insertion point of an
// exchange file's block) goes with them. A member may be a block itself (a
// block inside a block, as an exchange file nests them), and a text member
// may be one of the block's attributes (CAttribute).

#include "platform/cadcore/Stroke.h"
#include "platform/cadcore/Text.h"

#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad {

// A block's attribute: a text of a block that carries its tag, the name the
// block knows the value by. A block placed on the drawing holds the values
// of its attributes (a DXF insert's ATTRIB); the definition a block stands
// on holds each tag with its default value and the prompt it is asked with
// (ATTDEF), marked as the definition's. A constant attribute is the
// definition's and is shown in every block placed on it; an invisible one is
// kept but not drawn. Everything else of a text (its place, size, font,
// style) it keeps as CText does, so every reader of texts takes it as one.
class CAttribute : public CText {
public:
    // The flags of DXF's group 70.
    static constexpr int kInvisible = 1;
    static constexpr int kConstant = 2;
    static constexpr int kVerify = 4;
    static constexpr int kPreset = 8;

    CAttribute() = default;
    CAttribute(const CText& text, std::string tag) : CText(text), tag_(std::move(tag)) {}

    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CAttribute>(*this); }

    const std::string& GetTag() const noexcept { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    const std::string& GetPrompt() const noexcept { return prompt_; }
    void SetPrompt(std::string prompt) { prompt_ = std::move(prompt); }
    int GetAttributeFlags() const noexcept { return flags_; }
    void SetAttributeFlags(int flags) noexcept { flags_ = flags; }
    // The definition's (ATTDEF) rather than one placed block's value.
    bool IsDefinition() const noexcept { return definition_; }
    void SetDefinition(bool definition) noexcept { definition_ = definition; }
    bool IsConstant() const noexcept { return (flags_ & kConstant) != 0; }
    bool IsInvisible() const noexcept { return (flags_ & kInvisible) != 0; }

    // Nothing for an invisible attribute; else the text.
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const override;
    using CStroke::Draw;

private:
    std::string tag_;
    std::string prompt_;
    int flags_ = 0;
    bool definition_ = false;
};

class CBlock : public CStroke {
public:
    using CStroke::CStroke;
    explicit CBlock(std::string name) : name_(std::move(name)) {}
    // Copies are deep: every member is cloned.
    CBlock(const CBlock& other);
    CBlock& operator=(const CBlock& other);
    CBlock(CBlock&&) = default;
    CBlock& operator=(CBlock&&) = default;

    int GetStrokeType() const override { return stroke_type::kBlock; }
    std::unique_ptr<CStroke> Clone() const override { return std::make_unique<CBlock>(*this); }

    const std::string& GetBlockName() const noexcept { return name_; }
    void SetBlockName(std::string name) { name_ = std::move(name); }
    const CDPoint& GetBasePoint() const noexcept { return base_; }
    void SetBasePoint(const CDPoint& base);

    // A block read from an exchange file's insert stands on the file's block
    // definition: the definition (its members about its base point, as an
    // insert at that point unturned and unscaled places them), shared by
    // every insert of it, and the insert's turn (radians) and scales, so
    // that the file written again inserts the one definition rather than a
    // copy for each. Move, Rotate and Mirror keep the turn and scales true.
    // None (no definition): a block of its own.
    //
    // An SXF composite figure read as a block keeps its kind (1 and 2 a
    // sub-figure, 3 a drawing group, 4 a drawing part; 0 for a block of
    // another file) and whether its placement stood on no layer, so that
    // the file written again places it as it was.
    struct Insert {
        std::shared_ptr<const CBlock> definition;
        double angle = 0.0;
        double scaleX = 1.0;
        double scaleY = 1.0;
        int figureKind = 0;
        bool onNoLayer = false;
    };
    const Insert& GetInsert() const noexcept { return insert_; }
    void SetInsert(Insert insert) { insert_ = std::move(insert); }

    // Takes the entity over; a null pointer is CadError (InvalidArgument).
    void AddTail(std::unique_ptr<CStroke> stroke);
    int GetCount() const noexcept { return static_cast<int>(members_.size()); }
    // Member i (0-based); an index outside the block is CadError.
    const CStroke& GetAt(int i) const;
    CStroke& GetAt(int i);
    // Hands member i back to the caller; the later members move up.
    std::unique_ptr<CStroke> RemoveAt(int i);
    // Hands every member back, in order, and leaves the block empty.
    std::vector<std::unique_ptr<CStroke>> ReleaseAll();
    void DeleteAll() noexcept { members_.clear(); }

    // The box around every member that has one; none for a block of none.
    std::optional<CVect> GetBox() const override;
    // The nearest of the members' nearest points, the first of equal ones;
    // crossing when a member crosses (EntityNearest.cpp).
    double GetNearestPoint(const CDPoint& p, CDPoint& nearest) const override;
    int IsStrokeCross(const CVect& segment, double tolerance) const override;
    // Arguments are checked before any member moves, so a refused call
    // changes no member.
    void Move(const CDPoint& d) override;
    void Rotate(const CDPoint& origin, double angle) override;
    void Mirror(const CDPoint& a, const CDPoint& b) override;
    void Draw(Canvas& canvas, DrawMode mode, const CDPoint& offset, const CanvasPen& pen) const override;
    // The view form (pen by line type, highlight) stays callable on the kind.
    using CStroke::Draw;

private:
    std::string name_;
    CDPoint base_;
    Insert insert_;
    std::vector<std::unique_ptr<CStroke>> members_;
};

} // namespace tarvek::cad
