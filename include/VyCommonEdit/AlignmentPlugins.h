#pragma once

#include "VyCommonEdit/Export.h"
#include "kort/GraphicsNodeReference.h"

// How other modules take part in every alignment. The target is the first pick, to which the source, the last pick, is
// aligned. A plug-in may add and remove plug-ins, itself among them, while it is called: a round asks those that were
// there when it began and have not been removed since, and frees one removed during the round when the round ends.
namespace vy
{

/// May veto an alignment, and then tells the user why.
class VY_API IAlignmentCondationValidator
{
public:
    virtual ~IAlignmentCondationValidator() = default;

    virtual std::wstring GetName() const = 0;
    /// The references are in the order of picking. False is the veto.
    virtual bool Validate(kort::IUiView* pCurrentView, const kort::NodeReferences& pickedNodeReferences) = 0;
};

/// May adjust the two references of an alignment before it is carried out.
class VY_API IAlignmentPreProcessor
{
public:
    virtual ~IAlignmentPreProcessor() = default;

    virtual std::wstring GetName() const = 0;
    /// Changes the references, or points to others, which the processor then keeps alive.
    virtual void Process(kort::IUiView* pCurrentView, kort::IGraphicsNodeReference*& pSource,
                         kort::IGraphicsNodeReference*& pTarget) = 0;
    /// Drops what is kept from one alignment to the next.
    virtual void ClearCache() = 0;
};

/// Owns the validators of the process.
class VY_API IAlignmentConditionValidatorsManager
{
public:
    static IAlignmentConditionValidatorsManager* Get();
    virtual ~IAlignmentConditionValidatorsManager() = default;

    /// These two refuse an empty plug-in, and refuse and destroy one whose name is taken. Letter case counts.
    virtual bool Add(kort::OwnerPtr<IAlignmentCondationValidator> opValidator) = 0;
    virtual bool AddHead(kort::OwnerPtr<IAlignmentCondationValidator> opValidator) = 0;
    /// Destroys the plug-in of that name. False when there is none.
    virtual bool Remove(const std::wstring& name) = 0;

    /// Asks the validators in order, up to the first veto. False without a view.
    virtual bool Validate(kort::IUiView* pCurrentView, const kort::NodeReferences& pickedNodeReferences) = 0;
};

/// Owns the pre-processors of the process. It adds and removes as the validators' registry does.
class VY_API IAlignmentPreProcessManager
{
public:
    static IAlignmentPreProcessManager* Get();
    virtual ~IAlignmentPreProcessManager() = default;

    virtual bool Add(kort::OwnerPtr<IAlignmentPreProcessor> opProcessor) = 0;
    virtual bool AddHead(kort::OwnerPtr<IAlignmentPreProcessor> opProcessor) = 0;
    virtual bool Remove(const std::wstring& name) = 0;

    virtual void ClearPreProcessorCache() = 0;
    /// Runs the processors in order, each on what those before it have left. Runs none when an argument is null.
    virtual void Process(kort::IUiView* pCurrentView, kort::IGraphicsNodeReference*& pSource,
                         kort::IGraphicsNodeReference*& pTarget) = 0;
};

} // namespace vy
