#pragma once

#include "VyCommonEdit/ActionRotateElement.h"
#include "headless/Host/Host.h"

/// A quarter turn of the elements about the origin, from its start to the move before its last click, at `END`.
struct QuarterTurn
{
    static constexpr kort::Vector3d END{-5000, 0};

    static void Begin(headless::Host& host, const kort::ElementIds& ids)
    {
        host.Select(ids);
        host.Start<vy::ActionRotateElement>();
        host.Click({0, 0});
        host.Click({0, -5000});
        host.Move(END);
    }
};
