/*
 * Holds the results of a pick and lets registered processors rework them before they are used.
 * Create wraps a result in event arguments, the handler passes these to each processor in turn,
 * and ClonePickResult hands out a copy of what is left. The processors and the pick candidates
 * live in single shared instances, which are created on first use and not destroyed at exit.
 */
#include "kort/Document.h"
#include "vy/CommonPick.h"

using namespace kort;

// The results of picking, and those who rework them.
namespace
{

class PickEventArgs final : public IPickEventArgs
{
public:
    // The result is still null after construction. Create sets one at once, and the other methods
    // rely on that, since they dereference it unchecked.
    PickEventArgs(IDocument* pDoc, const Vector3d& point) : m_pDoc(pDoc), m_point(point) {}

    IDocument* GetDocument() const override { return m_pDoc; }
    Vector3d GetPickPoint() const override { return m_point; }
    OwnerPtr<IPickResult> ClonePickResult() const override { return m_opResult->Clone(); }
    void SetPickResult(OwnerPtr<IPickResult> opResult) override
    {
        // Null becomes an empty result, so m_opResult is not null from here on.
        m_opResult = opResult ? std::move(opResult) : MakeOwner<IPickResult>();
    }

    const IGraphicsNodeReference* GetCurrentReference() const override
    {
        const IPick* pFirst = m_opResult->IsEmpty() ? nullptr : m_opResult->GetAllPicks().front().get();
        return pFirst && !pFirst->GetNodeReferences().empty() ? pFirst->GetNodeReferences().front().get() : nullptr;
    }

private:
    IDocument* m_pDoc;
    Vector3d m_point;
    OwnerPtr<IPickResult> m_opResult;
};

struct PostProcessManager final : vy::ICommonPickPostProcessManager
{
    static PostProcessManager& Instance()
    {
        static auto& s_manager = *new PostProcessManager;
        return s_manager;
    }

    bool Add(OwnerPtr<vy::ICommonPickPostProcessor> opProcessor) override
    {
        // Null and a second processor with the same uid are refused. As the argument is owned by
        // value, a refused processor is destroyed on return.
        if (!opProcessor || std::ranges::find(processors, opProcessor->GetUid(),
                                              &vy::ICommonPickPostProcessor::GetUid) != processors.end())
            return false;
        processors.push_back(std::move(opProcessor));
        return true;
    }

    bool Remove(const UniIdentity& uid) override
    {
        return std::erase_if(processors, [&](const auto& opProcessor) { return opProcessor->GetUid() == uid; }) > 0;
    }

    std::vector<OwnerPtr<vy::ICommonPickPostProcessor>> processors;
};

} // namespace

namespace kort
{

OwnerPtr<IPick> IPick::Clone() const
{
    auto opClone = Create();
    opClone->m_references = CloneAll(m_references);
    return opClone;
}

OwnerPtr<IPickResult> IPickResult::Clone() const
{
    auto opClone = MakeOwner<IPickResult>();
    // Copies each pick in depth, so that changes to the clone leave this result alone. A null pick
    // is passed on as null.
    for (const auto& opPick : m_picks)
        opClone->AddPick(opPick ? opPick->Clone() : nullptr);
    return opClone;
}

OwnerPtr<IPickEventArgs> IPickEventArgs::Create(IDocument* pDoc, const Vector3d& pickPoint,
                                                OwnerPtr<IPickResult> opResult)
{
    auto opArgs = MakeOwner<PickEventArgs>(pDoc, pickPoint);
    opArgs->SetPickResult(std::move(opResult));
    return opArgs;
}

IPickCandidates* IPickCandidates::Get()
{
    static auto& s_candidates = *new IPickCandidates;
    return &s_candidates;
}

void IPickCandidates::SetCurrentIndex(int index)
{
    // Wraps round in both directions: with 3 picks, 3 becomes 0 and -1 becomes 2. The count is
    // added because the remainder of a negative number is negative or 0. Without picks the index
    // is 0, which avoids dividing by zero.
    m_current = m_picks.empty() ? 0 : (index % GetCount() + GetCount()) % GetCount();
}

void IPickCandidates::Clear()
{
    m_picks.clear();
    m_current = 0;
}

void IPickCandidates::Add(OwnerPtr<IPick> opPick)
{
    // Null is dropped here, so Update can dereference each pick unchecked.
    if (opPick)
        m_picks.push_back(std::move(opPick));
}

void IPickCandidates::Update(const IDocument* pDoc)
{
    const auto exists = [&](const auto& opReference) {
        return opReference && pDoc && pDoc->GetElement(opReference->GetElementId());
    };
    // A pick goes as soon as one of its references is null or names an element that the document
    // lacks. Without a document all picks go. The index returns to 0 even if nothing was removed,
    // as positions may have shifted.
    std::erase_if(m_picks, [&](const auto& opPick) {
        return opPick->GetNodeReferences().empty() || !std::ranges::all_of(opPick->GetNodeReferences(), exists);
    });
    m_current = 0;
}

} // namespace kort

namespace vy
{

ICommonPickPostProcessManager* ICommonPickPostProcessManager::Get()
{
    return &PostProcessManager::Instance();
}

void VyCommonPickPostEventHandler::On(IPickEventArgs* pArgs)
{
    // Processors run in the order in which they were added, and each sees the result as the one
    // before left it.
    for (const auto& opProcessor : PostProcessManager::Instance().processors)
        opProcessor->Process(pArgs);
}

} // namespace vy
