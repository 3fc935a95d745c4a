#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace k7t {
// A node name that lives as long as the program: every node given it points at the one
// string instead of holding a copy. Thousands of nodes carry a few dozen such names (the
// channel flags, "CH0" ... "CH255", the names classes give their nodes), and a copy in
// each was a third of a flag node's size and much of building and tearing down a tree.
class SharedName {
public:
    // `text` must outlive every node (a static string).
    explicit SharedName(const std::string& text) : m_text(&text) {}
    const std::string& Text() const { return *m_text; }

private:
    const std::string* m_text;
};

// The characters of a string literal as a template argument, for StaticName.
template <std::size_t N>
struct LiteralText {
    constexpr LiteralText(const char (&text)[N]) { std::copy_n(text, N, chars); }  // NOLINT: implicit on purpose
    char chars[N];
};

// The shared name for a literal, made on first use: StaticName<"NAME">().
template <LiteralText Text>
SharedName StaticName()
{
    static const std::string text(Text.chars, sizeof Text.chars - 1);
    return SharedName(text);
}
}  // namespace k7t

// A named element of the radio's node tree: name, tag, a plain data value and a
// modified flag. Values and children come with CNode.
class CNodeBase {
public:
    CNodeBase();
    // Named at once: thousands of nodes are created per tree, and a name constructed in
    // place costs a fraction of a later SetName.
    explicit CNodeBase(std::string_view name);
    // Inline, as the destructor: a tree makes and ends thousands of nodes, most of them
    // with a shared name.
    explicit CNodeBase(k7t::SharedName name) : m_pName(&name.Text())
    {
        CountCreation();
        ++t_nameChanges;
    }
    virtual ~CNodeBase()
    {
        if (m_bOwnsName)
            delete m_pName;
    }

    CNodeBase(const CNodeBase&) = delete;
    CNodeBase& operator=(const CNodeBase&) = delete;

    // "" when the node has no name.
    virtual const std::string& GetName() const;
    // nullopt clears the name.
    virtual void SetName(std::optional<std::string_view> name);
    // The same as SetName(name.Text()), without a copy of the name.
    void SetName(k7t::SharedName name);
    bool HasName() const { return m_pName != nullptr; }

    virtual int GetTag() const { return m_nTag; }
    virtual void SetTag(int tag) { m_nTag = tag; }
    virtual int GetData() const { return m_nData; }
    virtual void SetData(int data);
    virtual void Refresh() {}
    virtual int GetLevel() const { return m_nLevel; }
    // Byte-for-byte, case-sensitive.
    virtual bool IsSameName(const CNodeBase& other) const;
    virtual void SetModified(bool flag) { m_bModified = flag; }
    virtual bool IsModified() const { return m_bModified; }

    // Nodes constructed in this process so far; never goes down. Exact on the calling
    // thread; other threads see a batch's nodes when the batch ends.
    static int CreatedCount();
    // While one lives, the nodes this thread creates are counted here and added to the
    // process-wide count in one step at its end: an atomic add per node was a tenth of
    // building a tree. Batches nest.
    class CountBatch {
    public:
        CountBatch() { ++t_batchDepth; }
        ~CountBatch();
        CountBatch(const CountBatch&) = delete;
        CountBatch& operator=(const CountBatch&) = delete;
    };
    // Changes of any node's name in this thread so far, so that a look-up index of
    // names knows when it is stale. Node trees belong to one thread.
    static unsigned NameChanges() { return t_nameChanges; }
    // Names given and children added in this thread so far: a structure that remembers
    // where nodes are in a tree is still right while this has not moved. The address
    // tells threads apart.
    struct ShapeStamp {
        const void* thread = nullptr;
        unsigned changes = 0;
        bool operator==(const ShapeStamp&) const = default;
    };
    static ShapeStamp CurrentShape() { return {&t_shapeChanges, t_shapeChanges}; }

protected:
    static void CountCreation()
    {
        if (t_batchDepth > 0)
            ++t_batchCount;
        else
            CountCreationNow();
    }

    // The name, or null when the node has none; read directly by look-ups that run
    // thousands of times per decode.
    const std::string* NameOrNull() const { return m_pName; }

    static thread_local unsigned t_nameChanges;
    static thread_local unsigned t_shapeChanges;
    static thread_local int t_batchDepth;
    static thread_local int t_batchCount;

private:
    // Null when the node has no name; a shared name, or the node's own copy (new'd).
    const std::string* m_pName = nullptr;

protected:
    int m_nTag = -1;
    int m_nData = 0;
    int m_nLevel = 0;
    bool m_bModified = false;

private:
    static void CountCreationNow();
    void DropName();

    bool m_bOwnsName = false;
};
