/*
 * Runs the validator, the preprocessor and the pick post-processor of the opening alignment
 * directly on one small model. Its wall holds a door, a window and a hole, and a column stands
 * apart as the target. Nodes are looked up by type and direction, so the tests state geometry and
 * not node numbers. In the picks handed to the validator the target comes first and the source
 * second.
 */
#include "Alignment/VyOpeningAlignmentCondationValidator.h"
#include "Alignment/VyOpeningAlignmentPickPostProcessor.h"
#include "Alignment/VyOpeningAlignmentPreProcessor.h"
#include "Support/Fixture.h"

namespace
{

using Reference = kort::IGraphicsNodeReference;
using kort::GraphicsNodeType;

struct OpeningPlugins : EditTest
{
    /// The element's first line with that direction, or its first face with that normal.
    OwnerPtr<Reference> NodeOf(ElementId id, GraphicsNodeType type, const Vector3d& axis) const
    {
        // Ids are tried from 0 up to the first that has no node, so a request that nothing matches
        // ends in an exception and not in an endless loop.
        for (kort::GraphicsNodeId nodeId = 0;; ++nodeId)
        {
            auto opReference = Reference::Create(id, nodeId, kort::GraphicsReferenceType::Node);
            const kort::IGraphicsNode* pNode = opReference->GetGraphicsNode();
            if (!pNode)
                throw std::logic_error("The element has no such node");
            const auto* pLine = kort::quick_cast<kort::IGraphicsLine>(pNode);
            const auto* pFace = kort::quick_cast<kort::IGraphicsBRepFace>(pNode);
            // The type test has to come first: for a node that is neither line nor face both casts
            // give null, and the next line would call through pFace. Ask only for the types Line
            // and BRepFace.
            if (pNode->GetType() == type &&
                kort::Vector3dUtils::IsParallel(pLine ? pLine->GetDirection() : pFace->GetNormal({}), axis, EXACT))
                return opReference;
        }
    }

    /// The first element of each candidate after post-processing.
    ElementIds PostProcess(const std::vector<ElementIds>& candidates) const
    {
        auto opResult = MakeOwner<kort::IPickResult>();
        for (const ElementIds& ids : candidates)
        {
            opResult->AddPick(kort::IPick::Create());
            for (const ElementId id : ids)
                opResult->GetAllPicks().back()->AddNodeReference(Reference::CreateGraphicsElementShapeReference(id));
        }
        // The result moves into the arguments, so the order is read back from a copy of what the
        // processor left there.
        const auto opArgs = kort::IPickEventArgs::Create(model.Doc(), {}, std::move(opResult));
        vy::VyOpeningAlignmentPickPostProcessor().Process(opArgs.get());

        opResult = opArgs->ClonePickResult();
        ElementIds order;
        for (const auto& opPick : opResult->GetAllPicks())
            order.push_back(opPick->GetNodeReferences().front()->GetElementId());
        return order;
    }

    // Members are initialized in the order of their declaration, so the wall must come before its
    // openings.
    const ElementId wall = model.AddWall({0, 0}, {9000, 0});
    const ElementId door = model.AddDoor(wall, 1000);
    const ElementId window = model.AddWindow(wall, 4000);
    const ElementId hole =
        model.AddOpening(wall, 7000, {L"洞口", BuiltIn::BICU_STRUCTURE_WALL_HOLE, headless::DoorFamily().types});
    const ElementId column = model.AddColumn({0, 3000});
};

TEST_F(OpeningPlugins, OnlyOpeningsMustBeParallelToTheTarget)
{
    constexpr auto LINE = GraphicsNodeType::Line;
    constexpr auto FACE = GraphicsNodeType::BRepFace;
    // Two lines or two faces pass when their axes are parallel. A line and a face pass when the
    // line is at right angles to the normal, for then it runs along the face: X against normal Y
    // passes, X against normal X does not. The last row is a wall, which passes although its line
    // is at right angles to the target.
    const struct
    {
        ElementId source;
        GraphicsNodeType sourceType, targetType;
        /// The source's axis is always X.
        Vector3d targetAxis;
        bool passes;
    } cases[] = {
        {hole, LINE, LINE, Vector3d::UnitX, true},   {hole, LINE, LINE, Vector3d::UnitY, false},
        {window, LINE, FACE, Vector3d::UnitY, true}, {window, LINE, FACE, Vector3d::UnitX, false},
        {door, FACE, LINE, Vector3d::UnitY, true},   {door, FACE, LINE, Vector3d::UnitX, false},
        {door, FACE, FACE, Vector3d::UnitX, true},   {door, FACE, FACE, Vector3d::UnitY, false},
        {wall, LINE, LINE, Vector3d::UnitY, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(&c - cases);
        kort::NodeReferences picks;
        picks.push_back(NodeOf(column, c.targetType, c.targetAxis));
        picks.push_back(NodeOf(c.source, c.sourceType, Vector3d::UnitX));
        EXPECT_EQ(vy::VyOpeningAlignmentCondationValidator().Validate(host.CurrentView(), picks), c.passes);
        EXPECT_THAT(host.TakeMessages(), SizeIs(c.passes ? 0 : 1));
    }
}

TEST_F(OpeningPlugins, OnePickIsTooFewAndAWholeShapeIsNotTested)
{
    vy::VyOpeningAlignmentCondationValidator validator;
    kort::NodeReferences picks;
    picks.push_back(NodeOf(column, GraphicsNodeType::Line, Vector3d::UnitX));
    EXPECT_FALSE(validator.Validate(host.CurrentView(), picks));
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"pickedNodeReferences.size()小于2"));
    // The door as a whole offers no single line or face to compare, so the validator lets it
    // through.
    picks.push_back(Reference::CreateGraphicsElementShapeReference(door));
    EXPECT_TRUE(validator.Validate(host.CurrentView(), picks));
}

TEST_F(OpeningPlugins, AnUprightLineLeavesTheTargetAsItWas)
{
    // First the source is upright, then the target. One warning comes from the two rounds
    // together, and neither may change the target's node.
    for (const auto& [sourceAxis, targetAxis] :
         {std::pair(Vector3d::UnitZ, Vector3d::UnitX), std::pair(Vector3d::UnitX, Vector3d::UnitZ)})
    {
        const auto opSource = NodeOf(door, GraphicsNodeType::Line, sourceAxis);
        const auto opTarget = NodeOf(column, GraphicsNodeType::Line, targetAxis);
        Reference* pSource = opSource.get();
        Reference* pTarget = opTarget.get();
        const kort::IGraphicsNode* pNode = pTarget->GetGraphicsNode();
        vy::VyOpeningAlignmentPreProcessor().Process(host.CurrentView(), pSource, pTarget);
        EXPECT_EQ(pTarget->GetGraphicsNode(), pNode);
    }
    EXPECT_THAT(TakeWarnings(), ElementsAre(L"平面视图拾取到Opening上的线，Z轴方向的高度不一致"));
}

TEST_F(OpeningPlugins, OnlyThePickedWallsOwnOpeningsMoveForward)
{
    const ElementId otherDoor = model.AddDoor(model.AddWall({0, 5000}, {6000, 5000}), 1000);
    const ElementId fitting =
        model.AddOpening(wall, 8500, {L"壁柱", BuiltIn::BICU_STRUCTURE_COLUMN, headless::DoorFamily().types});

    // The first pick is the wall, so picks with one of its openings go to the front in their old
    // order. The column's pick is among them because it also holds the door. The fitting stays
    // behind for its category, and the other door because it sits in another wall.
    EXPECT_THAT(PostProcess({{wall}, {otherDoor}, {window}, {fitting}, {column, door}, {hole}}),
                ElementsAre(window, column, hole, wall, otherDoor, fitting));
    // Here the wall is only the second pick, and the order stays.
    EXPECT_THAT(PostProcess({{column}, {wall}, {door}}), ElementsAre(column, wall, door));
}

} // namespace
