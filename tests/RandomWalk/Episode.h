#pragma once

#include "Setup/Building.h"
#include "headless/Host/Host.h"

#include <random>

/// A short run of random input on a fresh building and a second document. The seed decides all of it.
class Episode
{
public:
    /// For each command, how many edits it committed.
    using Tally = std::map<std::string, long>;

    /// Each input is written to `log` before it is sent.
    Episode(unsigned seed, std::string& log, Tally& tally);

    /// These two answer the invariant that is broken, or null.
    const char* Step();
    /// Leaves the command, and undoes everything.
    const char* Finish();

private:
    using Model = headless::Model;

    // Only the generator's raw output is used: distributions differ from one standard library to the next.
    std::size_t Below(std::size_t limit) { return m_random() % limit; }
    bool OneIn(std::size_t chances) { return Below(chances) == 0; }
    template <class Range>
    auto AnyOf(const Range& items)
    {
        return items[Below(std::size(items))];
    }

    const Model& Current() const { return m_isInSecond ? *m_second : m_building.model; }
    /// A document's place in the world.
    kort::Vector3d OriginOf(const Model& model) const
    {
        return &model == &m_building.model ? m_origin : kort::Vector3d::Zero;
    }
    kort::Vector3d Origin() const { return OriginOf(Current()); }
    void Furnish();
    /// A text in each plan and a dimension in the ground's.
    void Annotate();
    kort::ElementIds PlacedElements() const;
    kort::ElementIds AnySelection();
    kort::Vector3d AnyPoint();
    kort::Vector3d AnyWay();
    kort::ElementId AnyPlan(const Model& model)
    {
        return &model != &m_building.model || OneIn(2) ? model.Plan() : m_upperPlan;
    }
    kort::ElementId AnyPlan() { return AnyPlan(Current()); }
    void Note(const std::string& input) { m_log += input + '\n'; }

    const char* MoveMouse();
    /// In an elevation or 3D, and at times with an undo after it, while the command waits for its next pick.
    const char* ClickWhereSomethingMayBeRefused(bool& isUndo);
    void StartCommand();
    void PressKey();
    void ChangeValue();
    void SwitchView();
    void ReopenSecond();
    void ToggleEditMode();
    void ToggleReadOnly();
    void CopyToClipBoard(const Model& source, kort::ElementId viewId, const kort::ElementIds& ids);
    /// In a plan, an elevation or the 3D view, sometimes with an annotation besides.
    void CopyInAnyView(kort::ElementIds ids);

    /// Runs one of the four below as a host does: in a transaction of its own, which it may take back.
    const char* EditAsHost();
    // Each answers the elements that a host would then select; none for a failure.
    kort::ElementIds Paste(const Model& target);
    kort::ElementIds Array();
    kort::ElementIds Drag();
    /// Sets the base or top of a wall or column: its level or its offset.
    kort::ElementIds SetLevels();

    std::mt19937 m_random;
    std::string& m_log;
    Tally& m_tally;
    example::Building m_building;
    kort::Vector3d m_origin;
    kort::ElementId m_upperPlan;
    std::optional<Model> m_second;
    Model::Snapshot m_firstBefore;
    Model::Snapshot m_secondBefore;
    headless::Host m_host{m_building.model};
    bool m_isInSecond = false;
    kort::Vector3d m_lastPoint;
    /// The place in the world of the document that the clipboard was last filled from.
    kort::Vector3d m_copiedOrigin;
    /// The view that the clipboard was last filled in.
    kort::ElementId m_copyViewId;
    kort::ElementIds m_annotations;
    /// Of the last paste onto levels.
    const char* m_pBrokenPaste = nullptr;
    /// The command that is running, and what the current input's edit is counted for.
    std::string m_command;
    std::string m_editor;
};
