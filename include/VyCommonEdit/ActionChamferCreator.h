#pragma once

#include "VyCommonEdit/ActionChamferBehavior.h"
#include "kort/Pick.h"

namespace vy
{

/// Decides what the chamfer command may pick. Each pick gets a clone that knows the lines picked before it.
class VY_API IChamferPickFilter : public kort::IPickFilter
{
public:
    virtual kort::OwnerPtr<kort::IPickFilter> Clone() const = 0;
    virtual bool SetDocument(kort::IDocument* pDocument) = 0;
    virtual bool SetPickedNodeReferences(const kort::NodeReferences& picked) = 0;
};

/// What a chamfer command is made from. It starts with the default behaviour, and a filter that admits model lines.
///
/// The setters always answer true. The getters of the behaviour and the filter hand them over, and leave none.
class VY_API ActionChamferInput
{
public:
    explicit ActionChamferInput(ChamferType type);
    ~ActionChamferInput();

    kort::OwnerPtr<IActionChamferBehavior> GetChamferActionBehavior() { return std::move(m_opBehavior); }
    bool SetChamferActionBehavior(kort::OwnerPtr<IActionChamferBehavior> opBehavior);
    kort::OwnerPtr<IChamferPickFilter> GetPickFilter() { return std::move(m_opPickFilter); }
    bool SetPickFilter(kort::OwnerPtr<IChamferPickFilter> opPickFilter);
    ChamferType GetChamferType() const { return m_chamferType; }
    bool SetChamferType(ChamferType type);

private:
    kort::OwnerPtr<IActionChamferBehavior> m_opBehavior;
    kort::OwnerPtr<IChamferPickFilter> m_opPickFilter;
    ChamferType m_chamferType;
};

/// Makes the command that joins two lines at their corner with a straight piece or an arc, pair after pair, until
/// Escape. Of each line, the side of the corner on which its midpoint lies is kept.
///
/// Parallel lines, arcs, and a size that is not positive or uses up a line are refused with a message box.
class VY_API ActionChamferCreator
{
public:
    /// Empty without an input. The command works in the document that is current now.
    static kort::OwnerPtr<kort::IAction> Create(kort::OwnerPtr<ActionChamferInput> opChamferInput);
};

} // namespace vy
