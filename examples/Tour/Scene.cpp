#include "Tour/Scene.h"

namespace example
{

void Scene::Start(kort::OwnerPtr<kort::IAction> opCommand, const kort::ElementIds& selection)
{
    host.Select(selection);
    host.Start(std::move(opCommand));
}

void Scene::Click(std::initializer_list<kort::Vector3d> points)
{
    for (const kort::Vector3d& point : points)
    {
        // A move would drop the candidate that Tab has chosen, so the cursor only moves when there is no preview yet.
        if (host.Preview().empty() || points.size() > 1)
            host.Move(point);
        clicks.push_back(point);
        prompts.push_back(host.Prompt());
        preview = host.Preview();
        host.Click(point);
    }
}

void Scene::StartOver(const headless::Model& edited)
{
    pEdited = &edited;
    before = edited.TakeSnapshot();
    clicks.clear();
    prompts.clear();
}

bool Scene::Runs(kort::ElementId id, const kort::Vector3d& start, const kort::Vector3d& end) const
{
    return IsAt(id, start) &&
           kort::Vector3dUtils::IsEqual(pEdited->Data(id).AsCurve()->End(), end, kort::Constants::DOUBLE_EPS);
}

bool Scene::IsAt(kort::ElementId id, const kort::Vector3d& point) const
{
    return kort::Vector3dUtils::IsEqual(pEdited->Data(id).Anchor(), point, kort::Constants::DOUBLE_EPS);
}

} // namespace example
