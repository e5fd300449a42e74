// Drives every command on a small building as a user would, checks each result, undoes it, and draws it.

#include "Behaviors/WallsStayValidator.h"
#include "Tour/Picture.h"
#include "Tour/Scene.h"
#include "VyCommonEdit/Addin.h"
#include "VyCommonEdit/AlignmentPlugins.h"
#include "VyCommonEdit/EditUpdateEvents.h"
#include "headless/Foundation/Text.h"

#include <iomanip>
#include <iostream>

using example::Picture;
using headless::ElementData;
using headless::Model;
using headless::ToUtf8;

namespace
{

// The switch has no default, so a compiler can warn when a new type has no name here; a value
// outside the enumeration ends as "unknown".
const char* NameOf(vy::VyCommonEditType type)
{
    using enum vy::VyCommonEditType;
    switch (type)
    {
    case Rotate:
        return "Rotate";
    case TrimToAngle:
        return "TrimToAngle";
    case Break:
        return "Break";
    case Offset:
        return "Offset";
    case TrimMultiElement:
        return "TrimMultiElement";
    case LinearArray:
        return "LinearArray";
    case DeleteSelection:
        return "DeleteSelection";
    case Committed:
        return "Committed";
    }
    return "unknown";
}

struct Listener final : vy::IVyCommonEditUpdateEventHandler
{
    void On(vy::IVyCommonEditUpdateEventArgs* pArgs) override
    {
        // The space goes in front because the summary puts the names right after the word
        // "announced".
        heard += ' ';
        heard += NameOf(pArgs->GetEventSubType());
    }

    std::string heard;
};

/// The elements of `state` that `other` lacks or has in another shape. A cut, which has no shape, counts as a change of
/// the cutter and of what it cuts.
kort::ElementIdSet Differing(const Model::Snapshot& state, const Model::Snapshot& other)
{
    // One-sided: what only `other` has is not reported. `Visit` therefore asks both ways, once for
    // what was added or changed and once for what was deleted or changed.
    kort::ElementIdSet ids;
    for (const auto& [id, data] : state)
    {
        // Location and solid height alone decide, so a change in other data does not show as an
        // edit in the picture.
        const auto found = other.find(id);
        if (found != other.end() && found->second.location == data.location &&
            found->second.SolidHeight() == data.SolidHeight())
            continue;
        if (data.kind == headless::Kind::Cut)
            ids.insert({data.Get<headless::Relation>()->first, data.Get<headless::Relation>()->second});
        else
            ids.insert(id);
    }
    return ids;
}

/// The ends that the edit gave to the curves that it kept: that is where a break, a trim or a drag shows.
std::vector<Picture::End> NewEnds(const Model::Snapshot& before, const Model::Snapshot& after)
{
    std::vector<Picture::End> ends;
    for (const auto& [id, data] : after)
    {
        const auto found = before.find(id);
        const headless::Curve* pCurve = data.AsCurve();
        const headless::Curve* pOld = found == before.end() ? nullptr : found->second.AsCurve();
        // A curve that is new has no old ends to compare with, and is left out.
        if (!pCurve || !pOld)
            continue;
        // A line from 0 to 1000 that is cut back to 400 yields one end, at 400, since its start is
        // where it was. Each end is held against both old ones, so a curve that was merely
        // reversed yields none.
        for (const Picture::End& end : {Picture::End{pCurve->Start(), pCurve->TangentAt(0)},
                                        Picture::End{pCurve->End(), pCurve->TangentAt(pCurve->Length())}})
            if (!headless::Coincide(end.point, pOld->Start()) && !headless::Coincide(end.point, pOld->End()))
                ends.push_back(end);
    }
    return ends;
}

/// The box of the solids in either state.
kort::Box3d SolidsBox(const Model::Snapshot& before, const Model::Snapshot& after)
{
    kort::Box3d box;
    // Both states are needed: a deleted solid is only in the first, an added one only in the
    // second.
    for (const Model::Snapshot* pState : {&before, &after})
        for (const auto& [id, data] : *pState)
            if (data.Solid())
                box.MergeBox(data.Extent());
    return box;
}

std::vector<double> LevelHeights(const Model::Snapshot& state)
{
    std::vector<double> heights;
    for (const auto& [id, data] : state)
        if (data.kind == headless::Kind::Level)
            heights.push_back(data.base.height);
    return heights;
}

std::string Summary(const Model::Snapshot& before, const Model::Snapshot& after)
{
    const auto added = std::ranges::count_if(after, [&](const auto& entry) { return !before.contains(entry.first); });
    // Compares all the data, so it can count elements that `Differing` passes over.
    const auto changed = std::ranges::count_if(after, [&](const auto& entry) {
        return before.contains(entry.first) && before.at(entry.first) != entry.second;
    });
    // Deletions follow from the sizes: with 10 elements before, 2 added and 9 after, 10 + 2 - 9
    // gives 3 deleted.
    return std::to_string(added) + " added, " + std::to_string(changed) + " changed, " +
           std::to_string(std::ssize(before) + added - std::ssize(after)) + " deleted";
}

// Plays one stop in a scene of its own, then draws and reports it. The order matters, because the
// traces are taken from the live model: first the edited state, then the undo, then the state
// before.
bool Visit(const example::Stop& stop, Picture& picture)
{
    Listener listener;
    vy::VyCommonEditEventHandlerProcess::Get()->RegisterEventHandler(&listener);
    example::Scene scene;
    const bool isAsExpected = stop.play(scene);
    const Model& model = *scene.pEdited;
    // Taken before the undo, which would otherwise leave nothing to compare.
    const Model::Snapshot after = model.TakeSnapshot();
    // The last name is that of the latest step; a stop that committed nothing reports an empty
    // one.
    const std::wstring transaction = model.UndoNames().empty() ? L"" : model.UndoNames().back();

    Picture::Panel panel{.title = stop.title,
                         .view = stop.view,
                         .preview = scene.preview,
                         .ends = NewEnds(scene.before, after),
                         .clicks = scene.clicks,
                         .extent = SolidsBox(scene.before, after),
                         .levels = LevelHeights(after)};
    // Elements that the edit added or changed are drawn apart from those that it left alone.
    const kort::ElementIdSet editedIds = Differing(after, scene.before);
    for (const auto& [id, data] : after)
        Picture::Trace(model, id, editedIds.contains(id) ? panel.after : panel.unchanged);
    // It is not enough that the undo reports success: the model must also equal the snapshot from
    // before the edit.
    const bool isUndone = model.Doc()->Undo() && model.TakeSnapshot() == scene.before;
    // After a failed undo the model does not hold the old shapes, so there is nothing right to
    // trace.
    if (isUndone)
        for (const kort::ElementId id : Differing(scene.before, after))
            Picture::Trace(model, id, panel.before);
    picture.Add(std::move(panel));

    // Asked after the undo, so that a complaint raised by the undo counts against the stop as
    // well.
    const bool isQuiet =
        scene.host.TakeMessages().empty() && std::exchange(headless::Messages::Get().debug, {}).empty();
    std::cout << std::left << std::setw(23) << stop.title;
    for (const std::wstring& prompt : scene.prompts)
        std::cout << '[' << ToUtf8(prompt) << "] ";
    std::cout << '"' << ToUtf8(transaction) << "\": " << Summary(scene.before, after)
              << (listener.heard.empty() ? "" : "; announced" + listener.heard)
              << (isUndone ? "; undone" : "; NOT UNDONE") << (isAsExpected && isQuiet ? "\n" : "; NOT AS EXPECTED\n");
    return isAsExpected && isUndone && isQuiet;
}

} // namespace

int main(int argc, char** argv)
{
    // Wrong usage ends with 2, which tells it apart from the 1 of a failed tour.
    if (argc != 2)
    {
        std::cerr << "usage: Tour PICTURE.svg\n";
        return 2;
    }
    // The library is linked, so it is loaded already. Each of these texts is translated when it is shown.
    headless::Translator::Instance().Add(L"VyCommonEdit", L"选择打断点位置", L"Click where to break");
    headless::Translator::Instance().Add(L"VyCommonEdit", L"打断", L"Break");
    InitializeAddin();
    // The registry owns it from here on.
    vy::IAlignmentConditionValidatorsManager::Get()->Add(kort::MakeOwner<example::WallsStayValidator>());
    Picture picture;
    // Combined with `&=`, which does not short-circuit, so a failed stop does not keep the later
    // ones from being played and drawn.
    bool isAllWell = true;
    for (const example::Stop& stop : example::TourStops())
        isAllWell &= Visit(stop, picture);
    UnInitializeAddin();

    // Written even when a stop has failed, since the picture may show what went wrong.
    const bool isWritten = picture.Write(argv[1]);
    std::cout << (isWritten ? "The picture is in " : "Could not write ") << argv[1] << '\n';
    // Success takes both: every stop as expected and the picture on disk.
    return isAllWell && isWritten ? 0 : 1;
}
