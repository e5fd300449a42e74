#pragma once

#include "headless/Host/Model.h"

namespace example
{

/// Three levels. On the ground a room under a slab, with a door, a window, a partition, a column and a beam across it;
/// to the east of that some model lines.
struct Building
{
    headless::Model model;
    kort::ElementIds upperLevels{model.AddLevel(3000), model.AddLevel(6000)};
    /// South, east, north and west.
    kort::ElementIds room = model.AddRoom({{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    kort::ElementId door = model.AddDoor(room[0], 1500);
    kort::ElementId window = model.AddWindow(room[2], 4000);
    kort::ElementId partition = model.AddWall({4000, 0}, {4000, 2500});
    kort::ElementId column = model.AddColumn({1500, 2000});
    kort::ElementId beam = model.AddBeam({5000, -1000, 2000}, {5000, 5000, 2000});
    kort::ElementId slab =
        model.AddSlab({{-500, -500, 3000}, {6500, -500, 3000}, {6500, 4500, 3000}, {-500, 4500, 3000}});
    kort::ElementId southLine = model.AddLine({8000, 0}, {11000, 0});
    kort::ElementId eastLine = model.AddLine({12500, 1000}, {12500, 4000});
    kort::ElementId arc =
        model.AddLine(headless::Curve::ArcThrough({9000, 1500}, {11000, 1500}, {10000, 2500}).value());
};

} // namespace example
