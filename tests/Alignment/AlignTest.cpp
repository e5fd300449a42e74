/*
 * Drives the alignment command through the fixture's host with clicks and keys: the first pick is
 * the target, the second the source, which moves. On the way validators may veto the pair, and
 * pre-processors may change it before the behaviour sees it. The test plug-ins write to the
 * fixture's log, whose order shows who was asked and when, while WatchedBehavior keeps the target
 * that arrived. Both registries outlive a test, so whatever a test adds has to be out again before
 * its log goes.
 */
#include "Behaviors/AlignBehavior.h"
#include "Support/Fixture.h"
#include "VyCommonEdit/Addin.h"
#include "VyCommonEdit/AlignmentPlugins.h"

namespace
{

using Log = std::vector<std::wstring>;
using Reference = kort::IGraphicsNodeReference;

const std::wstring FIRST_PROMPT = L"对齐操作：请拾取第一个对象";
const std::wstring SECOND_PROMPT = L"对齐操作：请拾取第二个对象";

// Gives a fixed answer, false being a veto, and notes that it was asked. It refers to the test's
// log, which has to outlive it.
struct LoggingValidator : vy::IAlignmentCondationValidator
{
    LoggingValidator(std::wstring ownName, Log& sharedLog, bool ownAnswer = true)
        : name(std::move(ownName)), log(sharedLog), answer(ownAnswer)
    {
    }

    std::wstring GetName() const override { return name; }
    bool Validate(kort::IUiView*, const kort::NodeReferences&) override
    {
        log.push_back(name);
        return answer;
    }

    std::wstring name;
    Log& log;
    bool answer;
};

/// Takes a validator out of the registry when it is asked, itself unless told otherwise, puts a logging validator in,
/// and agrees.
struct LeavingValidator : vy::IAlignmentCondationValidator
{
    LeavingValidator(std::wstring ownName, Log& sharedLog, std::wstring removedName = {})
        : name(std::move(ownName)), log(sharedLog), removed(removedName.empty() ? name : std::move(removedName))
    {
    }

    std::wstring GetName() const override { return name; }
    bool Validate(kort::IUiView*, const kort::NodeReferences&) override
    {
        vy::IAlignmentConditionValidatorsManager& validators = *vy::IAlignmentConditionValidatorsManager::Get();
        // The lines below still read log and name, so a validator that removes itself has to stay
        // alive until the round is over.
        validators.Remove(removed);
        validators.AddHead(MakeOwner<LoggingValidator>(L"B", log));
        log.push_back(name);
        return true;
    }

    std::wstring name;
    Log& log;
    // Has to stand after name, from which the constructor takes the default: members are
    // initialized in the order of their declaration.
    std::wstring removed;
};

/// Exchanges the source and the target.
struct Swapper : vy::IAlignmentPreProcessor
{
    Swapper(std::wstring ownName, Log& sharedLog) : name(std::move(ownName)), log(sharedLog) {}

    std::wstring GetName() const override { return name; }
    void ClearCache() override { log.push_back(L"clear " + name); }
    void Process(kort::IUiView*, Reference*& pSource, Reference*& pTarget) override
    {
        log.push_back(name);
        // The pointers are the caller's own, so the next pre-processor gets them exchanged and a
        // second Swapper undoes the first.
        std::swap(pSource, pTarget);
    }

    std::wstring name;
    Log& log;
};

/// The example's behaviour, which also keeps the target that it was handed.
struct WatchedBehavior : example::AlignBehavior
{
    explicit WatchedBehavior(OwnerPtr<Reference>& opTargetSeen) : opTarget(opTargetSeen) {}

    void OnAlignment(kort::IUiView* pView, Reference* pTarget, Reference* pSource) override
    {
        // Cloned before the example's behaviour runs, so that the test sees the reference as it
        // was handed over.
        opTarget = pTarget->Clone();
        AlignBehavior::OnAlignment(pView, pTarget, pSource);
    }

    OwnerPtr<Reference>& opTarget;
};

struct Align : EditTest
{
    Align() { InitializeAddin(); }

    ~Align() override
    {
        // A module still listed here would keep its plug-ins through UnInitializeAddin and pass
        // them on to the next test.
        host.Settings().modulesKeptUntilExit.clear();
        UnInitializeAddin();
        // The names that the tests share. Plug-ins left under them would refer to the log of a
        // fixture that is gone; a test that uses other names removes them itself.
        for (const wchar_t* name : {L"A", L"a", L"B", L"C"})
        {
            validators.Remove(name);
            processors.Remove(name);
        }
    }

    void Start()
    {
        auto opInput = MakeOwner<vy::ActionAlignmentInput>();
        opInput->SetAlignmentActionBehavior(MakeOwner<WatchedBehavior>(opTarget));
        host.Start(vy::ActionAlignmentCreator::Create(std::move(opInput)));
    }

    void AlignPair(const Vector3d& target, const Vector3d& source)
    {
        // Emptied first, so that a null opTarget afterwards means that the behaviour was not
        // reached.
        opTarget.reset();
        Start();
        host.Click(target);
        host.Click(source);
    }

    // Only for a target that is a line and has reached the behaviour: neither the cast nor the
    // reference is checked.
    Curve TargetLine() const
    {
        const auto& line = *kort::quick_cast<kort::IGraphicsLine>(opTarget->GetGraphicsNode());
        return Line(line.GetStartPoint(), line.GetEndPoint());
    }

    vy::IAlignmentConditionValidatorsManager& validators = *vy::IAlignmentConditionValidatorsManager::Get();
    vy::IAlignmentPreProcessManager& processors = *vy::IAlignmentPreProcessManager::Get();
    Log log;
    OwnerPtr<Reference> opTarget;
};

TEST_F(Align, MovesTheSecondPickOntoTheFirstAndStartsOver)
{
    const ElementId line = model.AddLine({0, 2000}, {9000, 2000});
    model.AddWall({0, 0}, {6000, 0});
    const auto before = model.TakeSnapshot();
    host.Select({line});
    Start();
    EXPECT_THAT(host.Selected(), IsEmpty());
    EXPECT_EQ(host.CurrentPanel()->caption, L"对齐");
    host.Click({8000, 2000});
    EXPECT_EQ(host.Prompt(), SECOND_PROMPT);
    EXPECT_THAT(host.Highlighted(), ElementsAre(line));
    // Picks the wall's face, 100 off its axis. The face goes from y 100 to the line's 2000, so the
    // axis moves by 1900, from 0 to 1900.
    host.Click({3000, 100});

    EXPECT_THAT(model.Walls(), ElementsAre(Runs({0, 1900}, {6000, 1900})));
    EXPECT_THAT(model.Lines(), ElementsAre(Runs({0, 2000}, {9000, 2000})));
    EXPECT_EQ(host.Prompt(), FIRST_PROMPT);
    EXPECT_THAT(host.Highlighted(), IsEmpty());
    EXPECT_THAT(TakeNotices(), IsEmpty());
    ExpectOneUndoStep(L"对齐", before);
}

// Enter without a new pick leaves the command at the prompt where it was. Escape goes back from
// the second prompt to the first, and from the first it ends the command.
TEST_F(Align, EnterRepeatsAPickAndEscapeStepsBack)
{
    for (const double y : {0, 1000, 2000})
        model.AddLine({0, y}, {6000, y});
    Start();
    host.Press(Keys::Enter);
    EXPECT_EQ(host.Prompt(), FIRST_PROMPT);
    host.Click({3000, 0});
    host.Press(Keys::Escape);
    EXPECT_EQ(host.Prompt(), FIRST_PROMPT);
    host.Click({3000, 1000});
    host.Press(Keys::Enter);
    EXPECT_EQ(host.Prompt(), SECOND_PROMPT);
    host.Click({3000, 2000});

    // The pick at y 0 was dropped by Escape, so the line at 2000 comes to 1000, the target picked
    // after it.
    EXPECT_THAT(model.Lines().back(), Runs({0, 1000}, {6000, 1000}));
    host.Press(Keys::Escape);
    EXPECT_FALSE(host.IsRunning());
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
}

TEST_F(Align, WarnsOfAMissingInputOrBehaviour)
{
    EXPECT_EQ(vy::ActionAlignmentCreator::Create(nullptr), nullptr);
    host.Start(vy::ActionAlignmentCreator::Create(MakeOwner<vy::ActionAlignmentInput>()));

    EXPECT_THAT(TakeWarnings(), ElementsAre(L"opAlignmentInput为空", L"AlignmentBehavior为空"));
    EXPECT_EQ(host.Prompt(), L"");
}

TEST_F(Align, TheExampleTellsOfWhatItCannotDo)
{
    model.AddLine({0, 0}, {6000, 0});
    model.AddLine({0, 1000}, {6000, 2000});
    model.Set(model.AddLine({0, 3000}, {6000, 3000}), Trait::Pinned);
    const auto before = model.TakeSnapshot();
    // The line through this point climbs from 1000 to 2000 and is not parallel to the target. The
    // next one is parallel but pinned, and of its message only the kind is checked.
    AlignPair({3000, 0}, {3000, 1500});
    AlignPair({3000, 0}, {3000, 3000});

    EXPECT_THAT(host.TakeMessages(), ElementsAre(Error(L"只能对齐互相平行的直线或平面"),
                                                 Field(&UserMessage::kind, UserMessage::Kind::Error)));
    ExpectUnchanged(before);
}

// A says no, so B is not asked, C exchanges nothing and the behaviour gets no target; the command
// then waits for a new first pick.
TEST_F(Align, AVetoStopsLaterValidatorsThePreProcessorsAndTheBehaviour)
{
    model.AddLine({0, 0}, {6000, 0});
    model.AddLine({0, 1000}, {6000, 1000});
    validators.Add(MakeOwner<LoggingValidator>(L"A", log, false));
    validators.Add(MakeOwner<LoggingValidator>(L"B", log));
    processors.Add(MakeOwner<Swapper>(L"C", log));
    AlignPair({3000, 0}, {3000, 1000});

    EXPECT_THAT(log, ElementsAre(L"A"));
    EXPECT_EQ(opTarget, nullptr);
    EXPECT_EQ(host.Prompt(), FIRST_PROMPT);
}

TEST_F(Align, TheBehaviourGetsTheReferencesAsThePreProcessorsLeftThem)
{
    model.AddLine({0, 0}, {6000, 0});
    model.AddLine({0, 1000}, {6000, 1000});
    processors.Add(MakeOwner<Swapper>(L"A", log));
    processors.Add(MakeOwner<Swapper>(L"B", log));
    processors.AddHead(MakeOwner<Swapper>(L"C", log));
    // Three exchanges leave the pair exchanged: the line at 0, picked as the target, becomes the
    // source and moves to 1000, where the other stays. With an even number the lines would meet at
    // 0.
    AlignPair({3000, 0}, {3000, 1000});
    processors.ClearPreProcessorCache();

    EXPECT_THAT(model.Lines(), Each(Runs({0, 1000}, {6000, 1000})));
    EXPECT_THAT(log, ElementsAre(L"C", L"A", L"B", L"clear C", L"clear A", L"clear B"));
}

TEST_F(Align, ARegistryKeepsOrderAndRefusesTakenNamesAndNulls)
{
    // Takes out the add-in's own plug-ins, so that the next line asks a registry without
    // validators, which agrees.
    UnInitializeAddin();
    EXPECT_TRUE(validators.Validate(host.CurrentView(), {}));
    for (const wchar_t* name : {L"A", L"B", L"a"})
        EXPECT_TRUE(validators.Add(MakeOwner<LoggingValidator>(name, log)));
    EXPECT_TRUE(validators.AddHead(MakeOwner<LoggingValidator>(L"C", log)));
    // Would veto if it were taken in, so the agreement below shows that the first A is still the
    // one in place. Names that differ in case, such as A and a, are two names.
    EXPECT_FALSE(validators.AddHead(MakeOwner<LoggingValidator>(L"A", log, false)));
    EXPECT_TRUE(validators.Remove(L"B"));
    EXPECT_FALSE(validators.Remove(L"B"));
    EXPECT_TRUE(validators.Validate(host.CurrentView(), {}));

    EXPECT_FALSE(validators.Add(nullptr));
    EXPECT_FALSE(validators.Validate(nullptr, {}));
    processors.Add(MakeOwner<Swapper>(L"B", log));
    Reference* pNone = nullptr;
    // With a null reference the pre-processors are not called: B is missing from the log below.
    processors.Process(host.CurrentView(), pNone, pNone);

    EXPECT_THAT(log, ElementsAre(L"C", L"A", L"a"));
    EXPECT_THAT(TakeWarnings(),
                ElementsAre(L"oValiditor为空", L"pCurrentView 为空", L"pSourceGraphicsNodeReference为空"));
}

// A round goes over the plug-ins that were there when it began, less those taken out before their
// turn. A removes itself and puts B at the head, yet the first round asks A and a; B has its turn
// in the second.
TEST_F(Align, APluginMayAddAndRemovePluginsItselfIncludedWhileItIsAsked)
{
    UnInitializeAddin();
    validators.Add(MakeOwner<LeavingValidator>(L"A", log));
    validators.Add(MakeOwner<LoggingValidator>(L"a", log));
    EXPECT_TRUE(validators.Validate(host.CurrentView(), {}));
    EXPECT_THAT(std::exchange(log, {}), ElementsAre(L"A", L"a"));

    EXPECT_TRUE(validators.Validate(host.CurrentView(), {}));
    EXPECT_THAT(std::exchange(log, {}), ElementsAre(L"B", L"a"));
    EXPECT_FALSE(validators.Remove(L"A"));

    // One that is taken out before its turn is not asked.
    validators.Remove(L"B");
    // C takes out a, whose turn is still to come, and puts in a new B, which is too late for this
    // round. So C alone is logged.
    validators.AddHead(MakeOwner<LeavingValidator>(L"C", log, L"a"));
    EXPECT_TRUE(validators.Validate(host.CurrentView(), {}));
    EXPECT_THAT(log, ElementsAre(L"C"));
    EXPECT_FALSE(validators.Remove(L"a"));
}

// If the exception left the round open, a plug-in removed later would wait for its end; the
// destructor of Watched writes to the log to show when it is freed.
TEST_F(Align, APluginThatThrowsLeavesNoRoundOpen)
{
    struct Throwing : LoggingValidator
    {
        using LoggingValidator::LoggingValidator;
        bool Validate(kort::IUiView*, const kort::NodeReferences&) override { throw std::runtime_error("refused"); }
    };
    struct Watched : LoggingValidator
    {
        using LoggingValidator::LoggingValidator;
        ~Watched() override { log.push_back(name + L" freed"); }
    };
    UnInitializeAddin();
    validators.Add(MakeOwner<Throwing>(L"T", log));
    validators.Add(MakeOwner<Watched>(L"W", log));
    EXPECT_THROW(validators.Validate(host.CurrentView(), {}), std::runtime_error);

    // Outside a round, a plug-in that is taken out is freed at once.
    EXPECT_TRUE(validators.Remove(L"W"));
    EXPECT_THAT(log, ElementsAre(L"W freed"));
    // The fixture's destructor does not know this name, so it is removed here.
    EXPECT_TRUE(validators.Remove(L"T"));
}

TEST_F(Align, TheAddinRemovesOnlyItsOwnPluginsAndOnlyWhenToldTo)
{
    const std::wstring validatorName = L"VyOpeningAlignmentCondationValidator";
    const std::wstring processorName = L"VyOpeningAlignmentPreProcessor";
    validators.Add(MakeOwner<LoggingValidator>(L"A", log));
    // The fixture has initialized the add-in already. After this second time a single
    // UnInitializeAddin still has to leave neither plug-in behind.
    InitializeAddin();
    UnInitializeAddin();
    EXPECT_FALSE(validators.Remove(validatorName));
    EXPECT_FALSE(processors.Remove(processorName));
    EXPECT_TRUE(validators.Remove(L"A"));

    InitializeAddin();
    // The listed module keeps its plug-ins, so the two removals below find them, and also clear
    // them away for later tests.
    host.Settings().modulesKeptUntilExit = {kort::Guid::Parse(L"{4C63EA25-A4AB-46F5-AB39-FA8F76824D05}")};
    UnInitializeAddin();
    EXPECT_TRUE(validators.Remove(validatorName));
    EXPECT_TRUE(processors.Remove(processorName));
}

/// A door with its jambs at 1550 and 2450.
struct AlignDoor : Align
{
    const ElementId wall = model.AddWall({0, 0}, {6000, 0});
    const ElementId door = model.AddDoor(wall, 2000);
};

TEST_F(AlignDoor, SlidesAlongItsWallToALineThatIsBroughtToItsHeight)
{
    const ElementId line = model.AddLine({4000, 500, 2500}, {4000, 3000, 2500});
    // The jamb at 2450 goes to 4000, a move of 1550, which brings the door's place from 2000 to
    // 3550. The behaviour gets the line lowered from 2500 to 0, while the line in the model stays.
    AlignPair({4000, 2000}, {2450, 30});

    EXPECT_THAT(PlaceOf(door), IsAt({3550, 0}));
    EXPECT_THAT(TargetLine(), Runs({4000, 500, 0}, {4000, 3000, 0}));
    EXPECT_THAT(opTarget->GetPickPoint(), IsAt({4000, 2000, 0}));
    EXPECT_THAT(CurveOf(line), Runs({4000, 500, 2500}, {4000, 3000, 2500}));

    // The lowered line lives in the pre-processor's cache and the cloned reference does not keep
    // it, so TargetLine has to be read before this.
    processors.ClearPreProcessorCache();
    EXPECT_EQ(opTarget->GetGraphicsNode(), nullptr);
}

TEST_F(AlignDoor, TheTargetKeepsItsHeightForAWindowAndOutsidePlans)
{
    const ElementId window = model.AddWindow(wall, 4500);
    model.AddLine({7000, 0, 2500}, {9000, 0, 2500});
    model.AddLine({4600, 500, 2500}, {4600, 3000, 2500});
    const double jamb = 4500 - model.Data(window).AsPlacement()->length / 2;
    AlignPair({4600, 2000}, {jamb, 30});
    EXPECT_THAT(TargetLine(), Runs({4600, 500, 2500}, {4600, 3000, 2500}));

    host.SwitchView(model, model.Elevation());
    // In the elevation the pick is the door's top, which goes to 2500, so its place rises to 2500
    // less its height while x stays at 2000.
    AlignPair({8000, 0, 2500}, {2000, 0, model.Data(door).height});
    EXPECT_THAT(TargetLine(), Runs({7000, 0, 2500}, {9000, 0, 2500}));
    EXPECT_THAT(PlaceOf(door), IsAt({2000, 0, 2500 - model.Data(door).height}));
}

TEST_F(AlignDoor, IsRefusedUnlessParallelToTheTarget)
{
    model.AddLine({4000, 500}, {5000, 2500});
    const auto before = model.TakeSnapshot();
    AlignPair({4500, 1500}, {2450, 30});

    // The refusal comes before the behaviour, as opTarget stays null.
    EXPECT_THAT(host.TakeMessages(), ElementsAre(Box(L"发生错误", L"门窗位置超出墙的范围！")));
    EXPECT_EQ(opTarget, nullptr);
    ExpectUnchanged(before);
}

TEST_F(AlignDoor, ComesBeforeItsWallAmongTheCandidates)
{
    const auto firstCandidateAt = [&](const Vector3d& point) {
        // Starts the command anew for each point, so that a change of the add-in's plug-ins counts
        // for the next one.
        Start();
        host.Move(point);
        return kort::IPickCandidates::Get()->GetCurrentPick()->GetNodeReferences().front()->GetElementId();
    };
    EXPECT_EQ(firstCandidateAt({2000, 0}), door);
    EXPECT_EQ(firstCandidateAt({4000, 0}), wall);
    // Without the add-in the wall is first at the very point where the door was.
    UnInitializeAddin();
    EXPECT_EQ(firstCandidateAt({2000, 0}), wall);
}

TEST_F(Align, MovesNothingAlongTheLineOfSightAndRefusesWhatItCannotReach)
{
    model.AddLine({-3000, 2000}, {-1000, 2000});
    model.AddColumn({0, 4000});
    model.AddSlab({{7000, 0, 3000}, {9000, 0, 3000}, {9000, 3000, 3000}, {7000, 3000, 3000}});
    model.AddDoor(model.AddWall({0, 0}, {6000, 0}), 2000);
    const auto before = model.TakeSnapshot();
    const std::pair<Vector3d, Vector3d> refused[] = {
        {{-2000, 2000}, {0, 4000}}, // A line, and the top of a column.
        {{8000, 1500}, {5000, 0}},  // The top of a slab, and a wall.
        {{2450, 50}, {6000, 50}},   // A door's jamb, and the end of its own wall.
    };
    for (const auto& [target, source] : refused)
    {
        AlignPair(target, source);
        EXPECT_THAT(host.TakeMessages(), ElementsAre(Field(&UserMessage::kind, UserMessage::Kind::Error)));
        ExpectUnchanged(before);
    }

    // Faces that are seen obliquely are brought together sideways.
    model.AddWall({20000, 0}, {22000, 2000});
    const ElementId oblique = model.AddWall({25000, 1000}, {27000, 3000});
    host.SwitchView(model, model.Elevation());
    // The axes follow y = x - 20000 and y = x - 24000, so they meet when the second moves by -4000
    // in x alone. The shortest way, -2000 in x and 2000 in y, would go partly along the line of
    // sight.
    AlignPair({21000, 0, 1500}, {26000, 0, 1500});
    EXPECT_THAT(CurveOf(oblique), Runs({21000, 1000}, {23000, 3000}));
}

} // namespace
