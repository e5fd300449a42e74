#pragma once

#include "kort/GraphicsNodeReference.h"

namespace kort
{

/// What the user has selected, in the order of selecting. No node is in it twice, and an element leaves it with the
/// commit, rollback or undo that removes it.
class KORT_API ISelection
{
public:
    static ISelection* Get();
    virtual ~ISelection() = default;

    virtual const NodeReferences& GetNodeReferences() const = 0;
    virtual void Clear(const IDocument* pDoc) = 0;
    virtual void Add(const IDocument* pDoc, const IGraphicsNodeReference& reference) = 0;
    virtual void Remove(const IDocument* pDoc, const IGraphicsNodeReference& reference) = 0;

    virtual void AddGroup(const IDocument* pDoc, const NodeReferenceSet& group) = 0;
    virtual void RemoveGroup(const IDocument* pDoc, const NodeReferenceSet& group) = 0;
    virtual void ReplaceByGroup(const IDocument* pDoc, const NodeReferenceSet& group) = 0;
    /// Removes those that are selected and adds the others.
    virtual void ToggleGroup(const IDocument* pDoc, const NodeReferenceSet& group) = 0;
};

/// Nodes that are drawn with emphasis, each once. A node of an element that does not exist is not taken, and one leaves
/// with the commit, rollback or undo that removes its element.
class KORT_API INodeMarks
{
public:
    virtual ~INodeMarks() = default;

    virtual const NodeReferences& GetNodeReferences() const = 0;
    virtual void Clear() = 0;
    virtual void Add(const IGraphicsNodeReference& reference) = 0;

    void AddAll(const NodeReferences& references)
    {
        for (const auto& opReference : references)
            if (opReference)
                Add(*opReference);
    }
};

class KORT_API IHighlights : public INodeMarks
{
public:
    static IHighlights* Get();
};

/// What a click would take.
class KORT_API IPreHighlights : public INodeMarks
{
public:
    static IPreHighlights* Get();
};

} // namespace kort
