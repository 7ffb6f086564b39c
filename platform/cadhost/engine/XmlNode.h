#pragma once
// The XML tree the commands write files with (the quantity hand-over file
// "tmpDR5.xml" for TARVEK14): elements with a tag and a text, children in the
// order they were added, saved as UTF-8 with an XML declaration by pugixml
// and in one step (AtomicFile), so a reader never sees half a file.
//
// Tags must be XML names (a letter or "_" first, then letters, digits, "-",
// "_" or "."; non-ASCII letters in UTF-8 allowed) and texts well-formed
// UTF-8 without control characters other than tab and line breaks: anything
// else would write a file no parser reads, so it is refused with CadError
// when it is added.

#include <memory>
#include <string>
#include <vector>

namespace tarvek::cad {

class CXmlNode {
public:
    // The root of a tree: `parent` must be null (children are made by
    // AddNodeTag and AddNodeData, which own them); anything else is CadError.
    explicit CXmlNode(CXmlNode* parent = nullptr);
    ~CXmlNode();
    CXmlNode(const CXmlNode&) = delete;
    CXmlNode& operator=(const CXmlNode&) = delete;

    // Names the node; flag 1 marks it as the document's root element, which
    // FileSave requires of the node it saves.
    void SetTag(const std::string& tag, int flag);
    // Appends a child element and returns it (owned by this node).
    CXmlNode* AddNodeTag(const std::string& tag);
    // Appends a child element holding `text` and returns it.
    CXmlNode* AddNodeData(const std::string& tag, const std::string& text);

    const std::string& GetTag() const noexcept { return tag_; }
    const std::string& GetData() const noexcept { return data_; }
    bool IsRoot() const noexcept { return root_; }
    CXmlNode* GetParent() const noexcept { return parent_; }
    int GetChildCount() const noexcept { return static_cast<int>(children_.size()); }
    // Child i (0-based); outside the children, CadError.
    CXmlNode& GetChild(int i) const;

    // The document this node heads, as FileSave writes it.
    std::string ToBytes() const;
    // Replaces the file at `path` with the document: 1 when written, 0 when
    // not (no root tag, or the file could not be written; GetLastError says
    // why), the old file then as it was.
    int FileSave(const std::string& path);
    const std::string& GetLastError() const noexcept { return lastError_; }

private:
    CXmlNode(CXmlNode* parent, std::string tag, std::string data);

    CXmlNode* parent_ = nullptr;
    std::string tag_;
    std::string data_;
    bool root_ = false;
    std::vector<std::unique_ptr<CXmlNode>> children_;
    std::string lastError_;
};

} // namespace tarvek::cad
