#include "headless/Edits/Cuts.h"
#include "headless/Foundation/Text.h"
#include "headless/Model/Placing.h"
#include "headless/Model/Relations.h"
#include "vy/BreakBehaviors.h"

using namespace headless;
using kort::IElement;

namespace
{

std::optional<std::pair<Curve, Curve>> Split(const Curve& curve, const Vector3d& point)
{
    const double t = curve.NearestParameter(point);
    const std::optional<Curve> first = curve.Piece(0, t);
    const std::optional<Curve> second = curve.Piece(t, curve.Length());
    if (!first || !second)
        return std::nullopt;
    return std::pair(*first, *second);
}

} // namespace

kort::BreakElementResult kort::BreakUtils::BreakElement(IDocument* pDoc, ElementId id, const Vector3d& point,
                                                        const IElementBreakBehavior& behavior)
{
    Element* pElement = pDoc ? Document::From(pDoc)->Find(id) : nullptr;
    if (!pElement)
        return {{}, MISSING_REASON};
    if (!pElement->Data().AsCurve())
        return {{}, L"该图元不是沿线绘制的，不能打断"};
    const auto pieces = Split(*pElement->Data().AsCurve(), point);
    if (!pieces)
        return {{}, L"不能在图元的端点处打断"};
    if (std::wstring reason; !IsEditable(*pElement, &reason) || !behavior.CanBreak(*pElement, point, &reason))
        return {{}, reason};

    ElementData second = pElement->Data();
    second.location = pieces->second;
    second.relationIds = {};
    Element& piece = *pElement->Doc().Add(std::move(second));
    pElement->Edit([&](ElementData& data) { data.location = pieces->first; });
    behavior.OnBroken(*pElement, piece);
    return {piece.Id(), {}};
}

namespace vy
{

bool StructureInstanceBreakBehavior::CanBreak(const IElement& element, const Vector3d&, std::wstring* pReason) const
{
    return HostedBy(*Element::From(&element)).empty() || Refuse(pReason, L"该图元上附有其他图元，不能打断");
}

void StructureInstanceBreakBehavior::OnBroken(IElement& first, IElement& second) const
{
    ShareCuts(*Element::From(&first), *Element::From(&second));
    DropStaleCuts(*Element::From(&first));
}

void StructureBeamBreakBehavior::OnBroken(IElement& first, IElement& second) const
{
    StructureInstanceBreakBehavior::OnBroken(first, second);
    RebuildJoins(*Element::From(&first));
    RebuildJoins(*Element::From(&second));
}

bool StructureGradientWallBreakBehavior::CanBreak(const IElement& element, const Vector3d& point,
                                                  std::wstring* pReason) const
{
    const Element& wall = *Element::From(&element);
    const auto pieces = Split(*wall.Data().AsCurve(), point);
    for (const Element* pHosted : HostedBy(wall))
    {
        const Placement* pOpening = pHosted->Data().AsPlacement();
        if (pieces && pOpening && !FitsOn(*pOpening, pieces->first) && !FitsOn(*pOpening, pieces->second))
            return Refuse(pReason, L"不能在门窗洞口处打断");
    }
    return true;
}

void StructureGradientWallBreakBehavior::OnBroken(IElement& first, IElement& second) const
{
    Element& piece = *Element::From(&second);
    std::vector<Element*> moving;
    ElementIds oldRelationIds;
    for (Element* pHosted : HostedBy(*Element::From(&first)))
    {
        if (const Placement* pOpening = pHosted->Data().AsPlacement();
            pOpening && FitsOn(*pOpening, *piece.Data().AsCurve()))
        {
            moving.push_back(pHosted);
            std::ranges::copy(pHosted->Data().relationIds->openingIds, std::back_inserter(oldRelationIds));
        }
    }
    // All at once, so that a wall with many openings is changed once.
    Erase(piece.Doc(), oldRelationIds);
    for (Element* pHosted : moving)
        PutInHost(*pHosted, piece);
    StructureBeamBreakBehavior::OnBroken(first, second);
}

void VyPostPouredStripBreakBehavior::OnBroken(IElement& first, IElement& second) const
{
    StructureInstanceBreakBehavior::OnBroken(first, second);
    Element& piece = *Element::From(&second);
    const Element* pMother = piece.Doc().Find(piece.Data().ownerId);
    if (!pMother)
        return;
    const Element& newMother = *piece.Doc().Add(pMother->Data());
    piece.Edit([&](ElementData& data) { data.ownerId = newMother.Id(); });
    ShareCuts(*pMother, newMother);
    DropStaleCuts(*pMother);
}

} // namespace vy
