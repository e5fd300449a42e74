#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/Action.h"

// Copy: the user draws a line, and the selection is copied by that vector.
namespace vy
{

class VY_API IActionCopyBehavior
{
public:
    enum class CopyActionStatus
    {
        StartPoint = 1,
        EndPoint = 2
    };

    virtual ~IActionCopyBehavior() = default;

    virtual std::wstring GetPromptMessage(CopyActionStatus status) const = 0;
    /// Makes the copy of what `GetElementIdsToBeCopied` has kept. The two points may coincide.
    virtual void OnLineFinished(kort::IUiView* pCurrentView, const kort::Vector3d& start, const kort::Vector3d& end,
                                const kort::ElementIds& ids) const = 0;
    /// The candidates are the selection's, and may repeat.
    virtual kort::ElementIds GetElementIdsToBeCopied(kort::IUiView* pCurrentView,
                                                     const kort::ElementIds& candidateIds) const = 0;
};

/// Copies what may be copied, in one transaction. When the copies cannot be moved, it says why and makes none.
class VY_API ActionCopyBehavior : public IActionCopyBehavior
{
public:
    std::wstring GetPromptMessage(CopyActionStatus status) const override;
    void OnLineFinished(kort::IUiView* pCurrentView, const kort::Vector3d& start, const kort::Vector3d& end,
                        const kort::ElementIds& ids) const override;
    kort::ElementIds GetElementIdsToBeCopied(kort::IUiView* pCurrentView,
                                             const kort::ElementIds& candidateIds) const override;
};

/// Has no behaviour until it is given one.
class VY_API ActionCopyInput
{
public:
    void SetCopyActionBehavior(kort::OwnerPtr<IActionCopyBehavior> opBehavior) { m_opBehavior = std::move(opBehavior); }
    /// Moves the behaviour out.
    kort::OwnerPtr<IActionCopyBehavior> GetCopyActionBehavior() { return std::move(m_opBehavior); }

private:
    kort::OwnerPtr<IActionCopyBehavior> m_opBehavior;
};

class VY_API ActionCopyCreator
{
public:
    /// Empty without an input. Without a behaviour, the command runs but copies nothing.
    static kort::OwnerPtr<kort::IAction> Create(kort::OwnerPtr<ActionCopyInput> opCopyInput);
};

} // namespace vy
