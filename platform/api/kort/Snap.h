#pragma once

#include "kort/Pick.h"

namespace kort
{

enum class SnapType
{
    /// No snap: the cursor's own place.
    Free = 0,
    EndPoint = 1,
    MidPoint = 2,
    OnFace = 3,
    /// On the curve that an element is drawn along.
    OnCurve = 4,
    Intersection = 5,
    OnEdge = 13,
};

class KORT_API ISnap : public IObject
{
    KORT_OBJECT(ISnap, IObject)

    ISnap(SnapType type, const Vector3d& point, NodeReferences references)
        : m_type(type), m_point(point), m_references(std::move(references))
    {
    }

    SnapType GetSnapType() const { return m_type; }
    const Vector3d& GetPoint() const { return m_point; }
    /// What was snapped to.
    const NodeReferences& GetNodeReferences() const { return m_references; }

private:
    SnapType m_type;
    Vector3d m_point;
    NodeReferences m_references;
};

/// The likeliest first.
using ISnapCandidates = std::vector<OwnerPtr<ISnap>>;

/// A snap where elements meet: a crossing, or an end of one that lies on another. Its snaps are on the curves of
/// elements there, those that run through first.
class KORT_API ICombinedSnap : public ISnap
{
    KORT_OBJECT(ICombinedSnap, ISnap)

    ICombinedSnap(SnapType type, const Vector3d& point, NodeReferences references, ISnapCandidates snaps)
        : ISnap(type, point, std::move(references)), m_snaps(std::move(snaps))
    {
    }

    const ISnapCandidates& GetSnaps() const { return m_snaps; }

private:
    ISnapCandidates m_snaps;
};

class KORT_API ISnapCandidatesPreprocessor : public IObject
{
    KORT_OBJECT(ISnapCandidatesPreprocessor, IObject)

    /// The first candidate afterwards is the one that is taken.
    virtual void Process(ISnapCandidates& candidates) = 0;
};

struct SnapSettings
{
    /// Switches every option off.
    void Reset() { *this = {false, false, false, false}; }

    bool endPoints = true;
    bool midPoints = true;
    bool intersections = true;
    /// Any point of a curve, an edge or a face.
    bool nearest = true;
};

/// How a point pick snaps. The filter and the preprocessor are held weakly.
///
/// An element that the filter admits as a whole shape is snapped to everywhere, and any other on the nodes that it
/// admits.
struct SnapContext
{
    SnapSettings settings;
    WeakRef<IPickFilter> wpFilter;
    WeakRef<ISnapCandidatesPreprocessor> wpPreprocessor;
};

} // namespace kort
