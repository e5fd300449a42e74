#include "Plate/PlatePicking.h"

#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Picks.h"
#include "kort/Selection.h"
#include "kort/UiView.h"

namespace vy
{
namespace
{

/// Null unless the id names a slab or a roof.
const kort::IElement* FindPlate(const kort::IDocument* pDoc, kort::ElementId id, const wchar_t* noInformationWarning)
{
    VY_CHECK(pDoc, L"pDoc为空", nullptr);
    const kort::IElement* pElement = pDoc->GetElement(id);
    if (!pElement)
        return nullptr;
    VY_CHECK(pElement->GetBasicInformation(), noInformationWarning, nullptr);
    return IsOneOf(CategoryOf(*pElement), BuiltIn::BICU_STRUCTURE_FLOOR, BuiltIn::BICU_NEW_ROOF) ? pElement : nullptr;
}

} // namespace

bool AttachToPlatePickFilter::AllowElement(kort::ElementId id) const
{
    return FindPlate(m_pDoc, id, L"pBasicInfo为空") != nullptr;
}

bool AttachToPlatePickFilter::SetPickTargetOption(kort::IPickTarget* pTarget)
{
    return TargetLinesAndElements(pTarget);
}

bool DetachFromPlatePickFilter::AllowElement(kort::ElementId id) const
{
    const kort::IElement* pPlate = FindPlate(m_pDoc, id, L"pBasicInfo 为空");
    return pPlate && IsAttachedPlate(*pPlate);
}

bool DetachFromPlatePickFilter::SetPickTargetOption(kort::IPickTarget* pTarget)
{
    return TargetLinesAndElements(pTarget);
}

bool DetachFromPlatePickFilter::IsAttachedPlate(const kort::IElement& element) const
{
    return m_attachedPlateIds.contains(element.GetId());
}

void FinishPlatePick(kort::ActionBase& command, const kort::IUiView* pCurrentView, bool isCancelled,
                     const kort::NodeReferences& picked, const kort::NodeReferences& selected,
                     const std::function<void(const kort::IModelView*)>& edit)
{
    if (isCancelled)
    {
        command.MarkFinishStatus(kort::FinishStatus::Done);
        return command.UpdateView();
    }
    if (picked.empty())
        return;
    VY_CHECK(command.GetDoc(), L"pDoc指针为空");
    VY_CHECK(pCurrentView, L"pCurrentView为空");

    edit(pCurrentView->GetModelView());
    command.MarkFinishStatus(kort::FinishStatus::Done);
    kort::IHighlights::Get()->Clear();
    HighlightThoseThatExist(command.GetDoc(), selected);
}

} // namespace vy
