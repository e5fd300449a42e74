/*
 * Clones elements of one document into another, in place. CopyElements lets CopySet::Collect widen
 * the ids to all that has to go along, and MatchDefinitions drop what is not cloned and find the
 * families and types in the target. The clones are then made one by one in dependency order. The
 * map sourceToNew ties the steps together: it is filled with definitions, presets and planes
 * before the first clone, grows with each one, and is handed to every CloneElement call. Only when
 * all clones exist are annotations given their view and the copy operator run, and the map is then
 * turned round for the caller.
 */
#include "CopyPaste/CopyElementsImpl.h"

#include "CopyPaste/CopyElements.h"
#include "CopyPaste/CopySet.h"
#include "CopyPaste/FamilyMatching.h"
#include "CopyPaste/LumoClonedElementPostProcessor.h"
#include "Support/Elements.h"
#include "Support/Guards.h"
#include "Support/Text.h"
#include "kort/ElementKinds.h"
#include "kort/ElementPosition.h"
#include "kort/ElementRelations.h"
#include "kort/ModelView.h"

namespace kort
{
namespace
{

using vy::BuiltIn;

/// Levels and view symbols belong to their document, and families and types are matched instead.
bool IsNeverCloned(const IElement& element)
{
    return vy::IsOneOf(vy::CategoryOf(element), BuiltIn::BICU_NEW_ELEVATION, BuiltIn::BICU_ELEVATION_VIEW_SYMBOL,
                       BuiltIn::BICU_VIEW_SYMBOL_AUXILIARY_BORDER, BuiltIn::BICU_SECTION_VIEW_SYMBOL,
                       BuiltIn::BICU_SECTION_VIEW_SYMBOL_LINE) ||
           quick_cast<IFamily>(&element) || quick_cast<IType>(&element);
}

/// Those of the ids that can be cloned, with their families and types matched in the target and entered in the map.
/// Empty when a family or a system type cannot be had. What `matched` holds already is not looked for again.
std::optional<ElementIds> MatchDefinitions(const IDocument& from, IDocument& to, const ElementIds& ids,
                                           ElementIdHashMap& matched, ElementIdHashMap& sourceToNew)
{
    // The search runs only for a definition that has no entry yet. A failed one leaves the invalid
    // id in `matched`, so that later elements of the same type, and later copies sharing the map,
    // fail at once without searching again.
    const auto match = [&](const IElement& definition, const auto& find) {
        const auto [entry, isNew] = matched.try_emplace(definition.GetId());
        if (isNew)
            entry->second = find();
        // This runs for earlier matches too, because sourceToNew starts afresh in each
        // CopyElements call while `matched` lives on between calls.
        if (entry->second.IsValid())
            sourceToNew[entry->first] = entry->second;
        return entry->second.IsValid();
    };

    // A definition that the target cannot have stops the whole copy.
    const auto refuse = [](const wchar_t* reason) -> std::optional<ElementIds> {
        VY_WARN(reason);
        vy::RefusePaste(vy::Tr(reason));
        return std::nullopt;
    };
    ElementIds cloneIds;
    for (const ElementId id : ids)
    {
        const IElement* pElement = from.GetElement(id);
        VY_CHECK_ITEM(pElement, L"pSrcElem为空！");
        VY_CHECK_ITEM(pElement->GetBasicInformation(), L"pSrcElemBasic为空！");
        if (IsNeverCloned(*pElement))
            continue;
        const UniIdentity& category = vy::CategoryOf(*pElement);
        // An element without a valid category passes. One whose category the target does not know
        // is not cloned.
        VY_CHECK_ITEM(!category.IsValid() || ICategoryLibrary::Get(&to)->FindCategory(category),
                      L"目标文档没有此类别(请重新设计类别复制逻辑)！");

        // An element may have no type. Then there is no family either, hasType is true, and it is
        // cloned with nothing matched.
        const IElement* pType = from.GetElement(pElement->GetBasicInformation()->GetTypeId());
        const IFamily* pFamily = vy::FamilyOfType(pType);
        if (pFamily && !match(*pFamily, [&] { return vy::GetOrCreateTargetFamily(&from, pFamily, &to); }))
            return refuse(L"族复制发生异常！");
        // The family has to be matched before its type, which is looked up inside the target
        // family. The call to at() finds its key because match has just entered it.
        const ElementId familyId = pFamily ? matched.at(pFamily->GetId()) : ElementId();
        const bool hasType = !pType || match(*pType, [&] { return vy::GetOrCreateTargetType(*pType, familyId, &to); });
        // A missing system type refuses the whole paste, whereas a missing type of a family costs
        // only the element that uses it.
        if (!hasType && quick_cast<IGenericType>(pType))
            return refuse(L"类型复制发生异常！");
        VY_CHECK_ITEM(hasType, L"pGenericType为空!");
        cloneIds.push_back(id);
    }
    return cloneIds;
}

/// In a plan, the drafting plane that is in use, or else the last one.
ElementId GetRefPlaneIdForDrawingLine(const IDocument& doc, ElementId viewId)
{
    const auto* pView = quick_cast<IModelView>(doc.GetElement(viewId));
    VY_CHECK(pView, L"pModelView为空", ElementId::InvalidID);
    ElementId planeId;
    // Only a view that looks straight down has a drafting plane to offer. For any other the answer
    // is the invalid id, which MapDrawingLinePlanes then enters for the lines' planes.
    if (!Vector3dUtils::IsEqual(pView->GetViewDirection(), Vector3d::NegaUnitZ, Constants::DOUBLE_EPS))
        return planeId;
    for (const IReferencePlane* pPlane : IReferencePlane::GetAllReferencePlanes(&doc))
    {
        VY_CHECK_ITEM(pPlane, L"pRefPlane为空");
        if (pPlane->GetPlaneKind() != ReferencePlaneKind::Drafting)
            continue;
        VY_CHECK_ITEM(pPlane->GetBasicInformation(), L"pRefPlaneBasic为空");
        // Each drafting plane replaces the one before until an active one ends the loop. Of A, B
        // and C with B active the answer is B; with none active it is C.
        planeId = pPlane->GetId();
        if (pPlane->IsActive())
            break;
    }
    return planeId;
}

// The entries are keyed by the source plane and not by the line, so lines on one plane share an
// entry. It overwrites an invalid id entered for a plane that stays behind. Should the plane be
// cloned as well, its clone replaces the entry in turn.
void MapDrawingLinePlanes(const IDocument& from, const ElementIds& lineIds, ElementId targetPlaneId,
                          ElementIdHashMap& sourceToNew)
{
    for (const ElementId id : lineIds)
    {
        VY_CHECK_ITEM(from.GetElement(id), L"pElement为空");
        const auto* pLine = quick_cast<IDrawingLine>(from.GetElement(id));
        VY_CHECK_ITEM(pLine, L"pDrawingLine为空");
        sourceToNew[IElementPosition::GetAssociatedPlaneId(pLine)] = targetPlaneId;
    }
}

// Runs for each clone as soon as it is made, so clones that come later in the order do not exist
// yet. The parameters are rekeyed first and OnCloned comes last, so that the component sees the
// clone with the target's definitions. Joins keep the parameters they were cloned with.
void FinishClone(const IDocument* pDocFrom, const IElement& clone, const ICopyContext& context)
{
    if (!quick_cast<IElementJoin>(&clone))
        CopyElementsImpl::ReplaceParameters(pDocFrom, clone.GetDocument(), &clone);
    // Setting the type again has the target check that it is one of its own.
    if (IElementBasicInformation* pInfo = quick_cast<IInstance>(&clone) ? clone.GetBasicInformation() : nullptr)
        pInfo->SetTypeId(pInfo->GetTypeId());
    if (clone.GetGraphicsCache())
        clone.GetGraphicsCache()->Refresh();
    if (clone.GetCopyPasteComponent())
        clone.GetCopyPasteComponent()->OnCloned(context);
}

// The lists hold source ids, and some of these may have been dropped before cloning. They can lack
// an entry in the map, hence the test before at(), which would throw.
void PutAnnotationsInView(const IDocument& to, const vy::CopySet& set, const ElementIdHashMap& sourceToNew,
                          ElementId viewId)
{
    for (const ElementIds* pIds : {&set.dimensionIds, &set.textIds})
    {
        for (const ElementId id : *pIds)
        {
            IElement* pClone = sourceToNew.contains(id) ? to.GetElement(sourceToNew.at(id)) : nullptr;
            VY_CHECK_ITEM(pClone, L"pElement为空");
            if (auto* pDimension = ExternalObjectOf<IDimension>(pClone))
                pDimension->SetViewId(viewId);
            else if (auto* pText = quick_cast<IAnnotationText>(pClone))
                pText->SetViewId(viewId);
        }
    }
}

} // namespace

ElementIds CopyElementsImpl::CopyElements(const IDocument* pDocFrom, IDocument* pDocTo, const ElementId& viewId,
                                          const ElementIds& ids, ElementIdHashMap& newToSource,
                                          const ElementIdMap& presetIds, ElementIdHashMap& matchedIds) const
{
    VY_CHECK(pDocTo, L"pDocTo为空", {});
    const std::optional<vy::CopySet> set = vy::CopySet::Collect(*pDocFrom, ids, presetIds);
    if (!set)
        return {};

    // A reference to what stays behind must not follow into the target.
    ElementIdHashMap sourceToNew(set->ids.size() + set->relatedIds.size() + presetIds.size());
    for (const ElementId id : set->relatedIds)
        if (!set->Contains(id))
            sourceToNew[id] = ElementId::InvalidID;
    // This may already load families into the target, and a later failure leaves them there.
    std::optional<ElementIds> cloneIds = MatchDefinitions(*pDocFrom, *pDocTo, set->ids, matchedIds, sourceToNew);
    if (!cloneIds)
        return {};
    // Nothing was left to clone. A missing list, in contrast, has already been refused inside
    // MatchDefinitions, so RefusePaste is called once in either case.
    if (cloneIds->empty())
    {
        vy::RefusePaste(vy::Tr(L"该图元不能复制"));
        return {};
    }
    // Presets are written after the invalid ids so that they win. If a copied element names 7, and
    // 7 is not listed itself but preset to 40, it maps first to the invalid id and then to 40.
    for (const auto& [sourceId, targetId] : presetIds)
        sourceToNew[sourceId] = targetId;
    MapDrawingLinePlanes(*pDocFrom, set->drawingLineIds, GetRefPlaneIdForDrawingLine(*pDocTo, viewId), sourceToNew);

    // CloneElement gets the map as it stands at that moment, so whatever others name has to be
    // cloned before them.
    vy::PrepareCloneOrder(*pDocFrom, *cloneIds);
    const ElementIdSet cloneIdSet(cloneIds->begin(), cloneIds->end());
    const auto opContext = ICopyContext::Create(cloneIdSet, viewId);
    ElementIds newIds;
    ClonePairs pairs;
    for (const ElementId id : *cloneIds)
    {
        // The id can be dereferenced unchecked, as MatchDefinitions keeps only ids that it has
        // found in the source.
        const IElement& source = *pDocFrom->GetElement(id);
        vy::LumoClonedElementPostProcessor postProcessor;
        IElement* pClone = pDocTo->GetElement(pDocTo->CloneElement(source, sourceToNew, postProcessor));
        VY_CHECK_ITEM(pClone, L"pNewElem为空");
        // From here on, the clones that follow find this one under its source id. An invalid id or
        // a plane entered earlier for the same source is replaced.
        sourceToNew[id] = newIds.emplace_back(pClone->GetId());
        pairs.emplace_back(&source, pClone);
        FinishClone(pDocFrom, *pClone, *opContext);
    }
    PutAnnotationsInView(*pDocTo, *set, sourceToNew, viewId);

    ICopyOperator* pOperator = ICopyOperator::Get();
    VY_CHECK(pOperator, L"默认的拷贝器不应该为空", {});
    pOperator->FinishCopy(pDocFrom, pDocTo, pairs, cloneIdSet, presetIds);
    newToSource.reserve(newToSource.size() + sourceToNew.size());
    // The whole map is turned round, not just the clones, so families, types, presets and planes
    // are entered too. Sources that stayed behind share the invalid id as their key, which
    // therefore holds only one of them.
    for (const auto& [sourceId, newId] : sourceToNew)
        newToSource[newId] = sourceId;
    return newIds;
}

// Parameter ids belong to one document, so the definition's uid is the link between the two. If
// the source keeps a parameter under 12 and the target knows the same uid under 31, the clone's
// entry moves from 12 to 31.
void CopyElementsImpl::ReplaceParameters(const IDocument* pDocFrom, const IDocument* pDocTo,
                                         const IElement* pNewElement)
{
    VY_CHECK(pDocFrom && pDocTo && pNewElement, L"输入参数为空");
    IElementParameters* pParameters = pNewElement->GetParameters();
    VY_CHECK(pParameters, L"pElemParam为空！");
    const IParameterDefinitionLibrary* pLibraryFrom = IParameterDefinitionLibrary::Get(pDocFrom);
    VY_CHECK(pLibraryFrom, L"parameterDefinitionLibraryFrom为空");
    IParameterDefinitionLibrary* pLibraryTo = IParameterDefinitionLibrary::Get(pDocTo);
    VY_CHECK(pLibraryTo, L"parameterDefinitionLibraryTo为空");

    // The new map is built aside and set only at the end. A check that fails on the way leaves the
    // clone's parameters as they were, though definitions added to the target's library by then
    // remain.
    ParameterMap rekeyed;
    for (const auto& [sourceId, opParameter] : pParameters->GetParameterMap())
    {
        const OwnerPtr<IParameterDefinition> opDefinition = pLibraryFrom->FindDefinition(sourceId);
        VY_CHECK(opDefinition, L"pdFrom为空");
        ParameterDefinitionId id = pLibraryTo->FindId(opDefinition->GetUid());
        if (!id.IsValid())
            id = pLibraryTo->AddDefinition(
                IParameterDefinition::CreateParameterDefinition(opDefinition->GetUid(), opDefinition->GetName()));
        VY_CHECK(opParameter, L"pParameterData为空");
        OwnerPtr<IParameter> opNewParameter = opParameter->Clone();
        VY_CHECK(opNewParameter, L"opNewParameter为空");
        opNewParameter->SetDocument(pDocTo);
        rekeyed[id] = std::move(opNewParameter);
    }
    pParameters->SetParameterMap(rekeyed);
}

} // namespace kort
