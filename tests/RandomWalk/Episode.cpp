/*
 * Runs one random editing session on a building and a second document, and after each step tests
 * that nothing which must hold has been broken. The constructor furnishes the building, takes the
 * snapshot to which the end returns, and opens the second document. Step then draws one action,
 * such as a command, a click, a key, a host edit or an undo, carries it out and gives back either
 * null or the text of the first broken rule. The helpers share the current document, the last
 * point used and the name under which an edit is tallied, so the order in which they read and
 * change these matters. Finish ends what still runs, undoes everything in both documents and
 * compares them with their first snapshots.
 */
#include "Episode.h"

#include "Invariants.h"
#include "Setup/Commands.h"
#include "VyCommonEdit/ActionAttachToPlate.h"
#include "VyCommonEdit/ActionBreak.h"
#include "VyCommonEdit/ActionCut.h"
#include "VyCommonEdit/ActionDeleteSelection.h"
#include "VyCommonEdit/ActionDetachFromPlate.h"
#include "VyCommonEdit/ActionModifyInput.h"
#include "VyCommonEdit/ActionRotateElement.h"
#include "VyCommonEdit/ActionTrimMultiElement.h"
#include "VyCommonEdit/ActionTrimToAngle.h"
#include "VyCommonEdit/ClipBoard.h"
#include "VyCommonEdit/VyLinearArrayUtils.h"
#include "headless/Foundation/Text.h"
#include "headless/Interaction/Picker.h"
#include "headless/Model/Placing.h"
#include "headless/Model/Position.h"
#include "kort/ElementPosition.h"
#include "kort/PickActions.h"

using headless::Kind;
using kort::ElementId;
using kort::ElementIds;
using kort::Key;
using kort::Vector3d;

namespace
{

template <class Action>
example::Command Make()
{
    return kort::MakeOwner<Action>();
}

// The names serve both in the log and as keys of the tally. Each entry holds a function rather
// than a command, so every start makes a new one.
constexpr std::pair<const char*, example::Command (*)()> COMMANDS[] = {
    {"break", Make<vy::ActionBreak>},
    {"copy", example::MakeCopy},
    {"rotate", Make<vy::ActionRotateElement>},
    {"mirror", example::MakeMirror},
    {"radial-array", example::MakeRadialArray},
    {"delete", Make<ActionDeleteSelection>},
    {"offset", example::MakeOffset},
    {"chamfer", example::MakeChamfer},
    {"fillet", example::MakeFillet},
    {"trim-to-boundary", Make<vy::ActionTrimMultiElement>},
    {"trim-to-corner", Make<vy::ActionTrimToAngle>},
    {"cut", Make<ActionCut>},
    {"align", example::MakeAlign},
    {"attach", Make<vy::ActionAttachToPlate>},
    {"detach", Make<vy::ActionDetachFromPlate>},
};

/// The edits that a host makes without a command.
constexpr const char* HOST_EDITS[] = {
    "paste-into-first", "paste-into-second", "paste-in-elevation", "linear-array", "drag", "set-levels"};

// Among these are text that is no number, a negative number, one beyond the range of a double
// (1e999), a huge one within it (1e300) and one with blanks around it.
constexpr const wchar_t* TYPED_TEXTS[] = {L"",      L"abc", L"0", L"-3", L"1e999", L"1e300",
                                          L"0.001", L"2",   L"3", L"90", L" 100 ", L"700"};

std::string Text(const Vector3d& p)
{
    return std::to_string(p.x) + ' ' + std::to_string(p.y) + ' ' + std::to_string(p.z);
}

// Numbers an element from its model's ground element, so the log does not depend on where ids
// begin: with the ground at 500, element 507 is written as 7.
std::string Text(ElementId id, const headless::Model& model)
{
    return std::to_string(id.AsInt64() - model.Ground().AsInt64());
}

} // namespace

// Furnish must come before Annotate, which needs the upper plan's id. The second document must be
// open before the first Step, which dereferences it.
Episode::Episode(unsigned seed, std::string& log, Tally& tally) : m_random(seed), m_log(log), m_tally(tally)
{
    // Enters each name even if it is never drawn, so that an edit that never happened still shows
    // in the tally. An existing entry keeps its count, so several episodes can share one tally.
    for (const auto& [name, make] : COMMANDS)
        tally.try_emplace(name);
    for (const char* name : HOST_EDITS)
        tally.try_emplace(name);

    Furnish();
    Annotate();
    // One episode in four lies far from zero, where a double has fewer digits left for fractions
    // of a length.
    if (OneIn(4))
    {
        Note("at survey coordinates");
        m_origin = {5e8, 3e9};
        const auto opTransaction = kort::IUserTransaction::Create(m_building.model.Doc(), {}, false);
        ElementIds ids = PlacedElements();
        std::erase_if(ids, [&](ElementId id) { return Current().Data(id).kind == Kind::Grip; });
        headless::TransformElements(*Current().Doc(), ids, headless::Translation(m_origin), nullptr);
        opTransaction->Commit();
    }
    m_lastPoint = m_origin;
    // This line is added after the shift, so its ends must include the origin themselves.
    for (const ElementId id : {m_building.window, m_building.model.AddLine(m_origin + Vector3d{8000, 5000},
                                                                           m_origin + Vector3d{12000, 6000})})
        m_building.model.Set(id, headless::Trait::Pinned);
    // Finish undoes until nothing is left to undo and then expects this state, so the building
    // work above must leave no undo step that changes the model.
    m_firstBefore = m_building.model.TakeSnapshot();
    ReopenSecond();
}

/// Adds an upper storey to the building, and some of the things that commands treat apart.
void Episode::Furnish()
{
    Model& model = m_building.model;
    model.AddWindow(model.AddWall(headless::Curve::ArcThrough({0, 0}, {0, 4000}, {-2000, 2000}).value()), 3000);
    model.AddLine(headless::Curve::Arc({10000, 4000}, Vector3d::UnitZ, {10800, 4000}, headless::FULL_TURN).value());
    model.AddPostPouredStrip({2800, -1500}, {2800, 5500});
    model.AddAssembly({model.AddColumn({8000, -2000}), model.AddLine({8000, -2000}, {10000, -2000})});
    model.AddReferencePlane({7000, -1000}, {7000, 5000});
    model.AddGrip(m_building.partition, 1);
    model.AddGrip(m_building.arc, 2);
    // Runs straight up from 1000 to 4000, so a plan sees it end on.
    model.AddLine({9000, 0, 1000}, {9000, 0, 4000});
    model.AddTrench(model.AddReferencePlane({-1000, 6000, -500}, {5000, 6000, -500}, Vector3d::UnitZ), {0, 6500, -500},
                    {3000, 6500, -500});

    m_upperPlan = model.AddView(kort::ModelViewType::Plan, m_building.upperLevels[0]);
    const ElementIds upstairs = model.AddRoom({{0, 0, 3000}, {4000, 0, 3000}, {4000, 4000, 3000}, {0, 4000, 3000}});
    model.AddDoor(upstairs[1], 2000);
    // Lies between the upper floor at 3000 and the roof at 7000, and reaches only to y = 1500 of
    // the room's 4000, so it covers just a part of the room.
    model.AddSlab({{-200, -200, 5000}, {4200, -200, 5000}, {4200, 1500, 5000}, {-200, 1500, 5000}});
    const ElementId roof =
        model.AddRoof({{-500, -500, 7000}, {4500, -500, 7000}, {4500, 4500, 7000}, {-500, 4500, 7000}});

    // The element must have a Top, as the result of Get is used without a test.
    const auto attach = [&](ElementId id, ElementId plateId) {
        model.Change(id, [&](headless::ElementData& data) { data.Get<headless::Top>()->plateId = plateId; });
    };
    for (const ElementId id : {m_building.column, m_building.room[0], m_building.room[1]})
        attach(id, m_building.slab);
    for (const ElementId id : {upstairs[0], upstairs[1]})
        attach(id, roof);
    // Higher than the wall would be without its roof.
    model.AddOpening(upstairs[0], 2000, headless::WindowFamily(), 2200);
}

// Adds a text to each of the two plans, at that plan's own height, and a dimension to the lower
// plan. Their ids are kept for CopyInAnyView, which now and then adds one to what it copies.
void Episode::Annotate()
{
    Model& model = m_building.model;
    for (const ElementId planId : {model.Plan(), m_upperPlan})
    {
        const double height = model.Data(planId).base.height;
        m_annotations.push_back(
            model.Add({.kind = Kind::AnnotationText,
                       .location = headless::Curve::Line({0, -800, height}, {1500, -800, height}).value(),
                       .viewId = planId}));
    }
    m_annotations.push_back(model.Add({.kind = Kind::Dimension,
                                       .location = headless::Curve::Line({0, -1200}, {6000, -1200}).value(),
                                       .viewId = model.Plan()}));
}

// Lists the elements of the current document that have a shape. It is worked out anew at each
// call, because every edit, undo or change of document can alter it.
ElementIds Episode::PlacedElements() const
{
    ElementIds ids;
    for (const headless::Element* pElement : Current().Doc()->All())
        if (pElement->Shape())
            ids.push_back(pElement->Id());
    return ids;
}

// Draws up to four ids. The same id can come twice, and one draw in forty takes any element of the
// document, even one without a shape. The result may be empty.
ElementIds Episode::AnySelection()
{
    const ElementIds placed = PlacedElements();
    ElementIds ids;
    for (std::size_t count = placed.empty() ? 0 : Below(5); count > 0; --count)
        ids.push_back(OneIn(40) ? AnyOf(Current().Doc()->All())->Id() : AnyOf(placed));
    std::string text = "select";
    for (const ElementId id : ids)
        text += ' ' + Text(id, Current());
    Note(text);
    return ids;
}

// Gives a point in the current document's coordinates and remembers it in m_lastPoint. It is
// mostly on or near an element, sometimes on a coarse grid, and one time in ten the last point
// again.
Vector3d Episode::AnyPoint()
{
    const auto upTo = [&](std::size_t limit) { return static_cast<double>(Below(limit)); };
    const ElementIds placed = PlacedElements();
    if (OneIn(10))
        return m_lastPoint;
    // The grid runs from -2000 to 13500 in x, from -2000 to 5500 in y and from 0 to 6000 in z, all
    // counted from the origin.
    if (OneIn(6) || placed.empty())
        return m_lastPoint = Origin() + Vector3d{upTo(32) * 500 - 2000, upTo(16) * 500 - 2000, upTo(5) * 1500};

    const headless::Element& element = *Current().Doc()->Find(AnyOf(placed));
    const headless::ElementData& data = element.Data();
    const headless::Curve* pCurve = data.AsCurve();
    // A grip, an assembly or a strip mother has no place of its own, only the shape that it is drawn with.
    if (const kort::Box3d box = element.Shape()->GetBox(); !data.HasLocation() && !box.IsEmpty())
        m_lastPoint = box.GetMin();
    else if (!pCurve)
        m_lastPoint = data.Anchor();
    else if (OneIn(5))
        m_lastPoint = OneIn(2) ? pCurve->Start() : pCurve->End();
    else
        m_lastPoint = pCurve->PointAt(pCurve->Length() * upTo(100) / 100);
    // Moves the point by up to 40 either way in x and y, so that it also falls just beside an
    // element.
    if (OneIn(2))
        m_lastPoint += {upTo(81) - 40, upTo(81) - 40};
    // Raises the point by whole quarters of the element's height: a height of 3000 and a draw of 3
    // add 2250, and a draw of 4 reaches the top.
    if (OneIn(2))
        m_lastPoint.z += data.SolidHeight() * upTo(5) / 4;
    return m_lastPoint;
}

// Gives either a purely vertical way or the way from the last point to a new one. The second kind
// changes m_lastPoint, so a caller that needs the old point must read it first. The way is zero
// when AnyPoint repeats the last point.
Vector3d Episode::AnyWay()
{
    if (OneIn(3))
        return {0, 0, AnyOf(std::array{-3000.0, -1000.0, 500.0, 3000.0})};
    const Vector3d start = m_lastPoint;
    return AnyPoint() - start;
}

// Returns null when all checks pass, otherwise the rule that was broken. Checks made by the action
// itself come first, and a later check never replaces a rule already found broken.
const char* Episode::Step()
{
    const auto countEdits = [&] { return m_building.model.UndoNames().size() + m_second->UndoNames().size(); };
    const std::size_t editsBefore = countEdits();
    // An edit is credited to the command started last, unless the action below puts another name
    // here.
    m_editor = m_command;
    // Snapshots are taken only when needed here. This one dates from before the action, so even
    // the step that lifts the read-only state may not change the model.
    const auto readOnlyState =
        m_building.model.Doc()->IsReadOnly() ? std::optional(m_building.model.TakeSnapshot()) : std::nullopt;
    const std::vector<HeldJoin> firstJoins = HeldJoins(m_building.model);
    const std::vector<HeldJoin> secondJoins = HeldJoins(*m_second);
    // An undo gives back an earlier model, joins and all; the end of the episode holds it to that.
    bool isUndo = false;

    // With a command running, 7 draws in 100 start another, 53 click, 9 move the mouse, 8 press a
    // key, 6 change a value, 4 switch the view, 8 edit as the host and 3 undo. The last 2 are
    // shared by three rare actions. Without a running command, every draw below 60 starts one.
    const std::size_t percent = Below(100);
    const char* pBroken = nullptr;
    if (percent < 7 || (percent < 60 && !m_host.IsRunning()))
        StartCommand();
    else if (percent < 60 && OneIn(5))
        pBroken = ClickWhereSomethingMayBeRefused(isUndo);
    else if (percent < 60)
    {
        const Vector3d point = AnyPoint();
        Note("click " + Text(point));
        m_host.Click(point);
    }
    else if (percent < 69)
        pBroken = MoveMouse();
    else if (percent < 77)
        PressKey();
    else if (percent < 83)
        ChangeValue();
    else if (percent < 87)
        SwitchView();
    else if (percent < 95)
        pBroken = EditAsHost();
    else if (percent < 98)
    {
        Note("undo");
        m_host.Undo();
        isUndo = true;
    }
    else if (OneIn(3))
        ReopenSecond();
    else if (OneIn(2))
        ToggleEditMode();
    else
        ToggleReadOnly();

    if (readOnlyState && m_building.model.TakeSnapshot() != *readOnlyState)
        return "a read-only document does not change";
    // Counts a step once, however many undo entries it adds. An undo lowers the number and so
    // counts as nothing.
    if (countEdits() > editsBefore)
        ++m_tally[m_editor];
    m_host.TakeMessages();
    // The exchange empties the list, so an assertion is charged to the step in which it failed and
    // not again to the next.
    for (const headless::DebugMessage& message : std::exchange(headless::Messages::Get().debug, {}))
        if (message.isAssertion)
            return Note(headless::ToUtf8(message.text) + " from " + message.origin), "no assertion fails";
    for (const Model* pModel : {&m_building.model, &*m_second})
        if (!pBroken)
            pBroken = BrokenInvariant(*pModel);
    for (const auto& [pModel, pJoins] : {std::pair(&m_building.model, &firstJoins), {&*m_second, &secondJoins}})
        if (!pBroken && !isUndo)
            pBroken = BrokenInvariant(*pModel, *pJoins);
    return pBroken ? pBroken : BrokenInvariant(m_host, Current(), m_isInSecond ? m_building.model : *m_second);
}

// A command may show a preview while the mouse moves, but the current document must stay equal to
// its snapshot.
const char* Episode::MoveMouse()
{
    const Vector3d point = AnyPoint();
    Note("move " + Text(point));
    const Model::Snapshot before = Current().TakeSnapshot();
    m_host.Move(point);
    return Current().TakeSnapshot() == before ? nullptr : "moving the mouse changes nothing";
}

// Moves, looks at what the pick offers, then clicks, and judges both the offer and the effect of
// the click. It sets isUndo if it also undoes, which tells Step to leave out the comparison of
// joins.
const char* Episode::ClickWhereSomethingMayBeRefused(bool& isUndo)
{
    if (m_host.CurrentView()->GetModelView()->GetViewType() == kort::ModelViewType::Plan)
    {
        const ElementId viewId = OneIn(2) ? Current().Elevation() : Current().ThreeD();
        Note("view " + Text(viewId, Current()));
        m_host.SwitchView(Current(), viewId);
    }
    // A slab or a roof over the rooms hides much, and most commands refuse it.
    ElementIds plateIds = PlacedElements();
    // Keeps the elements that have both a solid and an outline.
    std::erase_if(plateIds,
                  [&](ElementId id) { return !Current().Data(id).Solid() || !Current().Data(id).AsOutline(); });
    Vector3d point = AnyPoint();
    if (!plateIds.empty() && OneIn(2))
    {
        const headless::Prism plate = *Current().Data(AnyOf(plateIds)).Solid();
        kort::Box3d box;
        for (const headless::Curve& side : plate.base)
            box.MergePoint(side.Start());
        // Gives one of nine inner tenths, never an end: between 0 and 4000 a draw of 2 gives 1200.
        const auto within = [&](double low, double high) {
            return low + (high - low) * static_cast<double>(Below(9) + 1) / 10;
        };
        point = m_lastPoint =
            Vector3d{within(box.GetMin().x, box.GetMax().x), within(box.GetMin().y, box.GetMax().y), plate.Top()};
    }
    Note("move and click " + Text(point));
    m_host.Move(point);

    // Faces hide what lies behind them. What the pick does not offer may not hide what it offers.
    const char* pBroken = nullptr;
    // The last action in the chain is the one asked here whether it picks nodes.
    const std::vector<kort::ActionBase*> chain = headless::Workspace::Instance().actions.Chain();
    const bool isNodePick = !chain.empty() && dynamic_cast<kort::IPickNodeReferenceAction*>(chain.back());
    kort::IPickCandidates& all = *kort::IPickCandidates::Get();
    const kort::IPick* pCurrent = isNodePick ? all.GetCurrentPick() : nullptr;
    if (pCurrent && pCurrent->GetNodeReferences().size() == 1)
    {
        std::set<ElementId> offeredIds;
        const int current = all.GetCurrentIndex();
        // Begins at the current candidate, not at the first, and so relies on the index wrapping
        // round: with three candidates and the second current, it visits 1, 2 and 0.
        for (int i = 0; i < all.GetCount(); ++i, all.SetCurrentIndex(all.GetCurrentIndex() + 1))
            for (const auto& opReference : all.GetCurrentPick()->GetNodeReferences())
                offeredIds.insert(opReference->GetElementId());
        // The click below must find the same candidate current as the move left.
        all.SetCurrentIndex(current);
        const ElementId takenId = pCurrent->GetNodeReferences().front()->GetElementId();
        const auto seen = headless::SeenAt(*m_host.CurrentView(), m_host.CurrentView()->CursorAt(point));
        const auto taken = std::ranges::find(seen, takenId, &std::pair<ElementId, bool>::first);
        // Broken if the taken element is flagged and an unflagged one listed before it is not
        // offered. With A unflagged, then B flagged, and B taken, the rule is broken if only B is
        // offered, and kept if A is offered too.
        if (taken != seen.end() && taken->second && std::any_of(seen.begin(), taken, [&](const auto& each) {
                return !each.second && !offeredIds.contains(each.first);
            }))
            pBroken = "a pick offers nothing that what it refuses hides";
    }

    const Model::Snapshot before = Current().TakeSnapshot();
    m_host.Click(point);
    // Judged before the undo below, which would change the model again and blur what the click
    // did.
    if (!pBroken && isNodePick && !pCurrent && Current().TakeSnapshot() != before)
        pBroken = "a click where nothing is offered changes nothing";
    if (m_host.IsRunning() && OneIn(3))
    {
        Note("undo");
        m_host.Undo();
        isUndo = true;
    }
    return pBroken;
}

// Selects before starting, so the command finds the selection in place. The name is kept in
// m_command for later steps, and also put in m_editor, because a command may already edit in this
// step.
void Episode::StartCommand()
{
    const auto [name, make] = AnyOf(COMMANDS);
    m_host.Select(AnySelection());
    Note(std::string("start ") + name);
    m_editor = m_command = name;
    m_host.Start(make());
}

// Tab stands twice in the list, so it comes half the time.
void Episode::PressKey()
{
    const Key key = AnyOf(std::array{Key::Escape, Key::Enter, Key::Tab, Key::Tab});
    Note("key " + std::to_string(static_cast<int>(key)));
    m_host.Press(key);
}

// Draws the control, the text and the choice first and then offers them to whatever takes them.
// With a dialog, that is a field or else its check box; with the panel, a text field, then a check
// box, then a choice.
void Episode::ChangeValue()
{
    const auto id = static_cast<ruvo::ControlId>(Below(4));
    const std::wstring text = AnyOf(TYPED_TEXTS);
    const int choice = static_cast<int>(Below(2));
    Note("input " + std::to_string(id) + " gets \"" + headless::ToUtf8(text) + "\" or choice " +
         std::to_string(choice));
    if (headless::InputDialog* pDialog = m_host.Dialog())
    {
        constexpr const wchar_t* FIELDS[] = {L"FirstLineCutLength", L"SecondLineCutLength", L"ArcRadiusLength", L""};
        if (!pDialog->Type(FIELDS[id], text))
            pDialog->Check(L"SetIsNotEqualDistanceGroup", L"SetIsNotEqualDistance", choice == 1);
    }
    else if (!m_host.TypeInPanel(id, text) && !m_host.CheckInPanel(id, choice == 1))
    {
        m_host.ChooseInPanel(id, choice);
    }
}

// Origin must be read both before and after m_isInSecond changes. If it goes from (5e8, 3e9) to
// (0, 0), a last point at x = 5e8 + 1000 becomes x = 1000.
void Episode::SwitchView()
{
    const Vector3d origin = Origin();
    m_isInSecond = OneIn(5);
    // The cursor keeps its place on the screen, and so its place in the building.
    m_lastPoint += Origin() - origin;
    const ElementId viewId = AnyOf(std::array{Current().Elevation(), Current().ThreeD(), AnyPlan(), AnyPlan()});
    Note("view " + Text(viewId, Current()) + (m_isInSecond ? " of the second document" : ""));
    m_host.SwitchView(Current(), viewId);
}

// Replaces the second document together with its undo history, so the snapshot for Finish must be
// taken anew, after the level and the view are added.
void Episode::ReopenSecond()
{
    const bool isFamily = OneIn(8);
    Note(isFamily ? "open the second document anew, as a family" : "open the second document anew");
    m_second.emplace(isFamily ? kort::DocumentKind::Family : kort::DocumentKind::Project);
    const ElementId upperId = m_second->AddLevel(2700);
    if (OneIn(2))
        m_second->AddView(kort::ModelViewType::Plan, upperId);
    m_secondBefore = m_second->TakeSnapshot();
    // The document that the host was showing is gone, so it must be given a view of the new one at
    // once.
    if (m_isInSecond)
        m_host.SwitchView(*m_second, m_second->Plan());
}

// Clears the modes in any case, so there is never more than one. It enters a new one if none was
// active, or else half the time, but not in a read-only document.
void Episode::ToggleEditMode()
{
    Model& model = m_isInSecond ? *m_second : m_building.model;
    auto& modes = model.Doc()->EditModes();
    const bool isEntering = modes.empty() || OneIn(2);
    modes.clear();
    if (!isEntering || model.Doc()->IsReadOnly())
        return Note("leave the edit mode");

    const Vector3d start = Origin() + Vector3d{0, -3000, AnyOf(std::array{0.0, 3000.0})};
    const Vector3d across = OneIn(3) ? Vector3d::UnitZ : Vector3d::UnitY;
    // X cross Y is Z, which makes the sketch lie flat; X cross Z is -Y, which makes it stand
    // upright.
    const Vector3d normal = Vector3d::UnitX.Cross(across);
    const Vector3d corner = start + Vector3d{3000, 0};
    m_editor = "enter-sketch";
    Note(m_editor + " at " + Text(start) + (across == Vector3d::UnitZ ? " upright" : " flat"));
    const auto opTransaction = kort::IUserTransaction::Create(model.Doc(), L"sketch", true);
    // The plane comes first, since both the edit mode and the base of each line refer to it.
    const ElementId planeId = model.AddReferencePlane(start, corner, normal);
    modes.push_back(kort::MakeOwner<headless::EditMode>(*model.Doc(), L"sketch", L"slab", planeId));
    ElementIds lineIds;
    // Draws two lines from a shared corner, 3000 long back to the start and 2000 long across,
    // which form an L.
    for (const Vector3d& end : {start, corner + across * 2000})
        lineIds.push_back(model.Add({.kind = Kind::ModelLine,
                                     .pCategory = headless::Intern(kort::BuiltInCategoryUniIdentities::BICU_MODEL_LINE),
                                     .location = headless::Curve::Line(corner, end).value(),
                                     .normal = normal,
                                     .base = headless::TieTo(*model.Doc(), planeId)}));
    opTransaction->Commit();
    // Leaves sketch lines on the clipboard, so that a later paste can meet them.
    if (OneIn(2))
        CopyToClipBoard(model, model.Plan(), lineIds);
}

// Only the first document is ever made read-only. Step holds it to that, and Finish lifts the
// state before it undoes.
void Episode::ToggleReadOnly()
{
    headless::Document& document = *m_building.model.Doc();
    document.SetReadOnly(!document.IsReadOnly());
    Note(document.IsReadOnly() ? "read-only" : "writable");
}

void Episode::CopyInAnyView(ElementIds ids)
{
    // The annotations belong to the first document, so their ids may be added only when that is
    // the current one.
    if (&Current() == &m_building.model && OneIn(4))
        ids.push_back(AnyOf(m_annotations));
    const ElementId viewId = AnyOf(std::array{Current().Elevation(), Current().ThreeD(), AnyPlan(), AnyPlan()});
    CopyToClipBoard(Current(), viewId, ids);
    Note("copy to the clipboard in view " + Text(viewId, Current()) +
         (ids.empty() ? "" : ", last " + Text(ids.back(), Current())));
}

// Remembers what a later paste needs: the view copied from, for BrokenPaste, and the origin of the
// source, by which Paste carries the content over to another document.
void Episode::CopyToClipBoard(const Model& source, ElementId viewId, const ElementIds& ids)
{
    if (vy::ClipBoard::Get()->Copy(source.Doc(), viewId, ids))
        m_copyViewId = viewId;
    m_copiedOrigin = OriginOf(source);
}

// Choices 0 and 1 paste, 2 makes an array, 3 drags and 4 sets levels. The edit runs in a
// transaction of its own, and the ids it returns decide whether that may be committed.
const char* Episode::EditAsHost()
{
    const std::size_t choice = Below(5);
    const bool isPaste = choice < 2;
    // A copy made here comes before the paste in the same step, as a paste needs content.
    if (isPaste && (!vy::ClipBoard::Get()->HasContent() || OneIn(3)))
    {
        CopyInAnyView(AnySelection());
    }
    const Model& target = !isPaste ? Current() : OneIn(2) ? *m_second : m_building.model;
    const Model::Snapshot before = target.TakeSnapshot();
    const auto opTransaction = kort::IUserTransaction::Create(target.Doc(), L"edit", true);
    const ElementIds ids = isPaste ? Paste(target) : choice == 2 ? Array() : choice == 3 ? Drag() : SetLevels();
    // Paste returns ids, so it leaves a broken rule in this member. The exchange clears it, so
    // that a later edit does not report it again.
    if (m_pBrokenPaste)
        return std::exchange(m_pBrokenPaste, nullptr);
    m_host.Select(ids);
    // Commits four times in five. An edit that returned no ids is always rolled back, which also
    // tests that a refused edit leaves nothing behind.
    if (!ids.empty() && !OneIn(5))
        return opTransaction->Commit(), nullptr;
    Note("roll back");
    opTransaction->Rollback();
    return target.TakeSnapshot() == before ? nullptr : "a rollback gives back the model";
}

ElementIds Episode::Paste(const Model& target)
{
    vy::ClipBoard& clipBoard = *vy::ClipBoard::Get();
    clipBoard.SetLoadFamilyCallBack(example::LoadFromCatalogue);
    ElementIds newIds;
    if (OneIn(3))
    {
        // Content at x = 5e8 + 1000, copied from an origin at 5e8 and moved by 500, lands at x =
        // 1500 in a target whose origin is 0.
        const Vector3d way = AnyWay();
        m_editor = "paste-in-elevation";
        Note(m_editor + (&target == &m_building.model ? " of the first" : " of the second") + " by " + Text(way));
        // Where the content lay, as the target document places it.
        const Vector3d point = clipBoard.GetMinPt() - m_copiedOrigin + OriginOf(target) + way;
        return clipBoard.PasteElevationView(target.Doc(), target.Elevation(), point, newIds) ? newIds : ElementIds();
    }

    const ElementIds levelIds = target.Ids(Kind::Level);
    // One paste in three goes to all levels of the target at once, the others to a single one.
    const ElementIds chosenIds = OneIn(3) ? levelIds : ElementIds{AnyOf(levelIds)};
    // AnyPoint speaks in the coordinates of the current document, which need not be the target, so
    // one origin is exchanged for the other.
    const Vector3d point = AnyPoint() - Origin() + OriginOf(target);
    const ElementId planId = AnyPlan(target);
    m_editor = &target == &m_building.model ? "paste-into-first" : "paste-into-second";
    Note(m_editor + " onto " + std::to_string(chosenIds.size()) + " from " + Text(chosenIds[0], target) + " at " +
         Text(point) + " in view " + Text(planId, target));
    // The clipboard takes its levels and view from these setters, so both are called before Paste.
    clipBoard.SetPasteToLevelIds(chosenIds);
    clipBoard.SetModelViewId(planId);
    if (!clipBoard.Paste(target.Doc(), planId, point, newIds))
        return {};
    m_pBrokenPaste = BrokenPaste(target, chosenIds, newIds, m_copyViewId);
    return newIds;
}

// Returns only the copies, not their sources. If none were made, the empty list makes EditAsHost
// roll back.
ElementIds Episode::Array()
{
    const ElementIds ids = AnySelection();
    const Vector3d way = AnyWay();
    m_editor = "linear-array";
    Note(m_editor + " by " + Text(way));
    vy::VyLinearArrayUtils::CopiesBySource copies;
    vy::VyLinearArrayUtils::LinearArray(Current().Doc(), {ids.begin(), ids.end()}, way, way.Length(), 3, &copies,
                                        nullptr);
    ElementIds copyIds;
    for (const auto& [sourceId, ownIds] : copies)
        copyIds.insert(copyIds.end(), ownIds.begin(), ownIds.end());
    return copyIds;
}

ElementIds Episode::Drag()
{
    // A host drags what is selected, which names each element once.
    std::set<ElementId> chosenIds;
    ElementIds ids;
    for (const ElementId id : AnySelection())
        if (chosenIds.insert(id).second)
            ids.push_back(id);
    // A modeller often takes a whole room: what is joined to the selection, at one remove.
    if (OneIn(2))
    {
        Note("and what is joined to it");
        // A copy, because chosenIds grows within the loop. If A is joined to B and B to C, and
        // only A is selected, B comes along but C does not.
        const std::set<ElementId> selectedIds = chosenIds;
        for (const ElementId joinId : Current().Ids(Kind::Join))
        {
            const headless::Relation& join = *Current().Data(joinId).Get<headless::Relation>();
            // Looks at the join from both ends, as the selected element may be either its first or
            // its second.
            for (const auto& [from, to] : {std::pair(join.first, join.second), {join.second, join.first}})
                if (selectedIds.contains(from) && chosenIds.insert(to).second)
                    ids.push_back(to);
        }
    }
    // Read before AnyWay is called, which may move the last point.
    const Vector3d start = m_lastPoint;
    kort::IUiView* pView = m_host.CurrentView();
    // The mouse drags on the view's work plane.
    const Vector3d normal = pView->GetModelView()->GetWorkPlane()->GetNormal();
    const Vector3d anyWay = AnyWay();
    // Takes away the part along the normal: with normal (0, 0, 1), the way (500, 200, 3000)
    // becomes (500, 200, 0).
    const Vector3d way = anyWay - normal * anyWay.Dot(normal);
    m_editor = "drag";
    Note(m_editor + " by " + Text(way));
    vy::ActionModifyDefaultBehavior behavior;
    // Tries the element as a whole first and its grip point only if that is refused. What refuses
    // both leaves the list, so only changed elements reach ProcessPostModify.
    std::erase_if(ids, [&](ElementId id) {
        return !behavior.ModifyElement(pView, id, start, way) && !behavior.ModifyGripPoint(pView, id, start, way);
    });
    behavior.ProcessPostModify(pView, ids, nullptr);
    return ids;
}

// Sets one to three values, through the element's position, on a single element that has a Top. It
// returns nothing if there is no such element or if its position has no two planes to set.
ElementIds Episode::SetLevels()
{
    ElementIds ids;
    for (const ElementId id : PlacedElements())
        if (Current().Data(id).Get<headless::Top>())
            ids.push_back(id);
    if (ids.empty())
        return {};
    const ElementId id = AnyOf(ids);
    auto* pPlanes = kort::quick_cast<kort::IPositionTwoAssociatedPlanes>(
        Current().Doc()->GetElement(id)->GetPosition()->GetAssociatedPlane());
    if (!pPlanes)
        return {};
    ElementIds planeIds = Current().Ids(Kind::Level);
    // The invalid id stands for no level, so a base or a top can also be asked to let go of its
    // plane.
    planeIds.push_back(ElementId());
    m_editor = "set-levels";
    const Model::Snapshot before = Current().TakeSnapshot();
    for (std::size_t count = 1 + Below(3); count > 0; --count)
    {
        const ElementId planeId = AnyOf(planeIds);
        // A top may come to within the shortest length of its base.
        const double offset = AnyOf(std::array{-1000.0, 0.0, 1500.0, 3000.0, 4000.0, 6000.0, 9500.0});
        // With base and top on one level and a base offset of 3000, a top offset of 3000 leaves no
        // height at all, and this small addition leaves just the shortest length.
        const double topOffset = OneIn(4) ? offset + headless::LENGTH_EPS : offset;
        const std::string plane = planeId.IsValid() ? "level " + Text(planeId, Current()) : "no level";
        switch (Below(4))
        {
        case 0:
            Note(m_editor + ": base of " + Text(id, Current()) + " on " + plane);
            pPlanes->SetBasePlaneId(planeId);
            break;
        case 1:
            Note(m_editor + ": base offset of " + Text(id, Current()) + " " + std::to_string(offset));
            pPlanes->SetBaseOffset(offset);
            break;
        case 2:
            Note(m_editor + ": top of " + Text(id, Current()) + " on " + plane);
            pPlanes->SetTopPlaneId(planeId);
            break;
        default:
            Note(m_editor + ": top offset of " + Text(id, Current()) + " " + std::to_string(topOffset));
            pPlanes->SetTopOffset(topOffset);
        }
    }
    // Settings may be refused or may cancel each other out. An unchanged model counts as no edit.
    return Current().TakeSnapshot() == before ? ElementIds() : ElementIds{id};
}

const char* Episode::Finish()
{
    constexpr int MOST_STATES = 4;
    Note("escape, and undo everything");
    // Presses Escape a fixed number of times, since a command can be several states deep and one
    // press need not end it.
    for (int i = 0; i < MOST_STATES; ++i)
        m_host.Press(Key::Escape);
    if (m_host.IsRunning() || !m_host.PreviewNodes().empty() || m_host.Dialog())
        return "Escape ends the command and leaves no preview";
    // Looked at before the undo, which could otherwise take away an element that was left behind.
    for (const Model* pModel : {&m_building.model, &*m_second})
        if (std::ranges::any_of(pModel->Doc()->All(), &headless::Element::IsTransient))
            return "no transient element outlives its command";
    m_building.model.Doc()->SetReadOnly(false);
    // The second document is undone only once the first has nothing left, and the loop ends when
    // neither has.
    while (m_building.model.Doc()->Undo() || m_second->Doc()->Undo())
    {
    }
    // The second document is measured against the snapshot from when it was last opened, not from
    // the start of the episode.
    return m_building.model.TakeSnapshot() == m_firstBefore && m_second->TakeSnapshot() == m_secondBefore
               ? nullptr
               : "undoing everything gives back the first model";
}
