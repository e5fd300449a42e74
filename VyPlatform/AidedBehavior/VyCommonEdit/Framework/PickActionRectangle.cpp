/*
 * Builds the drag rectangle as lines in a plane parallel to the screen and shows it on transient
 * elements, by two separate routes. DrawSelectRectangle keeps one element by its id and swaps the
 * shape on it at each call, while DrawSelectRectangleInReplay deletes its previous element and
 * makes a new one with a named style. Both take their shape from CreatSelectRectangleGrep, which
 * measures from m_mouseDownPoint, so the press must have been stored before. ClearSelectRectangle
 * empties the element of the first route and leaves the replay one alone.
 */
#include "Framework/PickActionBase.h"
#include "Support/Elements.h"
#include "Support/Graphics.h"
#include "Support/Guards.h"
#include "Support/Views.h"
#include "kort/GeometryAlgorithms.h"
#include "kort/GraphicsStyle.h"
#include "vy/GraphicsNodeIdSetter.h"

#include <array>
#include <optional>

// The selection rectangle of `PickActionBase`.
namespace vy
{
namespace
{

// The name is the key by which FindOrCreateStyle finds a style again, so the two constants below
// must keep different names, or both cases would share one style.
struct ReplayStyle
{
    const wchar_t* name;
    const wchar_t* lineType;
};

constexpr ReplayStyle INTERSECT_STYLE{L"StyleElemsIntersectSelectRectangleInReplay", L"实线 (StraightLine)"};
constexpr ReplayStyle NO_INTERSECT_STYLE{L"StyleElemsNoIntersectSelectRectangleInReplay", L"虚线 (Dashed)"};

/// The point of the plane that shows at the same place of the screen.
std::optional<kort::Vector3d> SeenOn(const kort::IPlane& plane, const kort::IUiView& view, const kort::Vector3d& point)
{
    // A ray that does not meet the plane, as one parallel to it, gives no point, and the caller
    // then draws nothing.
    const auto opRay = kort::UiViewUtility::WorldPositionToWorldRay(view, point);
    kort::Vector3d seen;
    VY_CHECK(opRay && kort::AlgorithmIntersect::Intersect(*opRay, plane, seen), L"射线与平面不相交", std::nullopt);
    return seen;
}

// Without this the rectangle, which ends right at the cursor, could itself be picked or snapped to
// during the drag. Both drawing methods call it while they still own the shape.
void KeepFromCursor(kort::IGraphicsElementShape& shape)
{
    shape.SetPickable(false);
    shape.SetSnappable(false);
}

const kort::IGraphicsStyle* CreateStyle(kort::IDocument& doc, const ReplayStyle& style)
{
    const auto opData = kort::IGraphicsStyleData::Create();
    VY_CHECK(opData, L"IGraphicsStyleData::Create() 返回空指针？", nullptr);
    kort::IGraphicsStyle* pStyle = kort::IGraphicsStyle::Create(&doc, kort::CreationOption::Transient);
    VY_CHECK(pStyle, L"IGraphicsStyle::Create() 返回空指针", nullptr);
    VY_CHECK(pStyle->GetBasicInformation(), L"pElementBasicInformation为空", nullptr);
    // The name must be set, since the next FindOrCreateStyle call goes by it; an unnamed style
    // would be missed and another one made each time.
    pStyle->GetBasicInformation()->SetName(style.name);

    // Reset comes first so that it cannot wipe the values set after it. Both colours are set, but
    // only the projection gets the line type; the section keeps what Reset leaves.
    opData->Reset();
    opData->projection.lineColor = opData->section.lineColor = kort::Color::Magenta;
    opData->projection.lineType = style.lineType;
    pStyle->SetStyleData(*opData);
    return pStyle;
}

/// Null when the document has several of that name.
const kort::IGraphicsStyle* FindOrCreateStyle(kort::IDocument& doc, const ReplayStyle& style)
{
    const kort::IGraphicsStyle* pFound = nullptr;
    for (const kort::IGraphicsStyle* pStyle : kort::IGraphicsStyle::GetAllGraphicsStyles(&doc))
    {
        VY_CHECK_ITEM(pStyle, L"allGraphicsStyle[i]为空");
        // A style without basic information has no name to compare, so it is passed over and is
        // not an error.
        if (!pStyle->GetBasicInformation() || pStyle->GetBasicInformation()->GetName() != style.name)
            continue;
        // The loop goes on after a match just to reach this check: with two styles of one name
        // there is no telling which is meant, and the result is null.
        VY_CHECK(!pFound, L"样式名称重复", nullptr);
        pFound = pStyle;
    }
    return pFound ? pFound : CreateStyle(doc, style);
}

} // namespace

kort::OwnerPtr<kort::IGraphicsElementShape> PickActionBase::CreatSelectRectangleGrep(const kort::IUiView* pCurrentView,
                                                                                     const kort::Vector3d& point) const
{
    const kort::ICamera* pCamera = CameraOf(pCurrentView);
    if (!pCamera)
        return nullptr;
    // Only the z of the cursor point places the plane. Both ends are then projected onto it, so
    // the rectangle stays flat even when the press point lies at another depth.
    const kort::Coordinate3d axes = ScreenAxes(*pCamera, {0, 0, point.z});
    const auto opPlane = kort::IGraphicsPlane::CreateByDirections(axes);
    VY_CHECK(opPlane, L"opPlane为空", nullptr);
    const std::optional<kort::Vector3d> from = SeenOn(*opPlane, *pCurrentView, m_mouseDownPoint);
    const std::optional<kort::Vector3d> to = SeenOn(*opPlane, *pCurrentView, point);
    if (!from || !to)
        return nullptr;

    // Projects the diagonal on one screen axis, which needs axes of unit length. With a diagonal
    // of 4 along X and 3 along Y, the corners in screen axes are (0,0), (4,0), (4,3) and (0,3), in
    // order around the outline.
    const auto cornerAlong = [&](const kort::Vector3d& axis) { return *from + axis * axis.Dot(*to - *from); };
    const std::array corners{*from, cornerAlong(axes.GetDirX()), *to, cornerAlong(axes.GetDirY())};
    auto opShape = kort::IGraphicsElementShape::Create(kort::RenderLayer::Temporary);
    VY_CHECK(opShape, L"opResultGrep为空", nullptr);
    const VyIGraphicsNodeIdSetter numbering(*opShape);
    // The remainder closes the outline: at i = 3 the line runs from corner 3 back to corner 0.
    for (std::size_t i = 0; i < corners.size(); ++i)
        opShape->AddChild(LineNode(corners[i], corners[(i + 1) % corners.size()]));
    return opShape;
}

void PickActionBase::DrawSelectRectangle(const kort::IUiView* pCurrentView, const kort::Vector3d& point)
{
    kort::IDocument* pDoc = GetDoc();
    if (!pDoc)
        return;
    auto opShape = CreatSelectRectangleGrep(pCurrentView, point);
    VY_CHECK(opShape, L"opSelectRectangleGrep为空");
    KeepFromCursor(*opShape);
    // The element is made at the first drawing only. Its id is kept, so later moves of the same
    // drag, and later drags, just replace its shape.
    if (!m_rectangleSelectID.IsValid())
    {
        const auto* pCreated = kort::IPureGraphicsElement::Create(pDoc, kort::CreationOption::Transient);
        VY_CHECK(pCreated, L"PureGraphicsElement创建失败");
        m_rectangleSelectID = pCreated->GetId();
    }

    auto* pElement = kort::quick_cast<kort::IPureGraphicsElement>(pDoc->GetElement(m_rectangleSelectID));
    VY_CHECK(pElement, L"没有找到临时的element");
    kort::IGraphicsElementShapeBehavior* pBehavior = pElement->GetGraphicsElementShapeBehavior();
    VY_CHECK(pBehavior, L"pGraphicsElementShapeBehavior为空");
    pBehavior->SetShape(std::move(opShape));
    // The shape was moved away above and opShape is empty now, so the check has to read it back
    // through the behavior.
    VY_CHECK(pBehavior->GetShape() && pBehavior->GetShape()->IsElementTransient(),
             L"RyxRenderMgr::DrawTmpGrep() 中，IGraphicsElementShape::IsElementTransient() 必须返回 true");
    UpdateView();
}

// True also when there is nothing to clear: no element was ever made, or its shape has no
// children. The id is tested before the document, so a null document matters only once a rectangle
// has been drawn. It does not call UpdateView itself.
bool PickActionBase::ClearSelectRectangle(kort::IDocument* pDoc)
{
    if (!m_rectangleSelectID.IsValid())
        return true;
    VY_CHECK(pDoc, L"pDoc为空", false);
    auto* pElement = kort::quick_cast<kort::IPureGraphicsElement>(pDoc->GetElement(m_rectangleSelectID));
    VY_CHECK(pElement, L"quick_cast<IPureGraphicsElement>(pDoc->GetElement(m_rectangleSelectID)) 返回空指针", false);
    kort::IGraphicsElementShapeBehavior* pBehavior = pElement->GetGraphicsElementShapeBehavior();
    VY_CHECK(pBehavior, L"pGraphicsElementShapeBehavior为空", false);
    if (pBehavior->GetShape() && pBehavior->GetShape()->GetChildCount() == 0)
        return true;

    auto opEmpty = kort::IGraphicsElementShape::Create(kort::RenderLayer::Temporary);
    VY_CHECK(opEmpty, L"IGraphicsElementShape::Create创建失败", false);
    kort::IGraphicsStyleManager* pStyles = pDoc->GetGraphicsStyleManager();
    VY_CHECK(pStyles, L"pDoc->GetGraphicsStyleManager() 返回空指针", false);
    opEmpty->SetGraphicsStyleId(pStyles->GetGraphicsStyleId(BuiltIn::BICU_TEMP_STYLE));
    pBehavior->SetShape(std::move(opEmpty));
    return true;
}

void PickActionBase::DrawSelectRectangleInReplay(const kort::IUiView* pCurrentView, const kort::Vector3d& point,
                                                 bool isNoIntersect)
{
    kort::IDocument* pDoc = GetDoc();
    if (!pDoc)
        return;
    auto opShape = CreatSelectRectangleGrep(pCurrentView, point);
    VY_CHECK(opShape, L"CreatSelectRectangleGrep(pCurrentView,pos) 返回空指针");
    KeepFromCursor(*opShape);
    const kort::IGraphicsStyle* pIntersect = FindOrCreateStyle(*pDoc, INTERSECT_STYLE);
    // Both styles are looked up or made at each call, though just one is used, and before the old
    // rectangle is deleted: if a style cannot be had, the previous rectangle stays in place.
    const kort::IGraphicsStyle* pNoIntersect = pIntersect ? FindOrCreateStyle(*pDoc, NO_INTERSECT_STYLE) : nullptr;
    if (!pNoIntersect || !DeleteReplayRectangle())
        return;
    opShape->SetGraphicsStyleId(isNoIntersect ? pNoIntersect->GetId() : pIntersect->GetId());

    auto* pElement = kort::IPureGraphicsElement::Create(pDoc, kort::CreationOption::Transient);
    VY_CHECK(pElement, L"IPureGraphicsElement::Create 返回空指针");
    // Stored right after creation, so that the next call can delete this element even if one of
    // the checks below leaves early.
    m_wpReplayRectangle = pElement;
    VY_CHECK(pElement->GetBasicInformation(), L"pInfo指针为空");
    pElement->GetBasicInformation()->SetCategoryUid(BuiltIn::BICU_TEMP_STYLE);
    VY_CHECK(pElement->GetGraphicsElementShapeBehavior(), L"pShape指针为空");
    pElement->GetGraphicsElementShapeBehavior()->SetShape(std::move(opShape));
    UpdateView();
}

// The reference is weak, so the element may already be gone by other means; that counts as
// success. On failure the reference is kept, and the caller draws no second rectangle.
bool PickActionBase::DeleteReplayRectangle()
{
    if (const kort::IPureGraphicsElement* pElement = m_wpReplayRectangle.Get())
    {
        VY_CHECK(pElement->GetDocument(), L"pDoc为空", false);
        pElement->GetDocument()->DeleteElement(pElement->GetId());
    }
    m_wpReplayRectangle = {};
    return true;
}

} // namespace vy
