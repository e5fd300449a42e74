/*
 * Checks what a user transaction does to a document: what is restored, what is told to listeners,
 * what becomes an undo step and what follows an element that goes away. The fixture draws one
 * line, takes a snapshot and then listens for modified elements. A test opens a transaction,
 * edits, and commits, rolls back or drops it, and then compares the model with the snapshot and
 * the collected ids with the expected ones. Later tests turn to listeners that throw or undo, to
 * joins, cuts and openings, and to the parts that copies of an element's state share.
 */
#include "Support/Fixture.h"
#include "kort/ElementRelations.h"
#include "kort/Selection.h"
#include "kort/TransformUtils.h"

namespace
{

struct Transaction : EditTest, kort::IElementsChangeEventHandler
{
    // Registered in the body, after the members below are ready, so drawing the line leaves
    // nothing in modifiedIds.
    Transaction() { model.Doc()->AddElementsChangeHandler(kort::ElementChangeKind::Modified, this); }

    OwnerPtr<kort::IUserTransaction> Begin() const
    {
        // The result must be kept in a variable, since a transaction dropped without a commit is
        // rolled back.
        return kort::IUserTransaction::Create(model.Doc(), L"edit", true);
    }
    // The line is listed twice on purpose, and a move by 500 must still shift it by 500 and not by
    // 1000.
    void Move(double x) const { kort::MoveUtils::MoveElements(model.Doc(), {line, line}, {x, 0}, nullptr); }

    void On(kort::IElementsChangeEventArgs* pArgs) override
    {
        for (const kort::IElement* pElement : pArgs->GetElements())
            modifiedIds.push_back(pElement->GetId());
    }

    const ElementId line = model.AddLine({0, 0}, {1000, 0});
    // Members are initialised in the order of their declaration, so the snapshot already holds the
    // line. It must stay below it.
    const Model::Snapshot before = model.TakeSnapshot();
    ElementIds modifiedIds;
};

TEST_F(Transaction, DroppedItRestoresElementsAtTheirAddressesAndNeverReusesAnId)
{
    const kort::IElement* pLine = model.Doc()->GetElement(line);
    auto opTransaction = Begin();
    // While one transaction is open in a document, asking for a second gives null and does not
    // disturb the first.
    EXPECT_EQ(Begin(), nullptr);
    Move(500);
    EXPECT_THAT(CurveOf(line), Runs({500, 0}, {1500, 0}));
    model.Doc()->DeleteElement(line);
    const ElementId added = model.AddWall({0, 0}, {1000, 0});
    // Dropping it uncommitted takes back the move, the delete and the new wall together.
    opTransaction.reset();

    ExpectUnchanged(before);
    // The deleted line comes back as the same object, so a pointer taken before the transaction
    // holds again.
    EXPECT_EQ(model.Doc()->GetElement(line), pLine);
    // The id of the wall that was rolled back stays used up: a new element gets a greater one.
    EXPECT_GT(model.AddLine({0, 0}, {1000, 0}), added);
    // Listeners are told at the commit, and there was none.
    EXPECT_THAT(modifiedIds, IsEmpty());
}

TEST_F(Transaction, EachHasANumberOfItsOwnInWhicheverDocument)
{
    Model other;
    const auto numberIn = [](const Model& owner) {
        return kort::IUserTransaction::GetOpenTransactionNumber(owner.Doc());
    };
    std::set<std::uint64_t> numbers;
    // Four turns over two documents, each with a commit and a rollback, make eight transactions
    // and so eight different numbers.
    for (const Model* pOwner : std::initializer_list<const Model*>{&model, &other, &model, &other})
        for (const bool isCommitted : {true, false})
        {
            auto opTransaction = kort::IUserTransaction::Create(pOwner->Doc(), L"edit", true);
            // Zero stands for no open transaction, and a transaction in one document does not show
            // in the other.
            EXPECT_EQ(numberIn(pOwner == &model ? other : model), 0u);
            numbers.insert(numberIn(*pOwner));
            isCommitted ? (void)opTransaction->Commit() : opTransaction->Rollback();
            EXPECT_EQ(numberIn(*pOwner), 0u);
        }
    EXPECT_THAT(numbers, AllOf(SizeIs(8), Not(Contains(0u))));
    EXPECT_EQ(kort::IUserTransaction::GetOpenTransactionNumber(nullptr), 0u);
}

TEST_F(Transaction, OneThatEndsWhereItBeganIsNoUndoStep)
{
    const auto opTransaction = Begin();
    // The two moves cancel each other, and the line drawn below is deleted at once, so nothing
    // lasting is left at the commit.
    Move(500);
    Move(-500);
    model.Doc()->DeleteElement(model.AddLine({0, 0}, {0, 1000}));
    // A transient element does not count as a change to the document, although it is created
    // inside the transaction and still exists at the commit.
    kort::IPureGraphicsElement::Create(model.Doc(), kort::CreationOption::Transient);
    opTransaction->Commit();

    ExpectUnchanged(before);
    EXPECT_THAT(modifiedIds, IsEmpty());
}

TEST_F(Transaction, ChangesAreToldAtCommitAndUndo)
{
    const auto opTransaction = Begin();
    Move(500);
    const ElementId added = model.AddLine({0, 0}, {0, 1000});
    opTransaction->Commit();
    // At the commit the list holds the moved line alone; the added one is not told as modified.
    // The exchange empties the list for the undo that follows.
    EXPECT_THAT(std::exchange(modifiedIds, {}), ElementsAre(line));

    ExpectOneUndoStep(L"edit", before);
    // The helper has run the undo, which moves the line back and takes the added one away. The
    // listener hears of both.
    EXPECT_THAT(modifiedIds, ElementsAre(line, added));
}

TEST_F(Transaction, WhatItLeavesGoneLeavesTheSelectionAndTheHighlights)
{
    for (const bool isRolledBack : {true, false})
    {
        const auto opTransaction = Begin();
        const ElementId added = model.AddLine({0, 0}, {0, 1000});
        // Selects a line that is about to go together with one that stays, and highlights both, so
        // the test sees that only the lost one is dropped.
        host.Select({added, line});
        kort::IHighlights::Get()->AddAll(kort::ISelection::Get()->GetNodeReferences());
        if (isRolledBack)
            opTransaction->Rollback();
        else
            model.Doc()->DeleteElement(added);
        opTransaction->Commit();
        EXPECT_THAT(host.Selected(), ElementsAre(line));
        EXPECT_THAT(host.Highlighted(), ElementsAre(line));
    }

    const auto opTransaction = Begin();
    model.Doc()->DeleteElement(line);
    // Here the selected line is deleted and the transaction is still open, so clearing the
    // selection has to cope with an element that is already gone.
    kort::ISelection::Get()->Clear(model.Doc());
    EXPECT_THAT(host.Selected(), IsEmpty());
}

TEST_F(Transaction, AListenerCannotUndoWhatItIsToldOf)
{
    struct Undoer : kort::IElementsChangeEventHandler
    {
        void On(kort::IElementsChangeEventArgs* pArgs) override
        {
            // The listener runs while the commit is still telling, so an undo must answer false.
            // The next line shows that the elements handed over are still there after the attempt.
            answers.push_back(headless::Document::From(pArgs->GetElements().front()->GetDocument())->Undo());
            EXPECT_TRUE(pArgs->GetElements().front()->GetId().IsValid());
        }

        std::vector<bool> answers;
    } undoer;
    model.Doc()->AddElementsChangeHandler(kort::ElementChangeKind::Added, &undoer);
    Edit([&] { model.AddLine({0, 0}, {0, 1000}); });
    EXPECT_THAT(undoer.answers, ElementsAre(false));
    ExpectOneUndoStep(L"编辑", before);
}

/// Fails, once it is armed, at the next notice it is given.
struct Failing : kort::IElementsChangeEventHandler
{
    void On(kort::IElementsChangeEventArgs*) override
    {
        // Disarms itself before it throws, so one arming gives one failure and later notices pass.
        if (std::exchange(isArmed, false))
            throw std::runtime_error("a listener failed");
    }

    bool isArmed = false;
};

TEST_F(Transaction, AListenerThatFailsReachesTheCallerAndLeavesTheCommitAndTheUndoWhole)
{
    const ElementId wall = model.AddWall({0, 2000}, {4000, 2000});
    const Model::Snapshot start = model.TakeSnapshot();
    for (const kort::ElementChangeKind kind : {kort::ElementChangeKind::Added, kort::ElementChangeKind::Modified})
    {
        // Lives for one round, so each kind of change is tried with a listener of its own.
        Failing failing;
        model.Doc()->AddElementsChangeHandler(kind, &failing);
        // Both kinds are told at the commit and at the undo: something is added, changed and deleted.
        auto opTransaction = Begin();
        ASSERT_TRUE(kort::MoveUtils::MoveElements(model.Doc(), {wall}, {0, 500}, nullptr));
        const ElementId added = model.AddLine({0, -1000}, {1000, -1000});
        model.Doc()->DeleteElement(line);
        // Armed just before the commit, so that the failure falls there and not in the building of
        // the edit.
        failing.isArmed = true;
        EXPECT_THROW(opTransaction->Commit(), std::runtime_error) << static_cast<int>(kind);

        // The exception reaches the caller, yet the transaction is closed, all its changes stand
        // and its undo step exists.
        EXPECT_FALSE(opTransaction->IsOpen());
        EXPECT_FALSE(model.Doc()->IsInTransaction());
        EXPECT_THAT(CurveOf(wall), Runs({0, 2500}, {4000, 2500}));
        EXPECT_TRUE(model.Has(added));
        EXPECT_FALSE(model.Has(line));
        EXPECT_THAT(model.UndoNames(), ElementsAre(L"edit"));

        failing.isArmed = true;
        // The undo throws as well, but it has already brought back the whole earlier state.
        EXPECT_THROW(model.Doc()->Undo(), std::runtime_error) << static_cast<int>(kind);
        ExpectUnchanged(start);
        EXPECT_FALSE(model.Has(added));

        // Nothing is left in the way of the next edit and its undo.
        Edit([&] { Move(500); });
        ExpectOneUndoStep(L"编辑", start);
    }
}

TEST_F(Transaction, ADocumentThatAListenerFailsToOpenOrToCloseIsFoundNoMore)
{
    /// Fails at the one event. A document that opens is first given a line.
    struct FailingAtOpenOrClose final : kort::IDocumentEventHandler
    {
        void On(kort::IDocumentEventArgs* pArgs) override
        {
            // The handler hears every document event and acts on the one kind that it is set to
            // fail at.
            if (pArgs->GetEventType() != failsAt)
                return;
            if (failsAt == kort::DocumentEventType::Opened)
            {
                headless::Document& document = *headless::Document::From(pArgs->GetDocument());
                // The line gives the document an element with an id, by which the test can ask
                // afterwards whether the document is still found.
                document.Begin({});
                lineId = document.Add({.kind = Kind::ModelLine, .location = Line({0, 0}, {1000, 0})})->Id();
                document.Commit(false);
            }
            throw std::runtime_error("a listener failed");
        }

        kort::DocumentEventType failsAt = kort::DocumentEventType::Opened;
        ElementId lineId;
    } failing;
    kort::IDocumentManager::Get()->GetDocumentEvent()->Add(&failing);

    // The exception from the listener comes out of the constructor, so there is no model whose
    // destructor could clean up. The document must already have been taken off the list.
    EXPECT_THROW(Model(), std::runtime_error);
    // Shows that the listener ran and drew its line; without that, the search below would find
    // nothing for the wrong reason.
    ASSERT_TRUE(failing.lineId.IsValid());
    EXPECT_EQ(headless::Document::FindAnywhere(failing.lineId), nullptr);

    // A document cannot refuse to close: the failure is reported.
    failing.failsAt = kort::DocumentEventType::Closing;
    ElementId closedLine;
    {
        Model closing;
        closedLine = closing.AddLine({0, 0}, {1000, 0});
    }
    // The failure comes while the model is being destroyed, where no exception may leave, so it
    // ends up as a warning.
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"a listener failed while told that a document closes"));
    EXPECT_EQ(headless::Document::FindAnywhere(closedLine), nullptr);
}

TEST_F(Transaction, AChangeOutsideOneIsAnAssertion)
{
    Move(500);
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"a lasting element was changed outside a transaction"));
}

TEST_F(Transaction, WallsJoinWhereverTheyMeetWhateverTheirLengths)
{
    for (const Vector3d& origin : {Vector3d::Zero, SURVEY, -SURVEY})
    {
        // The short wall starts at 1024 times (4, 3) from the origin, a point on the axis of the
        // long one. It is 28 long against 1000000, so a tolerance that grew with the length would
        // go wrong here.
        const ElementId longWall = model.AddWall(origin - Vector3d{4e5, 3e5}, origin + Vector3d{4e5, 3e5});
        const ElementId shortWall = model.AddWall(origin + Vector3d{4096, 3072}, origin + Vector3d{4096, 3100});
        // A beam that starts on the long wall must not be counted among the joins.
        model.AddBeam(origin, origin + Vector3d{0, 1000});
        // The three lists are for the start, the end and the stretch between. The short wall joins
        // at its start, the long one somewhere along its length.
        EXPECT_THAT(model.Data(shortWall).relationIds->joinIds, ElementsAre(SizeIs(1), IsEmpty(), IsEmpty()));
        EXPECT_THAT(model.Data(longWall).relationIds->joinIds, ElementsAre(IsEmpty(), IsEmpty(), SizeIs(1)));
    }
}

TEST_F(Transaction, AMoveTakesEachElementOnceHoweverOftenItIsListed)
{
    // Both a short list and a long one, each with walls listed twice and doors that the walls carry.
    for (const int wallCount : {2, 20})
    {
        ElementIds walls;
        ElementIds doors;
        for (int i = 0; i < wallCount; ++i)
        {
            // The factor keeps the rounds apart: two walls from y 10000, then twenty from y
            // 100000.
            const double y = 5000.0 * (wallCount + i);
            walls.push_back(model.AddWall({0, y}, {3000, y}));
            doors.push_back(model.AddDoor(walls.back(), 1500));
        }
        ElementIds listed = walls;
        listed.push_back(walls.front());
        listed.push_back(walls.back());
        // The last wall now stands in the list three times, once at the front, and the first wall
        // twice.
        listed.insert(listed.begin(), walls.back());

        // Walls first, then doors; the check at the end walks through them in the same order with
        // one running index.
        std::vector<Vector3d> anchors;
        for (const ElementId id : walls)
            anchors.push_back(model.Data(id).Anchor());
        for (const ElementId id : doors)
            anchors.push_back(model.Data(id).Anchor());
        const auto opTransaction = Begin();
        ASSERT_TRUE(kort::MoveUtils::MoveElements(model.Doc(), listed, {0, 700}, nullptr));
        opTransaction->Commit();
        std::size_t i = 0;
        // The doors are not in the list at all and still must move once with their walls, by 700
        // and not by a multiple.
        for (const ElementIds* pIds : {&walls, &doors})
            for (const ElementId id : *pIds)
                EXPECT_EQ(model.Data(id).Anchor(), anchors[i++] + Vector3d({0, 700})) << wallCount << " walls";
    }
}

} // namespace

TEST_F(Transaction, WhatCannotExistWithoutAWallFollowsItsWindowsThroughDeletesAndUndo)
{
    // A few windows, and more than a short list of ties holds side by side.
    for (const int windowCount : {3, 12})
    {
        // The two walls lie at y 15000 and y 60000, so that they do not meet.
        const double y = 5000.0 * windowCount;
        const ElementId wall = model.AddWall({0, y}, {40000, y});
        ElementIds windows;
        for (int i = 0; i < windowCount; ++i)
            windows.push_back(model.AddWindow(wall, 1500 + 3000.0 * i));
        // Each window, and the relation that puts it in the wall.
        const auto expected = [&](const ElementIds& standing) {
            ElementIds ids = standing;
            for (const ElementId id : standing)
                ids.insert(ids.end(), model.Data(id).relationIds->openingIds.begin(),
                           model.Data(id).relationIds->openingIds.end());
            std::ranges::sort(ids);
            return ids;
        };
        const auto needing = [&] {
            return kort::IElementRelationships::GetElementRelationships(model.Doc())->GetDependentIds(wall);
        };
        // Taken before the deletes, because the windows that go can no longer be asked afterwards.
        const ElementIds all = expected(windows);
        // One relation for each window: 3 windows give 6 ids, 12 give 24.
        ASSERT_EQ(all.size(), 2 * windowCount);
        EXPECT_EQ(needing(), all);

        ElementIds kept;
        Edit([&] {
            // Takes away every third window from the first on, so ties go from the start and the
            // middle of the list: 1 of 3 stays out, or 4 of 12.
            for (std::size_t i = 0; i < windows.size(); ++i)
                if (i % 3 == 0)
                    model.Doc()->DeleteElement(windows[i]);
                else
                    kept.push_back(windows[i]);
        });
        EXPECT_EQ(needing(), expected(kept)) << windowCount << " windows";
        Edit([&] {
            for (const ElementId id : kept)
                model.Doc()->DeleteElement(id);
        });
        // Both ways of asking must agree that nothing hangs on the wall any more.
        EXPECT_THAT(needing(), IsEmpty());
        EXPECT_THAT(model.Doc()->Dependents(wall), IsEmpty());

        // The undos run backwards: the first brings back the kept windows, the second those
        // deleted first. The relations must come back with them, and in the same order.
        ASSERT_TRUE(model.Doc()->Undo());
        EXPECT_EQ(needing(), expected(kept)) << windowCount << " windows";
        ASSERT_TRUE(model.Doc()->Undo());
        EXPECT_EQ(needing(), all) << windowCount << " windows";
    }
}

TEST_F(Transaction, ARelationGoesAtOnceWithTheElementAtItsSecondEnd)
{
    // A wall that ends on another joins it, and a column cuts a wall.
    const ElementId attaching = model.AddWall({0, 2000}, {3000, 2000});
    const ElementId attached = model.AddWall({3000, 0}, {3000, 4000});
    const ElementId cutter = model.AddColumn({12000, 2000});
    const ElementId cuttee = model.AddWall({10000, 2000}, {14000, 2000});
    const auto opCutting = kort::IUserTransaction::Create(model.Doc(), L"cut", false);
    ASSERT_NE(kort::IElementCut::Create(model.Doc(), cutter, cuttee, false, false), nullptr);
    opCutting->Commit();
    // The walls joined by being drawn so that they meet; the cut had to be made by hand. There
    // must be one of each, since front() below picks it.
    ASSERT_THAT(model.Ids(Kind::Join), SizeIs(1));
    ASSERT_THAT(model.Ids(Kind::Cut), SizeIs(1));
    const struct
    {
        ElementId relation;
        ElementId first;
        ElementId second;
    } relations[] = {{model.Ids(Kind::Join).front(), attaching, attached},
                     {model.Ids(Kind::Cut).front(), cutter, cuttee}};
    const Model::Snapshot built = model.TakeSnapshot();

    for (const auto& [relation, first, second] : relations)
    {
        // Refers into the relation's own data, so it must not be used after the delete below.
        const headless::Relation& ends = *model.Data(relation).Get<headless::Relation>();
        ASSERT_EQ(ends.first, first);
        ASSERT_EQ(ends.second, second);
        auto opTransaction = Begin();
        model.Doc()->DeleteElement(second);
        // Checked before the commit: the relation goes with the delete itself, and the element at
        // its first end drops its reference at once.
        EXPECT_FALSE(model.Has(relation));
        EXPECT_THAT(model.Data(first).References(), Not(Contains(relation)));
        opTransaction->Commit();
        EXPECT_FALSE(model.Has(relation));
        ExpectOneUndoStep(L"edit", built);
        // The helper has undone the step, and the relation is back under its old id.
        EXPECT_TRUE(model.Has(relation));
    }
}

TEST_F(Transaction, ACopyOfAStateSharesItsRarerPartsOnlyUntilEitherChangesThem)
{
    const ElementId wall = model.AddWall({0, 2000}, {4000, 2000});
    // A constant copy, so reading its parts cannot split them off from the wall's own state.
    const ElementData original = model.Data(wall);
    ASSERT_NE(original.Get<headless::Top>(), nullptr);

    ElementData copy = original;
    EXPECT_EQ(copy, original);
    // Changing a part through the copy must give the copy a part of its own. The two checks below
    // would fail if the change reached the wall or the original.
    copy.Get<headless::Top>()->offset += 300;
    copy.relationIds.Edit().openingIds.push_back(line);
    EXPECT_EQ(original.Get<headless::Top>()->offset, model.Data(wall).Get<headless::Top>()->offset);
    EXPECT_EQ(original.relationIds->openingIds, model.Data(wall).relationIds->openingIds);
    EXPECT_NE(copy, original);

    // The undo record shares with the state after the change what the change left alone.
    Edit([&] { model.Doc()->Find(wall)->Edit([](ElementData& data) { data.Get<headless::Top>()->offset = 900; }); });
    EXPECT_EQ(model.Data(wall).Get<headless::Top>()->offset, 900);
    // The edit touched the top alone, so the relations are equal to those before it.
    EXPECT_EQ(model.Data(wall).relationIds, original.relationIds);
    ASSERT_TRUE(model.Doc()->Undo());
    EXPECT_EQ(model.Data(wall), original);
}

TEST_F(Transaction, ASnapshotSeesAPartChangedInPlace)
{
    const ElementId wall = model.AddWall({0, 2000}, {4000, 2000});
    model.AddDoor(wall, 2000);
    // No edit changes a part that states share, but a fault might: this reaches past the sharing, as none does.
    headless::Top& top = std::get<headless::Top>(const_cast<headless::Detail&>(*model.Data(wall).detail));
    ElementIds& openingIds = const_cast<headless::RelationIds&>(*model.Data(wall).relationIds).openingIds;
    // Each pair holds a change and the step that takes it back, so the second entry starts from
    // the model as it was.
    const std::vector<std::pair<std::function<void()>, std::function<void()>>> changes = {
        {[&] { top.offset += 300; }, [&] { top.offset -= 300; }},
        {[&] { openingIds.push_back(line); }, [&] { openingIds.pop_back(); }}};
    for (std::size_t i = 0; i < changes.size(); ++i)
    {
        const Model::Snapshot taken = model.TakeSnapshot();
        changes[i].first();
        // A snapshot that merely held on to the shared part would change along with it and still
        // compare equal. It has to keep the contents in some form of its own.
        EXPECT_FALSE(model.TakeSnapshot() == taken) << i;
        changes[i].second();
        EXPECT_TRUE(model.TakeSnapshot() == taken) << i;
    }
}

TEST_F(Transaction, APartThatGoesIsAChangeToItsOwner)
{
    // Whether or not anything else in the document has an owner.
    for (const bool isAnotherOwned : {false, true})
    {
        const ElementId columnId = model.AddColumn({5000, 0});
        const ElementId assemblyId = model.AddAssembly({columnId});
        // Adds a second owner with a part of its own, unrelated to the first, so that the search
        // for owners is tried with and without company.
        if (isAnotherOwned)
            model.AddAssembly({model.AddColumn({9000, 0})});

        // Deleted alone.
        modifiedIds.clear();
        auto opTransaction = Begin();
        model.Doc()->DeleteElement(columnId);
        opTransaction->Commit();
        // The assembly itself was not edited, but it has lost a part, so it is told as changed
        // after the column that went.
        EXPECT_THAT(modifiedIds, ElementsAre(columnId, assemblyId)) << isAnotherOwned;

        // Added alone, and undone.
        opTransaction = Begin();
        const ElementId partId = model.AddColumn({7000, 0});
        // Makes the new column a part of the assembly through the owner id alone.
        model.Change(partId, [&](headless::ElementData& data) { data.ownerId = assemblyId; });
        opTransaction->Commit();
        // Forgets what the commit told, so the list below comes from the undo alone.
        modifiedIds.clear();
        ASSERT_TRUE(host.Undo());
        EXPECT_EQ(model.Doc()->GetElement(partId), nullptr);
        // Undoing the addition takes the part away just as a delete does, so the owner is told
        // again.
        EXPECT_THAT(modifiedIds, ElementsAre(partId, assemblyId)) << isAnotherOwned;
    }
}
