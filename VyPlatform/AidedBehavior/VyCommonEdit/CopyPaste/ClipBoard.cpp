#include "VyCommonEdit/ClipBoard.h"

#include "CopyPaste/ClipBoardElementChangeHandler.h"
#include "CopyPaste/Content.h"
#include "CopyPaste/CopyElements.h"
#include "CopyPaste/CopyingEditMode.h"
#include "Support/Guards.h"
#include "Support/Text.h"
#include "Support/Unloading.h"
#include "kort/ValueContainerUtil.h"
#include "vy/Levels.h"

#include <vector>

namespace vy
{

using kort::ElementId;
using kort::ElementIds;
using kort::Vector3d;

namespace
{

/// In a plan of a storey, its work level. Elsewhere, where the work level is the ground's whatever is shown, or is no
/// storey, the lowest storey that the content belongs to, as a plan of that storey would give it.
ElementId LevelOfCopy(const kort::IDocument& doc, const kort::IModelView& view, const ElementIds& ids)
{
    const ElementId workLevelId = LumoModelViewUtil::GetWorkLevelId(&view);
    if (view.GetViewType() == kort::ModelViewType::Plan && !IsNoStorey(doc, workLevelId))
        return workLevelId;
    const ElementId levelId = LowestStoreyOf(doc, ids);
    return levelId.IsValid() ? levelId : workLevelId;
}

/// The view that each pass onto a level hands on. What is drawn in a plan only, listed or going along, goes into a plan
/// of the level that it is pasted onto: the given one where that is of the level, else the oldest. Where a level has
/// none, its pass is given the view it was handed, and refuses such content.
std::vector<PassView> ViewsOfPasses(const kort::IDocument& doc, ElementId viewId, const ElementIds& levelIds)
{
    const auto* pView = kort::quick_cast<kort::IModelView>(doc.GetElement(viewId));
    if (!pView || pView->GetViewType() != kort::ModelViewType::Plan)
        return std::vector<PassView>(levelIds.size(), PassView{viewId});
    kort::ElementIdHashMap planOfLevel{{LumoModelViewUtil::GetWorkLevelId(pView), viewId}};
    for (const kort::IModelView* pPlan : LumoModelViewUtil::GetAllModelViews(&doc))
        if (pPlan && pPlan->GetViewType() == kort::ModelViewType::Plan)
            planOfLevel.try_emplace(LumoModelViewUtil::GetWorkLevelId(pPlan), pPlan->GetId());

    std::vector<PassView> views;
    for (const ElementId levelId : levelIds)
    {
        // What is no level fails its pass.
        const auto found = planOfLevel.find(levelId);
        views.push_back(found != planOfLevel.end() ? PassView{found->second}
                                                   : PassView{viewId, !LevelUtils::GetLevelById(&doc, levelId)});
    }
    return views;
}

} // namespace

ClipBoard* ClipBoard::Get()
{
    static auto* const s_pClipBoard = KeepUntilUnload(new ClipBoard);
    return s_pClipBoard;
}

ClipBoard::ClipBoard() : m_opElementChangeHandler(kort::MakeOwner<ClipBoardElementChangeHandler>(this))
{
    if (auto* pEvent = kort::IDocumentManager::Get()->GetDocumentEvent())
        pEvent->Add(this);
}

ClipBoard::~ClipBoard()
{
    if (auto* pEvent = kort::IDocumentManager::Get()->GetDocumentEvent())
        pEvent->Delete(this);
}

bool ClipBoard::Copy(kort::IDocument* pDoc, const ElementId& viewId, const ElementIds& ids)
{
    VY_CHECK(pDoc, L"复制来源文档不能为空", false);
    VY_CHECK(!ids.empty(), L"复制来源内容不能为空！", false);
    VY_CHECK(pDoc->GetElement(viewId), L"pElement不能为空", false);
    const auto* pView = kort::quick_cast<kort::IModelView>(pDoc->GetElement(viewId));
    VY_CHECK(pView, L"pView不能为空", false);
    for (const ElementId id : ids)
    {
        const kort::IElement* pElement = pDoc->GetElement(id);
        VY_CHECK(pElement, L"复制对象不能为空！", false);
        VY_CHECK_ITEM(pElement->GetCopyPasteComponent(), L"pICopyPasteComponent为空！");
        if (!pElement->GetCopyPasteComponent()->CanBeCopied(nullptr))
            return false;
    }

    const kort::Box3d box = RegenBoundingBox(pDoc, viewId, ids);
    if (box.IsEmpty())
    {
        m_elementIds.clear();
        return true;
    }
    m_minPt = m_copyBoxMinPt = box.GetMin();
    m_pFromDocument = pDoc;
    m_fromLevelId = LevelOfCopy(*pDoc, *pView, ids);
    m_elementIds = ids;
    m_copyedElementIds.insert(ids.begin(), ids.end());

    const kort::IEditModeCopyPasteComponent* pEditMode = CopyingEditModeOf(pDoc);
    m_isCopiedInEditMode = pEditMode != nullptr;
    m_editModeElementIds.clear();
    m_editModeName = pEditMode ? pEditMode->RecordCopy(pDoc, m_editModeElementIds) : std::wstring();
    pDoc->AddElementsChangeHandler(kort::ElementChangeKind::Modified, m_opElementChangeHandler.get());
    return true;
}

void ClipBoard::ClearContent()
{
    m_pFromDocument = nullptr;
    m_fromLevelId = ElementId::InvalidID;
    m_elementIds.clear();
    m_copyedElementIds.clear();
    m_minPt = Vector3d::Zero;
}

void ClipBoard::On(kort::IDocumentEventArgs* pArgs)
{
    if (!pArgs || pArgs->GetEventType() != kort::DocumentEventType::Closing)
        return;
    if (pArgs->GetDocument() == m_pFromDocument)
        ClearContent();
    if (pArgs->GetDocument())
        pArgs->GetDocument()->RemoveElementsChangeHandler(kort::ElementChangeKind::Modified,
                                                          m_opElementChangeHandler.get());
}

bool ClipBoard::Paste(kort::IDocument* pDoc, const ElementId& viewId, const Vector3d& insertPoint, ElementIds& newIds)
{
    VY_CHECK(pDoc, L"粘贴的目标文档为空", false);
    VY_CHECK(HasContent(), L"粘贴的内容为空", false);
    const ILevel* pFromLevel = LevelUtils::GetLevelById(m_pFromDocument, m_fromLevelId);
    VY_CHECK(pFromLevel || !m_editModeName.empty(), L"无法获得粘贴操作的来源标高！", false);

    // A sketch has no levels: in an edit mode the copies move in plan, and the mode lays them on its plane.
    const kort::IEditModeCopyPasteComponent* pEditMode = CopyingEditModeOf(pDoc);
    const auto onLevel = [&](const Vector3d& point, const ILevel* pLevel) {
        return Vector3d{point.x, point.y, pLevel && !pEditMode ? pLevel->GetElevation() : 0};
    };
    // A level that is listed twice takes one copy. In an edit mode, where no level counts, one copy is all.
    ElementIds levelIds = m_pasteToLevelIds;
    kort::ValueContainerUtil::RemoveRepeatItem(levelIds);
    if (pEditMode && !levelIds.empty())
        levelIds.resize(1);
    const std::vector<PassView> views =
        pEditMode ? std::vector<PassView>(levelIds.size(), PassView{viewId}) : ViewsOfPasses(*pDoc, viewId, levelIds);
    // Each family is loaded once, whatever the number of levels.
    kort::ElementIdHashMap matchedIds;
    for (std::size_t i = 0; i < levelIds.size(); ++i)
    {
        const ILevel* pToLevel = LevelUtils::GetLevelById(pDoc, levelIds[i]);
        VY_CHECK(pToLevel || pEditMode, L"目标文档的粘贴楼层为空！", false);
        if (!PasteOnce(pDoc, views[i], onLevel(m_minPt, pFromLevel), onLevel(insertPoint, pToLevel), matchedIds,
                       newIds))
            return false;
    }

    m_localCoordinate = pEditMode ? pEditMode->GetLocalCoordinate(pDoc) : kort::Coordinate3d();
    m_boundingBox = pEditMode ? RegenBoundingBoxForSketch(pDoc, m_modelViewId, m_localCoordinate, newIds)
                              : RegenBoundingBox(pDoc, m_modelViewId, newIds);
    if (m_boundingBox.IsEmpty())
        m_boundingBox.Set(m_copyBoxMinPt, m_copyBoxMinPt);
    CaculateCorners(m_boundingBox, m_corners);
    m_insertPt = m_minPt = m_localCoordinate.GetWorldPoint(m_corners.front());
    return true;
}

bool ClipBoard::PasteElevationView(kort::IDocument* pDoc, ElementId viewId, const Vector3d& insertPoint,
                                   ElementIds& newIds)
{
    VY_CHECK(pDoc, L"粘贴的目标文档为空", false);
    VY_CHECK(HasContent(), L"粘贴的内容为空", false);
    kort::ElementIdHashMap matchedIds;
    return PasteOnce(pDoc, PassView{viewId}, m_minPt, insertPoint, matchedIds, newIds);
}

bool ClipBoard::PasteOnce(kort::IDocument* pDoc, const PassView& view, const Vector3d& from, const Vector3d& to,
                          kort::ElementIdHashMap& matchedIds, ElementIds& newIds) const
{
    return CopyElements({m_pFromDocument, m_elementIds, m_isCopiedInEditMode, m_editModeName, m_editModeElementIds},
                        pDoc, view, from, to, matchedIds, newIds);
}

void ClipBoard::CaculateCorners(const kort::Box3d& box, std::vector<Vector3d>& corners)
{
    const Vector3d& min = box.GetMin();
    const Vector3d& max = box.GetMax();
    corners = {min, {min.x, max.y, min.z}, {max.x, min.y, min.z}, {max.x, max.y, min.z}};
}

} // namespace vy
