/*
 * Runs the delete command on a prepared selection and checks what goes with the selected elements,
 * what is refused and who is told. The command does its work while it starts, so selection,
 * delegate and processors must be in place before that, and status, messages and model can be read
 * straight after. A refusal leaves the model as it was, even if just one of the selected elements
 * cannot go.
 */
#include "Support/Fixture.h"
#include "VyCommonEdit/ActionDeleteSelection.h"
#include "kort/Selection.h"
#include "vy/ElementCreatedProcessor.h"

namespace
{

struct Delete : EditTest
{
    void Run(const ElementIds& ids)
    {
        host.Select(ids);
        host.Start<ActionDeleteSelection>();
    }
};

TEST_F(Delete, TakesDoorsAndJoinsWithTheWall)
{
    const ElementIds walls = model.AddRoom({{0, 0}, {4000, 0}, {4000, 3000}});
    const ElementId door = model.AddDoor(walls[0], 1000);
    const auto before = model.TakeSnapshot();
    host.Select({walls[0]});
    // Selects the same wall a second time, now by a node of it. The wall must still be deleted
    // once, in one undo step.
    kort::ISelection::Get()->Add(model.Doc(),
                                 *kort::IGraphicsNodeReference::Create(walls[0], 1, kort::GraphicsReferenceType::Node));
    host.Start<ActionDeleteSelection>();

    EXPECT_THAT(model.Walls(), SizeIs(2));
    EXPECT_FALSE(model.Has(door));
    EXPECT_THAT(model.Ids(Kind::Opening), IsEmpty());
    // Of the three joins, the two at the deleted wall are gone. The one left belongs to walls[1]
    // and walls[2], so the first list is empty and the second holds it.
    EXPECT_THAT(model.Data(walls[1]).relationIds->joinIds, ElementsAre(IsEmpty(), model.Ids(Kind::Join), IsEmpty()));
    EXPECT_THAT(host.Selected(), IsEmpty());
    EXPECT_THAT(TakeNotices(), ElementsAre(BeforeCommit(VyCommonEditType::DeleteSelection)));
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
    ExpectOneUndoStep(L"删除", before);
}

TEST_F(Delete, TakesWhatNamesARelationThatGoes)
{
    model.AddRoom({{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}});
    const ElementId join = model.Ids(Kind::Join).front();
    // The grip refers to the join, not to a wall, so it can only go by way of the join: deleting
    // the wall takes the join, and that takes the grip.
    const ElementId grip = model.AddGrip(join, 0);
    const auto before = model.TakeSnapshot();
    Run({model.Data(join).Get<headless::Relation>()->first});

    EXPECT_FALSE(model.Has(join));
    EXPECT_FALSE(model.Has(grip));
    EXPECT_THAT(model.Walls(), SizeIs(3));
    ExpectOneUndoStep(L"删除", before);
}

TEST_F(Delete, SaysWhyItDeletesNothing)
{
    const ElementId free = model.AddLine({0, 0}, {1000, 0});
    const ElementId pinned = model.AddLine({0, 0}, {0, 1000});
    const ElementId child = model.AddLine({0, 0}, {1000, 1000});
    model.Set(pinned, Trait::Pinned);
    model.Set(child, Trait::CompositeChild);
    const auto before = model.TakeSnapshot();

    Run({});
    Run({child});
    // The pinned line blocks the whole selection, so the free line stays too.
    Run({free, pinned});
    // The lines drawn above still stand on this level, which is the reason given.
    Run({model.Ground()});
    // Comes last because it holds for the whole document. The free line is then refused for this
    // reason alone.
    model.Doc()->SetReadOnly(true);
    Run({free});
    const std::wstring because = L"存在物体不能被删除，原因是：\n\r";
    EXPECT_THAT(host.TakeMessages(),
                ElementsAre(Hint(L"请先选中对象，再进行删除操作。"), Error(L"选择集中没有可删除的对象，请重新选择！"),
                            Error(because + L"图元已锁定，不能修改"), Error(because + L"仍有图元位于该标高或平面上"),
                            Error(because + L"只读模式，不支持编辑")));
    EXPECT_THAT(TakeNotices(), IsEmpty());
    ExpectUnchanged(before);
}

TEST_F(Delete, ADelegateMayVetoInTwoWays)
{
    struct Delegate : Protocol4DeleteSelection
    {
        bool ConfirmDeletion(kort::IDocument*, const kort::IElementDeletionContext* pContext,
                             bool* pShouldDelete) override
        {
            // Kept so that the test can see that the delegate was asked about the selected line in
            // each round.
            askedIds = pContext->GetElementIds();
            *pShouldDelete = *pShouldDelete && agrees;
            // The return value and the flag are separate answers: false here gives Refused even if
            // the flag stays true, while true with the flag cleared gives Cancelled.
            return answers;
        }

        bool answers = false;
        bool agrees = false;
        kort::ElementIdSet askedIds;
    } delegate;
    const ElementId line = model.AddLine({0, 0}, {1000, 0});
    host.Select({line});

    // The deleting round must be last, as it takes the line away. The line is selected just once,
    // so these rounds also rely on a refused or cancelled run keeping the selection.
    for (const auto& [answers, agrees, status] : {std::tuple(false, true, FinishStatus::Refused),
                                                  {true, false, FinishStatus::Cancelled},
                                                  {true, true, FinishStatus::Done}})
    {
        delegate.answers = answers;
        delegate.agrees = agrees;
        // host.Start takes the command over, so each round needs a new one, with its delegate set
        // before it starts.
        auto opCommand = MakeOwner<ActionDeleteSelection>();
        opCommand->SetDelegate(&delegate);
        host.Start(std::move(opCommand));
        EXPECT_EQ(host.LastStatus(), status);
        EXPECT_EQ(model.Has(line), status != FinishStatus::Done);
        EXPECT_THAT(delegate.askedIds, ElementsAre(line));
    }
}

TEST_F(Delete, TellsTheProcessorsAgainWhenALevelHasGone)
{
    struct Processor : vy::IVyElementCreatedProcessor
    {
        void On(const Notice* pNotice) override { heard.push_back(pNotice->deletedIds); }

        std::vector<ElementIds> heard;
    } processor;
    vy::IVyElementCreatedProcessorManager::Get()->GetProcessors().Add(&processor);
    const ElementId line = model.AddLine({0, 0}, {1000, 0});
    // Nothing is placed on this level, so unlike the ground level above it can be deleted.
    const ElementId level = model.AddLevel(9000);
    Run({line});
    Run({level});

    // The line causes one call. The level causes two, the second without any deleted ids.
    EXPECT_THAT(processor.heard, ElementsAre(ElementsAre(line), ElementsAre(level), IsEmpty()));
}

} // namespace
