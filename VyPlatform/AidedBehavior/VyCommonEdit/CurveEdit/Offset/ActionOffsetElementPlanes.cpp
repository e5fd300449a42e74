/*
 * Finds the plane in which a given element is offset, and puts a mouse point on the work plane of
 * a view. Small helpers read a plane from a level, a reference plane, a model line or a placed
 * instance. `GetElementWorkPlane` chooses among them by the kind of element and leaves the plane
 * in a holder that the caller owns. `GetMousePointOnWorkPlane` uses none of them, but takes the
 * plane and the camera from the view.
 */
#include "CurveEdit/Offset/ActionOffsetElement.h"
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Views.h"
#include "kort/ElementKinds.h"
#include "kort/ElementPosition.h"
#include "kort/GeometryAlgorithms.h"
#include "vy/ElementKinds.h"
#include "vy/Levels.h"

// The planes that the offset command works in.
namespace vy
{
namespace
{

kort::OwnerPtr<kort::IPlane> PlaneOfLevel(const kort::IElement* pElement)
{
    VY_CHECK(kort::quick_cast<kort::IGenericElement>(pElement), L"pIGenericElement为空", nullptr);
    const ILevel* pLevel = kort::ExternalObjectOf<ILevel>(pElement);
    VY_CHECK(pLevel, L"pILevel为空", nullptr);
    return pLevel->GetPlane();
}

kort::OwnerPtr<kort::IPlane> PlaneOfReferencePlane(const kort::IElement* pElement)
{
    const auto* pReferencePlane = kort::quick_cast<kort::IReferencePlane>(pElement);
    VY_CHECK(pReferencePlane, L"pIReferencePlane为空", nullptr);
    return pReferencePlane->GetPlane();
}

kort::OwnerPtr<kort::IPlane> PlaneOfModelLine(const kort::IElement& line)
{
    VY_CHECK(line.GetPosition(), L"pIElementPosition为空", nullptr);
    const kort::IPositionAssociatedPlane* pAssociatedPlane = line.GetPosition()->GetAssociatedPlane();
    VY_CHECK(pAssociatedPlane, L"pIPositionAssociatedPlane为空", nullptr);
    const kort::Coordinate3d axes = pAssociatedPlane->GetCoordinate();
    return kort::IPlane::Create(axes.GetOrigin(), axes.GetDirX(), axes.GetDirY());
}

kort::OwnerPtr<kort::IPlane> PlaneOfInstance(const kort::IDocument& doc, const kort::IElement& instance)
{
    VY_CHECK(instance.GetBasicInformation(), L"pBasicInformation为空", nullptr);
    // A trench lies in the reference plane that hosts it. Other instances go by the element that
    // their position is associated with, which is read as a level if it is a generic element and
    // as a reference plane otherwise.
    if (CategoryOf(instance) == BuiltIn::BICU_TRENCH)
    {
        const kort::IElement* pHost = doc.GetElement(instance.GetHostElementId());
        VY_CHECK(pHost, L"pHostElement为空", nullptr);
        return PlaneOfReferencePlane(pHost);
    }
    if (!instance.GetPosition())
        return nullptr;
    const kort::IElement* pBase = doc.GetElement(kort::IElementPosition::GetAssociatedPlaneId(&instance));
    return kort::quick_cast<kort::IGenericElement>(pBase) ? PlaneOfLevel(pBase) : PlaneOfReferencePlane(pBase);
}

} // namespace

// The pointer returned belongs to `opHolder`, so it is good only while the holder keeps that
// plane.
const kort::IPlane* ActionOffsetElement::GetElementWorkPlane(kort::IDocument* pDoc, const kort::IModelView* pModelView,
                                                             kort::OwnerPtr<kort::IPlane>& opHolder,
                                                             const kort::IElement* pElement)
{
    VY_CHECK(pDoc, L"pDoc为空", nullptr);
    VY_CHECK(pElement, L"pElement为空", nullptr);
    // These take whatever plane the caller already has in the holder, and null if it is empty.
    if (kort::quick_cast<kort::IReferencePlane>(pElement) || IGridNew::GetGrid(pElement))
        return opHolder.get();

    const bool isElevation = LumoModelViewUtil::GetModelViewType(pModelView) == LumoModelViewUtil::ELEVATION_VIEW_TYPE;
    kort::OwnerPtr<kort::IPlane> opPlane;
    // The order matters: an element with a mother object goes by the level of the associated
    // element, even if it is an instance too. A model line has a plane of its own only in an
    // elevation view.
    if (const IVyPostPouredStripMother* pMother = IVyPostPouredStripMother::Get(pElement))
        opPlane = PlaneOfLevel(pDoc->GetElement(pMother->GetAssociatedElementId()));
    else if (isElevation && kort::ExternalObjectOf<kort::IModelLine>(pElement))
        opPlane = PlaneOfModelLine(*pElement);
    else if (kort::quick_cast<kort::IInstance>(pElement))
        opPlane = PlaneOfInstance(*pDoc, *pElement);
    // The holder is left as it was, so a null result does not mean that it is empty.
    if (!opPlane)
        return nullptr;
    opHolder = std::move(opPlane);
    return opHolder.get();
}

kort::Vector3d ActionOffsetElement::GetMousePointOnWorkPlane(kort::IUiView* pCurrentView, const kort::Vector3d& point)
{
    const kort::ICamera* pCamera = CameraOf(pCurrentView);
    if (!pCamera)
        return {};
    VY_CHECK(pCurrentView->GetModelView(), L"pCurrentView->GetModelView()为空", {});
    kort::Vector2d parameters;
    kort::Vector3d result;
    // The point moves along the view direction until it meets the plane. Looking straight down on
    // a plane at height 3, (5, 2, 9) becomes (5, 2, 3).
    if (const kort::OwnerPtr<kort::IPlane> opPlane = WorkPlaneOf(pCurrentView))
        kort::AlgorithmProject::Project(point, pCamera->GetViewDirection(), *opPlane, parameters, result);
    return result;
}

} // namespace vy
