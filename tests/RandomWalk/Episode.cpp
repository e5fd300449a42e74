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

constexpr const wchar_t* TYPED_TEXTS[] = {L"",      L"abc", L"0", L"-3", L"1e999", L"1e300",
                                          L"0.001", L"2",   L"3", L"90", L" 100 ", L"700"};

std::string Text(const Vector3d& p)
{
    return std::to_string(p.x) + ' ' + std::to_string(p.y) + ' ' + std::to_string(p.z);
}

} // namespace

Episode::Episode(unsigned seed, std::string& log, Tally& tally) : m_random(seed), m_log(log), m_tally(tally)
{
    for (const auto& [name, make] : COMMANDS)
        tally.try_emplace(name);

    // The building, with some of the things that commands treat apart.
    Model& model = m_building.model;
    model.Set(model.AddLine({8000, 5000}, {12000, 6000}), headless::Trait::Pinned);
    model.AddWindow(model.AddWall(headless::Curve::ArcThrough({0, 0}, {0, 4000}, {-2000, 2000}).value()), 3000);
    model.AddLine(headless::Curve::Arc({10000, 4000}, Vector3d::UnitZ, {10800, 4000}, headless::FULL_TURN).value());
    model.AddPostPouredStrip({2800, -1500}, {2800, 5500});
    model.AddAssembly({model.AddColumn({8000, -2000}), model.AddLine({8000, -2000}, {10000, -2000})});
    model.AddReferencePlane({7000, -1000}, {7000, 5000});
    model.AddGrip(m_building.partition, 1);
    model.AddGrip(m_building.arc, 2);
    for (const ElementId id : {m_building.column, m_building.room[1]})
        model.Change(id, [&](headless::ElementData& data) { data.Get<headless::Top>()->plateId = m_building.slab; });
    m_firstBefore = model.TakeSnapshot();
    ReopenSecond();
}

ElementIds Episode::PlacedElements() const
{
    ElementIds ids;
    for (const headless::Element* pElement : Current().Doc()->All())
        if (pElement->Shape())
            ids.push_back(pElement->Id());
    return ids;
}

ElementIds Episode::AnySelection()
{
    const ElementIds placed = PlacedElements();
    ElementIds ids;
    for (std::size_t count = placed.empty() ? 0 : Below(5); count > 0; --count)
        ids.push_back(OneIn(40) ? AnyOf(Current().Doc()->All())->Id() : AnyOf(placed));
    std::string text = "select";
    for (const ElementId id : ids)
        text += ' ' + std::to_string(id.AsInt64() - Current().Ground().AsInt64());
    Note(text);
    return ids;
}

Vector3d Episode::AnyPoint()
{
    const auto upTo = [&](std::size_t limit) { return static_cast<double>(Below(limit)); };
    const ElementIds placed = PlacedElements();
    if (OneIn(10))
        return m_lastPoint;
    if (OneIn(6) || placed.empty())
        return m_lastPoint = {upTo(32) * 500 - 2000, upTo(16) * 500 - 2000, upTo(3) * 1500};

    const headless::ElementData& data = Current().Data(AnyOf(placed));
    const headless::Curve* pCurve = data.AsCurve();
    if (!pCurve)
        m_lastPoint = data.Anchor();
    else if (OneIn(5))
        m_lastPoint = OneIn(2) ? pCurve->Start() : pCurve->End();
    else
        m_lastPoint = pCurve->PointAt(pCurve->Length() * upTo(100) / 100);
    if (OneIn(2))
        m_lastPoint += {upTo(81) - 40, upTo(81) - 40};
    return m_lastPoint;
}

const char* Episode::Step()
{
    const auto countEdits = [&] { return m_building.model.UndoNames().size() + m_second->UndoNames().size(); };
    const std::size_t editsBefore = countEdits();
    m_editor = m_command;

    const std::size_t percent = Below(100);
    const char* pBroken = nullptr;
    if (percent < 7 || (percent < 60 && !m_host.IsRunning()))
        StartCommand();
    else if (percent < 60)
    {
        const Vector3d point = AnyPoint();
        Note("click " + Text(point));
        m_host.Click(point);
    }
    else if (percent < 72)
        pBroken = MoveMouse();
    else if (percent < 81)
        PressKey();
    else if (percent < 88)
        ChangeValue();
    else if (percent < 91)
        SwitchView();
    else if (percent < 94)
        UseClipboard();
    else if (percent < 96)
        ArrayOrDrag();
    else if (percent < 99)
    {
        Note("undo");
        m_host.Undo();
    }
    else
        ReopenSecond();

    if (countEdits() > editsBefore)
        ++m_tally[m_editor];
    m_host.TakeMessages();
    for (const headless::DebugMessage& message : std::exchange(headless::Messages::Get().debug, {}))
        if (message.isAssertion)
            return Note(headless::ToUtf8(message.text) + " from " + message.origin), "no assertion fails";
    for (const Model* pModel : {&m_building.model, &*m_second})
        if (!pBroken)
            pBroken = BrokenInvariant(*pModel);
    return pBroken;
}

const char* Episode::MoveMouse()
{
    const Vector3d point = AnyPoint();
    Note("move " + Text(point));
    const Model::Snapshot before = Current().TakeSnapshot();
    m_host.Move(point);
    return Current().TakeSnapshot() == before ? nullptr : "moving the mouse changes nothing";
}

void Episode::StartCommand()
{
    const auto [name, make] = AnyOf(COMMANDS);
    m_host.Select(AnySelection());
    Note(std::string("start ") + name);
    m_editor = m_command = name;
    m_host.Start(make());
}

void Episode::PressKey()
{
    const Key key = AnyOf(std::array{Key::Escape, Key::Enter, Key::Tab, Key::Tab});
    Note("key " + std::to_string(static_cast<int>(key)));
    m_host.Press(key);
}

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

void Episode::SwitchView()
{
    m_isInSecond = OneIn(5);
    const std::size_t view = Below(5);
    Note("view " + std::to_string(view) + (m_isInSecond ? " of the second document" : ""));
    m_host.SwitchView(Current(), view == 0 ? Current().Elevation() : view == 1 ? Current().ThreeD() : Current().Plan());
}

void Episode::ReopenSecond()
{
    Note("open the second document anew");
    m_second.emplace(OneIn(8) ? kort::DocumentKind::Family : kort::DocumentKind::Project);
    m_second->AddLevel(2700);
    m_secondBefore = m_second->TakeSnapshot();
    if (m_isInSecond)
        m_host.SwitchView(*m_second, m_second->Plan());
}

void Episode::UseClipboard()
{
    if (!vy::ClipBoard::Get()->HasContent() || OneIn(3))
    {
        vy::ClipBoard::Get()->Copy(Current().Doc(), Current().Plan(), AnySelection());
        Note("copy to the clipboard");
    }
    const bool isIntoSecond = OneIn(2);
    const Model& target = isIntoSecond ? *m_second : m_building.model;
    const ElementIds levels = target.Ids(Kind::Level);
    const std::size_t first = Below(levels.size());
    const Vector3d point = AnyPoint();
    m_editor = isIntoSecond ? "paste-into-second" : "paste-into-first";
    Note(m_editor + " from level " + std::to_string(first) + " up at " + Text(point));
    example::Paste(target, {levels.begin() + static_cast<std::ptrdiff_t>(first), levels.end()}, point);
}

void Episode::ArrayOrDrag()
{
    const ElementIds ids = AnySelection();
    const Vector3d start = m_lastPoint;
    const Vector3d way = AnyPoint() - start;
    const bool isArray = OneIn(2);
    m_editor = isArray ? "linear-array" : "drag";
    Note(m_editor + " by " + Text(way));

    const auto opTransaction = kort::IUserTransaction::Create(Current().Doc(), L"edit", true);
    vy::ActionModifyDefaultBehavior behavior;
    if (isArray)
        vy::VyLinearArrayUtils::LinearArray(Current().Doc(), {ids.begin(), ids.end()}, way, way.Length(), 3, nullptr,
                                            nullptr);
    else
        for (const ElementId id : ids)
            if (behavior.ModifyElement(m_host.CurrentView(), id, start, way) ||
                behavior.ModifyGripPoint(m_host.CurrentView(), id, start, way))
                behavior.ProcessPostModify(m_host.CurrentView(), {id}, nullptr);
    opTransaction->Commit();
}

const char* Episode::Finish()
{
    constexpr int MOST_STATES = 4;
    Note("escape, and undo everything");
    for (int i = 0; i < MOST_STATES; ++i)
        m_host.Press(Key::Escape);
    if (m_host.IsRunning() || !m_host.PreviewNodes().empty() || m_host.Dialog())
        return "Escape ends the command and leaves no preview";
    while (m_building.model.Doc()->Undo() || m_second->Doc()->Undo())
    {
    }
    return m_building.model.TakeSnapshot() == m_firstBefore && m_second->TakeSnapshot() == m_secondBefore
               ? nullptr
               : "undoing everything gives back the first model";
}
