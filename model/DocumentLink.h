#pragma once

namespace k7t {

// What the managers may ask of the document that owns their clone manager. The
// document implements it; the model stays free of the document's own machinery.
class DocumentLink {
public:
    virtual ~DocumentLink() = default;
    virtual bool IsModified() const = 0;
    virtual void SetModifiedFlag(bool modified) = 0;
    virtual void UpdateAllViews() = 0;
};

}  // namespace k7t
