#pragma once

#include "Setup/Building.h"
#include "Tour/Picture.h"
#include "headless/Host/Host.h"

namespace example
{

/// A fresh building with a user in front of it, who notes the clicks, the prompts and the last preview.
struct Scene : Building
{
    void Start(kort::OwnerPtr<kort::IAction> opCommand, const kort::ElementIds& selection = {});
    void Click(std::initializer_list<kort::Vector3d> points);
    /// Takes the model as it is now for the state before the edit.
    void StartOver(const headless::Model& model);

    bool Runs(kort::ElementId id, const kort::Vector3d& start, const kort::Vector3d& end) const;
    bool IsAt(kort::ElementId id, const kort::Vector3d& point) const;
    /// The newest element of the same category.
    kort::ElementId LastLike(kort::ElementId id) const { return pEdited->Ids(*model.Data(id).pCategory).back(); }

    headless::Model second;
    headless::Host host{model};
    /// The document in which the edit is made.
    const headless::Model* pEdited = &model;
    headless::Model::Snapshot before = model.TakeSnapshot();
    std::vector<kort::Vector3d> clicks;
    std::vector<std::wstring> prompts;
    std::vector<headless::Curve> preview;
};

struct Stop
{
    const char* title;
    /// Makes the edit as a user would, and answers whether its result is the expected one.
    bool (*play)(Scene& scene);
    /// How the picture shows it: an edit of heights shows from the side.
    Picture::View view = Picture::View::Plan;
};

std::vector<Stop> TourStops();

} // namespace example
