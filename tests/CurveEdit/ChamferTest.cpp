#include "Support/Fixture.h"
#include "VyCommonEdit/ActionChamferCreator.h"

namespace
{

using vy::ChamferType;

const std::wstring FIRST_LENGTH = L"FirstLineCutLength";
const std::wstring SECOND_LENGTH = L"SecondLineCutLength";
const std::wstring RADIUS = L"ArcRadiusLength";
const std::wstring FIRST_PROMPT = L"选择要倒角的第一条线";
const std::wstring SECOND_PROMPT = L"选择要倒角的第二条线";

struct Chamfer : EditTest
{
    void Start(ChamferType type)
    {
        host.Start(vy::ActionChamferCreator::Create(MakeOwner<vy::ActionChamferInput>(type)));
    }

    void Join(const Vector3d& first, const Vector3d& second)
    {
        host.Click(first);
        host.Click(second);
    }

    /// Along the X and Y axes, from the origin.
    void AddCorner()
    {
        model.AddLine({0, 0}, {4000, 0});
        model.AddLine({0, 0}, {0, 3000});
    }

    void SetUnequal(bool isUnequal)
    {
        ASSERT_TRUE(host.Dialog()->Check(L"SetIsNotEqualDistanceGroup", L"SetIsNotEqualDistance", isUnequal));
    }
};

TEST_F(Chamfer, CutsBothLinesBackAndMakesThePieceThatItPreviewed)
{
    AddCorner();
    const auto before = model.TakeSnapshot();
    Start(ChamferType::Chamfer);
    EXPECT_EQ(host.Dialog()->Title(), L"倒角");
    host.Click({2000, 0});
    host.Move({0, 2000});
    EXPECT_THAT(host.Preview(), ElementsAre(Runs({1000, 0}, {0, 500})));
    ExpectUnchanged(before);

    host.Click({0, 2000});
    EXPECT_THAT(model.Lines(),
                ElementsAre(Runs({1000, 0}, {4000, 0}), Runs({0, 500}, {0, 3000}), Runs({1000, 0}, {0, 500})));
    EXPECT_THAT(host.Preview(), IsEmpty());
    EXPECT_THAT(TakeNotices(), IsEmpty());
    EXPECT_EQ(host.Prompt(), FIRST_PROMPT);
    EXPECT_EQ(host.Cursor(), kort::CursorType::Chamfer);
    ExpectOneUndoStep(L"倒直角或圆角", before);
}

TEST_F(Chamfer, FilletIsTangentAtAnyAngleHoweverTheLinesWereDrawnAndPicked)
{
    constexpr double FILLET_RADIUS = 500;
    Vector3d shift;
    for (const auto& [origin, tolerance] : {std::pair(Vector3d(), EXACT), std::pair(SURVEY, EXACT_AT_SURVEY)})
        for (const double degrees : {15, 90, 170})
            for (int variant = 0; variant < 8; ++variant)
            {
                SCOPED_TRACE(Message() << degrees << " degrees, variant " << variant << ", at " << origin.x);
                const bool isReversed[] = {(variant & 1) != 0, (variant & 2) != 0};
                const int first = variant >> 2;
                const Vector3d corner = origin + (shift = shift + Vector3d{20000, 0});
                const auto along = [&](int leg, double distance) {
                    return corner + Polar(distance, 20 + leg * degrees);
                };
                // The first leg runs past the corner, and the second stops short of it.
                ElementId ids[2];
                for (const int leg : {0, 1})
                {
                    const Curve line = Line(along(leg, leg == 0 ? -700 : 300), along(leg, 6000));
                    ids[leg] = model.AddLine(isReversed[leg] ? line.Reversed() : line);
                }
                Start(ChamferType::Fillet);
                host.Dialog()->Type(RADIUS, L"500");
                Join(along(first, 5000), along(1 - first, 5000));

                const double half = degrees / 2 * PI / 180;
                const double cut = FILLET_RADIUS / std::tan(half);
                const Vector3d apex = corner + Polar(FILLET_RADIUS / std::sin(half) - FILLET_RADIUS, 20 + degrees / 2);
                EXPECT_THAT(model.Lines().back(), Bends(along(first, cut), apex, along(1 - first, cut), tolerance));
                for (const int leg : {0, 1})
                    EXPECT_THAT(isReversed[leg] ? CurveOf(ids[leg]).Reversed() : CurveOf(ids[leg]),
                                Runs(along(leg, cut), along(leg, 6000), tolerance));
            }
}

TEST_F(Chamfer, FilletsALineThatAnEarlierFilletShortened)
{
    AddCorner();
    model.AddLine({4000, 3000}, {4000, 0});
    Start(ChamferType::Fillet);
    Join({2000, 0}, {0, 2000});
    Join({4000, 2000}, {2000, 0});

    EXPECT_THAT(model.Lines(),
                ElementsAre(Runs({1000, 0}, {3000, 0}), Runs({0, 1000}, {0, 3000}), Runs({4000, 3000}, {4000, 1000}),
                            Bends({1000, 0}, Vector3d{1000, 1000} + Polar(1000, 225), {0, 1000}),
                            Bends({4000, 1000}, Vector3d{3000, 1000} + Polar(1000, -45), {3000, 0})));
}

TEST_F(Chamfer, LinesThatCrossAtTheirMidpointsGiveOneCornerHoweverTheyWereDrawn)
{
    model.AddLine({-2000, 0}, {2000, 0});
    model.AddLine({0, -2000}, {0, 2000});
    model.AddLine({12000, 0}, {8000, 0});
    model.AddLine({10000, 2000}, {10000, -2000});
    Start(ChamferType::Chamfer);
    Join({1500, 0}, {0, 1500});
    EXPECT_THAT(model.Lines().back(), Runs({1000, 0}, {0, 500}));
    Join({11500, 0}, {10000, 1500});
    EXPECT_THAT(model.Lines().back(), Runs({11000, 0}, {10000, 500}));
}

TEST_F(Chamfer, ForbidsAndRefusesCornersThatCannotBeMade)
{
    AddCorner();
    model.AddLine({1000, 5000}, {4000, 5000});
    model.AddLine(Arc({6000, 0}, {7000, 1000}, {6000, 2000}));
    const auto before = model.TakeSnapshot();
    const struct
    {
        ChamferType type;
        std::wstring control;
        std::wstring text;
        Vector3d second;
        std::wstring reason;
    } cases[] = {
        {ChamferType::Fillet, RADIUS, L"100", {2000, 5000}, L"两条线平行，无法倒角"},
        {ChamferType::Fillet, RADIUS, L"100", {7000, 1000}, L"只能对两条直线倒角"},
        {ChamferType::Fillet, RADIUS, L"3000", {0, 2000}, L"倒角尺寸超出了线的长度"},
        {ChamferType::Fillet, RADIUS, L"0", {0, 2000}, L"圆角半径必须大于0"},
        {ChamferType::Chamfer, FIRST_LENGTH, L"4001", {0, 2000}, L"倒角尺寸超出了线的长度"},
        {ChamferType::Chamfer, SECOND_LENGTH, L"-5", {0, 2000}, L"倒角距离必须大于0"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.text);
        Start(c.type);
        host.Dialog()->Type(c.control, c.text);
        host.Click({2000, 0});
        host.Move(c.second);
        EXPECT_THAT(host.Preview(), IsEmpty());
        EXPECT_EQ(host.CurrentView()->CursorImage(), L":/images/modify/禁用.png");

        host.Click(c.second);
        EXPECT_THAT(host.TakeMessages(), ElementsAre(Box(L"倒角失败", c.reason)));
        EXPECT_THAT(host.CurrentView()->CursorImage(), IsEmpty());
        EXPECT_EQ(host.Prompt(), FIRST_PROMPT);
        ExpectUnchanged(before);
    }
}

TEST_F(Chamfer, ChangesNothingForATextThatIsNoNumber)
{
    AddCorner();
    const auto before = model.TakeSnapshot();
    for (const auto& [type, control, text, warning] :
         {std::tuple(ChamferType::Fillet, RADIUS, L"12abc", L"倒圆角的半径配置不是数值"),
          std::tuple(ChamferType::Chamfer, FIRST_LENGTH, L"", L"倒直角的第一条线裁剪长度配置不是数值"),
          std::tuple(ChamferType::Chamfer, SECOND_LENGTH, L"1e999", L"倒直角的第二条线裁剪长度配置不是数值")})
    {
        Start(type);
        host.Dialog()->Type(control, text);
        Join({2000, 0}, {0, 2000});
        EXPECT_THAT(TakeWarnings(), ElementsAre(warning, warning)) << "one from the preview and one from the click";
        ExpectUnchanged(before);
    }
}

TEST_F(Chamfer, LeavesBothLinesWhenTheSecondIsPinned)
{
    model.AddLine({0, 0}, {4000, 0});
    model.Set(model.AddLine({0, 0}, {0, 3000}), Trait::Pinned);
    const auto before = model.TakeSnapshot();
    Start(ChamferType::Chamfer);
    Join({2000, 0}, {0, 2000});
    ExpectUnchanged(before);
}

TEST_F(Chamfer, EqualDistancesTieTheSecondLengthToTheFirst)
{
    AddCorner();
    Start(ChamferType::Chamfer);
    host.Click({2000, 0});
    const auto expectCuts = [&](double first, double second) {
        host.Move({0, 2000});
        EXPECT_THAT(host.Preview(), ElementsAre(Runs({first, 0}, {0, second})));
    };
    host.Dialog()->Type(FIRST_LENGTH, L"800");
    expectCuts(800, 500);

    SetUnequal(false);
    expectCuts(800, 800);
    EXPECT_EQ(host.Dialog()->Find<kort::ILineEditDefinition>(SECOND_LENGTH)->GetText(), L"800");
    EXPECT_FALSE(host.Dialog()->Type(SECOND_LENGTH, L"1"));
    host.Dialog()->Type(FIRST_LENGTH, L"333.125");
    expectCuts(333.125, 333.125);

    SetUnequal(true);
    expectCuts(333.125, 333.125);
    host.Dialog()->Type(SECOND_LENGTH, L"70");
    expectCuts(333.125, 70);
}

TEST_F(Chamfer, PicksTwoDifferentModelLinesAndEscapeStepsBack)
{
    AddCorner();
    model.AddWall({0, 5000}, {4000, 5000});
    Start(ChamferType::Fillet);
    host.Click({2000, 5000});
    host.Press(Keys::Enter);
    EXPECT_EQ(host.Prompt(), FIRST_PROMPT);

    Join({2000, 0}, {3000, 0});
    host.Press(Keys::Enter);
    EXPECT_THAT(TakeWarnings(), Each(L"IPickCandidates::Get()->GetCurrentPick()为空"));
    EXPECT_EQ(host.Prompt(), SECOND_PROMPT);

    host.Press(Keys::Escape);
    EXPECT_EQ(host.Prompt(), FIRST_PROMPT);
    host.Press(Keys::Escape);
    EXPECT_EQ(host.LastStatus(), FinishStatus::Done);
    EXPECT_EQ(host.Dialog(), nullptr);
}

/// Gives a radius, and no lengths, without a dialog.
struct FixedRadius : vy::ActionChamferBehavior
{
    FixedRadius() : ActionChamferBehavior(nullptr) {}

    bool OnInitChamferOption(vy::ChamferOption* pOption) override
    {
        return pOption->UpdateOrAddOption(vy::ChamferOptionType::ArcRadius, L" 200 ");
    }
};

TEST_F(Chamfer, TakesItsValuesFromTheHostsBehaviour)
{
    AddCorner();
    for (const ChamferType type : {ChamferType::Chamfer, ChamferType::Fillet})
    {
        auto opInput = MakeOwner<vy::ActionChamferInput>(type);
        opInput->SetChamferActionBehavior(MakeOwner<FixedRadius>());
        host.Start(vy::ActionChamferCreator::Create(std::move(opInput)));
        Join({2000, 0}, {0, 2000});
    }
    EXPECT_THAT(TakeWarnings(), AllOf(SizeIs(2), Each(L"倒直角的第一条线裁剪长度配置未找到")));
    EXPECT_THAT(model.Lines(), ElementsAre(Runs({200, 0}, {4000, 0}), Runs({0, 200}, {0, 3000}), _));

    EXPECT_EQ(vy::ActionChamferCreator::Create(nullptr), nullptr);
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"opChamferInput为空"));
}

TEST_F(Chamfer, ThePieceLiesInThePlaneOfTheCornerWhicheverLineIsPickedFirst)
{
    model.AddLine({0, 0}, {4000, 0});
    model.AddLine({0, 0, 0}, {0, 0, 3000});
    host.SwitchView(model, model.Elevation());
    const Vector3d level{3000, 0, 0};
    const Vector3d upright{0, 0, 2000};
    for (const ChamferType type : {ChamferType::Chamfer, ChamferType::Fillet})
    {
        for (const auto& [first, second] : {std::pair(level, upright), {upright, level}})
        {
            Start(type);
            Join(first, second);
            EXPECT_NEAR(std::abs(model.Data(model.Ids(Kind::ModelLine).at(2)).normal.y), 1, EXACT);
            host.Undo();
        }
    }
}

TEST_F(Chamfer, AHostsFilterDecidesWhatIsPickedAndKnowsTheFirstLine)
{
    /// Takes any first line, and then only the one that was drawn after it.
    struct NextLine : vy::IChamferPickFilter
    {
        OwnerPtr<kort::IPickFilter> Clone() const override { return MakeOwner<NextLine>(*this); }
        bool SetDocument(kort::IDocument*) override { return true; }
        bool SetPickedNodeReferences(const kort::NodeReferences& picked) override
        {
            firstId = picked.empty() ? ElementId() : picked.front()->GetElementId();
            return true;
        }
        bool AllowElement(ElementId id) const override
        {
            return !firstId.IsValid() || id.AsInt64() == firstId.AsInt64() + 1;
        }
        bool AllowGraphicsNode(const kort::IGraphicsNodeReference&) const override { return true; }
        bool SetPickTargetOption(kort::IPickTarget* pTarget) override
        {
            pTarget->EnableCurve();
            return true;
        }

        ElementId firstId;
    };
    AddCorner();
    model.AddLine({20, 0}, {20, 3000});
    auto opInput = MakeOwner<vy::ActionChamferInput>(ChamferType::Chamfer);
    opInput->SetPickFilter(MakeOwner<NextLine>());
    host.Start(vy::ActionChamferCreator::Create(std::move(opInput)));
    Join({2000, 0}, {20, 2000});
    EXPECT_THAT(model.Lines(), ElementsAre(_, _, Runs({20, 0}, {20, 3000}), Runs({1000, 0}, {0, 500})));
}

} // namespace
