#pragma once

#include "kort/Action.h"
#include "kort/Snap.h"

// The child actions that pick. Each writes to its parent's fields, named by its exchange data, before the parent's
// `OnChildActionFinished` runs. Escape ends it with the pick-ended flag set. Only that flag must be given.
namespace kort
{

enum class SnapPlaneType
{
    WorkPlane = 0,
    /// In a 3D view, a snapped point stays where it is in space.
    Free = 1,
};

enum class PickPointType
{
    Unsnapped = 0,
    Snapped = 1
};

enum class PickFinishedMode
{
    OnButtonDown = 0,
    OnButtonUp = 1
};

struct PickPointExchangeData
{
    Vector3d* pPoint = nullptr;
    bool* pIsPickEnded = nullptr;
    /// The picked point is appended.
    std::vector<Vector3d>* pPoints = nullptr;
    OwnerPtr<ISnap>* pSnap = nullptr;
    SnapPlaneType snapPlaneType = SnapPlaneType::WorkPlane;
    PickPointType pickPointType = PickPointType::Snapped;
};

/// Picks one point. It leaves the pick candidates as they are. Except in a plan it snaps only to what is seen, and Tab
/// looks past the foremost element.
class KORT_API IPickPointAction : public ActionBase
{
public:
    /// Called on each move with the point that a click would give, and the reference point.
    using MoveCallback = std::function<void(IUiView*, const Vector3d&, const Vector3d&)>;

    static OwnerPtr<IPickPointAction> Create(const PickPointExchangeData& data, MoveCallback onMove,
                                             PickFinishedMode mode);

    virtual void SetReferencePoint(const Vector3d& point) = 0;
    virtual const SnapContext* GetSnapContext() const = 0;
    virtual void SetSnapContext(const SnapContext& context) = 0;
};

struct PickNodeReferenceExchangeData
{
    /// A single pick ends with its click; a multiple pick gathers until Enter.
    bool isSingle = true;
    /// Replaced by what was picked, which after Enter may be nothing.
    NodeReferences* pReferences = nullptr;
    bool* pIsPickEnded = nullptr;
    /// Where the last click was.
    Vector3d* pPoint = nullptr;
};

struct PickNodeReferenceOption
{
    /// Called after each move and each Tab, with the cursor's place.
    using MoveCallback = std::function<void(IUiView*, const Vector3d&)>;

    void SetMoveCallback(MoveCallback callback) { onMove = std::move(callback); }
    void SetPostEventHandler(IPickEventHandler* pHandler) { wpPostEventHandler = pHandler; }
    void SetPickPixelTolerance(int pixels) { pixelTolerance = pixels; }

    CursorType cursorType = CursorType::Arrow;
    bool allowHighlightOnly = false;
    bool selectByFaceInterior = true;
    /// Whether the current candidate is pre-highlighted.
    bool preHighlight = false;
    /// Negative for the view's own.
    int pixelTolerance = -1;
    MoveCallback onMove;
    WeakRef<IPickEventHandler> wpPostEventHandler;
};

/// Picks elements or nodes. Tab goes to the next candidate; a click on nothing leaves it waiting.
class KORT_API IPickNodeReferenceAction : public ActionBase
{
public:
    /// Without a filter it takes any whole element.
    static OwnerPtr<IPickNodeReferenceAction> Create(const PickNodeReferenceExchangeData& data,
                                                     OwnerPtr<IPickFilter> opFilter,
                                                     const PickNodeReferenceOption& option);
};

} // namespace kort
