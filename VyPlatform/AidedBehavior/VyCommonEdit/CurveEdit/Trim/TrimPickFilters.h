#pragma once

#include "VyCommonEdit/ActionTrimMultiElement.h"

namespace vy
{

/// For the trim to a boundary: admits first the curves and faces that can bound, then the elements that meet one.
class TrimMultiElementPickFilter final : public kort::IPickFilter
{
public:
    using Status = ActionTrimMultiElement::EnTrimMultiEleStatus;

    TrimMultiElementPickFilter(kort::IDocument* pDoc, Status status) : m_pDoc(pDoc), m_status(status) {}

    bool AllowElement(kort::ElementId id) const override;
    bool AllowGraphicsNode(const kort::IGraphicsNodeReference& reference) const override;
    bool SetPickTargetOption(kort::IPickTarget* pTarget) override;

    void SetBoundary(const kort::IGraphicsNodeReference& reference, const kort::Vector3d& point);

private:
    bool MeetsBoundary(const kort::IGraphicsNodeReference& reference) const;

    /// The boundary; not set while that is being picked.
    kort::OwnerPtr<kort::IGraphicsNodeReference> m_pickedNodeReference = kort::IGraphicsNodeReference::Create();
    /// The boundary as it was last found from its reference.
    mutable kort::OwnerPtr<kort::IGraphicsNode> m_pickedGNode;
    kort::Vector3d m_boundaryPoint;
    kort::IDocument* m_pDoc;
    Status m_status;
};

/// For the trim to a corner: admits elements that are drawn along a curve.
class Trim1PickFilter final : public kort::IPickFilter
{
public:
    explicit Trim1PickFilter(kort::IDocument* pDoc) : m_pDoc(pDoc) {}

    bool AllowElement(kort::ElementId id) const override;
    bool AllowGraphicsNode(const kort::IGraphicsNodeReference& reference) const override;
    bool SetPickTargetOption(kort::IPickTarget* pTarget) override;

    void SetPickedNodeReferences(const kort::NodeReferences& picked)
    {
        m_pickedNodeReferences = kort::CloneAll(picked);
    }

private:
    static bool IsSectionShapeLineFamily(const kort::IElement* pElement);
    /// Whether one of the two is a section-shape line on a plane that was made from the other.
    static bool IsSectionShapeLineOfElement(const kort::IElement* pA, const kort::IElement* pB);

    kort::IDocument* m_pDoc;
    kort::NodeReferences m_pickedNodeReferences;
};

/// The boundary as it is now, which follows its element through an undo; null when that element is gone.
kort::OwnerPtr<kort::IGraphicsNode> BoundaryNow(const kort::IDocument* pDoc, const kort::IPlane& workPlane,
                                                const kort::IGraphicsNodeReference& boundary);

/// Whether the element is placed by a point, and so has no curve to trim.
bool CheckPickElemeneIsFromPointFamily(const kort::IDocument* pDoc, const kort::IGraphicsNodeReference* pReference);

} // namespace vy
